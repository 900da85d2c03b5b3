/*
 * Carries what windows have in common: opening and closing, canvas order, button locks, hiding,
 * banner space and, for dialogs, a close button. Opening and closing share PlayOpenOrClose, whose
 * single completion leads to the end step, the caller's step and the After hook. Whether a window
 * is in view depends on the clean-theme state and hasFinishInit, which Park brings together. The
 * window listens on the event bus from the end of its opening to the end of its closing.
 */
#include "ui/window/UIWindowBase.h"

#include "ui/window/WindowScreenFit.h"

#include "data/config/SoundConfigManager.h"
#include "engine/anim/Tween.h"
#include "engine/core/PerRun.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/VelmoraEntry.h"
#include "home/views/CommonrewardItemUI.h"
#include "ui/anim/UIItemBaseAnimation.h"
#include "ui/anim/UIWindowBaseAnimation.h"
#include "ui/data/TvUIMgrConfig.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/WindowScreenFit.h"
#include "utils/Debugger.h"
#include "utils/scene/ToolBackgroundAdpat.h"

namespace Velmora {

namespace {

constexpr float kCleanThemeFadeIn = 0.26f;

// One host for all windows, kept per run. It is null until SetBannerHost is called, so users test
// it first.
struct Banner {
    IBannerHost* host = nullptr;
};

IBannerHost* BannerHost() {
    return PerRun<Banner>().host;
}

// Precondition: the event manager module exists before a window finishes opening.
EventBus& Bus() {
    return VelmoraEntry::GetModule<IEventManager>()->Bus();
}

} // namespace

void UIWindowBase::OnCreate() {
    // Each turn moves the scale back, so it happens once, before the first draw, and a pooled window keeps it.
    for (SlicedImageSizeSet* sliced : GetNode().GetComponentsInChildren<SlicedImageSizeSet>(Search::IncludeInactive)) {
        sliced->ResetImageSize();
    }
}

void UIWindowBase::InitExternalData(const std::any&) {
    isTop = true;
}

void UIWindowBase::HideMask() {
    if (CommonMask* mask = GetNode().GetComponentInChildren<CommonMask>()) {
        mask->GetNode().SetActive(false);
    }
}

void UIWindowBase::UIInit() {
    isTop = true;
    // May find nothing; PlayClip then goes on without a clip.
    windowAnimation = GetNode().GetComponentInChildren<UIWindowBaseAnimation>();
    InitSafeArea();
}

void UIWindowBase::OnRecycle() {
    viewLifeState = ViewLifeState::Recycled;
}

void UIWindowBase::PlayOnCoverAnimation(Action<> finish) {
    PlayClip(WindowClip::Cover, std::move(finish));
}

void UIWindowBase::PlayOnRevealAnimation(Action<> finish) {
    PlayClip(WindowClip::Reveal, std::move(finish));
}

void UIWindowBase::PlayOnVisibleAnimation(Action<> finish) {
    PlayClip(WindowClip::Visible, std::move(finish));
}

void UIWindowBase::PlayOnInvisibleAnimation(Action<> finish) {
    PlayClip(WindowClip::Invisible, std::move(finish));
}

// Without a window animation, finish runs inside this call, so a window with no clips still
// completes its opening and closing. Callers must be ready for finish to run before PlayClip
// returns.
void UIWindowBase::PlayClip(WindowClip kind, Action<> finish) {
    if (windowAnimation) {
        windowAnimation->PlayClip(kind, std::move(finish));
    } else if (finish) {
        finish();
    }
}

// Only asks the manager, which runs the close; without a manager nothing happens.
void UIWindowBase::CloseView() {
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->Close(this, nullptr);
    }
}

int UIWindowBase::GetOwnLayer() const {
    return TvUIMgrConfig::UI_DEFAULT_OWN_LAYER;
}

void UIWindowBase::DoAndroidBack() {
    // The back key closes the window only when its buttons are unlocked and its record allows it.
    if (!currentButtonLockState && tvUIMgrData && tvUIMgrData->canResponseToAndroidBack) {
        CloseView();
    }
}

