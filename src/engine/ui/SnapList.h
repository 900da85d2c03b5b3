#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/ui/EventSystem.h"

namespace Velmora {

/// A horizontal strip of equal-width pages that is dragged by the pointer and comes to rest with one page at the
/// middle of the node's rectangle. Only the pages in sight exist: a provider makes the node of a page when it scrolls
/// in (`NewListViewItem` hands out clones of the list's own inactive children, reused by name), and a page that
/// scrolls out goes back to be reused. The strip can be bounded (pages 0 to count - 1) or endless (count -1), and
/// keeps its place in double precision, so millions of pages stay exact.
///
/// The page nearest the middle is the snap-nearest page; a change of it is announced. After a release the strip
/// glides, and once its speed falls below `snapVelocityThreshold` it eases the snap target (the nearest page, or one
/// set by `SetSnapTargetItemIndex`) to the middle, `smoothDumpRate` being the ease's time. The mouse wheel turns
/// it a page a step.
class SnapList : public Component,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public ScrollHandler {
public:
    /// Layout units between the left edges of neighbouring pages.
    float itemSpacing = 0;
    float snapVelocityThreshold = 145;
    float smoothDumpRate = 0.3f;
    /// The share of the speed left after a second of gliding.
    float decelerationRate = 0.135f;
    /// The pages' parent; null means this node.
    Handle<Node> content;

    VELMORA_FIELDS(itemSpacing, snapVelocityThreshold, smoothDumpRate, decelerationRate, content)

    /// Makes the node of page `index`, or null to leave it empty.
    using Provider = Callback<Node*(SnapList& list, int index)>;

    Action<> onBeginDrag, onDragging, onEndDrag;
    /// Hears the new snap-nearest page.
    Action<SnapList&, int> onSnapNearestChanged;

    void InitListView(int itemCount, Provider provider);
    /// A count of -1 is endless. Shown pages are made afresh; `resetPosition` brings page 0 to the left edge.
    void SetListItemCount(int itemCount, bool resetPosition = true);
    int ItemCount() const { return count; }
    /// A page from the inactive child named `templateName`, under the content and shown.
    Node* NewListViewItem(const std::string& templateName);

    /// Places page `index` `offset` to the right of where it rests when snapped, and stops.
    void MovePanelToItemIndex(int index, float offset);
    void SetSnapTargetItemIndex(int index);
    void ClearSnapData();
    /// Ends any glide or ease at once with the snap target (or the nearest page) in the middle.
    void FinishSnapImmediately();
    int CurSnapNearestItemIndex() const { return nearest; }
    /// Works out the snap-nearest page anew from where the pages are now.
    void UpdateAllShownItemSnapData();

    struct Shown {
        int index;
        Node* node;
    };
    std::vector<Shown> ShownItems() const;
    Node* ShownItemOf(int index) const;
    /// How far the middle of page `index` lies from the rectangle's middle, which is also how far its left edge lies
    /// from where it rests when snapped; right is positive.
    float DistanceWithViewPortSnapCenter(int index) const;
    /// Layout units a second that the pages move; right is positive.
    float Velocity() const { return velocity; }
    bool IsDragging() const { return dragging; }
    /// The width of one page, from the first template child; 100 without one.
    float ItemWidth() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// A wheel step turns one page: away from the player to the one on the left.
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;

private:
    float Stride() const { return itemSpacing > 0 ? itemSpacing : ItemWidth(); }
    /// The place at which page `index` is snapped.
    double RestOf(int index) const;
    int NearestIndex() const;
    int Clamp(int index) const;
    void ClampPosition();
    Node& Content() const { return content ? *content : GetNode(); }
    void Layout();
    void Recycle(int index);
    void AnnounceNearest();

    Provider provider;
    int count = -1;
    bool initialised = false;
    /// How far the strip has scrolled left: page i's left edge is at i x stride - position from the rectangle's left.
    double position = 0;
    float velocity = 0;
    float easeSpeed = 0;
    bool dragging = false;
    float pointerLast = 0;
    int snapTarget = -1;
    bool snapTargetSet = false;
    bool snapping = false;
    int nearest = 0;
    int announced = -1;
    std::map<int, Handle<Node>> shown;
    std::map<std::string, std::vector<Handle<Node>>> spare;
    struct Made {
        Handle<Node> node;
        std::string templateName;
    };
    /// Every page made, with the template it came from.
    std::vector<Made> madePages;
    const Made* MadeOf(const Node* node) const;
};

} // namespace Velmora
