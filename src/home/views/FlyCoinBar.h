#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "framework/EventManager.h"
#include "home/views/FlyItemBarBase.h"

namespace Velmora {

/// What tells a coin bar from a diamond bar: the item it shows, its number format and the events it hears.
struct BalanceBarKind {
    int itemId;
    const char* countChanged;
    const char* uiCountChanged;
    std::string (*format)(int count);
};

/// A balance bar that receives flying coins or diamonds: at each landing its icon pops ("anim_icon") and, for the
/// first ten, one of its hit effects bursts; the number follows the property store, and after the last landing it
/// rolls for 0.726 s, calling the window's refresh each frame. The bar moves no balance: the landing handler commits
/// and calls SetCount.
class FlyBalanceBar : public FlyItemBarBase, public IEventObserver {
public:
    static constexpr float BIG_ICON_SCALE = 1.1f;
    static constexpr float TO_BIG_TIME = 0.134f;
    static constexpr float TO_NORMAL_TIME = 0.126f;
    static constexpr float GLOW_UP_TIME = 0.0495f;
    static constexpr float GLOW_HOLD_TIME = 0.0495f;
    static constexpr float GLOW_DOWN_TIME = 0.165f;
    static constexpr float ADD_ITEM_COUNT_TIME = 0.726f;
    static constexpr int HIT_EFFECT_COUNT = 10;

    Handle<CanvasGroup> contentCG;
    Handle<Node> itemIconPoint;
    Handle<Label> itemCountText;
    Handle<Button> clickBtn;
    Handle<Canvas> graphicRaycaster;
    Handle<Animator> iconScale;
    std::vector<Handle<Node>> boomEfxList;
    Handle<ParticleSystem> flashEffect;
    /// Clips the flash to the bar.
    Handle<Mask> flashSpriteMask;
    std::vector<Handle<Node>> scalePoints;
    Handle<CanvasGroup> glowLightCanvasGroup;
    VELMORA_FIELDS_AFTER(FlyItemBarBase, contentCG, itemIconPoint, itemCountText, clickBtn, graphicRaycaster, iconScale,
                         boomEfxList, flashEffect, flashSpriteMask, scalePoints, glowLightCanvasGroup)

    FlyItemBarType flyItemBarType() const override { return FlyItemBarType::FlyCoin; }
    Node* TargetIconPoint() const override { return itemIconPoint ? itemIconPoint.Get() : &GetNode(); }
    /// Above its window, and a masked flash one above the bar.
    void SetCanvasOrder() override;

    /// Binds the button, shows the balance and starts hearing the bus.
    void Init(Action<> btnClickAction, Action<> refreshItemBar);
    /// Init for a bar of `window` that shows the balance as the window fills, before the window manager registers
    /// the window's bars: the logic root and the window are handed over first.
    void InitInWindow(UIWindowBase* window, Action<> btnClickAction);
    /// The store's balance, with the temporary part when asked; nothing without the logic root.
    void RefreshCount(bool withTmep);
    /// At least 0, the pending roll-up taken off, in the bar's format.
    void SetCount(int count);
    void ShowBar(bool isShow, bool withAni);
    void HideHitEfx();
    void LockAllButton();
    void UnlockAllButton();
    /// One landing of `totalFlyItemCount`, adding `realAddItemCount` in all.
    void OnHit(int curFlyItemCount, int totalFlyItemCount, int realAddItemCount);
    /// A short pulse of the scale points and the glow.
    void PlayPulse();

    /// Whether the bar may show a tip of its own; on from creation.
    bool enableTempTip = true;

    /// What the roll-up still takes off the shown number.
    int TempAddCount() const { return tempAddCount; }
    int RunningRollUps() const;
    std::string ShownText() const { return itemCountText ? itemCountText->text : std::string(); }

    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

protected:
    explicit FlyBalanceBar(BalanceBarKind kind) : kind(kind) {}
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine RollUp();

    BalanceBarKind kind;
    int tempAddCount = 0;
    Action<> refreshItemBar;
    std::vector<RoutineHandle> rollUps;
    std::vector<Tween> pulseTweens;
    Tween fade;
    HitEffects boomEfxListPS;
    bool subscribed = false;
};

/// The coin bar: item 20001, thousands separators below ten million and K, M, B... above.
class FlyCoinBar : public FlyBalanceBar {
public:
    /// The coin picture of the bar, for windows that want to dress it; the bar itself never touches it.
    Handle<Node> btnICon;
    VELMORA_FIELDS_AFTER(FlyBalanceBar, btnICon)

    FlyCoinBar();
    void ShowCoinBar(bool isShow, bool withAni) { ShowBar(isShow, withAni); }
    /// Places a bar that hangs from the root of `window`, a window covering the whole screen, notch and all: over
    /// the coin bar of the window shown under it, so that this one covers that one, or, when that window has none,
    /// where the template puts it, brought down below a notch. Called again, it starts from the template's place.
    void PlaceInWindow(const UIWindowBase& window);

private:
    std::optional<Vec2> templatePlace;
};

/// The diamond bar: item 20004, the plain number.
class FlyDiamondBar : public FlyBalanceBar {
public:
    FlyDiamondBar();
    void ShowDiamondBar(bool isShow, bool withAni) { ShowBar(isShow, withAni); }
};

} // namespace Velmora