// The lock is a flag, not a count: one unlock undoes any number of locks.
void UIWindowBase::LockAllButton() {
    currentButtonLockState = true;
    ApplyInput();
}

void UIWindowBase::UnLockAllButton() {
    currentButtonLockState = false;
    ApplyInput();
}

void UIWindowBase::ApplyInput() {
    // A locked window's own controls take no taps; what is beneath it stays covered.
    if (viewRootCanvas) {
        viewRootCanvas->receivesInput = !currentButtonLockState;
    }
}

void UIWindowBase::StartOpenAnimation(Action<> finish) {
    PlayOpenOrClose(true, std::move(finish));
}

SoundConfigEnum UIWindowBaseHelper::GetUIOpeningSoundByViewId(GameViewConfigEnum viewId, bool isOpen) {
    // The shop has a sound for opening only; all other cases give au_none, which the caller skips.
    return isOpen && viewId == GameViewConfigEnum::ShopUI ? SoundConfigEnum::au_openShop : SoundConfigEnum::au_none;
}

void UIWindowBase::PlayOpenOrClose(bool opening, Action<> finish) {
    if (const SoundConfigEnum sound = UIWindowBaseHelper::GetUIOpeningSoundByViewId(GetViewId(), opening);
        sound != SoundConfigEnum::au_none) {
        SoundConfigManager::Instance().PlayAudio(sound);
    }
    // One completion, whatever plays: the end step, the manager's step, then AfterOpen or AfterClose.
    Action<> complete{this, [this, opening, finish] {
                          opening ? EndOpenAnimation() : EndCloseAnimation();
                          if (finish) {
                              finish();
                          }
                          opening ? AfterOpen() : AfterClose();
                      }};
    isPlayFrameAnimation = false;
    if (opening) {
        // A window that closed with hide animations may come back from the pool with their changed
        // colours, so these are restored before anything plays. Inactive items are included, as
        // they may be shown later.
        for (UIItemHideAnimation* hide :
             GetNode().GetComponentsInChildren<UIItemHideAnimation>(Search::IncludeInactive)) {
            hide->RestoreColors();
        }
    }
    // Item animations under the window play in place of its own clip; the window goes on once, when all have ended.
    std::vector<UIItemBaseAnimation*> items;
    for (UIItemBaseAnimation* each : GetNode().GetComponentsInChildren<UIItemBaseAnimation>(Search::ActiveOnly)) {
        const bool ofKind = opening ? dynamic_cast<UIItemShowAnimation*>(each) != nullptr
                                    : dynamic_cast<UIItemHideAnimation*>(each) != nullptr;
        // Three conditions besides being active: the right kind for this direction, control by the
        // manager, and being enabled. Other item animations are neither started nor waited for.
        if (ofKind && each->IsControlByUIMgr && each->IsEnabled()) {
            items.push_back(each);
        }
    }
    if (!items.empty()) {
        // The full count is set before the first animation starts, so one that ends at once cannot
        // complete the window early. With three items it goes 3, 2, 1, 0, and only the third
        // answer completes.
        auto left = std::make_shared<size_t>(items.size());
        const Action<> one{this, [left, complete] {
                               // The test for more than 0 keeps an extra answer from wrapping the
                               // unsigned count round to a huge number.
                               if (*left > 0 && --*left == 0) {
                                   complete();
                               }
                           }};
        for (UIItemBaseAnimation* each : items) {
            each->PlayAnimation(one);
        }
        return;
    }
    PlayClip(opening ? WindowClip::Open : WindowClip::Close, std::move(complete));
}

void UIWindowBase::EndOpenAnimation() {
    isPlayFrameAnimation = false;
    // The flag keeps a window that opens again without having closed from subscribing twice.
    if (!subscribed) {
        subscribed = true;
        Bus().Subscribe(this);
    }
}

void UIWindowBase::StartCloseAnimation(Action<> finish) {
    PlayOpenOrClose(false, std::move(finish));
}

