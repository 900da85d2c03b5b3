#pragma once

#include <vector>

#include "engine/text/Label.h"
#include "engine/ui/SnapList.h"

namespace Velmora::Effect {

/// After a drag of a paged `SnapList`, the page to settle on: back to the nearest one after a slow release (below 60
/// units a second), else one page on in the drag's direction, judged by where the nearest page's left edge stands.
/// Clears the list's snap data when the nearest page is out of sight.
void SnapPageOnEndDrag(SnapList& list);

/// One page of the carousel: its number over a picture that the carousel scales by the page's distance from the
/// middle.
class LoopListDemoItem4 : public Component {
public:
    Handle<Node> image;
    Handle<Label> text;

    VELMORA_FIELDS(image, text)

    void UpdateData(int index);
    void SetScale(bool isCenter);
};

/// A carousel that looks endless: ten numbered pages repeat over ten million, the list starts in their middle, pages
/// shrink towards half size away from the middle, and left alone for 5 seconds it turns to the next page by itself.
class LoopListAutoLoop : public Component {
public:
    static constexpr float kAutoTurnSeconds = 5;

    Handle<SnapList> listView2;
    int mPageCount = 10000000;
    std::vector<int> data{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    double DragTime = 0;

    VELMORA_FIELDS(listView2, mPageCount)

    int GetDataByIndex(int pageIndex) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void InitLoopListView();
    Node* OnGetItemByIndex(SnapList& list, int pageIndex);
    void OnSnapNearestChanged(SnapList& list, int index);
    void OnBeginDrag();
    void OnDraging() {}
    void OnEndDrag();
};

} // namespace Velmora::Effect
