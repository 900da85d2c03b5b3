#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace Velmora {

class Node;
class SpriteImage;

/// Puts a sprite from the pool into an image. The sprite arrives later (or at once when cached); one that comes after
/// its image is gone is dropped, and the callback still runs.
namespace UIUtil {

/// By asset name; an empty name does nothing and calls nothing back.
void SetSpriteByKey(SpriteImage* image, std::string_view name, Action<> callBack = nullptr);
void SetSpriteByAddress(SpriteImage* image, std::string_view address, Action<> callBack = nullptr);
/// On the game's event bus; nothing before it exists.
void Broadcast(std::string_view name, std::any body = {});
/// The common click of a window's controls.
void PlayClickSound();

} // namespace UIUtil

/// Pictures and pop-up tips for windows and widgets.
namespace UiUtils {

/// The sprite of that name from the pool, cached, into the image, made opaque white; `action` runs after it.
void SetImage(SpriteImage* image, std::string_view name, Action<> action = nullptr);
/// Pops the tip up from nothing past its size and back. With a layer name the tip gets a canvas of its own on that
/// sorting layer, order 2. After `autoHideTime` seconds (none for 0), or with `clickHide` at the next tap elsewhere,
/// `hideCallback` runs and the tip hides.
void ShowTip(Node* tipObj, bool clickHide = true, float autoHideTime = 0, std::string_view layerName = {},
             Action<> hideCallback = nullptr);
/// Shrinks an open tip away and switches it off; nothing for one that is not open.
void HideTip(Node* tipObj);
void ToggleTip(Node* tipObj, bool clickHide = true, float autoHideTime = 0, std::string_view layerName = {});

} // namespace UiUtils

} // namespace Velmora
