/*
 * Keeps the stacking of windows and all that follows from it: drawing order, the black mask,
 * hiding beneath clean-theme windows, and the back key. Windows live in one full-window slot and
 * five lists, in which a later entry lies higher. RefreshAllCanvas numbers them from bottom to top
 * with one running order and then places the mask, while most lookups go from the top down. The
 * handles can go empty, so the loops test each one before use.
 */
#include "aquarium/views/CommonBgRoot.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "home/views/CommonTipMgr.h"
#include "home/views/FlyItemMgr.h"
#include "home/views/GlobalRewardsTip.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/data/TvUIMgrConfig.h"
#include "ui/window/MaskUICtrl.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIWindowBase.h"
#include "utils/scene/ToolTransform.h"

namespace Velmora {

void TvUIMgr::ScaleCommonBg(bool scaleBig) {
    if (CommonBgRoot* root = CommonBgRoot::Instance()) {
        root->ScaleCommonBg(scaleBig);
    }
}

void TvUIMgr::BlurCommonBg(bool blur) {
    if (CommonBgRoot* root = CommonBgRoot::Instance()) {
        root->BlurBehindWindows(blur);
    }
}

Node* TvUIMgr::LayerRoot(ViewType layer) const {
    switch (layer) {
    case ViewType::Window: return windowRootPoint;
    case ViewType::FirstPopupView: return firstPopupViewRootPoint;
    case ViewType::NavigationView: return navigationRootPoint;
    case ViewType::SecondStandStillView: return secondStandStillRootPoint;
    case ViewType::SecondPopupView: return secondPopupRootPoint;
    case ViewType::Confirm: return confirmRootPoint;
    case ViewType::Guide: return guideRootPoint;
    }
    // Reached only by a value outside the listed layers, which lands among the full windows.
    return windowRootPoint;
}

TvUIMgr::List* TvUIMgr::ListOf(ViewType layer) {
    // The cast back is allowed because this overload runs only on a non-const manager; it keeps
    // the mapping in one place.
    return const_cast<List*>(static_cast<const TvUIMgr*>(this)->ListOf(layer));
}

const TvUIMgr::List* TvUIMgr::ListOf(ViewType layer) const {
    switch (layer) {
    case ViewType::FirstPopupView: return &firstPopupViews;
    case ViewType::NavigationView: return &navigationViews;
    case ViewType::SecondStandStillView: return &secondStandStillViews;
    case ViewType::SecondPopupView: return &secondPopupViews;
    case ViewType::Confirm: return &confirmTipViews;
    // Window and Guide have no list, so callers must be ready for null.
    default: return nullptr;
    }
}

UIWindowBase* TvUIMgr::GetViewActiveByID(GameViewConfigEnum viewID) const {
    for (const List* list :
         {&confirmTipViews, &secondPopupViews, &secondStandStillViews, &firstPopupViews, &navigationViews}) {
        // Within a list the search runs from the bottom up, so of two active windows with the same
        // ID the lower one is returned.
        for (const Handle<UIWindowBase>& each : *list) {
            if (each && each->GetViewId() == viewID && each->IsActive()) {
                return each;
            }
        }
    }
    return windowView && windowView->GetViewId() == viewID && windowView->IsActive() ? windowView.Get() : nullptr;
}

// The newest window with this ID in the highest list answers, active or not; older ones are not
// asked. Navigation views are not searched, so their IDs give false.
bool TvUIMgr::GetViewIsTop(GameViewConfigEnum viewID) const {
    for (const List* list : {&confirmTipViews, &secondPopupViews, &secondStandStillViews, &firstPopupViews}) {
        for (auto each = list->rbegin(); each != list->rend(); ++each) {
            if (*each && (*each)->GetViewId() == viewID) {
                return (*each)->IsTop();
            }
        }
    }
    return windowView && windowView->GetViewId() == viewID && windowView->IsTop();
}

// Navigation views are left out, so they are never reported as the top window. Passing a window as
// exclude tells what would be on top without it.
UIWindowBase* TvUIMgr::GetTopShowView(const UIWindowBase* exclude) const {
    for (const List* list : {&confirmTipViews, &secondPopupViews, &secondStandStillViews, &firstPopupViews}) {
        for (auto each = list->rbegin(); each != list->rend(); ++each) {
            if (*each && each->Get() != exclude && (*each)->IsActive()) {
                return *each;
            }
        }
    }
    // The previous full window counts only when the current one is missing, excluded or inactive.
    for (const Handle<UIWindowBase>& full : {windowView, lastWindowView}) {
        if (full && full.Get() != exclude && full->IsActive()) {
            return full;
        }
    }
    return nullptr;
}

// Active windows from the top down, this time with the navigation views, which rank between the
// second stand-still and first popup lists.
std::vector<UIWindowBase*> TvUIMgr::GetAllView() const {
    std::vector<UIWindowBase*> all;
    for (const List* list :
         {&confirmTipViews, &secondPopupViews, &secondStandStillViews, &navigationViews, &firstPopupViews}) {
        for (auto each = list->rbegin(); each != list->rend(); ++each) {
            if (*each && (*each)->IsActive()) {
                all.push_back(*each);
            }
        }
    }
    if (windowView && windowView->IsActive()) {
        all.push_back(windowView);
    }
    return all;
}

// The same order in which RefreshAllCanvas hands out its numbers. Inactive windows are included,
// since they hold canvas orders too.
std::vector<UIWindowBase*> TvUIMgr::WindowsBottomToTop() const {
    std::vector<UIWindowBase*> all;
    if (windowView) {
        all.push_back(windowView);
    }
    for (const List* list :
         {&firstPopupViews, &navigationViews, &secondStandStillViews, &secondPopupViews, &confirmTipViews}) {
        for (const Handle<UIWindowBase>& each : *list) {
            if (each) {
                all.push_back(each);
            }
        }
    }
    return all;
}

// The stacked kinds named here start from the highest layer in use; full windows, second
// stand-still views and the guide start from the fixed base.
int TvUIMgr::GetCanvasOrder(const TvUIBaseData& record) const {
    switch (record.ViewType) {
    case ViewType::FirstPopupView:
    case ViewType::NavigationView:
    case ViewType::SecondPopupView:
    case ViewType::Confirm: return GetMostCanvas();
    default: return TvUIMgrConfig::UI_START_CANVAS;
    }
}

int TvUIMgr::GetMostCanvas() const {
    // With no windows open the answer is 0.
    int most = 0;
    for (const UIWindowBase* each : WindowsBottomToTop()) {
        most = std::max(most, each->GetMostLayer());
    }
    return most;
}

// One running order r climbs through the layers, so the sequence of the place calls is the
// stacking itself; moving one changes what covers what. Call it after windows come, go or change
// layers.
void TvUIMgr::RefreshAllCanvas() {
    int r = TvUIMgrConfig::UI_START_CANVAS;
    if (windowView) {
        windowView->SetCanvasOrder(TvUIMgrConfig::UI_START_CANVAS);
        r = windowView->GetMostLayer();
    }
    const auto place = [&r](const List& list) {
        for (const Handle<UIWindowBase>& each : list) {
            if (each) {
                // The highest layer is read after the new order is set, so that the next window
                // starts above what this one now uses. If r is 100, this window gets 101; should
                // it then report 104, the next gets 105 plus INTER_LAYER_CANVAS.
                each->SetCanvasOrder(r + 1);
                r = each->GetMostLayer() + TvUIMgrConfig::INTER_LAYER_CANVAS;
            }
        }
    };
    r += 1;
    place(firstPopupViews);
    r += 1;
    place(navigationViews);
    r += TvUIMgrConfig::TOP_TIP_CANVAS;
    place(secondStandStillViews);
    place(secondPopupViews);
    place(confirmTipViews);
    r += 1;
    // The wait dialog goes once more above every other confirm window.
    for (const Handle<UIWindowBase>& each : confirmTipViews) {
        if (each && each->GetViewId() == GameViewConfigEnum::WaitDialogUI) {
            // The dialog already got an order among the confirm windows; this one replaces it. r
            // moves on as well, so the shared canvases below still end up above the dialog.
            each->SetCanvasOrder(r + 11);
            r = each->GetMostLayer() + TvUIMgrConfig::INTER_LAYER_CANVAS;
        }
    }
    const auto sort = [](Canvas* canvas, int order) {
        if (canvas) {
            canvas->overrideSorting = true;
            canvas->sortingOrder = order;
        }
    };
    // The shared canvases keep fixed distances above the last window. With r at 200, confirm gets
    // 201, fly items 202, the guide 303 and tips 313, so tips cover the guide and the guide covers
    // flying items.
    sort(confirmCanvas, r + 1);
    sort(flyItemCanvas, r + 2);
    SetFlyItemBarCanvasOrder();
    if (FlyItemMgr* flights = FlyItemMgr::Instance()) {
        flights->SetCanvasOrder(r + 2, r + 2);
    }
    sort(guideCanvas, r + 103);
    if (IGuideUI* guide = GuideUI()) {
        guide->SetCanvasLayer(r + 103);
    }
    sort(commonTipCanvas, r + 113);
    if (CommonTipMgr* tips = CommonTipMgr::Instance()) {
        tips->SetCanvasSortingOrder(r + 113);
    }
    // The reward tip sorts on its own canvas too: left at its template's order it would draw under every window.
    if (GlobalRewardsTip* rewards = GlobalRewardsTip::Instance()) {
        rewards->SetCanvasOrder(r + 113);
    }
    // Comes last because the mask takes its place from the window orders just assigned.
    RefreshMaskLayer();
}

// One mask serves all windows. It goes under the topmost masked window that is opening, open or
// closing, and stays on while at least one is opening or open.
void TvUIMgr::RefreshMaskLayer() {
    if (!maskUICtrl) {
        return;
    }
    UIWindowBase* masked = nullptr;
    bool shown = false;
    bool pending = false;
    for (const List* list :
         {&confirmTipViews, &secondPopupViews, &secondStandStillViews, &navigationViews, &firstPopupViews}) {
        for (auto each = list->rbegin(); each != list->rend(); ++each) {
            UIWindowBase* window = *each;
            if (!window || !window->TvUiMgrData() || !window->TvUiMgrData()->WithBlackMask) {
                continue;
            }
            const ViewLifeState state = window->GetViewLifeState();
            // A dead window may still stand in its list, but must not hold the mask.
            if (state == ViewLifeState::Die) {
                continue;
            }
            const bool opening = state == ViewLifeState::PlayInAnimation || state == ViewLifeState::Normal;
            // The first match from the top wins. A closing window can hold the mask's place
            // without counting as shown: when a masked confirm window closes over an open masked
            // popup, the mask stays under the confirm window and remains on because of the popup.
            if (!masked && (opening || window->IsClosing())) {
                masked = window;
            }
            shown = shown || opening;
            pending = pending || state == ViewLifeState::Init || state == ViewLifeState::ReadyIn;
        }
    }
    if (masked) {
        // Five below the window's own order: a window at 120 puts the mask at 115.
        maskUICtrl->SetLayerOrder(masked->GetBaseCanvas() - 5);
    }
    // If the only masked windows left are still waiting to open, mask and blur stay as they are,
    // so they do not blink off between one window and the next.
    if (shown || !pending) {
        maskUICtrl->SetMaskState(shown ? MaskType::Normal : MaskType::None);
        // A masked window that shows the aquarium camera's picture itself, as the fishing window does, keeps it
        // sharp while no other masked window stands over it.
        const CommonBgRoot* root = CommonBgRoot::Instance();
        BlurCommonBg(shown && !(masked && root && root->IsShownBy(masked->GetNode())));
    }
}

// Passes the wish to hide what lies beneath from the top window downwards. Each window receives
// the state gathered above it and may then add its own.
void TvUIMgr::RefreshCleanThemeState() {
    UIWindowBase* top = GetTopShowView(nullptr);
    if (!top) {
        return;
    }
    CleanThemeState state = top->TvUiMgrData()->CleanThemeBackground;
    top->SetCleanThemeState(CleanThemeState::NotDeal);
    // The state is captured by reference and carries over from one list to the next, so the lists
    // must be handed in from top to bottom.
    const auto handDown = [&](const List& list) {
        for (auto each = list.rbegin(); each != list.rend(); ++each) {
            UIWindowBase* window = *each;
            if (!window || window == top || !window->IsActive()) {
                continue;
            }
            window->SetCleanThemeState(state);
            // Once CleanTheme is reached, it holds for all the lower windows. If the top window
            // passes NotCleanTheme and the popup under it is set to CleanTheme, that popup stays
            // visible and the windows beneath it are hidden.
            if (state != CleanThemeState::CleanTheme) {
                state = window->TvUiMgrData()->CleanThemeBackground;
            }
        }
    };
    handDown(confirmTipViews);
    handDown(secondPopupViews);
    handDown(secondStandStillViews);
    // Navigation views follow the top window's own setting, not the state handed down, and add
    // nothing to it. A value other than Hide or Show leaves them as they are.
    const IsNavigationVisible navigation = top->TvUiMgrData()->NavigationVisible;
    for (const Handle<UIWindowBase>& each : navigationViews) {
        if (!each || each.Get() == top || !each->IsActive()) {
            continue;
        }
        if (navigation == IsNavigationVisible::Hide) {
            each->SetCleanThemeState(CleanThemeState::CleanTheme);
        } else if (navigation == IsNavigationVisible::Show) {
            each->SetCleanThemeState(CleanThemeState::NotCleanTheme);
        }
    }
    handDown(firstPopupViews);
    if (windowView && windowView->IsActive()) {
        // A full window that is itself on top gets NotCleanTheme in place of the NotDeal set
        // above, which brings it back if it was hidden.
        windowView->SetCleanThemeState(windowView.Get() == top ? CleanThemeState::NotCleanTheme : state);
    }
}

void TvUIMgr::RefreshBannerState() {
    if (windowView) {
        windowView->RefreshBannerState();
    }
    // Navigation views are passed over, so their banner setting is not applied from here.
    for (const List* list : {&firstPopupViews, &secondStandStillViews, &secondPopupViews, &confirmTipViews}) {
        for (const Handle<UIWindowBase>& each : *list) {
            if (each) {
                each->RefreshBannerState();
            }
        }
    }
}

void TvUIMgr::AndroidBackEvent() {
    // Taps are held for something that must not be cut short; so is the back key.
    if (Input::IsLocked()) {
        return;
    }
    // A guide step leads the player by the hand: the back key would leave it behind.
    if (GuideCtrl::Instance().IsGuidingNow()) {
        return;
    }
    UIWindowBase* target = nullptr;
    for (const List* list :
         {&confirmTipViews, &secondPopupViews, &secondStandStillViews, &navigationViews, &firstPopupViews}) {
        // Only the last entry of each list is considered; if its handle has gone empty, the search
        // moves to the next layer down.
        if (!list->empty() && list->back()) {
            target = list->back();
            break;
        }
    }
    if (!target) {
        target = windowView ? windowView.Get() : lastWindowView.Get();
    }
    // An inactive target uses up the key press: nothing beneath it is tried.
    if (target && target->IsActive()) {
        target->AndroidBack();
    }
}

void TvUIMgr::LockAllButton(UIWindowBase* window) {
    if (window) {
        window->LockAllButton();
    }
}

void TvUIMgr::UnLockAllButton(UIWindowBase* window) {
    if (window) {
        window->UnLockAllButton();
    }
}

void TvUIMgr::SetViewParent(Node* rect, const TvUIBaseData& record) const {
    ToolTransform::SetHiParentResetZero(rect, LayerRoot(record.ViewType));
}

void TvUIMgr::CleanOtherUIRoot() {
    for (Node* node : Scene::Get().Root().Children()) {
        if (node != &GetNode() && node->Name() == TvUIMgrConfig::UIMANAGER_TEMPLATE_NAME) {
            // Renamed first, so that a search by the template name passes over a root on its way
            // out.
            node->SetName("_Delete");
            node->Destroy();
        }
    }
}

void TvUIMgr::LockNavigationViewsButton() {
    // Reaches the views present now; one added later comes with its own lock state.
    for (const Handle<UIWindowBase>& each : navigationViews) {
        if (each) {
            each->LockAllButton();
        }
    }
}

void TvUIMgr::UnlockNavigationViewsButton() {
    for (const Handle<UIWindowBase>& each : navigationViews) {
        if (each) {
            each->UnLockAllButton();
        }
    }
}

} // namespace Velmora
