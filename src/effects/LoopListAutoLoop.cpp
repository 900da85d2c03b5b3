/*
 * Settles a released page list on a single page, and runs a self-turning carousel on such a list.
 * Creation fills the numbers and wires the list's callbacks, and start then moves the list to its
 * middle page. Late updates rescale the shown pages and compare the clock with DragTime, which
 * holds the moment of the last drag start or automatic turn. Page indices stay unwrapped in the
 * list and become numbers only through GetDataByIndex.
 */
#include "effects/LoopListAutoLoop.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Velmora::Effect {

namespace {

constexpr float kSlowRelease = 60;
/// A page this far from the middle is drawn at half size.
constexpr float kShrinkDistance = 1000;

} // namespace

void SnapPageOnEndDrag(SnapList& list) {
    const int nearest = list.CurSnapNearestItemIndex();
    if (!list.ShownItemOf(nearest)) {
        list.ClearSnapData();
        return;
    }
    const float v = list.Velocity();
    if (std::abs(v) < kSlowRelease) {
        list.SetSnapTargetItemIndex(nearest);
        return;
    }
    const float p = list.DistanceWithViewPortSnapCenter(nearest);
    // The side of the centre on which the nearest page stands decides whether it already counts as
    // the next one. With nearest 7 and a positive velocity, an offset of 30 targets page 6 and -30
    // targets 7; with a negative velocity, 30 targets 7 and -30 targets 8.
    if (v > 0) {
        list.SetSnapTargetItemIndex(p >= 0 ? nearest - 1 : nearest);
    } else {
        list.SetSnapTargetItemIndex(p > 0 ? nearest : nearest + 1);
    }
}

void LoopListDemoItem4::UpdateData(int index) {
    if (text) {
        text->text = std::to_string(index);
    }
}

void LoopListDemoItem4::SetScale(bool isCenter) {
    if (image) {
        image->SetScale(isCenter ? 0.8f : 0.5f);
    }
}

int LoopListAutoLoop::GetDataByIndex(int pageIndex) const {
    const int size = static_cast<int>(data.size());
    // The second modulo keeps negative indices in range: with ten entries, -3 gives -3, then 7,
    // then 7. Empty data answers 0 and avoids dividing by zero.
    return size > 0 ? data[((pageIndex % size) + size) % size] : 0;
}

void LoopListAutoLoop::OnCreate() {
    data.clear();
    for (int i = 0; i < 10; ++i) {
        data.push_back(i);
    }
    InitLoopListView();
}

void LoopListAutoLoop::InitLoopListView() {
    if (!listView2) {
        return;
    }
    // Snapping at any speed: a release never glides past a page.
    listView2->snapVelocityThreshold = 99999;
    listView2->onBeginDrag = {this, &LoopListAutoLoop::OnBeginDrag};
    listView2->onDragging = {this, &LoopListAutoLoop::OnDraging};
    listView2->onEndDrag = {this, &LoopListAutoLoop::OnEndDrag};
    listView2->onSnapNearestChanged = {this, &LoopListAutoLoop::OnSnapNearestChanged};
    listView2->InitListView(mPageCount, {this, &LoopListAutoLoop::OnGetItemByIndex});
}

void LoopListAutoLoop::OnStart() {
    DragTime = Time::RealSinceStart();
    if (!listView2) {
        return;
    }
    // With the default count this is page 5000000, which shows data[0] and leaves millions of
    // pages to turn through on either side.
    listView2->MovePanelToItemIndex(mPageCount / 2, 0);
    listView2->FinishSnapImmediately();
    OnSnapNearestChanged(*listView2, listView2->CurSnapNearestItemIndex());
}

Node* LoopListAutoLoop::OnGetItemByIndex(SnapList& list, int pageIndex) {
    if (pageIndex < 0 || pageIndex >= mPageCount) {
        return nullptr;
    }
    Node* page = list.NewListViewItem("Item4");
    if (auto* item = page->GetComponent<LoopListDemoItem4>()) {
        item->UpdateData(GetDataByIndex(pageIndex));
    }
    return page;
}

void LoopListAutoLoop::OnSnapNearestChanged(SnapList& list, int index) {
    (void)list;
    Log::Info(fmt::format("当前中间显示的页签的数据在数据中的下标 == {0}", GetDataByIndex(index) + 1));
}

void LoopListAutoLoop::OnBeginDrag() {
    DragTime = Time::RealSinceStart();
}

void LoopListAutoLoop::OnEndDrag() {
    if (listView2) {
        SnapPageOnEndDrag(*listView2);
    }
}

void LoopListAutoLoop::OnLateUpdate() {
    if (!listView2) {
        return;
    }
    // Refreshed first, because the distances and the nearest index read below come from the list's
    // snap state.
    listView2->UpdateAllShownItemSnapData();
    for (const SnapList::Shown& shown : listView2->ShownItems()) {
        auto* item = shown.node->GetComponent<LoopListDemoItem4>();
        if (item && item->image) {
            const float distance = std::abs(listView2->DistanceWithViewPortSnapCenter(shown.index));
            // A distance of 250 gives 0.75; from 500 outwards the clamp holds the scale at 0.5.
            item->image->SetScale(std::clamp(1 - distance / kShrinkDistance, 0.5f, 1.0f));
        }
    }
    if (Time::RealSinceStart() - DragTime > kAutoTurnSeconds) {
        const int nearest = listView2->CurSnapNearestItemIndex();
        Log::Info(fmt::format("自动翻页   Index == {0}", nearest));
        // Restarting the clock here makes the next automatic turn wait the full interval;
        // otherwise one would be requested every frame.
        DragTime = Time::RealSinceStart();
        listView2->SetSnapTargetItemIndex(nearest + 1);
    }
}

VELMORA_COMPONENT(LoopListDemoItem4);
VELMORA_COMPONENT(LoopListAutoLoop);

} // namespace Velmora::Effect