void UIWindowBase::EndCloseAnimation() {
    isPlayFrameAnimation = false;
    // A window closed before its opening ended never subscribed, and so has nothing to undo.
    if (subscribed) {
        subscribed = false;
        Bus().Unsubscribe(this);
    }
}

void UIWindowBase::SetCanvasOrder(int baseOrder) {
    // The canvas is fetched or added on first use. ApplyInput follows directly, so that a lock set
    // earlier takes effect on it.
    if (!viewRootCanvas) {
        viewRootCanvas = GetNode().GetOrAddComponent<Canvas>();
        ApplyInput();
    }
    viewRootCanvas->overrideSorting = true;
    viewRootCanvas->sortingOrder = baseOrder;
    RefreshCanvasOrder();
}

int UIWindowBase::GetBaseCanvas() const {
    // Before the first SetCanvasOrder the node's own canvas is asked; with none the order is 0.
    const Canvas* canvas = viewRootCanvas ? viewRootCanvas.Get() : GetNode().GetComponent<Canvas>();
    return canvas ? canvas->sortingOrder : 0;
}

void UIWindowBase::SetCleanThemeState(CleanThemeState state) {
    cleanThemeState = state;
    Park();
}

// The second condition for being in view: until this is called with true, Park keeps the window
// away whatever its theme state.
void UIWindowBase::SetSceneobjectActive(bool show) {
    hasFinishInit = show;
    Park();
}

bool UIWindowBase::IsParked() const {
    // A distance under 1 counts as parked, which allows for rounding in the stored position.
    return glm::distance(GetNode().LocalPosition(), TvUIMgrConfig::NOT_ACTIVE_POSITION) < 1;
}

// Puts the window where its two flags say. Hiding moves it to a far position instead of switching
// its node off, and showing brings it back to originPosition. Both setters end here, so it must
// cope with repeated calls.
void UIWindowBase::Park() {
    cleanTheme = cleanThemeState == CleanThemeState::CleanTheme;
    if (!cleanTheme && hasFinishInit) {
        const bool wasParked = IsParked();
        // Only a parked window is moved back; one already in view keeps its present position.
        if (wasParked) {
            GetNode().SetLocalPosition(originPosition);
        }
        for (ParticleSystem* particles : GetNode().GetComponentsInChildren<ParticleSystem>()) {
            // Wakes the systems that are paused, as hiding leaves them; those that had stopped
            // stay stopped.
            if (particles->IsPaused()) {
                particles->Play();
            }
        }
        // Fades in only after being hidden by a clean theme once set up. A first appearance skips
        // this, since its opening animation does the work.
        if (wasParked && isCleanThemeAfterInit) {
            Debugger::LogDWarning("FadeInFromCleanTheme fade in view : " + GetNode().Name());
            FadeInFromCleanTheme();
            isCleanThemeAfterInit = false;
            PlayOnVisibleAnimation(nullptr);
        }
        return;
    }
    // The move waits for the Invisible clip to end, so that the clip can be seen; with no
    // animation it happens at once.
    PlayOnInvisibleAnimation({this, [this] {
                                  GetNode().SetLocalPosition(TvUIMgrConfig::NOT_ACTIVE_POSITION);
                                  for (ParticleSystem* particles :
                                       GetNode().GetComponentsInChildren<ParticleSystem>()) {
                                      if (particles->IsPlaying()) {
                                          particles->Pause();
                                      }
                                  }
                                  // Remembered for the next showing, which then fades in and plays
                                  // the Visible clip.
                                  if (cleanTheme && hasFinishInit) {
                                      isCleanThemeAfterInit = true;
                                  }
                              }});
}

void UIWindowBase::FadeInFromCleanTheme() {
    // Without a CanvasGroup the window simply reappears with no fade.
    if (auto* group = GetNode().GetComponent<CanvasGroup>()) {
        group->alpha = 0;
        Tweens::Alpha(*group, 1, kCleanThemeFadeIn);
    }
}

RoutineHandle UIWindowBase::DelayCall(float delay, Action<> callBack) {
    return After(delay, std::move(callBack));
}

