/*
 * Scrolls a strip of pages by changing one number, `position`, and creates or reuses page nodes to
 * match it. Drags, glides and snaps change that number, ClampPosition limits it where the list is
 * bounded, and Layout then recycles the pages out of range, asks the provider for the missing ones
 * and places them all. OnLateUpdate runs the glide, then the ease to a page, and afterwards
 * announces a change of the nearest page. Nothing is laid out until InitListView has been called.
 */
#include "engine/ui/SnapList.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Velmora {

namespace {

/// A critically damped ease of `current` toward `target` taking about `smoothTime`, carrying its speed in `speed`.
double SmoothDamp(double current, double target, float& speed, float smoothTime, float delta) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * delta;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const double change = current - target;
    // Only the distance to the target is narrowed to float; the place itself stays double, so a
    // far page keeps its fractions.
    const float pull = static_cast<float>((speed + omega * change) * delta);
    speed = (speed - omega * pull) * decay;
    return target + (change + pull) * decay;
}

} // namespace

void SnapList::InitListView(int itemCount, Provider newProvider) {
    provider = std::move(newProvider);
    initialised = true;
    for (Node* child : GetNode().Children()) {
        // Hides the templates. When the content is a separate child it must stay active, since the
        // pages live under it.
        if (&Content() == &GetNode() || child != content.Get()) {
            child->SetActive(false);
        }
    }
    SetListItemCount(itemCount, true);
}

void SnapList::SetListItemCount(int itemCount, bool resetPosition) {
    count = std::max(-1, itemCount);
    // Recycle erases from `shown`, so the loop walks a copy.
    for (const auto& entry : std::map(shown)) {
        Recycle(entry.first);
    }
    if (resetPosition) {
        position = 0;
        velocity = easeSpeed = 0;
        snapping = false;
    }
    ClampPosition();
    Layout();
}

Node* SnapList::NewListViewItem(const std::string& templateName) {
    std::vector<Handle<Node>>& pool = spare[templateName];
    // A spare node may have been destroyed since it was put back; such handles are dropped until a
    // live one turns up.
    while (!pool.empty()) {
        Handle<Node> reused = pool.back();
        pool.pop_back();
        if (reused) {
            reused->SetActive(true);
            return reused.Get();
        }
    }
    Node* source = nullptr;
    for (Node* child : GetNode().Children()) {
        if (child->Name() == templateName) {
            source = child;
            break;
        }
    }
    Node* made = source ? Templates::Clone(*source, &Content()) : Node::Create(templateName, &Content());
    made->SetActive(true);
    // Drops the records of destroyed pages, so the list does not grow with every page ever made.
    std::erase_if(madePages, [](const Made& page) { return !page.node; });
    madePages.push_back({made, templateName});
    return made;
}

void SnapList::MovePanelToItemIndex(int index, float offset) {
    position = RestOf(Clamp(index)) - offset;
    velocity = easeSpeed = 0;
    snapping = false;
    ClampPosition();
    Layout();
}

void SnapList::SetSnapTargetItemIndex(int index) {
    snapTarget = Clamp(index);
    snapTargetSet = true;
    // Even a strip at rest moves to the target, because OnLateUpdate eases whenever this is set
    // and no drag is on.
    snapping = true;
    velocity = 0;
}

void SnapList::ClearSnapData() {
    snapTargetSet = false;
    snapping = false;
    easeSpeed = 0;
}

void SnapList::FinishSnapImmediately() {
    position = RestOf(snapTargetSet ? snapTarget : NearestIndex());
    velocity = easeSpeed = 0;
    snapping = snapTargetSet = false;
    ClampPosition();
    Layout();
    UpdateAllShownItemSnapData();
}

void SnapList::UpdateAllShownItemSnapData() {
    nearest = NearestIndex();
    AnnounceNearest();
}

std::vector<SnapList::Shown> SnapList::ShownItems() const {
    std::vector<Shown> items;
    for (const auto& [index, node] : shown) {
        if (node) {
            items.push_back({index, node.Get()});
        }
    }
    return items;
}

Node* SnapList::ShownItemOf(int index) const {
    const auto found = shown.find(index);
    return found != shown.end() ? found->second.Get() : nullptr;
}

float SnapList::DistanceWithViewPortSnapCenter(int index) const {
    return static_cast<float>(RestOf(index) - position);
}

float SnapList::ItemWidth() const {
    for (Node* child : GetNode().Children()) {
        // Skips the content and the pages made here, which can be children of this node too, so
        // that a template is measured.
        if (child != content.Get() && !MadeOf(child)) {
            return child->Size().x;
        }
    }
    return 100;
}

void SnapList::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    velocity = easeSpeed = 0;
    snapping = snapTargetSet = false;
    pointerLast = GetNode().ToLocal(event.WorldPosition()).x;
    if (onBeginDrag) {
        onBeginDrag();
    }
}

void SnapList::OnDrag(const PointerEvent& event) {
    if (!dragging) {
        return;
    }
    const float x = GetNode().ToLocal(event.WorldPosition()).x;
    const float moved = x - pointerLast;
    pointerLast = x;
    position -= moved;
    ClampPosition();
    // The floor of 1/240 s keeps a very short or zero frame from giving a huge speed.
    const float delta = std::max(Time::UnscaledDelta(), 1.0f / 240);
    // Smoothed, so one uneven event does not decide the release.
    velocity = velocity * 0.5f + moved / delta * 0.5f;
    Layout();
    UpdateAllShownItemSnapData();
    if (onDragging) {
        onDragging();
    }
}

