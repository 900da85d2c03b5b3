#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace Velmora {

enum class Key { Escape, Enter, Backspace, Left, Right, Up, Down, Tab, F1, Other };

/// One thing the player did, as the host saw it. Positions are window pixels from the top left.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Wheel };
    Kind kind = Kind::PointerMove;
    Vec2 position{0};
    /// Text typed, in UTF-8, for Kind::Text.
    std::string text;
    Key key = Key::Other;
    float wheel = 0;
};

/// The player's input: the host (window, playtest driver, test) feeds events; the frame's Input phase turns them into
/// this state and hands pointer events to the event system. One pointer: a second finger is ignored.
namespace Input {

void Feed(InputEvent event);

/// In layout units.
Vec2 PointerPosition();
/// In pixels from the bottom left, as some callers compute with them.
Vec2 PointerPixels();
bool IsPointerHeld();
bool PointerWentDownThisFrame();
bool PointerWentUpThisFrame();
/// 1 while the pointer is held, else 0.
int TouchCount();
bool KeyWentDown(Key key);
bool AnyKeyWentDown();
/// Every key that went down this frame, in order, repeats included.
const std::vector<Key>& KeysWentDown();
/// The text typed this frame.
const std::string& TypedText();
/// Wheel steps this frame, positive away from the player.
float WheelThisFrame();

/// Raised once in a frame in which Escape went down: the phone's back key. Raised while locked too; listeners that
/// open or close things check IsLocked() themselves.
Signal<>& Back();

/// A short buzz, where the device has a motor; the host sets it, and on the desktop it does nothing.
void Vibrate();
void SetVibrator(Action<> vibrate);

/// While any lock is held, pointer events reach no control. Polling still answers.
class Lock {
public:
    Lock();
    Lock(Lock&& other) noexcept;
    Lock& operator=(Lock&& other) noexcept;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock();

private:
    bool held = true;
};

bool IsLocked();

/// Turns what was fed since the last frame into this frame's state and hands the pointer to the event system. The
/// Input phase runs it; the first use of input subscribes it there.
void BeginFrame();

} // namespace Input

} // namespace Velmora
