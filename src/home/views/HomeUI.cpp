#include "home/views/HomeUI.h"

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/DailyBonusCtrl.h"
#include "economy/views/DailyEntrances.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "events/views/DailyWheelUI.h"
#include "events/views/MiniGamePigUI.h"
#include "events/views/PassUI.h"
#include "framework/VelmoraEntry.h"
#include "home/logic/StarBoxCtrl.h"
#include "home/views/FlyCoinBar.h"
#include "home/views/FlyExpBar.h"
#include "home/views/FlyStarBar.h"
#include "play/GameCtrl.h"
#include "ui/data/HomeUIData.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

using UIUtil::Broadcast;

} // namespace

void HomeUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (const auto* record = std::any_cast<std::shared_ptr<HomeUIData>>(&data); record && *record) {
        homeUIData = *record;
    }
    ResetState();
    BindButtons();
    Refresh();
}

void HomeUI::ResetState() {
    isOneByOneProcessed = false;
    isEnteringLevelGame = false;
    blockOneByOneOnReveal = false;
    willEnterLevel = false;
    restartOneByOne = false;
    isUnLockAllButtonOnNextFrame = false;
    miniGamePigAniHasPlayed = false;
    if (newDealTip) {
        newDealTip->SetActive(false);
    }
}

void HomeUI::BindButtons() {
    if (flyCoinBar) {
        flyCoinBar->Init({this, &HomeUI::OnClickCoinBar}, {this, [] {}});
    }
    if (dailyChallengeBtn) {
        dailyChallengeBtn->Init({this, &HomeUI::OnClickDailyChallenge});
    }
    if (dailyBonusEntranceUI) {
        GameCtrl* logic = homeUIData ? homeUIData->gameCtrl : nullptr;
        dailyBonusEntranceUI->Init({this, &HomeUI::OnClickDailyBonus}, logic ? logic->DailyBonus() : nullptr);
    }
    BindEventEntrances();
}

void HomeUI::BeforeOpen() {
    // Locked until the queue has run to its end.
    LockAllButton();
    for (FlyItemBarBase* bar : std::initializer_list<FlyItemBarBase*>{flyCoinBar.Get(), flyExpBar.Get()}) {
        if (bar) {
            bar->SetGameCtrl(homeUIData ? homeUIData->gameCtrl : nullptr);
        }
    }
    if (flyCoinBar) {
        flyCoinBar->HideHitEfx();
        flyCoinBar->RefreshCount(false);
    }
    if (flyExpBar) {
        flyExpBar->HideHitEfx();
    }
}

void HomeUI::AfterOpen() {
    if (!hasPreLoaded && homeUIData && homeUIData->afterOpen) {
        homeUIData->afterOpen();
    }
    hasPreLoaded = true;
    queueStart.Stop();
    queueStart = StartRoutine(OneByOneStart());
    periodicRefresh.Stop();
    periodicRefresh = StartRoutine(PeriodicRefresh());
    Broadcast("aquarium_scene_state_changed", false);
}

void HomeUI::BeforeClose() {
    queueStart.Stop();
    periodicRefresh.Stop();
}

void HomeUI::OnCover() {
    UIWindowBase::OnCover();
    Broadcast("ui_home_refresh_mainlevel_tiop", true);
    if (newDealTip) {
        newDealTip->SetActive(false);
    }
}

void HomeUI::OnReveal() {
    UIWindowBase::OnReveal();
    Refresh();
    if (flyCoinBar) {
        flyCoinBar->HideHitEfx();
    }
    if (flyExpBar) {
        flyExpBar->HideHitEfx();
    }
    Broadcast("aquarium_scene_state_changed", false);
    // Every window that closes over home resumes the queue, unless a switch of the aquarium holds it.
    DelayCall(0.2f, {this, [this] {
                         Broadcast("ui_home_refresh_mainlevel_tiop", false);
                         if (!blockOneByOneOnReveal) {
                             TryOneByOne();
                         }
                     }});
}

void HomeUI::DoAndroidBack() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    if (homeUIData && homeUIData->AndroidBackAction) {
        homeUIData->AndroidBackAction();
    }
}

void HomeUI::SetButtonsEnabled(bool enabled) {
    for (const Handle<Button>& button :
         {playButton, playerLevelBtn, settingBtn, tankButton, albumButton, fishingButton, freeCoinBtn}) {
        if (button) {
            button->interactable = enabled;
        }
    }
    if (dailyChallengeBtn) {
        enabled ? dailyChallengeBtn->UnLockButton() : dailyChallengeBtn->LockButton();
    }
    if (dailyBonusEntranceUI) {
        dailyBonusEntranceUI->SetButtonState(enabled);
    }
    SetEventEntrancesEnabled(enabled);
}

void HomeUI::LockAllButton() {
    Debugger::LogD("HomeUI LockAllButton");
    isUnLockAllButtonOnNextFrame = false;
    UIWindowBase::LockAllButton();
    if (flyCoinBar) {
        flyCoinBar->LockAllButton();
    }
    SetButtonsEnabled(false);
    if (homeUIData && homeUIData->LockNavigationButton) {
        homeUIData->LockNavigationButton();
    }
}

void HomeUI::UnLockAllButton() {
    Debugger::LogD("HomeUI UnLockAllButton");
    UIWindowBase::UnLockAllButton();
    if (flyCoinBar) {
        flyCoinBar->UnlockAllButton();
    }
    SetButtonsEnabled(true);
    if (homeUIData && homeUIData->UnlockNavigationButton) {
        homeUIData->UnlockNavigationButton();
    }
}

