/*
 * Drives the balance bars that flying coins and diamonds land on; the two kinds share one body and
 * differ in the item, events and number format given to the constructor. Bus events and roll-ups
 * read the property store through RefreshCount, and SetCount writes the label. The logic root has
 * to be set before Init, or its first refresh leaves the label as it was. PlaceInWindow lines a
 * coin bar up with the one in the window below.
 */
#include "home/views/FlyCoinBar.h"

#include <cmath>

#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/scene/Time.h"
#include "framework/VelmoraEntry.h"
#include "play/GameCtrl.h"
#include "ui/ViewNodes.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIWindowBase.h"
#include "utils/GameUtils.h"
#include "utils/ToolMath.h"
#include "utils/scene/SafeAdapt.h"

namespace Velmora {

namespace {

constexpr float ROLL_UP_WAIT = 0.134f;
constexpr float FADE_TIME = 0.5f;

} // namespace

FlyCoinBar::FlyCoinBar()
    : FlyBalanceBar({ItemConst::GoldID, "coin_count_changed", "ui_coin_count_changed",
                     [](int count) { return GameUtils::GetCommaOrSimplify(count, 8); }}) {}

FlyDiamondBar::FlyDiamondBar()
    : FlyBalanceBar({ItemConst::Diamond, "diamond_count_changed", "ui_diamond_count_changed",
                     [](int count) { return std::to_string(count); }}) {}

void FlyBalanceBar::OnCreate() {
    boomEfxListPS = CollectHitEffects(boomEfxList);
}

// A bar that never got through Init with a bus has not subscribed, so there is nothing to take
// back.
void FlyBalanceBar::OnDestroy() {
    if (EventBus* bus = Bus(); bus && subscribed) {
        bus->Unsubscribe(this);
    }
}

std::vector<std::string> FlyBalanceBar::ListEventInterests() {
    return {kind.countChanged, kind.uiCountChanged};
}

// Only the UI event asks the store for the count with its temporary part; the other event shows
// the plain count.
void FlyBalanceBar::HandleEvent(EventData& e) {
    RefreshCount(e.Name() == kind.uiCountChanged);
}

// May be called again: the flag keeps the bar to one subscription, while the refresh callback is
// replaced, even by an empty one. An empty click action leaves the button's present listener in
// place.
void FlyBalanceBar::Init(Action<> btnClickAction, Action<> refresh) {
    refreshItemBar = std::move(refresh);
    if (clickBtn && btnClickAction) {
        clickBtn->SetListener(std::move(btnClickAction));
    }
    RefreshCount(false);
    if (EventBus* bus = Bus(); bus && !subscribed) {
        bus->Subscribe(this);
        subscribed = true;
    }
}

// The order matters: RefreshCount inside Init does nothing without the logic root, and the base
// SetCanvasOrder returns at once without a window.
void FlyBalanceBar::InitInWindow(UIWindowBase* window, Action<> btnClickAction) {
    SetGameCtrl(GameCtrl::Instance());
    SetWindowBase(window);
    SetCanvasOrder();
    Init(std::move(btnClickAction), nullptr);
}

// The base call comes first because the flash takes its order from the bar's canvas: a window at
// 100 puts the bar at 110 and the flash at 111.
void FlyBalanceBar::SetCanvasOrder() {
    FlyItemBarBase::SetCanvasOrder();
    if (!flashEffect || !flashSpriteMask || !baseCanvas) {
        return;
    }
    // The mask clips its subtree whatever the order; the flash only has to draw just above the bar.
    Canvas* flash = flashEffect->GetNode().GetOrAddComponent<Canvas>();
    flash->overrideSorting = true;
    flash->sortingOrder = baseCanvas->sortingOrder + 1;
}

void FlyBalanceBar::RefreshCount(bool withTmep) {
    if (gameCtrl && gameCtrl->PlayerProperty()) {
        SetCount(gameCtrl->PlayerProperty()->GetItemCount(kind.itemId, withTmep));
    }
}

void FlyBalanceBar::SetCount(int count) {
    if (itemCountText) {
        itemCountText->SetText(kind.format(std::max(0, count - tempAddCount)));
    }
}

void FlyBalanceBar::ShowBar(bool isShow, bool withAni) {
    if (contentCG) {
        // The previous fade is killed first, so that two fades never drive the same alpha.
        fade.Kill(true);
        if (withAni) {
            // Needed for hiding too: the node stays active while it fades out and is switched off
            // only when the tween completes.
            SetActive(true);
            fade = Tweens::Alpha(*contentCG, isShow ? 1.0f : 0.0f, FADE_TIME).OnComplete({this, [this, isShow] {
                                                                                              SetActive(isShow);
                                                                                          }});
        } else {
            contentCG->alpha = isShow ? 1.0f : 0.0f;
            SetActive(isShow);
        }
    }
    HideHitEfx();
}

void FlyBalanceBar::HideHitEfx() {
    HideHitEffects(boomEfxList);
}

// Locks are not counted: one UnlockAllButton undoes however many calls came before it.
void FlyBalanceBar::LockAllButton() {
    if (clickBtn) {
        clickBtn->SetEnabled(false);
    }
    if (graphicRaycaster) {
        graphicRaycaster->receivesInput = false;
    }
}

void FlyBalanceBar::UnlockAllButton() {
    if (clickBtn) {
        clickBtn->SetEnabled(true);
    }
    if (graphicRaycaster) {
        graphicRaycaster->receivesInput = true;
    }
}

void FlyBalanceBar::OnHit(int curFlyItemCount, int totalFlyItemCount, int /*realAddItemCount*/) {
    // Only the last landing starts a roll-up: of 12 icons, the twelfth. Finished handles are
    // dropped here so the list does not grow with each flight, while roll-ups still running keep
    // theirs.
    if (curFlyItemCount == totalFlyItemCount) {
        std::erase_if(rollUps, [](const RoutineHandle& each) { return !each.IsRunning(); });
        rollUps.push_back(StartRoutine(RollUp()));
    }
    if (iconScale) {
        iconScale->Play("anim_icon", 0);
    }
    // Later landings than the tenth show no hit effect.
    if (curFlyItemCount <= HIT_EFFECT_COUNT) {
        // Landings count from 1 and effects from 0, so landing 1 bursts effect 0 and landing 10
        // effect 9.
        BurstHitEffect(boomEfxList, boomEfxListPS, curFlyItemCount - 1);
    }
}

// Finished handles stay in the list until the next last landing, so its size alone would count too
// many.
int FlyBalanceBar::RunningRollUps() const {
    return static_cast<int>(
        std::count_if(rollUps.begin(), rollUps.end(), [](const RoutineHandle& each) { return each.IsRunning(); }));
}

Routine FlyBalanceBar::RollUp() {
    co_await Seconds(ROLL_UP_WAIT);
    const int start = tempAddCount;
    float timer = ADD_ITEM_COUNT_TIME;
    while (true) {
        timer -= Time::Delta();
        tempAddCount = ToolMath::GetIntToFloor(timer * static_cast<float>(start) / ADD_ITEM_COUNT_TIME);
        // A long frame can carry the timer below zero. Leaving before the refresh keeps that
        // frame's value off the label, and the lines after the loop set an exact zero.
        if (timer <= 0) {
            break;
        }
        RefreshCount(false);
        if (refreshItemBar) {
            refreshItemBar();
        }
        co_await NextFrame();
    }
    tempAddCount = 0;
    RefreshCount(false);
    if (refreshItemBar) {
        refreshItemBar();
    }
}

void FlyBalanceBar::PlayPulse() {
    for (Tween& each : pulseTweens) {
        each.Kill();
    }
    pulseTweens.clear();
    for (const Handle<Node>& point : scalePoints) {
        if (!point) {
            continue;
        }
        point->SetScale(1);
        if (glowLightCanvasGroup) {
            glowLightCanvasGroup->alpha = 0;
            Sequence glow = Tweens::NewSequence(*glowLightCanvasGroup);
            // The second step goes from alpha 1 to alpha 1: it serves as the hold between rise and
            // fall.
            glow.Append(Tweens::Alpha(*glowLightCanvasGroup, 1, GLOW_UP_TIME))
                .Append(Tweens::Alpha(*glowLightCanvasGroup, 1, GLOW_HOLD_TIME))
                .Append(Tweens::Alpha(*glowLightCanvasGroup, 0, GLOW_DOWN_TIME));
            pulseTweens.push_back(glow);
        }
        Sequence pop = Tweens::NewSequence(*point);
        pop.Append(Tweens::Scale(*point, BIG_ICON_SCALE, TO_BIG_TIME))
            .Append(Tweens::Scale(*point, 1.0f, TO_NORMAL_TIME));
        pulseTweens.push_back(pop);
    }
}

VELMORA_COMPONENT(FlyCoinBar);
VELMORA_COMPONENT(FlyDiamondBar);

void FlyCoinBar::PlaceInWindow(const UIWindowBase& window) {
    // Remembered once, so that repeated calls do not add up: with a template y of -40 and a safe
    // area y of 60, each call starts from -100.
    if (!templatePlace) {
        templatePlace = GetNode().AnchoredPosition();
    }
    GetNode().SetAnchoredPosition(*templatePlace - Vec2{0, SafeAdapt::GetSafeAreaSize().y});
    TvUIMgr* manager = TvUIMgr::Instance();
    const UIWindowBase* under = manager ? manager->GetTopShowView(&window) : nullptr;
    const FlyCoinBar* shown = under ? under->GetNode().GetComponentInChildren<FlyCoinBar>() : nullptr;
    // With no other coin bar to cover, the place taken from the template stands.
    if (!shown || shown == this) {
        return;
    }
    // Where the bar rests in its window, not where it is drawn now: the window underneath may be shrinking back
    // while this one opens. Both windows cover the same screen, so a point of one is the same point of the other.
    Vec2 rest{0, 0};
    const Node* root = &under->GetNode();
    // Adds up local positions below the window root: a bar at (10, 5) in a holder at (100, 200)
    // rests at (110, 205). The root's own position is left out, and scales on the way are not
    // applied.
    for (const Node* node = &shown->GetNode(); node && node != root; node = node->Parent()) {
        rest += node->LocalPosition();
    }
    GetNode().SetLocalPosition(rest);
}

} // namespace Velmora
