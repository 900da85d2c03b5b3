/*
 * Keeps a handle to the live strip and asks the pool for one when there is none. GetCommonItem
 * starts the load, OnCreate records the strip and OnDestroy forgets it. The promotion entry slides
 * in when TryShow is called after ShowItem(true).
 */
#include "home/views/CommonItemMiddleUI.h"

#include "assets/AAConst.h"
#include "assets/pool/AASceneObjectPool.h"
#include "engine/scene/Node.h"
#include "ui/window/TvUIMgr.h"

namespace Velmora {

namespace {

Handle<CommonItemMiddleUI> liveStrip;
// True from the request until one of its callbacks answers, so calls in between do not ask for a
// second strip. Both callbacks clear it, which lets a failed request be repeated.
bool stripRequested = false;

} // namespace

CommonItemMiddleUI* CommonItemMiddleUI::GetCommonItem() {
    if (CommonItemMiddleUI* strip = liveStrip.Get()) {
        return strip;
    }
    const std::string address = AAConst::GetUIAddress(kTemplateName);
    TvUIMgr* manager = TvUIMgr::Instance();
    if (address.empty() || !manager || stripRequested) {
        return nullptr;
    }
    stripRequested = true;
    Handle<Node> parent = manager->commonMiddlePoint;
    AASceneObjectPool::GetSceneObject(
        address,
        [parent](Node* made) {
            stripRequested = false;
            if (!made) {
                return;
            }
            made->SetParent(parent.Get());
            made->SetLocalPosition({0, 0});
            made->SetScale(1);
            made->SetRotation(0);
            made->SetOffsets({0, 0}, {0, 0});
            made->SetName(kTemplateName);
        },
        [] { stripRequested = false; });
    return nullptr;
}

void CommonItemMiddleUI::OnCreate() {
    liveStrip = this;
}

void CommonItemMiddleUI::OnDestroy() {
    // A strip that goes away after another has registered must not clear the newer one's handle.
    if (liveStrip.Get() == this) {
        liveStrip = nullptr;
    }
}

void CommonItemMiddleUI::InitPromoteData(std::any data) {
    promoteItemUIData = std::move(data);
    if (MoveBaseController* entry = basePromote.Get()) {
        entry->InitMove({-X_MOVE_SIZE, 0});
        entry->SetShowState(false, false);
    }
}

void CommonItemMiddleUI::TryShow() {
    if (MoveBaseController* entry = basePromote.Get(); entry && mayShow) {
        entry->SetShowState(true, true);
    }
}

void CommonItemMiddleUI::ShowItem(bool show) {
    // Only stores the permission: an entry already shown stays, and a hidden one waits for
    // TryShow.
    mayShow = show;
}

void CommonItemMiddleUI::SetNormalLayer(int normalLayer) {
    if (Canvas* canvas = baseCanvas.Get()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = normalLayer;
    }
}

VELMORA_COMPONENT(CommonItemMiddleUI);

} // namespace Velmora
