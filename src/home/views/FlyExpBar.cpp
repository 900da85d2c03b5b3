#include "home/views/FlyExpBar.h"

#include <cmath>

#include "data/config/TextConfigManager.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/views/BaseProgressBarUIController.h"
#include "home/views/FlyStarBar.h"
#include "play/GameCtrl.h"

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

void FlyExpBar::RefreshProgress(int addExp) {
    if (!progressBar) {
        return;
    }
    PlayerInfoCtrl* info = gameCtrl ? gameCtrl->PlayerInfo() : nullptr;
    const float progress = info ? std::min(1.0f, info->CalculatePlayerLevelProgress(true)) : 0.0f;
    const std::string text =
        TextConfigManager::Instance().GetText("Homescreen_ExpBar", {std::to_string(info ? info->GetPlayerLevel() : 1)});
    if (addExp >= 1) {
        progressBar->SetAnimTime(0.5f);
        progressBar->UpdateProgress(progress, true);
        progressBar->UpdateDisplayContent(text);
        return;
    }
    progressBar->UpdateProgress(progress, false);
    progressBar->UpdateDisplayContent(text);
    if ((progress >= 1 || std::abs(progress - 1) <= 1e-6f) && onFull) {
        onFull();
    }
}

void FlyExpBar::HideHitEfx() {
    HideHitEffects(boomEfxList);
}

void FlyStarBar::RefreshProgress(int addStar) {
    if (addStar > 0 && progressBar && gameCtrl && gameCtrl->PlayerProperty()) {
        // Read for the roll-up that no screen shows.
        tempAddCount = gameCtrl->PlayerProperty()->GetItemCount(20003, true);
    }
}

VELMORA_COMPONENT(FlyExpBar);
VELMORA_COMPONENT(FlyStarBar);
VELMORA_COMPONENT(FlyCollectMissionItemBar);

} // namespace Velmora