void HomeUI::UnLockAllButtonOnNextFrame() {
    if (isUnLockAllButtonOnNextFrame) {
        return;
    }
    isUnLockAllButtonOnNextFrame = true;
    DelayCallFrames(1, {this, [this] {
                            if (isUnLockAllButtonOnNextFrame) {
                                isUnLockAllButtonOnNextFrame = false;
                                UnLockAllButton();
                            }
                        }});
}

void HomeUI::Refresh() {
    if (!homeUIData) {
        return;
    }
    RefreshFreeCoin();
    RefreshBars();
    RefreshDailyEntrances();
    RefreshEventEntrances();
    if (flyCoinBar) {
        flyCoinBar->RefreshCount(false);
    }
}

void HomeUI::RefreshBars() {
    GameCtrl* logic = homeUIData ? homeUIData->gameCtrl : nullptr;
    if (flyExpBar) {
        flyExpBar->SetGameCtrl(logic);
        flyExpBar->Init();
        flyExpBar->RefreshProgress(0);
    }
    StarBoxCtrl* box = logic ? logic->StarBox() : nullptr;
    const bool starsOn = box && box->CheckEnabled();
    if (flyStarBar) {
        flyStarBar->GetNode().SetActive(starsOn);
    }
    const StarBoxOneBoxUIData* current = starsOn ? box->CurrentBox() : nullptr;
    if (starCountText && current) {
        starCountText->SetText(TextConfigManager::Instance().GetText(
            "Pages_Numbers", {std::to_string(box->Record().curStarNum), std::to_string(current->needStarNum)}));
    }
}

void HomeUI::RefreshFreeCoin() {
    if (!freeCoinPoint || !homeUIData) {
        return;
    }
    const bool can = homeUIData->CanPlayHomeRewardAd && homeUIData->CanPlayHomeRewardAd();
    freeCoinPoint->SetActive(can);
}

void HomeUI::RefreshDailyEntrances() {
    GameCtrl* logic = homeUIData ? homeUIData->gameCtrl : nullptr;
    if (dailyChallengeBtn) {
        dailyChallengeBtn->Refresh(logic ? logic->DailyChallenge() : nullptr);
    }
    if (dailyBonusEntranceUI) {
        DailyBonusCtrl* bonus = logic ? logic->DailyBonus() : nullptr;
        dailyBonusEntranceUI->GetNode().SetActive(bonus && bonus->FeatureUnlocked());
        dailyBonusEntranceUI->RefreshData();
    }
}

Routine HomeUI::PeriodicRefresh() {
    for (;;) {
        co_await Seconds(5);
        RefreshFreeCoin();
        RefreshDailyEntrances();
    }
}

std::vector<std::string> HomeUI::ListEventInterests() {
    return {"FishSceneSwitchReady", "FishSceneSwitchOver"};
}

void HomeUI::HandleEvent(EventData& e) {
    if (e.Name() == "FishSceneSwitchReady") {
        blockOneByOneOnReveal = true;
    } else if (e.Name() == "FishSceneSwitchOver") {
        blockOneByOneOnReveal = false;
    }
}

// ---- Clicks ----

void HomeUI::OnClickPlay() {
    UIUtil::PlayClickSound();
    isEnteringLevelGame = true;
    if (homeUIData && homeUIData->OnStartMainLevelClick) {
        homeUIData->OnStartMainLevelClick();
    }
}

void HomeUI::OnClickPlayerLevel() {
    UIUtil::PlayClickSound();
    if (homeUIData && homeUIData->onClickPlayerLevelBar) {
        homeUIData->onClickPlayerLevelBar();
    }
    RefreshBars();
}

void HomeUI::OnClickSettings() {
    UIUtil::PlayClickSound();
    if (homeUIData && homeUIData->ShowSettingUI) {
        homeUIData->ShowSettingUI();
    }
}

void HomeUI::OnClickTank() {
    UIUtil::PlayClickSound();
    if (homeUIData && homeUIData->OnTankClicked) {
        homeUIData->OnTankClicked();
    }
}

void HomeUI::OnClickAlbum() {
    UIUtil::PlayClickSound();
    if (homeUIData && homeUIData->OnAlbumClicked) {
        homeUIData->OnAlbumClicked();
    }
}

void HomeUI::OnClickFishing() {
    UIUtil::PlayClickSound();
    if (homeUIData && homeUIData->OnBallClicked) {
        homeUIData->OnBallClicked();
    }
}

void HomeUI::OnClickDailyChallenge() {
    UIUtil::PlayClickSound();
    if (homeUIData && homeUIData->OnDailyChallengeClicked) {
        homeUIData->OnDailyChallengeClicked();
    }
}

void HomeUI::OnClickDailyBonus() {
    if (homeUIData && homeUIData->onClickDailyReward) {
        UIUtil::PlayClickSound();
        homeUIData->onClickDailyReward();
    }
}

void HomeUI::OnClickCoinBar() {
    UIUtil::PlayClickSound();
    if (homeUIData && homeUIData->OnClickCoinBar) {
        homeUIData->OnClickCoinBar();
    }
}

void HomeUI::OnClickFreeCoin() {
    if (!homeUIData || !homeUIData->PlayRewardAd) {
        return;
    }
    LockAllButton();
    const std::shared_ptr<HomeUIData> record = homeUIData;
    homeUIData->PlayRewardAd({this, [this, record](bool paid) {
                                  if (paid && record->GetRVCoinCount) {
                                      const int coins = record->GetRVCoinCount();
                                      if (record->AddItem) {
                                          record->AddItem(ItemHelper::Coin, coins, ItemGotSourceType::rv_home, true);
                                      }
                                      if (record->FlyCoinAction) {
                                          record->FlyCoinAction(flyItemStartPoint.Get(), nullptr, coins, nullptr, 0, 0,
                                                                0);
                                      }
                                  }
                                  UnLockAllButton();
                              }});
}

VELMORA_COMPONENT(HomeUI);

} // namespace Velmora
