/*
 * Shows the player level's progress on the experience bar, and fills the same progress on the star
 * bar while a number of pending stars counts down. Both take level, fraction and caption from
 * ReadLevelProgress and pass them to the progress bar. Amounts given by callers only choose how to
 * refresh; the figures come from the player info. On the star bar, RefreshProgress stores the
 * count that RefreshLevelProgress later runs down to zero.
 */
#include "home/views/FlyExpBar.h"

#include <cmath>

#include <fmt/format.h>

#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/scene/Time.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/views/BaseProgressBarUIController.h"
#include "home/views/FlyStarBar.h"
#include "play/GameCtrl.h"
#include "utils/ToolMath.h"

namespace Velmora {

// OnHit calls this at each landing, so the flag keeps the search for particle systems to the first
// call. Effects put in the list after that have no collected systems.
void FlyExpBar::Init() {
    if (inited) {
        return;
    }
    inited = true;
    boomEfxListPS = CollectHitEffects(boomEfxList);
}

void FlyExpBar::OnHit(int curFlyItemCount, int /*totalFlyItemCount*/, int realAddItemCount) {
    Init();
    // The first landing stands for the whole batch: with five icons worth 50, landing 1 refreshes
    // for all 50 and landings 2 to 5 only pop and burst.
    if (curFlyItemCount == 1) {
        totalAddCountThisTime = realAddItemCount;
        RefreshProgress(realAddItemCount);
    }
    if (iconScale) {
        iconScale->Play("anim_icon", 0);
    }
    BurstHitEffect(boomEfxList, boomEfxListPS, curFlyItemCount - 1);
}

namespace {

/// The player level's progress with pending experience, at most 1, and the bar's caption for it: the experience
/// against the next level's cost when the level stands on a badge of its own, "Lv 3" on the bar otherwise.
struct LevelProgress {
    float progress = 0;
    std::string text;
    int level = 1;
    // The tolerance lets a fraction that rounding left just short, such as 0.9999995, count as
    // full.
    bool IsFull() const { return progress >= 1 || std::abs(progress - 1) <= 1e-6f; }
};

// Without player info the result is level 1 with no progress.
LevelProgress ReadLevelProgress(GameCtrl* gameCtrl, bool withPending = true, bool badge = false) {
    PlayerInfoCtrl* info = gameCtrl ? gameCtrl->PlayerInfo() : nullptr;
    LevelProgress read;
    read.level = info ? info->GetPlayerLevel() : 1;
    read.progress = info ? std::min(1.0f, info->CalculatePlayerLevelProgress(withPending)) : 0.0f;
    const int cost = info ? info->GetExpCost(read.level + 1) : 0;
    const int exp = info ? info->GetPlayerExp(withPending) : 0;
    // The experience is capped at the cost: 250 against a cost of 200 reads "200/200". A cost of 0
    // or less gives no target to show, so the experience stands alone.
    read.text = !badge     ? TextConfigManager::Instance().GetText("Homescreen_ExpBar", {std::to_string(read.level)})
                : cost > 0 ? fmt::format("{}/{}", std::min(exp, cost), cost)
                           : std::to_string(exp);
    return read;
}

} // namespace

void FlyExpBar::RefreshProgress(int addExp) {
    if (!progressBar) {
        return;
    }
    const LevelProgress level = ReadLevelProgress(gameCtrl, true, static_cast<bool>(levelBadge));
    if (levelBadge) {
        levelBadge->SetText(std::to_string(level.level));
    }
    // This branch returns before the full check, so an animated refresh does not run onFull, even
    // at a full level.
    if (addExp >= 1) {
        progressBar->SetAnimTime(0.5f);
        progressBar->UpdateProgress(level.progress, true);
        progressBar->UpdateDisplayContent(level.text);
        return;
    }
    progressBar->UpdateProgress(level.progress, false);
    progressBar->UpdateDisplayContent(level.text);
    if (level.IsFull() && onFull) {
        onFull();
    }
}

void FlyExpBar::ShowLevel(bool withPending) {
    // Falls back on the global logic root, so the level can be shown before the bar has been
    // handed one. Unlike RefreshProgress, this never runs onFull.
    const LevelProgress level =
        ReadLevelProgress(gameCtrl ? gameCtrl : GameCtrl::Instance(), withPending, static_cast<bool>(levelBadge));
    if (levelBadge) {
        levelBadge->SetText(std::to_string(level.level));
    }
    if (progressBar) {
        progressBar->UpdateProgress(level.progress, false);
        progressBar->UpdateDisplayContent(level.text);
    }
}

void FlyExpBar::HideHitEfx() {
    HideHitEffects(boomEfxList);
}

void FlyStarBar::RefreshProgress(int addStar) {
    // The stored value is the whole star count with its temporary part, not addStar, which only
    // decides whether to read it.
    if (addStar > 0 && progressBar && gameCtrl && gameCtrl->PlayerProperty()) {
        // Read for the roll-up that no screen shows.
        tempAddCount = gameCtrl->PlayerProperty()->GetItemCount(ItemConst::Star, true);
    }
}

Routine FlyStarBar::RefreshLevelProgress() {
    if (!progressBar) {
        co_return;
    }
    const LevelProgress level = ReadLevelProgress(gameCtrl);
    // The fill gets the same duration as the countdown below, so both end at about the same time;
    // the caption changes at once.
    progressBar->SetAnimTime(ROLL_UP_TIME);
    progressBar->UpdateProgress(level.progress, true);
    progressBar->UpdateDisplayContent(level.text);
    // The pending stars count down while the bar fills.
    const int start = tempAddCount;
    for (float timer = ROLL_UP_TIME; timer > 0; timer -= Time::Delta()) {
        // Scales the starting count by the share of time left: from 5 stars, half the time leaves
        // 2.5, floored to 2.
        tempAddCount = ToolMath::GetIntToFloor(timer * static_cast<float>(start) / ROLL_UP_TIME);
        co_await NextFrame();
    }
    tempAddCount = 0;
    // Uses the level read before the countdown, so experience gained in the meantime does not
    // count here.
    if (level.IsFull() && onFull) {
        onFull();
    }
}

VELMORA_COMPONENT(FlyExpBar);
VELMORA_COMPONENT(FlyStarBar);
VELMORA_COMPONENT(FlyCollectMissionItemBar);

} // namespace Velmora
