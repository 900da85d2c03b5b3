#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/ui/EventSystem.h"

namespace Velmora {

VELMORA_ENUM(ScrollMovement, Elastic, Clamped, Unrestricted);

/// Moves a content node about inside a viewport by dragging, with a glide after the release and a spring back past
/// the edges. It takes the drags of the buttons inside it, since it is the nearest drag handler above them.
///
/// The normalised position runs from 0 to 1 on each axis: x from the left end to the right, y from the bottom to the
/// top. Content smaller than the viewport rests where its pivot puts it.
class ScrollView : public Component,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Handle<Node> content;
    /// Null means this node.
    Handle<Node> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    /// Seconds the spring takes to pull the content back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the speed that is left after a second of gliding.
    float decelerationRate = 0.135f;
    /// Layout units a wheel step moves.
    float wheelStep = 60;

    /// Hears the normalised position whenever the content moved.
    Signal<Vec2> onValueChanged;

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetHorizontalPosition(float position);
    void SetVerticalPosition(float position);
    /// The far end: the right for a horizontal view, else the bottom.
    void JumpToEnd();

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 newVelocity) { velocity = newVelocity; }
    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const { return dragging; }
    /// Places the content by its anchored position, as a tween or a jump would.
    void SetContentPosition(Vec2 position);
    Vec2 ContentPosition() const;

    Node& Viewport() const { return viewport ? *viewport : GetNode(); }
    /// The content's rectangle in the viewport's frame, before any resting adjustment.
    Rect ContentBounds() const;

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    VELMORA_FIELDS(content, viewport, horizontal, vertical, movement, elasticity, inertia, decelerationRate, wheelStep)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// The bounds that the view compares with the viewport: never smaller than it.
    Rect RestingBounds() const;
    /// How far the content must move to be back within its edges, were it first moved by `delta`.
    Vec2 EdgeOffset(Vec2 delta) const;
    Vec2 PointerInViewport(const PointerEvent& event) const;
    void NotifyIfMoved();

    bool dragging = false;
    Vec2 velocity{0};
    Vec2 pointerStart{0};
    Vec2 contentStart{0};
    Vec2 lastPosition{0};
    Vec2 notifiedPosition{-1e30f};
};

} // namespace Velmora
