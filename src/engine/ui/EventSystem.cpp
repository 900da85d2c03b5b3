/*
 * Turns raw pointer input into handler calls on nodes. A hit test goes through the draw order from
 * the top down; the targets found at the press are kept in one per-run state, which later moves
 * and the release read. The expected order is PointerDown, PointerMove, PointerUp, and moves or
 * releases without a press under way are ignored. Handlers may change the tree at any call, so
 * nodes are held by handle and looked at again before delivery.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/host/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace Velmora {
namespace {

struct TouchListener {
    std::string name;
    Action<> call;
};

// Follows a single pointer: a second press replaces the targets of the first.
struct PointerState {
    // The press under way.
    bool held = false;
    Handle<Node> pressed;
    Handle<Node> upTarget;
    Handle<Node> clickTarget;
    Handle<Node> dragTarget;
    Handle<Camera> camera;
    Vec2 pressPosition{0};
    Vec2 pressPixel{0};
    Vec2 lastPosition{0};
    bool dragging = false;
    // Set when the start of a drag has already given the press its up, so that the release does
    // not send another.
    bool upSent = false;
    /// From the node under the pointer up to the top, for enter and exit.
    std::vector<Handle<Node>> hovered;

    Handle<Node> selected;
    Callback<Node*(Vec2)> backgroundHitTest;
    Signal<Vec2> pointerWentDown;
    std::vector<TouchListener> touchListeners;
};

PointerState& State() {
    return PerRun<PointerState>();
}

// A null camera stands for the UI, whose world is measured in layout units.
Vec2 WorldOf(const Camera* camera, Vec2 pixel) {
    return camera ? camera->ScreenToWorld(pixel) : Screen::PixelToLayout(pixel);
}

struct Hit {
    Node* node = nullptr;
    Camera* camera = nullptr;
};

// Finds the topmost graphic that takes the tap, or else asks the background. With `fresh` off the
// draw order is used as it stands, which suits a series of tests on one tree.
Hit FindHit(Vec2 pixel, bool fresh = true) {
    const Rect viewport = Screen::Viewport();
    // A pixel outside the viewport hits nothing, not even the background. An empty viewport turns
    // this check off.
    if (!viewport.IsEmpty() && !viewport.Contains(pixel)) {
        return {};
    }
    // Handlers of an earlier event of this frame may have moved things about.
    if (fresh) {
        DrawOrder::Invalidate();
    }
    const std::vector<DrawOrder::Entry>& entries = DrawOrder::Current();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const Graphic* graphic = entry->graphic;
        if (!entry->takesInput || !graphic->Exists() || !graphic->IsActiveAndEnabled()) {
            continue;
        }
        const Node& node = graphic->GetNode();
        const Vec2 world = WorldOf(entry->camera, pixel);
        // What a mask hides, such as a row scrolled out of its list, is not there to be tapped.
        if (graphic->HitTest(node.ToLocal(world)) && !Mask::IsClippedAt(node, world)) {
            return {&graphic->GetNode(), entry->camera};
        }
    }
    const auto& background = State().backgroundHitTest;
    Node* behind = nullptr;
    RunGuarded([&] { behind = background(pixel); });
    // A background hit names no camera, so world positions in its events come out in layout units.
    return {behind, nullptr};
}

Vec2 PixelOf(const Camera* camera, Vec2 world) {
    return camera ? camera->WorldToScreen(world) : Screen::LayoutToPixel(world);
}

// Pairs each handler with a handle to its component, because the bare handler pointer cannot tell
// whether its object still lives.
template <class Handler>
std::vector<std::pair<Handle<Component>, Handler*>> HandlersOn(const Node& node) {
    std::vector<std::pair<Handle<Component>, Handler*>> found;
    for (int index = 0; index < node.ComponentCount(); ++index) {
        Component* component = node.ComponentAt(index);
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsActiveAndEnabled()) {
            found.emplace_back(component, handler);
        }
    }
    return found;
}

template <class Handler>
bool HasHandler(const Node& node) {
    for (int index = 0; index < node.ComponentCount(); ++index) {
        Component* component = node.ComponentAt(index);
        if (dynamic_cast<Handler*>(component) && component->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

/// The node itself or the nearest above with a running handler.
template <class Handler>
Node* FindHandler(Node* start) {
    for (Node* node = start; node; node = node->Parent()) {
        if (HasHandler<Handler>(*node)) {
            return node;
        }
    }
    return nullptr;
}

/// Calls every running handler on the node. Each may destroy anything, the node included.
template <class Handler, class Call>
void DeliverTo(Node* node, Call call) {
    if (!node || !node->Exists()) {
        return;
    }
    // The handlers are gathered before the first call, so components added or removed by a call do
    // not upset the loop. Each is checked again at its turn, since an earlier one may have
    // destroyed or disabled it.
    for (const auto& [component, handler] : HandlersOn<Handler>(*node)) {
        if (component && component->IsActiveAndEnabled()) {
            RunGuarded([&, handler = handler] { call(*handler); });
        }
    }
}

template <class Handler, class Call>
Node* DeliverUpwards(Node* start, Call call) {
    Node* target = FindHandler<Handler>(start);
    DeliverTo<Handler>(target, call);
    return target;
}

// Reads the press and the last position from the state, so it has to run before lastPosition moves
// on: with 100 stored and the pointer at 104, delta is 4.
PointerEvent MakeEvent(Vec2 pixel, Node* hit) {
    const PointerState& state = State();
    PointerEvent event;
    event.pixel = pixel;
    event.position = Screen::PixelToLayout(pixel);
    event.pressPosition = state.pressPosition;
    event.pressPixel = state.pressPixel;
    event.delta = event.position - state.lastPosition;
    event.hit = hit;
    event.pressed = state.pressed;
    event.camera = state.camera;
    event.dragging = state.dragging;
    return event;
}

std::vector<Handle<Node>> ChainOf(Node* node) {
    std::vector<Handle<Node>> chain;
    for (; node; node = node->Parent()) {
        chain.emplace_back(node);
    }
    return chain;
}

// Tells the nodes that dropped out of the chain, then those that are new in it, innermost first.
// Going from a button to the panel around it exits the button and sends the panel nothing, as it
// is in both chains.
void SetHovered(Node* node, const PointerEvent& event) {
    PointerState& state = State();
    // The new chain is stored before any call goes out and the loops use local copies, so a
    // handler that changes the hover again does not disturb them.
    const std::vector<Handle<Node>> before = std::exchange(state.hovered, ChainOf(node));
    const std::vector<Handle<Node>> after = state.hovered;
    const auto contains = [](const std::vector<Handle<Node>>& chain, const Handle<Node>& each) {
        return std::ranges::any_of(chain, [&](const Handle<Node>& other) { return other.Get() == each.Get(); });
    };
    for (const Handle<Node>& left : before) {
        if (left && !contains(after, left)) {
            DeliverTo<PointerExitHandler>(left.Get(), [&](PointerExitHandler& h) { h.OnPointerExit(event); });
        }
    }
    for (const Handle<Node>& entered : after) {
        if (entered && !contains(before, entered)) {
            DeliverTo<PointerEnterHandler>(entered.Get(), [&](PointerEnterHandler& h) { h.OnPointerEnter(event); });
        }
    }
}

void NotifyTouch(Vec2 position) {
    PointerState& state = State();
    for (const auto& listener : state.pointerWentDown.Listeners()) {
        RunGuarded([&] { listener(position); });
    }
    // Copied, since a call may set or remove named listeners while the loop runs.
    const std::vector<TouchListener> listeners = state.touchListeners;
    for (const TouchListener& each : listeners) {
        RunGuarded(each.call);
    }
}

} // namespace

Vec2 PointerEvent::WorldPosition() const {
    return WorldOf(camera.Get(), pixel);
}

Vec2 PointerEvent::PressWorldPosition() const {
    return WorldOf(camera.Get(), pressPixel);
}

namespace EventSystem {

Node* HitTest(Vec2 pixel) {
    return FindHit(pixel).node;
}

void SetBackgroundHitTest(Callback<Node*(Vec2 pixel)> hitTest) {
    State().backgroundHitTest = std::move(hitTest);
}

std::vector<TapTarget> TapTargets() {
    std::vector<TapTarget> targets;
    DrawOrder::Invalidate();
    // Copied out, so that the loop below does not depend on the draw order's own vector while hit
    // tests run.
    std::vector<std::pair<const Graphic*, Camera*>> candidates;
    for (const DrawOrder::Entry& entry : DrawOrder::Current()) {
        if (entry.takesInput) {
            candidates.emplace_back(entry.graphic, entry.camera);
        }
    }
    for (auto each = candidates.rbegin(); each != candidates.rend(); ++each) {
        Node& node = each->first->GetNode();
        // A click handler at any height wins over a down handler: if the graphic's parent handles
        // down and its grandparent handles click, the grandparent is the control.
        Node* control = FindHandler<PointerClickHandler>(&node);
        if (!control) {
            control = FindHandler<PointerDownHandler>(&node);
        }
        // A control is listed once. If the centre of one graphic is covered, nothing is added, and
        // a later graphic of the same control may still supply the pixel.
        if (!control || std::ranges::any_of(targets, [control](const TapTarget& t) { return t.node == control; })) {
            continue;
        }
        const Vec2 pixel = PixelOf(each->second, node.ToWorld(node.LocalRect().Center()));
        // The order was rebuilt at the top, so it is not rebuilt for each candidate.
        Node* reached = FindHit(pixel, false).node;
        if (reached && (FindHandler<PointerClickHandler>(reached) == control ||
                        FindHandler<PointerDownHandler>(reached) == control)) {
            targets.push_back({control, pixel});
        }
    }
    return targets;
}

Node* Selected() {
    return State().selected.Get();
}

void SetSelected(Node* node) {
    PointerState& state = State();
    Node* before = state.selected.Get();
    if (before == node) {
        return;
    }
    // Stored before the calls, so Selected() already gives the new node inside OnDeselect.
    state.selected = node;
    DeliverTo<SelectHandler>(before, [](SelectHandler& h) { h.OnDeselect(); });
    // OnDeselect may have selected something else, in which case this node is no longer the
    // selection and must not hear OnSelect.
    if (state.selected.Get() == node) {
        DeliverTo<SelectHandler>(node, [](SelectHandler& h) { h.OnSelect(); });
    }
}

Signal<Vec2>& PointerWentDown() {
    return State().pointerWentDown;
}

void SetTouchListener(const std::string& name, Action<> call) {
    // Removing first keeps names unique. The new call goes to the end, after the listeners already
    // there.
    RemoveTouchListener(name);
    State().touchListeners.push_back({name, std::move(call)});
}

void RemoveTouchListener(std::string_view name) {
    std::erase_if(State().touchListeners, [name](const TouchListener& each) { return each.name == name; });
}

Node* Pressed() {
    return State().pressed.Get();
}

bool IsDragging() {
    return State().dragging;
}

void PointerDown(Vec2 pixel) {
    PointerState& state = State();
    // A second press without a release (a lost up) starts afresh.
    state.pressed = state.upTarget = state.clickTarget = state.dragTarget = nullptr;
    state.camera = nullptr;
    state.dragging = state.upSent = false;
    state.pressPosition = state.lastPosition = Screen::PixelToLayout(pixel);
    state.pressPixel = pixel;
    // Runs before the lock check and the hit test, so a listener that locks input stops this
    // press, and one that moves nodes affects what it hits.
    NotifyTouch(state.pressPosition);
    if (Input::IsLocked()) {
        return;
    }
    state.held = true;
    const Hit hit = FindHit(pixel);
    // Held by handle because the deselect and hover calls below may destroy the node.
    const Handle<Node> hitNode = hit.node;
    state.camera = hit.camera;

    // The selection stays when the nearest select handler above the hit is the selected node
    // itself, so a press on a child of a text field keeps the field selected.
    if (Node* selected = state.selected.Get(); selected && FindHandler<SelectHandler>(hitNode.Get()) != selected) {
        SetSelected(nullptr);
    }
    PointerEvent event = MakeEvent(pixel, hitNode.Get());
    SetHovered(hitNode.Get(), event);

    // What takes the press, the click and the drag is settled now, so that what happens to the tree later in the
    // press does not change where its events go.
    state.upTarget = FindHandler<PointerUpHandler>(hitNode.Get());
    state.clickTarget = FindHandler<PointerClickHandler>(hitNode.Get());
    state.dragTarget = FindHandler<DragHandler>(hitNode.Get());
    Node* downTarget = FindHandler<PointerDownHandler>(hitNode.Get());
    // Without a down handler the click target counts as pressed, so Pressed() also reports
    // controls that just take clicks.
    state.pressed = downTarget ? downTarget : state.clickTarget.Get();
    // The event was made before the press had an owner; the down and potential drag handlers need
    // to see it filled in.
    event.pressed = state.pressed;
    DeliverTo<PointerDownHandler>(downTarget, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
    DeliverTo<PotentialDragHandler>(state.dragTarget.Get(), [&](PotentialDragHandler& h) { h.OnPotentialDrag(event); });
}

void PointerMove(Vec2 pixel) {
    PointerState& state = State();
    if (!state.held) {
        return;
    }
    const Vec2 position = Screen::PixelToLayout(pixel);
    // While input is locked the event has no hit and the hover stays as it was, but a drag below
    // carries on.
    const Handle<Node> hit = Input::IsLocked() ? nullptr : FindHit(pixel).node;
    PointerEvent event = MakeEvent(pixel, hit.Get());
    if (!Input::IsLocked()) {
        SetHovered(hit.Get(), event);
    }
    // Measured from the press and not from the previous move, so slow movement adds up: steps of 4
    // units in one direction give 4, 8 and 12, and the third starts the drag.
    if (!state.dragging && state.dragTarget && glm::distance(position, state.pressPosition) >= kDragThreshold) {
        state.dragging = event.dragging = true;
        // When one node takes both the press and the drag, its up waits for the release.
        if (state.upTarget.Get() != state.dragTarget.Get()) {
            state.upSent = true;
            DeliverTo<PointerUpHandler>(state.upTarget.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(event); });
        }
        DeliverTo<BeginDragHandler>(state.dragTarget.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(event); });
    }
    // The move that starts a drag also sends its first OnDrag, straight after OnBeginDrag.
    if (state.dragging) {
        DeliverTo<DragHandler>(state.dragTarget.Get(), [&](DragHandler& h) { h.OnDrag(event); });
    }
    // Moved on last, since the delta of this event is measured from the old value.
    state.lastPosition = position;
}

void PointerUp(Vec2 pixel) {
    PointerState& state = State();
    if (!state.held) {
        return;
    }
    // A release at a new place is played as a move first, which may still start a drag and so rule
    // out the click.
    if (Screen::PixelToLayout(pixel) != state.lastPosition) {
        PointerMove(pixel);
    }
    // Cleared after that move, which needs it, and before the calls below, so a move or release
    // that a handler feeds in is ignored.
    state.held = false;
    const Handle<Node> hit = Input::IsLocked() ? nullptr : FindHit(pixel).node;
    const PointerEvent event = MakeEvent(pixel, hit.Get());
    if (state.dragging) {
        DeliverTo<EndDragHandler>(state.dragTarget.Get(), [&](EndDragHandler& h) { h.OnEndDrag(event); });
    }
    if (!state.upSent) {
        DeliverTo<PointerUpHandler>(state.upTarget.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    }
    // The click needs press and release to lead up to the same click handler, not to the same
    // graphic: pressing a button's label and releasing on its icon still clicks.
    if (!state.dragging && !Input::IsLocked() && state.clickTarget &&
        FindHandler<PointerClickHandler>(hit.Get()) == state.clickTarget.Get()) {
        DeliverTo<PointerClickHandler>(state.clickTarget.Get(),
                                       [&](PointerClickHandler& h) { h.OnPointerClick(event); });
    }
    // Everything still entered gets its exit. This comes before the targets are cleared, so exit
    // handlers can still ask Pressed() and IsDragging().
    SetHovered(nullptr, event);
    state.pressed = state.upTarget = nullptr;
    state.clickTarget = nullptr;
    state.dragTarget = nullptr;
    state.dragging = false;
}

void Scroll(Vec2 pixel, float steps) {
    if (Input::IsLocked() || steps == 0) {
        return;
    }
    Hit hit = FindHit(pixel);
    Node* list = FindHandler<ScrollHandler>(hit.node);
    // The rows of a list mostly let taps through to it, but some of them, or a picture over the list, may not reach
    // up to it: the wheel goes to the nearest list under the pointer, down to the first control that would take a
    // tap there and belongs to none, so that a list under a dialog stays still.
    // Between its rows a list may draw nothing, so that the pointer there is over whatever lies under the list: a
    // list drawn above that, whose own rectangle holds the pointer, takes the wheel.
    Node* over = nullptr;
    const std::vector<DrawOrder::Entry>& entries = DrawOrder::Current();
    // Does not run at all when the direct hit already has a scroll handler at or above it.
    for (auto entry = entries.rbegin(); !list && entry != entries.rend(); ++entry) {
        const Graphic* graphic = entry->graphic;
        if (!graphic->Exists() || !graphic->IsActiveAndEnabled()) {
            continue;
        }
        Node& node = graphic->GetNode();
        const Vec2 world = WorldOf(entry->camera, pixel);
        // Notes the topmost list whose rectangle holds the pointer and is not masked there; lists
        // further down do not replace it.
        if (Node* owner = over ? nullptr : FindHandler<ScrollHandler>(&node);
            owner && owner->LocalRect().Contains(owner->ToLocal(world)) && !Mask::IsClippedAt(*owner, world)) {
            over = owner;
        }
        // A graphic that takes no taps still counts while it is visible, so a plain picture in a
        // row leads to its list. With no input and a group alpha of 0 the product is 0 and it is
        // passed over.
        if ((!entry->takesInput && entry->groupAlpha * graphic->color.a <= 0) ||
            !graphic->HitTest(node.ToLocal(world)) || Mask::IsClippedAt(node, world)) {
            continue;
        }
        if (Node* found = FindHandler<ScrollHandler>(&node)) {
            list = found;
        } else if (entry->takesInput) {
            // This control covers whatever lies further down, so the search ends with the list
            // noted above it, or with none.
            list = over;
            break;
        }
    }
    PointerEvent event = MakeEvent(pixel, hit.node);
    event.scroll = steps;
    // The list may be null here, which DeliverTo ignores.
    DeliverTo<ScrollHandler>(list, [&](ScrollHandler& h) { h.OnScroll(event); });
}

} // namespace EventSystem

} // namespace Velmora
