/*
 * Runs a pager whose pages are turned by drags or by two buttons. Creation hooks up the buttons
 * and the list's callbacks, and start fills `param` and passes its page count and current index to
 * the list. Both ways of turning end in a snap target: the buttons step from the nearest page,
 * while a drag goes through SnapPageOnEndDrag.
 */
#include "effects/LoopListFanYe.h"

#include <fmt/format.h>

#include "effects/LoopListAutoLoop.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace Velmora::Effect {

void LoopListDemoItem1::UpdateData(int index) {
    if (text) {
        text->text = std::to_string(index);
    }
}

void LoopListFanYe::OnCreate() {
    if (Left) {
        Left->AddListener({this, &LoopListFanYe::LeftPagingFun});
    }
    if (Right) {
        Right->AddListener({this, &LoopListFanYe::RightPagingFun});
    }
    InitScrollView();
}

void LoopListFanYe::InitScrollView() {
    if (!listView2) {
        return;
    }
    listView2->snapVelocityThreshold = 99999;
    listView2->smoothDumpRate = 0.1f;
    listView2->onEndDrag = {this, &LoopListFanYe::OnEndDrag};
    listView2->onSnapNearestChanged = {this, &LoopListFanYe::OnSnapNearestChanged};
    // The real page count follows in InitUI, once `param` exists.
    listView2->InitListView(-1, {this, &LoopListFanYe::OnGetItemByIndex});
}

void LoopListFanYe::OnStart() {
    param = Param{};
    for (int i = 0; i < 100; ++i) {
        param->datas.push_back(i);
    }
    InitUI();
}

void LoopListFanYe::InitUI() {
    if (!listView2 || !param) {
        return;
    }
    const int pages = static_cast<int>(param->datas.size());
    listView2->SetListItemCount(pages, true);
    // The count has to be set before this move, so that the target page exists; the snap is then
    // finished at once, so the pager opens on its page without gliding there.
    listView2->MovePanelToItemIndex(param->curIndex, 1);
    listView2->FinishSnapImmediately();
    listView2->SetEnabled(pages > 1);
}

void LoopListFanYe::SetSnapIndex(int offset) {
    if (listView2) {
        listView2->SetSnapTargetItemIndex(listView2->CurSnapNearestItemIndex() + offset);
    }
}

Node* LoopListFanYe::OnGetItemByIndex(SnapList& list, int index) {
    // `param` is empty until OnStart, so a request before then gets no page, just like an index
    // outside the data.
    if (index < 0 || !param || index >= static_cast<int>(param->datas.size())) {
        return nullptr;
    }
    Node* page = list.NewListViewItem("Item1");
    if (auto* item = page->GetComponent<LoopListDemoItem1>()) {
        item->UpdateData(param->datas[index]);
    }
    return page;
}

void LoopListFanYe::OnEndDrag() {
    if (listView2) {
        SnapPageOnEndDrag(*listView2);
    }
}

void LoopListFanYe::OnSnapNearestChanged(SnapList& list, int index) {
    (void)list;
    Log::Info(fmt::format("翻页完成   Index == {0}", index));
}

VELMORA_COMPONENT(LoopListDemoItem1);
VELMORA_COMPONENT(LoopListFanYe);

} // namespace Velmora::Effect