void SnapList::OnEndDrag(const PointerEvent&) {
    dragging = false;
    UpdateAllShownItemSnapData();
    if (onEndDrag) {
        onEndDrag();
    }
}

void SnapList::OnScroll(const PointerEvent& event) {
    if (!initialised || dragging || event.scroll == 0) {
        return;
    }
    // Counts on from a target still being eased to, so quick steps add up: a second step during
    // the move from page 3 to 4 goes to 5.
    const int from = snapTargetSet && snapping ? snapTarget : NearestIndex();
    SetSnapTargetItemIndex(from + (event.scroll > 0 ? -1 : 1));
}

void SnapList::OnLateUpdate() {
    if (!initialised) {
        return;
    }
    const float delta = Time::UnscaledDelta();
    if (!dragging) {
        // Glides while fast enough; the first frame below the threshold starts the ease at once,
        // in the same call.
        if (!snapping && std::abs(velocity) >= snapVelocityThreshold) {
            position -= velocity * delta;
            velocity *= std::pow(decelerationRate, delta);
            ClampPosition();
        } else if (!snapping) {
            snapping = true;
            velocity = 0;
        }
        if (snapping) {
            // Without a set target the nearest page is looked up each frame. Within half a unit
            // the strip lands on it exactly, which clears the target and the leftover speed.
            const double rest = RestOf(snapTargetSet ? snapTarget : NearestIndex());
            position = SmoothDamp(position, rest, easeSpeed, smoothDumpRate, delta);
            if (std::abs(position - rest) < 0.5) {
                position = rest;
                easeSpeed = 0;
                snapping = snapTargetSet = false;
            }
        }
    }
    Layout();
    UpdateAllShownItemSnapData();
}

// With a rectangle of 500, pages of 100 and a stride of 120, page 3 rests at 360 - 200 = 160: its
// left edge is then 200 from the rectangle's left and its middle at 250.
double SnapList::RestOf(int index) const {
    const float width = GetNode().LocalRect().Width();
    return static_cast<double>(index) * Stride() - (width - ItemWidth()) / 2;
}

int SnapList::NearestIndex() const {
    const float width = GetNode().LocalRect().Width();
    // Undoes RestOf: in the same list a position of 230 gives 430 / 120, about 3.58, so page 4 is
    // nearest.
    const double middle = position + (width - ItemWidth()) / 2;
    return Clamp(static_cast<int>(std::lround(middle / Stride())));
}

int SnapList::Clamp(int index) const {
    // An endless list has no upper limit; an empty one gives 0.
    return count < 0 ? std::max(0, index) : std::clamp(index, 0, std::max(0, count - 1));
}

void SnapList::ClampPosition() {
    const double low = RestOf(0);
    // For an endless list the range is stretched to take in the current position, which is
    // therefore left as it is.
    const double high = count < 0 ? position : RestOf(std::max(0, count - 1));
    position = std::clamp(position, std::min(low, high), std::max(low, high));
}

void SnapList::Layout() {
    if (!initialised || count == 0) {
        return;
    }
    const Rect rect = Content().LocalRect();
    const double stride = Stride();
    // Takes in pages just outside the rectangle as well: at position 160, with the sizes above,
    // page 0 has its right edge at -60 and is still kept.
    const int first = Clamp(static_cast<int>(std::floor((position - ItemWidth()) / stride)));
    int last = static_cast<int>(std::ceil((position + rect.Width()) / stride));
    if (count >= 0) {
        last = std::min(last, count - 1);
    }
    for (const auto& entry : std::map(shown)) {
        if (entry.first < first || entry.first > last || !entry.second) {
            Recycle(entry.first);
        }
    }
    for (int index = first; index <= last; ++index) {
        Handle<Node>& slot = shown[index];
        if (!slot) {
            Node* made = provider ? provider(*this, index) : nullptr;
            if (!made) {
                // Leaves no empty entry behind, so the provider is asked for this page again at
                // the next layout.
                shown.erase(index);
                continue;
            }
            slot = made;
        }
        Node& page = *slot;
        const float left = static_cast<float>(index * stride - position);
        const Vec2 size = page.Size();
        // Places the pivot, not the corner, so pages with different pivots still line up by their
        // left edges and vertical middles.
        page.SetLocalPosition(
            {rect.min.x + left + size.x * page.Pivot().x, rect.Center().y + (page.Pivot().y - 0.5f) * size.y});
    }
}

void SnapList::Recycle(int index) {
    const auto found = shown.find(index);
    if (found == shown.end()) {
        return;
    }
    if (Node* node = found->second.Get()) {
        node->SetActive(false);
        // A node the provider got elsewhere is only hidden; just those from NewListViewItem are
        // kept for reuse under their template's name.
        if (const Made* page = MadeOf(node)) {
            spare[page->templateName].push_back(found->second);
        }
    }
    shown.erase(found);
}

// The pointer leads into `madePages` and holds only until that vector next changes.
const SnapList::Made* SnapList::MadeOf(const Node* node) const {
    const auto found = std::ranges::find_if(madePages, [node](const Made& page) { return page.node.Get() == node; });
    return found != madePages.end() ? &*found : nullptr;
}

void SnapList::AnnounceNearest() {
    if (nearest == announced) {
        return;
    }
    // Set before the callback, so one that moves the list but leaves the same page nearest is not
    // called again. The starting value of -1 makes the first page be announced too.
    announced = nearest;
    if (onSnapNearestChanged) {
        onSnapNearestChanged(*this, nearest);
    }
}

VELMORA_COMPONENT(SnapList);

} // namespace Velmora
