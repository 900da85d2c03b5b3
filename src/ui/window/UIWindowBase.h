#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/config/SoundConfigManager.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "framework/EventManager.h"
#include "ui/anim/UIWindowBaseAnimation.h"
#include "ui/data/TvUIBaseData.h"

namespace Velmora {

class Button;
class Canvas;

/// What the windows need of the banner; the window controller supplies it, and without it no banner is dealt with.
/// Where a window would place the banner.
VELMORA_ENUM(UIBannerType, Top = 0, Down = 1);

class IBannerHost {
public:
    virtual ~IBannerHost() = default;
    virtual bool IsBannerAdsEnable() const = 0;
    virtual float GetBannerHeight() const = 0;
    virtual void ShowBannerAds() = 0;
    virtual void HideBannerAds() = 0;
};

/// The base of every window: a component on the root of a window's template that the window manager drives through
/// a fixed order of steps (data, set-up, open, cover and reveal, close, recycle). A window class overrides the steps
/// it needs. Its buttons are locked, and its root canvas takes no taps, while it opens, closes or is covered; it
/// hears the event bus only between the end of its opening and the end of its closing.
class UIWindowBase : public Component, public IEventObserver {
public:
    // Steps a window class may override; the base's behaviour is in the comments.
    /// None: the window hears nothing.
    std::vector<std::string> ListEventInterests() override { return {}; }
    void HandleEvent(EventData&) override {}
    /// Marks the window top; windows keep their own data record, so `data` is not kept here.
    virtual void InitExternalData(const std::any& data);
    /// Puts away the first common mask among the window's active children, so a template's backdrop stays hidden
    /// until the window shows it.
    void HideMask();
    /// Marks the window top and finds its window animation.
    virtual void UIInit();
    virtual void InitSafeArea() {}
    virtual void BeforeOpen() {}
    virtual void AfterOpen() {}
    virtual void BeforeClose() {}
    virtual void AfterClose() {}
    virtual void OnRecycle();
    virtual void OnCover() { isTop = false; }
    virtual void OnReveal() { isTop = true; }
    virtual void PlayOnCoverAnimation(Action<> finish);
    virtual void PlayOnRevealAnimation(Action<> finish);
    /// Asks the window manager to close this window with its animation.
    virtual void CloseView();
    virtual void SetCleanThemeState(CleanThemeState state);
    /// Windows with inner canvases order them here, above their base.
    virtual void RefreshCanvasOrder() {}
    /// A window coming back from the clean theme fades in from clear.
    virtual void FadeInFromCleanTheme();
    virtual int GetOwnLayer() const;
    virtual int GetMostLayer() const { return GetBaseCanvas() + GetOwnLayer(); }
    virtual void ShowBanner(UIBannerType /*bannerType*/, float /*bannerHeight*/) {}
    /// A frame later, by its record: room at the bottom for the banner and the banner shown, or the banner hidden.
    virtual void RefreshBannerState();
    /// Closes the window when its buttons are free and its record lets the back key close it.
    virtual void DoAndroidBack();
    virtual void LockAllButton();
    virtual void UnLockAllButton();

    // Fixed steps.
    void SetViewLifeState(ViewLifeState state) { viewLifeState = state; }
    ViewLifeState GetViewLifeState() const { return viewLifeState; }
    void SetViewBaseData(std::shared_ptr<TvUIBaseData> record) { tvUIMgrData = std::move(record); }
    const std::shared_ptr<TvUIBaseData>& TvUiMgrData() const { return tvUIMgrData; }
    GameViewConfigEnum GetViewId() const { return tvUIMgrData ? tvUIMgrData->ViewID : GameViewConfigEnum::None; }
    bool IsTop() const { return isTop; }
    void SetIsTop(bool top) { isTop = top; }
    bool GetCurrentButtonLockState() const { return currentButtonLockState; }
    bool IsPlayFrameAnimation() const { return isPlayFrameAnimation; }

