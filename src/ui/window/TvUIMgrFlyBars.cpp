/*
 * Tracks the fly bars of open windows in one list per kind, ordered by registration with the
 * newest last. Opening a window appends its bars and closing it removes them, both steered by the
 * flags in the window's row. Lookups and canvas ordering walk the lists from the back and skip
 * handles whose bar is gone.
 */
#include "home/views/CommonTipMgr.h"
#include "home/views/FlyCoinBar.h"
#include "home/views/FlyExpBar.h"
#include "home/views/FlyItemMgr.h"
#include "home/views/FlyStarBar.h"
#include "home/views/GlobalRewardsTip.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIWindowBase.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

template <class Bar>
void Register(std::vector<Handle<Bar>>& list, UIWindowBase& window, GameCtrl* gameCtrl, const char* tooMany) {
    const std::vector<Bar*> bars = window.GetNode().GetComponentsInChildren<Bar>(Search::IncludeInactive);
    // A null message means the kind may have several bars in one window. Where a message is given,
    // the extra bars are logged but still registered, so the last one found counts as the latest.
    if (tooMany && bars.size() > 1) {
        Debugger::LogDError(tooMany);
    }
    for (Bar* bar : bars) {
        bar->SetGameCtrl(gameCtrl);
        bar->SetWindowBase(&window);
        // Erasing before appending moves a bar that is already listed to the end without a
        // duplicate: registering A again in [A, B] gives [B, A]. Empty handles go in the same
        // sweep.
        std::erase_if(list, [bar](const Handle<Bar>& each) { return !each || each.Get() == bar; });
        list.emplace_back(bar);
    }
}

template <class Bar>
void Drop(std::vector<Handle<Bar>>& list, const UIWindowBase* window) {
    // The empty test has to come first, because the owner test dereferences the handle.
    std::erase_if(list, [window](const Handle<Bar>& each) { return !each || each->GetWindowBase() == window; });
}

template <class Bar>
Bar* Latest(const std::vector<Handle<Bar>>& list) {
    // With [A, B, empty] this returns B; an empty list, or one of only empty handles, gives null.
    for (auto each = list.rbegin(); each != list.rend(); ++each) {
        if (*each) {
            return each->Get();
        }
    }
    return nullptr;
}

} // namespace

void TvUIMgr::HideTipsForWindow(CommonTipHideType why) {
    if (CommonTipMgr* tips = CommonTipMgr::Instance()) {
        tips->HideTip(why);
    }
    if (GlobalRewardsTip* rewards = GlobalRewardsTip::Instance()) {
        rewards->ShowTip(false, false);
    }
}

void TvUIMgr::AddFlyItemBar(UIWindowBase* window) {
    if (!window || !window->TvUiMgrData()) {
        return;
    }
    const TvUIBaseData& record = *window->TvUiMgrData();
    if (record.HasFlyCoinBar) {
        Register(flyCoinBars, *window, gameCtrl, "there are more than one coin bar in this windowview");
    }
    if (record.HasFlyExpBar) {
        Register(flyExpBars, *window, gameCtrl, nullptr);
    }
    if (record.HasFlyDiamondBar) {
        Register(flyDiamondBars, *window, gameCtrl, "there are more than one Diamond bar in this windowview");
    }
    SetFlyItemBarCanvasOrder();
}

void TvUIMgr::RemoveFlyItemBar(UIWindowBase* window) {
    if (!window || !window->TvUiMgrData()) {
        return;
    }
    const TvUIBaseData& record = *window->TvUiMgrData();
    // The flags must still be as they were at registration, or the window's bars stay listed.
    if (record.HasFlyCoinBar) {
        Drop(flyCoinBars, window);
    }
    if (record.HasFlyExpBar) {
        Drop(flyExpBars, window);
    }
    if (record.HasFlyDiamondBar) {
        Drop(flyDiamondBars, window);
    }
}

FlyCoinBar* TvUIMgr::GetLatestFlyCoinBar() const {
    return Latest(flyCoinBars);
}

FlyDiamondBar* TvUIMgr::GetLatestFlyDiamondBar() const {
    return Latest(flyDiamondBars);
}

FlyExpBar* TvUIMgr::GetLatestFlyExpBar() const {
    return Latest(flyExpBars);
}

FlyStarBar* TvUIMgr::GetLatestFlyStarBar() const {
    return Latest(flyStarBars);
}

void TvUIMgr::SetFlyItemBarCanvasOrder() {
    const auto order = [](const auto& list) {
        for (auto each = list.rbegin(); each != list.rend(); ++each) {
            if (*each) {
                (*each)->SetCanvasOrder();
            }
        }
    };
    order(flyCoinBars);
    order(flyExpBars);
    order(flyStarBars);
    order(flyDiamondBars);
}

} // namespace Velmora
