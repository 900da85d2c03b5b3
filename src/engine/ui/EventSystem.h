#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Camera;

/// What a handler learns of the pointer. Positions are in layout units unless said otherwise.
struct PointerEvent {
    Vec2 position{0};
    /// Window pixels from the top left.
    Vec2 pixel{0};
    Vec2 pressPosition{0};
    Vec2 pressPixel{0};
    /// Since the previous event of this press.
    Vec2 delta{0};
    /// The node whose graphic is under the pointer now; null over nothing.
    Handle<Node> hit;
    /// The node that took the press, if any.
    Handle<Node> pressed;
    /// The camera that draws what was pressed; null for the UI camera.
    Handle<Camera> camera;
    bool dragging = false;
    /// Wheel steps, for OnScroll.
    float scroll = 0;

    /// The pointer in the world of `camera`: layout units for the UI.
    Vec2 WorldPosition() const;
    Vec2 PressWorldPosition() const;
};

// The handler interfaces. A component takes an event by deriving from the interface; the event system finds it with
// the node's component search, so it needs no registration. Only running components hear anything.

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// Told at the press that a drag may follow, before the pointer has moved; a scroll view stops gliding here.
class PotentialDragHandler {
public:
    virtual ~PotentialDragHandler() = default;
    virtual void OnPotentialDrag(const PointerEvent& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

/// The one that decides where a drag goes: the nearest node upwards from the hit with a DragHandler.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

/// Hands the pointer to the controls. A press goes to what is drawn on top under it (DrawOrder, topmost first, among
/// graphics that take taps), then to every running component on that node with the handler, or, when none has it,
/// to the nearest node above that has one.
///
/// A tap is down, up, click. Once the pointer moves past kDragThreshold a drag starts instead: begin, drag..., end,
/// then up, and no click. When the drag goes to another node than the press (a button in a scroll view), the press
/// gets its up at the start of the drag. A press is held by handle, so moving its node to another parent or canvas
/// does not lose it. Enter and exit follow the pointer while it is held, as on a touch screen. While Input is
/// locked a press reaches no control; a press already under way still gets its drags and up, but no click.
namespace EventSystem {

/// In layout units.
inline constexpr float kDragThreshold = 10;

/// The node whose graphic a tap at this window pixel would reach, or null.
Node* HitTest(Vec2 pixel);

/// Asked for what a tap reaches when no graphic takes it: the world behind the interface (fish, the aquarium's
/// root). Null or a null answer leaves the tap unheard.
void SetBackgroundHitTest(Callback<Node*(Vec2 pixel)> hitTest);

/// A control that a tap can reach now, and a window pixel (top left) where a tap reaches it.
struct TapTarget {
    Node* node;
    Vec2 pixel;
};
/// Every node with a click or down handler that a tap at the centre of one of its graphics would reach, topmost
/// first. For test drivers, which tap as a player would.
std::vector<TapTarget> TapTargets();

/// The selected object: what has the keyboard, such as a text field. A press that reaches anything else deselects it.
Node* Selected();
void SetSelected(Node* node);

/// Every press that the host reports, whether or not it reaches a control, and also while input is locked. The
/// argument is the pointer in layout units.
Signal<Vec2>& PointerWentDown();
/// Named calls on every press, as PointerWentDown; a name replaces the call before it.
void SetTouchListener(const std::string& name, Action<> call);
void RemoveTouchListener(std::string_view name);

/// Whether a press is under way, and what took it.
Node* Pressed();
bool IsDragging();

// Called by Input as it goes through what the host fed. Pixels are window pixels from the top left.
void PointerDown(Vec2 pixel);
void PointerMove(Vec2 pixel);
void PointerUp(Vec2 pixel);
void Scroll(Vec2 pixel, float steps);

} // namespace EventSystem

} // namespace Velmora