    /// Plays the open clip (or finishes within the call without one); `finish` runs between the end step and
    /// AfterOpen, once.
    void StartOpenAnimation(Action<> finish);
    void EndOpenAnimation();
    void StartCloseAnimation(Action<> finish);
    void EndCloseAnimation();
    /// An open or close clip always plays to its end, so stopping one does nothing.
    void StopOpenAnimation() {}
    void StopCloseAnimation() {}
    void StopAllAnimation() {
        StopOpenAnimation();
        StopCloseAnimation();
    }
    void PlayOnVisibleAnimation(Action<> finish);
    void PlayOnInvisibleAnimation(Action<> finish);
    /// The root canvas, added when missing, sorts at `baseOrder`.
    void SetCanvasOrder(int baseOrder);
    int GetBaseCanvas() const;
    /// Shown windows sit at their origin; hidden ones are parked far to the side, still active, particles paused.
    void SetSceneobjectActive(bool show);
    bool IsParked() const;
    /// The back key's way in: only while opening or open.
    void AndroidBack();
    /// On scaled time, on this window; stops with it.
    RoutineHandle DelayCall(float delay, Action<> callBack);
    /// At once for 0 frames or fewer.
    RoutineHandle DelayCallFrames(int frames, Action<> callBack);
    static void CancelDelayCall(const RoutineHandle& handle);
    /// Fades every skeletal animation under the window, hidden ones too, to `alpha` over `duration` seconds; at once
    /// for 0. A new fade replaces one that runs.
    void SkeletonAlpha(float alpha, float duration);
    float GetBannerSize() const;
    static void SetBannerHost(IBannerHost* host);

    /// The manager counts a window as active from None to Normal, and as closing in ReadyOut and PlayOutAnimation.
    bool IsActive() const { return viewLifeState <= ViewLifeState::Normal; }
    bool IsClosing() const {
        return viewLifeState == ViewLifeState::ReadyOut || viewLifeState == ViewLifeState::PlayOutAnimation;
    }

protected:
    /// Once in an instance's life: the finely sliced pictures of the template (a SlicedImageSizeSet beside them) take
    /// their drawn size.
    void OnCreate() override;

    std::shared_ptr<TvUIBaseData> tvUIMgrData;
    Handle<UIWindowBaseAnimation> windowAnimation;

private:
    void Park();
    void ApplyInput();
    void PlayClip(WindowClip kind, Action<> finish);
    void PlayOpenOrClose(bool opening, Action<> finish);
    void DealWithBanner();

    ViewLifeState viewLifeState = ViewLifeState::None;
    Handle<Canvas> viewRootCanvas;
    bool isPlayFrameAnimation = false;
    bool isTop = false;
    bool cleanTheme = false;
    bool hasFinishInit = false;
    bool currentButtonLockState = false;
    bool isCleanThemeAfterInit = false;
    bool subscribed = false;
    CleanThemeState cleanThemeState = CleanThemeState::NotDeal;
    Vec2 originPosition{0, 0};
};

namespace UIWindowBaseHelper {

/// The sound a window makes as it opens or closes: only the shop's opening has one.
SoundConfigEnum GetUIOpeningSoundByViewId(GameViewConfigEnum viewId, bool isOpen);

} // namespace UIWindowBaseHelper

/// The plain dialog: a window whose "CloseBtn" (directly or under "Node") closes it with the click sound.
class UIDialogBase : public UIWindowBase {
public:
    /// Binds the close button the first time.
    void InitExternalData(const std::any& data) override;

protected:
    /// Makes OnCloseClicked the close button's only listener, adding the button when the node has none.
    virtual void BindingViewVariable();
    virtual void OnCloseClicked();

    Handle<Button> closeBtn;

private:
    bool isViewVariableBind = false;
    VELMORA_ACTIONS(OnCloseClicked)
};

} // namespace Velmora
