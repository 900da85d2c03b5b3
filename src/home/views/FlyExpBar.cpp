#include "home/views/FlyExpBar.h"

#include <cmath>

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

void FlyExpBar::Init() {
    if (inited) {
        return;
    }
    inited = true;
    boomEfxListPS = CollectHitEffects(boomEfxList);
}

void FlyExpBar::OnHit(int curFlyItemCount, int /*totalFlyItemCount*/, int realAddItemCount) {
    Init();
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

/// The player level's progress with pending experience, at most 1, and the bar's caption for it.
struct LevelProgress {
    float progress = 0;
    std::string text;
    bool IsFull() const { return progress >= 1 || std::abs(progress - 1) <= 1e-6f; }
};

LevelProgress ReadLevelProgress(GameCtrl* gameCtrl) {
    PlayerInfoCtrl* info = gameCtrl ? gameCtrl->PlayerInfo() : nullptr;
    return {info ? std::min(1.0f, info->CalculatePlayerLevelProgress(true)) : 0.0f,
            TextConfigManager::Instance().GetText("Homescreen_ExpBar",
                                                  {std::to_string(info ? info->GetPlayerLevel() : 1)})};
}

} // namespace

void FlyExpBar::RefreshProgress(int addExp) {
    if (!progressBar) {
        return;
    }
    const LevelProgress level = ReadLevelProgress(gameCtrl);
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

void FlyExpBar::HideHitEfx() {
    HideHitEffects(boomEfxList);
}

void FlyStarBar::RefreshProgress(int addStar) {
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
    progressBar->SetAnimTime(ROLL_UP_TIME);
    progressBar->UpdateProgress(level.progress, true);
    progressBar->UpdateDisplayContent(level.text);
    // The pending stars count down while the bar fills.
    const int start = tempAddCount;
    for (float timer = ROLL_UP_TIME; timer > 0; timer -= Time::Delta()) {
        tempAddCount = ToolMath::GetIntToFloor(timer * static_cast<float>(start) / ROLL_UP_TIME);
        co_await NextFrame();
    }
    tempAddCount = 0;
    if (level.IsFull() && onFull) {
        onFull();
    }
}

VELMORA_COMPONENT(FlyExpBar);
VELMORA_COMPONENT(FlyStarBar);
VELMORA_COMPONENT(FlyCollectMissionItemBar);

} // namespace Velmora