RoutineHandle UIWindowBase::DelayCallFrames(int frames, Action<> callBack) {
    if (frames <= 0) {
        if (callBack) {
            callBack();
        }
        // The callback has already run, so the returned handle is empty.
        return {};
    }
    return AfterFrames(frames, std::move(callBack));
}

void UIWindowBase::SkeletonAlpha(float alpha, float duration) {
    for (SkeletonGraphic* graphic : GetNode().GetComponentsInChildren<SkeletonGraphic>(Search::IncludeInactive)) {
        // Stops an earlier fade, which would otherwise keep changing the alpha against the new
        // value.
        Tweens::Kill(*graphic);
        if (duration <= 0) {
            graphic->color.a = alpha;
        } else {
            Tweens::Alpha(*graphic, alpha, duration);
        }
    }
}

void UIWindowBase::CancelDelayCall(const RoutineHandle& handle) {
    handle.Stop();
}

void UIWindowBase::SetBannerHost(IBannerHost* host) {
    PerRun<Banner>().host = host;
}

float UIWindowBase::GetBannerSize() const {
    return BannerHost() ? BannerHost()->GetBannerHeight() : 0;
}

void UIWindowBase::RefreshBannerState() {
    // A window hidden by a clean theme must not change the banner of the window that covers it.
    if (cleanTheme || !BannerHost() || !BannerHost()->IsBannerAdsEnable()) {
        return;
    }
    AfterFrames(1, {this, &UIWindowBase::DealWithBanner});
}

void UIWindowBase::DealWithBanner() {
    IBannerHost* host = BannerHost();
    // Checked again because a frame has passed since the request, and the host may have been
    // replaced or removed.
    if (!host || !tvUIMgrData) {
        return;
    }
    switch (tvUIMgrData->BannerDealState) {
    case BannerDealState::Show:
        // The lower edge rises by the banner's height and the upper stays: a height of 120 gives
        // offsets of 120 below and 0 above.
        GetNode().SetOffsets({0, host->GetBannerHeight()}, {0, 0});
        host->ShowBannerAds();
        break;
    case BannerDealState::Hide:
        GetNode().SetOffsets({0, 0}, {0, 0});
        host->HideBannerAds();
        break;
    // Leaves before the step below, as the offsets have not changed.
    case BannerDealState::NotDeal: return;
    }
    // Comes after the offsets are set, so that the fit works from the new edges.
    if (auto* fit = GetNode().GetComponent<WindowScreenFit>()) {
        fit->Rebase();
    }
}

void UIWindowBase::AndroidBack() {
    // In the other states, such as waiting to open or already dead, the key does nothing.
    if (viewLifeState == ViewLifeState::PlayInAnimation || viewLifeState == ViewLifeState::Normal) {
        DoAndroidBack();
    }
}

void UIDialogBase::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // Bound once per instance, so a dialog that is opened again keeps its button and listener.
    if (!isViewVariableBind) {
        isViewVariableBind = true;
        BindingViewVariable();
    }
}

void UIDialogBase::BindingViewVariable() {
    // The button inside the Node child is preferred; one directly under the window is the
    // fallback. With neither, the dialog has no close button and must be closed in another way.
    Node* close = GetNode().Find("Node/CloseBtn");
    if (!close) {
        close = GetNode().Find("CloseBtn");
    }
    if (close) {
        closeBtn = close->GetOrAddComponent<Button>();
        // Listeners already on the button are removed, so that OnCloseClicked alone answers a tap.
        closeBtn->onClick.Clear();
        closeBtn->AddListener({this, &UIDialogBase::OnCloseClicked});
    }
}

void UIDialogBase::OnCloseClicked() {
    // A click that arrives while the window is locked is dropped before the sound, so the player
    // hears nothing for a tap without effect.
    if (GetCurrentButtonLockState()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
}

VELMORA_COMPONENT(UIWindowBase);
VELMORA_COMPONENT(UIDialogBase);

} // namespace Velmora
