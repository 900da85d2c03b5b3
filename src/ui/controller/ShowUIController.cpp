/*
 * Forwards window requests to the window manager, looking it up anew on each call so that no
 * pointer to it is kept. Closing by window goes through the id where there is one, and otherwise
 * searches the manager's windows for the same object.
 */
#include "ui/controller/ShowUIController.h"

#include "ui/window/TvUIMgr.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

void ShowUIController::Show(GameViewConfigEnum viewID) const {
    // The braces pass an empty std::any, which stands for no data.
    Show(viewID, {});
}

void ShowUIController::Show(GameViewConfigEnum viewID, std::any data) const {
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->ShowView(viewID, std::move(data));
    }
}

void ShowUIController::Close(GameViewConfigEnum viewID, Action<> finish) const {
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->Close(viewID, std::move(finish));
    } else if (finish) {
        finish();
    }
}

void ShowUIController::Close(const UIWindowBase& window, Action<> finish) const {
    if (window.GetViewId() != GameViewConfigEnum::None) {
        Close(window.GetViewId(), std::move(finish));
        return;
    }
    // A window without an id is known only as itself.
    TvUIMgr* manager = TvUIMgr::Instance();
    // The loop walks its own vector, so closing a window cannot disturb it. Without a manager that
    // vector is empty, and control falls through to finish.
    for (UIWindowBase* each : manager ? manager->WindowsBottomToTop() : std::vector<UIWindowBase*>()) {
        if (each == &window) {
            manager->Close(each, std::move(finish));
            return;
        }
    }
    // Reached when the window is not among the manager's windows; there is nothing to close, so
    // finish runs immediately.
    if (finish) {
        finish();
    }
}

void ShowUIController::CloseImmediately(GameViewConfigEnum viewID) const {
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->CloseImmediately(viewID);
    }
}

bool ShowUIController::GetViewIsTop(GameViewConfigEnum viewID) const {
    const TvUIMgr* manager = TvUIMgr::Instance();
    // No manager means no window on top, so the answer is false.
    return manager && manager->GetViewIsTop(viewID);
}

void ShowUIController::LockNavigationViewsButton() const {
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->LockNavigationViewsButton();
    }
}

void ShowUIController::UnlockNavigationViewButton() const {
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->UnlockNavigationViewsButton();
    }
}

} // namespace Velmora
