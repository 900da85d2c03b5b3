/*
 * Shows a loading bar over a loading that the window itself sets off. The bar is held at 90% until
 * the view controller's loading routine is no longer running, then fills, and its callback closes
 * the window.
 */
#include "app/LoadingWindowUI.h"

#include "app/LoadingProcessItem.h"
#include "app/SplashUI.h"
#include "engine/ui/RawImage.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {

namespace {

/// Where the bar waits while the loading still runs.
constexpr int kWaitingShare = 90;

} // namespace

void LoadingWindowUI::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    // Cleared first, so a record of another type leaves no actions from an earlier opening.
    data = {};
    if (const auto* given = std::any_cast<LoadingWindowUIData>(&record)) {
        data = *given;
    }
    started = false;
    if (background && !background->texture) {
        SplashUI::ShowDefaultBackground(background.Get());
    }
    if (loadingProcessItem) {
        loadingProcessItem->Init({this, &LoadingWindowUI::Finished});
        loadingProcessItem->SetTarget(kWaitingShare, 100);
    }
}

void LoadingWindowUI::AfterOpen() {
    started = true;
    if (data.onStart) {
        data.onStart();
    }
}

void LoadingWindowUI::OnUpdate() {
    // Before the start action no routine may be running yet, which would look like a finished
    // loading; started rules that out.
    if (started && loadingProcessItem && !GameViewController::Instance().LoadingRoutine().IsRunning()) {
        loadingProcessItem->SetTarget(1, 1);
    }
}

void LoadingWindowUI::Finished() {
    started = false;
    // Copied before closing, so that the action does not depend on the window's data afterwards.
    const Action<> finish = data.onFinish;
    CloseView();
    if (finish) {
        finish();
    }
}

VELMORA_COMPONENT(LoadingWindowUI);

} // namespace Velmora
