/*
 * Turns drags, wheel steps and a per-frame glide or spring into the anchored position of one
 * content node. Each of them works out a wanted position, corrects it with EdgeOffset as the
 * movement mode demands, and stores it through SetContentPosition, which tells the listeners.
 * Edges are compared in the viewport's own frame. While a drag sets the position, OnLateUpdate
 * measures its speed; after the release it spends that speed.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace Velmora {
namespace {

/// How far content dragged past an edge by `overshoot` shows: less and less the further it goes.
float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    // Nears viewSize however far the drag goes: 100 units over in a view of 500 give 1 - 1/1.11,
    // about 0.099, so 49.5 units show.
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring towards the target, that arrives in about `smoothTime`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) with a polynomial; at x = 1 it gives 0.3683 against 0.3679.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

Rect Normalized(Vec2 a, Vec2 b) {
    return {glm::min(a, b), glm::max(a, b)};
}

} // namespace

Rect ScrollView::ContentBounds() const {
    if (!content) {
        return {};
    }
    const Rect local = content->LocalRect();
    const Node& view = Viewport();
    return Normalized(view.ToLocal(content->ToWorld(local.min)), view.ToLocal(content->ToWorld(local.max)));
}

// Widens content smaller than the view, sharing the gap by the pivot, so that its resting place
// counts as touching both edges. In a view from 0 to 500, content from 200 to 500 with a pivot of
// 1 becomes 0 to 500 and needs no pull.
Rect ScrollView::RestingBounds() const {
    Rect bounds = ContentBounds();
    const Rect view = Viewport().LocalRect();
    const Vec2 pivot = content ? content->Pivot() : Vec2(0.5f);
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = view.Size()[axis] - bounds.Size()[axis];
        if (excess > 0) {
            bounds.min[axis] -= excess * pivot[axis];
            bounds.max[axis] += excess * (1 - pivot[axis]);
        }
    }
    return bounds;
}

// With a view of 0 to 500 and content of -300 to 500, a delta of -40 leaves the upper edge at 460,
// so the answer is 40. RestingBounds is never smaller than the view, so a gap opens on one side at
// a time and else-if is enough.
Vec2 ScrollView::EdgeOffset(Vec2 delta) const {
    Vec2 offset(0);
    if (movement == ScrollMovement::Unrestricted) {
        return offset;
    }
    const Rect view = Viewport().LocalRect();
    const Rect bounds = RestingBounds();
    const bool moves[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves[axis]) {
            continue;
        }
        const float min = bounds.min[axis] + delta[axis];
        const float max = bounds.max[axis] + delta[axis];
        if (min > view.min[axis]) {
            offset[axis] = view.min[axis] - min;
        } else if (max < view.max[axis]) {
            offset[axis] = view.max[axis] - max;
        }
    }
    return offset;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = Viewport().LocalRect();
    const Rect bounds = RestingBounds();
    Vec2 position(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        if (hidden <= 0.001f) {
            position[axis] = view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f;
        } else {
            // 800 units of content in a view of 500 hide 300; with bounds.min 75 below view.min
            // this gives 0.25.
            position[axis] = (view.min[axis] - bounds.min[axis]) / hidden;
        }
    }
    return position;
}

// Solves NormalizedPosition for the content's place. The input is not clamped, so values outside 0
// to 1 put the content past its edges; an axis with nothing hidden stays put.
void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!content) {
        return;
    }
    const Rect view = Viewport().LocalRect();
    const Rect bounds = RestingBounds();
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        if (hidden > 0) {
            const float wantedMin = view.min[axis] - position[axis] * hidden;
            shift[axis] = wantedMin - bounds.min[axis];
        }
    }
    SetContentPosition(ContentPosition() + shift);
    // Otherwise a glide under way would carry the content off from the place just set.
    velocity = Vec2(0);
}

void ScrollView::SetHorizontalPosition(float position) {
    SetNormalizedPosition({position, NormalizedPosition().y});
}

void ScrollView::SetVerticalPosition(float position) {
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollView::JumpToEnd() {
    const Vec2 now = NormalizedPosition();
    SetNormalizedPosition({horizontal ? 1.0f : now.x, vertical && !horizontal ? 0.0f : now.y});
}

void ScrollView::SetContentPosition(Vec2 position) {
    if (content) {
        content->SetAnchoredPosition(position);
        NotifyIfMoved();
    }
}

Vec2 ScrollView::ContentPosition() const {
    return content ? content->AnchoredPosition() : Vec2(0);
}

Vec2 ScrollView::PointerInViewport(const PointerEvent& event) const {
    return Viewport().ToLocal(event.WorldPosition());
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) {
        return;
    }
    dragging = true;
    velocity = Vec2(0);
    // From where the finger went down, so that the content keeps under it.
    pointerStart = Viewport().ToLocal(event.PressWorldPosition());
    contentStart = ContentPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging || !content) {
        return;
    }
    Vec2 moved = PointerInViewport(event) - pointerStart;
    if (!horizontal) {
        moved.x = 0;
    }
    if (!vertical) {
        moved.y = 0;
    }
    // Built from the start of the drag, not from the last event, so the rubber band's shortening
    // does not add up.
    Vec2 position = contentStart + moved;
    const Vec2 offset = EdgeOffset(position - ContentPosition());
    const Vec2 viewSize = Viewport().LocalRect().Size();
    for (int axis = 0; axis < 2; ++axis) {
        if (offset[axis] == 0) {
            continue;
        }
        if (movement == ScrollMovement::Clamped) {
            position[axis] += offset[axis];
        } else if (movement == ScrollMovement::Elastic) {
            // The offset alone would put the edge flush with the view; taking the band back leaves
            // part of the overshoot. An offset of -100 in a view of 500 changes the position by
            // -100 + 49.5.
            position[axis] += offset[axis] - RubberBand(offset[axis], viewSize[axis]);
        }
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    Vec2 step(0);
    // Away from the player scrolls up the list, that is, the content down.
    (vertical ? step.y : step.x) = (vertical ? -1.0f : 1.0f) * event.scroll * wheelStep;
    Vec2 position = ContentPosition() + step;
    // Elastic content is held at its edges here too, so the wheel does not stretch it.
    if (movement != ScrollMovement::Unrestricted) {
        position += EdgeOffset(position - ContentPosition());
    }
    velocity = Vec2(0);
    SetContentPosition(position);
}

void ScrollView::OnEnable() {
    lastPosition = ContentPosition();
}

void ScrollView::OnDisable() {
    // A drag cut off by disabling would otherwise leave this set and keep the glide and the spring
    // from running.
    dragging = false;
    velocity = Vec2(0);
}

void ScrollView::OnLateUpdate() {
    if (!content) {
        return;
    }
    const float deltaTime = Time::UnscaledDelta();
    const Vec2 offset = EdgeOffset(Vec2(0));
    if (!dragging && (offset != Vec2(0) || velocity != Vec2(0))) {
        Vec2 position = ContentPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movement == ScrollMovement::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, deltaTime);
                velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The power makes the slowing independent of the frame rate: 1/60 s keeps about
                // 0.967 of the speed, and sixty of those keep 0.135.
                velocity[axis] *= std::pow(decelerationRate, deltaTime);
                if (std::abs(velocity[axis]) < 1) {
                    velocity[axis] = 0;
                }
                position[axis] += velocity[axis] * deltaTime;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movement == ScrollMovement::Clamped) {
            position += EdgeOffset(position - ContentPosition());
        }
        SetContentPosition(position);
    }
    if (dragging && inertia && deltaTime > 0) {
        const Vec2 measured = (ContentPosition() - lastPosition) / deltaTime;
        // At 60 frames a second this goes a sixth of the way to the latest speed, so holding the
        // finger still before letting go drains the fling.
        velocity = Lerp(velocity, measured, std::min(1.0f, deltaTime * 10));
    }
    lastPosition = ContentPosition();
    // Catches a content node that was moved without SetContentPosition.
    NotifyIfMoved();
}

void ScrollView::NotifyIfMoved() {
    const Vec2 position = ContentPosition();
    if (position == notifiedPosition) {
        return;
    }
    // Stored before the listeners run, so one that sets the same position again does not start
    // another round.
    notifiedPosition = position;
    const Vec2 normalized = NormalizedPosition();
    for (const auto& listener : onValueChanged.Listeners()) {
        RunGuarded([&] { listener(normalized); });
    }
}

VELMORA_COMPONENT(ScrollView);

} // namespace Velmora
