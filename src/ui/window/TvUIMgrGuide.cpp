/*
 * Queues requests for the guide window and runs them once that window exists. A request is stored
 * as an action in showGuideActions; CheckGuideUI either runs the queue at once or starts a load,
 * whose arrival runs it. isLoadingGuide allows one load at a time, and guideLock is held until
 * that load answers.
 */
#include "assets/AAConst.h"
#include "assets/pool/AASceneObjectPool.h"
#include "engine/scene/Node.h"
#include "ui/window/TvUIMgr.h"
#include "utils/Debugger.h"
#include "utils/scene/ToolTransform.h"

namespace Velmora {

void TvUIMgr::ShowGuide(std::any data) {
    // The data is captured by value because the action may run only when a load answers, after
    // this call has returned.
    showGuideActions.push_back([this, data](IGuideUI* guide) {
        if (guide) {
            guide->InitGuideData(data);
            guide->ShowGuide();
        }
        RefreshAllCanvas();
    });
    CheckGuideUI();
}

void TvUIMgr::ShowGuideOnlyBlockLayer() {
    showGuideActions.push_back([](IGuideUI* guide) {
        if (guide) {
            guide->ShowGuideOnlyBlockLayer();
        }
    });
    RefreshAllCanvas();
    CheckGuideUI();
}

void TvUIMgr::CheckGuideUI() {
    if (GuideUI()) {
        ShowGuideSuccessAction();
        return;
    }
    if (isLoadingGuide) {
        return;
    }
    const std::string address = AAConst::GetUIAddress("GuideUI");
    if (address.empty()) {
        Debugger::LogDError("Address is empty of ViewID: GuideUI");
        return;
    }
    // Flag and lock are set before the request: if the pool answers inside the call, GuideArrived
    // must find them set in order to clear them.
    isLoadingGuide = true;
    guideLock = std::make_shared<Input::Lock>();
    AASceneObjectPool::GetSceneObject(address, {this, &TvUIMgr::GuideArrived}, {this, &TvUIMgr::GuideFailed});
}

void TvUIMgr::GuideArrived(Node* made) {
    isLoadingGuide = false;
    guideLock.reset();
    ToolTransform::SetHiParentResetZero(made, guideRootPoint);
    for (Component* component : made->GetComponents<Component>()) {
        if (auto* guide = dynamic_cast<IGuideUI*>(component)) {
            guideComponent = component;
            guideUI = guide;
            break;
        }
    }
    if (!GuideUI()) {
        Debugger::LogDError("the guide window has no guide component");
    }
    // Runs even when no guide component was found; the actions then get null, skip the guide and
    // leave the queue empty.
    ShowGuideSuccessAction();
    RefreshAllCanvas();
}

void TvUIMgr::GuideFailed() {
    // The requests stay queued; the next one tries the load again.
    isLoadingGuide = false;
    guideLock.reset();
    Debugger::LogDError("cannot open ViewID: GuideUI");
}

void TvUIMgr::ShowGuideSuccessAction() {
    // The queue is emptied before the loop, so an action that queues another request cannot
    // disturb the iteration.
    const auto actions = std::exchange(showGuideActions, {});
    for (const auto& action : actions) {
        action(GuideUI());
    }
}

void TvUIMgr::CloseGuide(GuideFinishResultType finishResult) {
    // A load under way keeps its flag until it answers, so that no second guide window is loaded.
    if (IGuideUI* guide = GuideUI()) {
        guide->CloseGuide(finishResult);
    }
    // A window that arrives after this finds no old request to show.
    showGuideActions.clear();
}

} // namespace Velmora
