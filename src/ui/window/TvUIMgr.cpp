/*
 * Opens, layers, covers and closes the game's windows. An opening goes from ShowView to a template
 * load, then through Arrived, SetUp and Decide to Show. A close goes through BeginClose and
 * PlayClose to FinishRequest, which brings the top window back and starts a waiting one. Life
 * states join the two paths: ReadyIn marks a window that is prepared but not shown, and Die one to
 * drop from the lists. Animations end in callbacks, so windows are held by Handle across them and
 * checked again there.
 */
#include "ui/window/TvUIMgr.h"

#include <algorithm>

#include "assets/AAConst.h"
#include "assets/pool/AASceneObjectPool.h"
#include "effects/AnimationSpeedCtrl.h"
#include "effects/GameEffectMgr.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "framework/VelmoraEntry.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "ui/data/TvUIMgrConfig.h"
#include "ui/window/MaskUICtrl.h"
#include "ui/window/UIWindowBase.h"
#include "ui/window/WindowScreenFit.h"
#include "utils/Debugger.h"
#include "utils/scene/ToolTransform.h"

namespace Velmora {

namespace {

// State needed before the manager's node exists: `requested` stops a second template load, and
// `ready` keeps the callbacks until OnCreate has set `instance`.
struct Manager {
    Handle<TvUIMgr> instance;
    bool requested = false;
    std::vector<Action<>> ready;
};

std::string NameOf(GameViewConfigEnum viewID) {
    return EnumName(viewID);
}

} // namespace

TvUIMgr* TvUIMgr::Instance() {
    return PerRun<Manager>().instance;
}

// May be called repeatedly. With a manager present the callback runs at once; before that it is
// queued and only the first call starts the load. Two early calls give one load, and OnCreate then
// runs both callbacks in the order they came.
void TvUIMgr::Init(Action<> ready) {
    Manager& manager = PerRun<Manager>();
    if (manager.instance) {
        if (ready) {
            ready();
        }
        return;
    }
    if (ready) {
        manager.ready.push_back(std::move(ready));
    }
    if (manager.requested) {
        return;
    }
    manager.requested = true;
    AASceneObjectPool::GetSceneObjectByKey(TvUIMgrConfig::UIMANAGER_TEMPLATE_NAME, [](Node* made) {
        made->SetName("_TvUIManager");
        if (!made->GetComponent<TvUIMgr>()) {
            Debugger::LogDError("the window manager's template has no TvUIMgr");
        }
    });
}

void TvUIMgr::OnCreate() {
    Manager& manager = PerRun<Manager>();
    if (manager.instance && manager.instance.Get() != this) {
        Debugger::LogDError("a second window manager is left unused");
        return;
    }
    manager.instance = this;
    CleanOtherUIRoot();
    // Timed effects with no parent of their own go to the fly-item layer.
    GameEffectMgr::Instance().SetDefaultEffectLayer(flyItemLayer);
    if (maskUICtrl) {
        maskUICtrl->Init();
    }
    Input::Back().Add({this, &TvUIMgr::AndroidBackEvent});
    GetNode().keepAcrossScenes = true;
    inited = true;
    // The queue is emptied before its callbacks run, so a manager made later in the same run does
    // not call them again. They come last, when the instance, the mask and the back key are set
    // up.
    const std::vector<Action<>> waiting = std::exchange(manager.ready, {});
    for (const Action<>& ready : waiting) {
        ready();
    }
}

void TvUIMgr::OnDestroy() {
    Input::Back().Remove({this, &TvUIMgr::AndroidBackEvent});
    // Only the registered manager clears the state; the end of a second, unused one leaves it
    // alone. Clearing `requested` as well lets a later Init load a new manager.
    if (Manager* manager = PerRunIfMade<Manager>(); manager && manager->instance.Get() == this) {
        manager->instance = {};
        manager->requested = false;
    }
}

void TvUIMgr::ShowView(GameViewConfigEnum viewID, std::any data) {
    ShowView(viewID, std::move(data), std::string_view());
}

void TvUIMgr::ShowView(GameViewConfigEnum viewID, std::any data, std::string_view templateName) {
    const std::shared_ptr<TvUIBaseData> record = TvUIMgrConfig::GetUIMgrData(viewID);
    if (!record) {
        Debugger::LogDError("no view configuration of ViewID: " + NameOf(viewID));
        return;
    }
    ShowView(record, std::move(data), templateName);
}

// The other overloads end here. It looks for an open window of the same view first: one that is
// found is brought back by Reveal without a load, and otherwise the template is loaded under a new
// serial and Arrived carries on. The template name is used only before the load starts, so the
// string behind it need not outlive the call.
void TvUIMgr::ShowView(const std::shared_ptr<TvUIBaseData>& record, std::any data, std::string_view templateName) {
    const GameViewConfigEnum viewID = record->ViewID;
    // Windows of one id are the same window; a window without an id is the same only under the same row.
    const auto same = [&record, viewID](const UIWindowBase* window) {
        return window && window->GetViewId() == viewID &&
               (viewID != GameViewConfigEnum::None || window->TvUiMgrData() == record);
    };
    // Every opening but the two result windows ends a speed-up.
    if (viewID != GameViewConfigEnum::LevelSummaryUI && viewID != GameViewConfigEnum::DailyCompleteUI) {
        AnimationSpeedCtrl::ResetAnimationScale(false);
    }
    // Opening a window clears a reason for leaving that is older than a second: a failed video or a banner tap
    // that never took the player away must not excuse the next real absence.
    if (gameCtrl) {
        gameCtrl->SetFocusType(FocusLoseType::NoneAndInGame);
    }
    const ViewType layer = record->ViewType;
    // A window playing its way out is not the one asked for: the opening takes a new one, which waits for that close.
    const auto open = [&same](const UIWindowBase* window) { return same(window) && !window->IsClosing(); };
    UIWindowBase* existing = nullptr;
    if (layer == ViewType::Window) {
        existing = open(windowView.Get()) ? windowView.Get() : nullptr;
    } else if (const List* list = ListOf(layer)) {
        // Lists grow at the end, so the backward walk finds the newest of several matches.
        for (auto each = list->rbegin(); each != list->rend() && !existing; ++each) {
            if (open(each->Get())) {
                existing = *each;
            }
        }
    }
    // Bringing a window back closes what lies over it. The comparisons depend on the order of
    // ViewType's values: the lower the layer, the more lists are closed. `existing` is passed as
    // the one to keep, so when it sits in one of these lists it stays while its neighbours close.
    if (existing && layer < ViewType::Confirm) {
        CloseList(confirmTipViews, existing);
        if (layer <= ViewType::SecondStandStillView) {
            CloseList(secondPopupViews, existing);
        }
        if (layer <= ViewType::NavigationView) {
            CloseList(secondStandStillViews, existing);
        }
        if (layer <= ViewType::FirstPopupView) {
            CloseList(firstPopupViews, existing);
        }
    }
    if (layer == ViewType::Guide) {
        ShowGuide(std::move(data));
        return;
    }
    if (existing) {
        Reveal(*existing);
        // The game screen is the one window that takes new data when it is already open; for the
        // others the data of a repeated opening is dropped. The state goes back to Init for the
        // length of the set-up, as in a first opening.
        if (viewID == GameViewConfigEnum::MainGameUI) {
            existing->SetViewLifeState(ViewLifeState::Init);
            existing->InitExternalData(data);
            existing->UIInit();
            existing->SetViewLifeState(ViewLifeState::Normal);
        }
        return;
    }
    if (UIWindowBase* active = GetViewActiveByID(viewID);
        active && same(active) && active->GetViewLifeState() != ViewLifeState::Normal) {
        return;
    }
    const std::string address = templateName.empty() ? record->Address() : AAConst::GetUIAddress(templateName);
    if (address.empty()) {
        // A row that yields no address ends the opening quietly; only a template asked for by name
        // is logged.
        if (!templateName.empty()) {
            Debugger::LogDError("no template " + std::string(templateName) + " for ViewID: " + NameOf(viewID));
        }
        return;
    }
    // The serial tells apart two requests for one view. If request 4 is called off by Close and
    // the view is asked for again as 5, the instance that comes for 4 finds no entry and goes back
    // to the pool, while 5 still opens. The entry's input lock keeps taps away until the load is
    // answered.
    const std::uint64_t serial = ++loadSerial;
    loading.push_back({viewID, record, std::move(data), serial, std::make_shared<Input::Lock>()});
    AASceneObjectPool::GetSceneObject(address, {this, [this, serial](Node* made) { Arrived(serial, made); }},
                                      {this, [this, serial] { LoadFailed(serial); }});
}

// Moves the request out of the list, so a serial is answered once; nullopt means it is no longer
// waiting. The input lock moves with it, and a caller that drops the result gives the lock up.
std::optional<TvUIMgr::Loading> TvUIMgr::TakeLoading(std::uint64_t serial) {
    const auto found = std::ranges::find(loading, serial, &Loading::serial);
    if (found == loading.end()) {
        return std::nullopt;
    }
    Loading taken = std::move(*found);
    loading.erase(found);
    return taken;
}

bool TvUIMgr::IsLoading(GameViewConfigEnum viewID) const {
    return std::ranges::find(loading, viewID, &Loading::viewID) != loading.end();
}

void TvUIMgr::LoadFailed(std::uint64_t serial) {
    // The pool has logged the template; what matters here is that taps come back.
    if (const std::optional<Loading> failed = TakeLoading(serial)) {
        Debugger::LogDError("cannot open ViewID: " + NameOf(failed->viewID));
    }
}

void TvUIMgr::Arrived(std::uint64_t serial, Node* made) {
    std::optional<Loading> request = TakeLoading(serial);
    if (!request) {
        // Closed while it loaded.
        AASceneObjectPool::RecycleSceneObject(made);
        return;
    }
    // The load's hold on input ends here; from SetUp on, the window's own button lock covers the
    // time until it has opened.
    request->lock.reset();
    UIWindowBase* window = made->GetComponent<UIWindowBase>();
    if (!window) {
        Debugger::LogDError("uiWindowBase is null!");
        made->Destroy();
        return;
    }
    SetUp(*window, request->record, request->data);
    Decide(*window);
}

// Prepares the window without showing it and leaves it inactive in ReadyIn, the one state Show
// accepts. The window joins its layer here, before Decide runs, so the searches that follow have
// to leave it out when they look for others.
void TvUIMgr::SetUp(UIWindowBase& window, const std::shared_ptr<TvUIBaseData>& record, const std::any& data) {
    const ViewType layer = record->ViewType;
    if (record->NeedNotifationNotTop && layer != ViewType::NavigationView) {
        UIWindowBase* below = nullptr;
        // Looks for the window to cover: the newest of the first list that has one, from the
        // confirm dialogs down to the first popups. If they are all empty, the full window is
        // covered. The navigation list is not searched.
        for (List* list : {&confirmTipViews, &secondPopupViews, &secondStandStillViews, &firstPopupViews}) {
            for (auto each = list->rbegin(); each != list->rend() && !below; ++each) {
                if (*each && each->Get() != &window) {
                    below = *each;
                }
            }
            if (below) {
                break;
            }
        }
        Cover(below ? below : windowView.Get(), nullptr);
    }
    ToolTransform::SetHiParentResetZero(&window.GetNode(), LayerRoot(layer));
    window.SetViewBaseData(record);
    window.SetCanvasOrder(GetCanvasOrder(*record));
    window.LockAllButton();
    lastViewID = currentViewID;
    currentViewID = record->ViewID;
    if (layer == ViewType::Window) {
        // Kept because `windowView` already names the new window by the time CloseFor looks for
        // the old one to close.
        lastWindowView = windowView;
        windowView = &window;
    } else if (List* list = ListOf(layer)) {
        list->push_back(&window);
    }
    RefreshAllCanvas();
    window.SetViewLifeState(ViewLifeState::Init);
    // The data goes in before UIInit, so a window can build its content from its record there.
    window.InitExternalData(data);
    window.HideMask();
    // A tablet's wider screen grows the window as a phone's fits it.
    window.GetNode().GetOrAddComponent<WindowScreenFit>();
    window.UIInit();
    AddFlyItemBar(&window);
    HideTipsForWindow(CommonTipHideType::OpenView);
    window.RefreshCanvasOrder();
    window.SetViewLifeState(ViewLifeState::ReadyIn);
    window.SetSceneobjectActive(false);
    SetSceneObjectAboutHotArea(&window.GetNode(), false);
}

// Tells from the two layers whether the top window has to close before the new one shows. A Window
// replaces whatever is on top, while a confirm dialog replaces only another confirm dialog, so one
// opened over a popup leaves the popup in place. Of the layers handled here, only a Window closes
// a SecondStandStillView on top.
bool TvUIMgr::ClosesOnOpen(ViewType opening, ViewType top) const {
    switch (opening) {
    case ViewType::Window: return true;
    case ViewType::FirstPopupView:
        return top == ViewType::FirstPopupView || top == ViewType::NavigationView || top == ViewType::SecondPopupView ||
               top == ViewType::Confirm;
    case ViewType::NavigationView: return top == ViewType::SecondPopupView || top == ViewType::Confirm;
    case ViewType::SecondPopupView: return top == ViewType::SecondPopupView || top == ViewType::Confirm;
    case ViewType::Confirm: return top == ViewType::Confirm;
    default: return false;
    }
}

// Chooses how a prepared window gets shown: at once when nothing is on top, after a close when the
// layers demand one, or after the top window's cover animation when its row asks for that.
void TvUIMgr::Decide(UIWindowBase& window) {
    ReportShown(window.GetViewId(), true);
    UIWindowBase* top = GetTopShowView(&window);
    if (!top) {
        Show(window);
        return;
    }
    const TvUIBaseData& record = *window.TvUiMgrData();
    if (ClosesOnOpen(record.ViewType, top->TvUiMgrData()->ViewType)) {
        CloseFor(window);
        return;
    }
    if (top->IsTop() && record.NeedNotifationNotTop && record.ViewID != GameViewConfigEnum::NavigationUI) {
        Handle<UIWindowBase> opening = &window;
        Cover(top, {this, [this, opening] {
                        if (opening) {
                            Show(*opening);
                        }
                    }});
        return;
    }
    // While another window plays its way out, this one stays in ReadyIn, and StartWaiting shows it
    // after the close.
    if (!AnyClosing()) {
        Show(window);
    }
}

// Picks one window whose close carries the callback that shows the new one; others that have to go
// are closed beside it without a callback. The opening thus waits for a single animation. For a
// Window the pick is the screen it replaces, otherwise the newest active window of the first list
// searched that has one.
void TvUIMgr::CloseFor(UIWindowBase& window) {
    const ViewType layer = window.TvUiMgrData()->ViewType;
    UIWindowBase* target = nullptr;
    if (layer == ViewType::Window) {
        target = lastWindowView;
    } else {
        const auto lastActive = [&](const List& list) -> UIWindowBase* {
            for (auto each = list.rbegin(); each != list.rend(); ++each) {
                if (*each && each->Get() != &window && (*each)->IsActive()) {
                    return *each;
                }
            }
            return nullptr;
        };
        if (!target && layer <= ViewType::Confirm) {
            target = lastActive(confirmTipViews);
        }
        if (!target && layer <= ViewType::SecondPopupView) {
            target = lastActive(secondPopupViews);
        }
        if (!target && layer <= ViewType::NavigationView) {
            target = lastActive(secondStandStillViews);
        }
        if (!target && layer <= ViewType::FirstPopupView) {
            target = lastActive(firstPopupViews);
        }
    }
    if (!target) {
        Show(window);
        return;
    }
    // Only a Window clears this list: a new first popup is already in it, and CloseList would
    // close that popup along with the others.
    if (layer == ViewType::Window) {
        CloseList(firstPopupViews, target);
    }
    if (layer == ViewType::Window || layer == ViewType::FirstPopupView || layer == ViewType::NavigationView) {
        CloseList(secondStandStillViews, target);
    }
    if (layer <= ViewType::SecondStandStillView) {
        CloseList(secondPopupViews, target);
    }
    if (layer == ViewType::Window || layer == ViewType::FirstPopupView || layer == ViewType::SecondPopupView) {
        CloseList(confirmTipViews, target);
    }
    Handle<UIWindowBase> opening = &window;
    Close(target, {this, [this, opening] {
                       RemoveDead();
                       if (opening) {
                           Show(*opening);
                       }
                   }});
}

// Plays the cover animation on the top window and then runs `then`, even if the covered window has
// gone by that time. With no window, or one already covered, `then` runs at once, so Decide can
// put the opening in it. The buttons are locked just for the animation and come back only if the
// window is still Normal.
void TvUIMgr::Cover(UIWindowBase* top, Action<> then) {
    if (!top || !top->IsTop()) {
        if (then) {
            then();
        }
        return;
    }
    if (top->GetViewLifeState() == ViewLifeState::Normal) {
        top->OnCover();
        top->LockAllButton();
    }
    Handle<UIWindowBase> covered = top;
    top->PlayOnCoverAnimation({this, [covered, then] {
                                   if (covered && covered->GetViewLifeState() == ViewLifeState::Normal) {
                                       covered->UnLockAllButton();
                                   }
                                   if (then) {
                                       then();
                                   }
                               }});
}

void TvUIMgr::Show(UIWindowBase& window) {
    // Several paths can reach here for one window, such as a cover's end and StartWaiting. The
    // first moves it out of ReadyIn, and a later call does nothing.
    if (window.GetViewLifeState() != ViewLifeState::ReadyIn) {
        return;
    }
    ViewRefresh(&window);
    window.SetViewLifeState(ViewLifeState::PlayInAnimation);
    RefreshCleanThemeState();
    window.SetSceneobjectActive(true);
    RefreshAllCanvas();
    window.BeforeOpen();
    // A window whose row hides the banner has the banner refreshed before its opening animation;
    // for the others this waits until the animation has ended.
    const bool bannerFirst = window.TvUiMgrData()->BannerDealState == BannerDealState::Hide;
    if (bannerFirst) {
        RefreshBannerState();
    }
    Handle<UIWindowBase> opened = &window;
    window.StartOpenAnimation({this, [this, opened, bannerFirst] {
                                   if (!opened) {
                                       return;
                                   }
                                   RefreshAllCanvas();
                                   opened->SetViewLifeState(ViewLifeState::Normal);
                                   RefreshCleanThemeState();
                                   if (!bannerFirst) {
                                       RefreshBannerState();
                                   }
                                   const GameViewConfigEnum id = opened->GetViewId();
                                   // The home screen and the navigation bar unlock themselves.
                                   if (id != GameViewConfigEnum::HomeUI && id != GameViewConfigEnum::NavigationUI) {
                                       opened->UnLockAllButton();
                                   }
                               }});
}

// Brings a covered window back on top: the windows now on top in the lists chosen by its layer are
// covered first, then its reveal animation plays with its buttons locked. A window already on top
// skips all this, but the navigation bar still gets its OnReveal.
void TvUIMgr::Reveal(UIWindowBase& window) {
    const ViewType layer = window.TvUiMgrData()->ViewType;
    if (!window.IsTop()) {
        std::vector<List*> lists;
        bool withWindow = true;
        switch (layer) {
        case ViewType::Confirm:
            lists = {&confirmTipViews, &secondPopupViews, &secondStandStillViews, &firstPopupViews, &navigationViews};
            break;
        case ViewType::SecondPopupView:
            lists = {&secondPopupViews, &secondStandStillViews, &firstPopupViews, &navigationViews};
            break;
        case ViewType::SecondStandStillView:
            lists = {&secondStandStillViews, &firstPopupViews, &navigationViews};
            break;
        case ViewType::FirstPopupView: lists = {&firstPopupViews}; break;
        // Layers not named above cover nothing, not even the full window.
        default: withWindow = false;
        }
        // Gathered before any is covered, so the lists are not being walked while OnCover and the
        // animations run. Empty handles come along as null and are skipped below.
        std::vector<UIWindowBase*> covered;
        for (List* list : lists) {
            for (auto each = list->rbegin(); each != list->rend(); ++each) {
                covered.push_back(*each);
            }
        }
        if (withWindow) {
            covered.push_back(windowView);
        }
        for (UIWindowBase* each : covered) {
            if (each && each->IsTop() && each->GetViewId() != window.GetViewId()) {
                each->OnCover();
                each->PlayOnCoverAnimation(nullptr);
                ViewRefresh(each);
            }
        }
        window.OnReveal();
        window.LockAllButton();
        Handle<UIWindowBase> revealed = &window;
        window.PlayOnRevealAnimation({this, [revealed] {
                                          if (revealed) {
                                              ViewRefresh(revealed);
                                              revealed->UnLockAllButton();
                                          }
                                      }});
        RefreshCleanThemeState();
        RefreshAllCanvas();
        RefreshBannerState();
    }
    if (window.GetViewId() == GameViewConfigEnum::NavigationUI) {
        window.OnReveal();
    }
}

void TvUIMgr::Close(GameViewConfigEnum viewID, Action<> finish) {
    // An open still waiting for its template is called off; its instance goes back to the pool when it comes.
    std::erase_if(loading, [viewID](const Loading& each) { return each.viewID == viewID; });
    UIWindowBase* window = GetViewActiveByID(viewID);
    if (!window) {
        // With no active window of this view the callback still runs, so a caller can chain its
        // next step to it.
        if (finish) {
            finish();
        }
        return;
    }
    Close(window, std::move(finish));
}

void TvUIMgr::Close(UIWindowBase* window, Action<> finish) {
    if (!window) {
        if (finish) {
            finish();
        }
        return;
    }
    ReportShown(window->GetViewId(), false);
    BeginClose(*window);
    PlayClose(*window, std::move(finish));
}

void TvUIMgr::ReportShown(GameViewConfigEnum viewID, bool shown) const {
    if (gameCtrl) {
        gameCtrl->LogController().ShowUI(viewID, shown);
    }
}

void TvUIMgr::BeginClose(UIWindowBase& window) {
    HideTipsForWindow(CommonTipHideType::CloseView);
    // Flights aim at the bars of windows still open, not at one playing its way out.
    RemoveFlyItemBar(&window);
    // An inactive window keeps its state. PlayClose sees that it is neither active nor ReadyOut
    // and finishes the request without an animation.
    if (!window.IsActive()) {
        return;
    }
    window.SetViewLifeState(ViewLifeState::ReadyOut);
    window.BeforeClose();
    window.LockAllButton();
}

// Second half of a close, to be called after BeginClose. The layer is read up front and captured
// by value, so the end callback does not have to ask the window for it.
void TvUIMgr::PlayClose(UIWindowBase& window, Action<> requestFinish) {
    const ViewType layer = window.TvUiMgrData() ? window.TvUiMgrData()->ViewType : ViewType::Window;
    if (!window.IsActive() && window.GetViewLifeState() != ViewLifeState::ReadyOut) {
        FinishRequest(layer, std::move(requestFinish));
        return;
    }
    window.SetViewLifeState(ViewLifeState::PlayOutAnimation);
    RefreshAllCanvas();
    Handle<UIWindowBase> closing = &window;
    window.StartCloseAnimation({this, [this, closing, layer, requestFinish] {
                                    if (!closing) {
                                        return;
                                    }
                                    // Die and RemoveDead come first, so FinishRequest looks for
                                    // the next top window in lists that no longer hold this one.
                                    // Giving the window up comes last and after another check,
                                    // since the finish callback may have destroyed it.
                                    closing->SetViewLifeState(ViewLifeState::Die);
                                    RemoveDead();
                                    FinishRequest(layer, requestFinish);
                                    if (closing) {
                                        closing->UnLockAllButton();
                                        KeepOrDestroy(*closing);
                                    }
                                }});
}

// The caller's callback runs first. After CloseFor it shows the new window, which then is no
// longer ReadyIn when StartWaiting searches, so it is not started twice.
void TvUIMgr::FinishRequest(ViewType closedLayer, Action<> finish) {
    if (finish) {
        finish();
    }
    ReactivateTop();
    if (closedLayer == ViewType::Confirm) {
        if (UIWindowBase* top = GetTopShowView(nullptr)) {
            ViewRefresh(top);
        }
    }
    StartWaiting();
}

// Closes the list from the newest to the oldest, except `keep`. With A, B, C and B kept, C and
// then A close and the list holds B alone; if `keep` is not in the list, it ends empty. The walk
// uses a copy because the end of a close changes the lists through RemoveDead.
void TvUIMgr::CloseList(List& list, const UIWindowBase* keep) {
    bool kept = false;
    const List copy = list;
    for (auto each = copy.rbegin(); each != copy.rend(); ++each) {
        UIWindowBase* window = *each;
        if (!window) {
            continue;
        }
        if (window == keep) {
            kept = true;
            continue;
        }
        BeginClose(*window);
        PlayClose(*window, nullptr);
    }
    list.clear();
    if (kept) {
        list.push_back(const_cast<UIWindowBase*>(keep));
    }
}

void TvUIMgr::CloseImmediately(GameViewConfigEnum viewID) {
    UIWindowBase* window = inited ? GetViewActiveByID(viewID) : nullptr;
    if (!window) {
        return;
    }
    BeginClose(*window);
    if (!window->IsActive() && window->GetViewLifeState() != ViewLifeState::ReadyOut) {
        return;
    }
    // No closing animation is started, so the steps its end would bring are done here in the same
    // order: Die, RemoveDead, then pool or destruction. Only after that is the next window
    // revealed or started.
    window->SetViewLifeState(ViewLifeState::ReadyOut);
    window->BeforeClose();
    window->SetViewLifeState(ViewLifeState::Die);
    window->UnLockAllButton();
    window->EndCloseAnimation();
    RemoveDead();
    window->AfterClose();
    KeepOrDestroy(*window);
    ReactivateTop();
    StartWaiting();
}

// Drops handles whose window no longer exists as well as windows marked Die. The full window has a
// slot of its own, which is emptied once that window is not active.
void TvUIMgr::RemoveDead() {
    for (List* list :
         {&confirmTipViews, &secondPopupViews, &secondStandStillViews, &navigationViews, &firstPopupViews}) {
        std::erase_if(*list, [](const Handle<UIWindowBase>& each) {
            return !each || each->GetViewLifeState() == ViewLifeState::Die;
        });
    }
    if (windowView && !windowView->IsActive()) {
        windowView = {};
    }
}

void TvUIMgr::KeepOrDestroy(UIWindowBase& window) {
    // A window without a configuration row is destroyed, like one whose row does not ask for
    // recycling.
    if (window.TvUiMgrData() && window.TvUiMgrData()->IsRecycleOnClose) {
        // A kept window's life ends here as a destroyed one's does: what it had waiting (a reward window due after
        // a spin, a close) would otherwise run from the pool, or in the window's next opening.
        Routines::StopTimers(window);
        Routines::StopAll(window);
        window.OnRecycle();
        AASceneObjectPool::RecycleSceneObject(&window.GetNode());
    } else {
        window.GetNode().Destroy();
    }
}

// Once a window has gone, the one now uppermost may still be in its covered state and needs a
// Reveal. If no shown view is found, the full window is taken; one already on top is left as it
// is.
void TvUIMgr::ReactivateTop() {
    UIWindowBase* top = GetTopShowView(nullptr);
    if (!top) {
        top = windowView;
    }
    if (top && !top->IsTop()) {
        Reveal(*top);
    }
}

// Looks only at windows still held in the lists or as the full window. Those CloseList has taken
// out may still be playing their way out but do not hold up an opening.
bool TvUIMgr::AnyClosing() const {
    for (const List* list :
         {&confirmTipViews, &secondPopupViews, &secondStandStillViews, &navigationViews, &firstPopupViews}) {
        for (const Handle<UIWindowBase>& each : *list) {
            if (each && each->IsClosing()) {
                return true;
            }
        }
    }
    return windowView && windowView->IsClosing();
}

// Starts at most one window per call, and none while a close is playing. If a confirm dialog and a
// first popup both wait in ReadyIn, the confirm dialog is shown, as its list is searched first;
// the full window is considered last.
void TvUIMgr::StartWaiting() {
    if (AnyClosing()) {
        return;
    }
    UIWindowBase* waiting = nullptr;
    for (const List* list :
         {&confirmTipViews, &secondPopupViews, &secondStandStillViews, &navigationViews, &firstPopupViews}) {
        for (auto each = list->rbegin(); each != list->rend() && !waiting; ++each) {
            if (*each && (*each)->GetViewLifeState() == ViewLifeState::ReadyIn) {
                waiting = *each;
            }
        }
    }
    if (!waiting && windowView && windowView->GetViewLifeState() == ViewLifeState::ReadyIn) {
        waiting = windowView;
    }
    if (waiting) {
        Show(*waiting);
    }
    RefreshAllCanvas();
}

// Listeners receive the window's configuration row, not the window, and can tell by its ViewID
// which view is meant.
void TvUIMgr::ViewRefresh(const UIWindowBase* window) {
    if (window) {
        VelmoraEntry::GetModule<IEventManager>()->Bus().Broadcast("ui_viewrefresh", window->TvUiMgrData());
    }
}

VELMORA_COMPONENT(TvUIMgr);

} // namespace Velmora
