/*
 * Shows the result of a won deal, pays out multiplied coins, and leads home or on to the next main
 * level. The three typed entry points meet in ShowLevelCompleteUI, which adds missing callbacks
 * and opens the window. A video or a trial changes the record's coin count, and going home builds
 * the reward from that same record, so the coins must be multiplied first. The way to the next
 * level may pass through an interstitial, with levelCompleteRandomAdsIds marking that the move is
 * still pending.
 */
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Random.h"
#include "play/GameCtrl.h"
#include "services/logic/AdTypes.h"
#include "services/logic/GameLogController.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BaseCompleteData.h"
#include "utils/Debugger.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireMode;

namespace {

/// The coins source of a multiplied result: by the video, or by the trial without one.
ItemGotSourceType MultipliedSource(SolitaireMode mode, bool byVideo) {
    // Main shares the default branch with any mode that has no case of its own.
    switch (mode) {
    case SolitaireMode::DailyChallenge:
        return byVideo ? ItemGotSourceType::rv_daily_challenge_level_pass
                       : ItemGotSourceType::daily_challenge_level_pass_reward;
    case SolitaireMode::Bet:
        return byVideo ? ItemGotSourceType::rv_bet_level_pass : ItemGotSourceType::bet_level_pass_reward;
    default: return byVideo ? ItemGotSourceType::rv_main_level_pass : ItemGotSourceType::main_level_pass_reward;
    }
}

/// The extra coins a multiplier brings, added as temporary balance; the record then counts them in. Only a watched
/// video marks the record `watchRv`, so that a trial's coins do not fly home as a video's multiplied ones.
void Multiply(PlayerPropertyCtrl* store, BaseCompleteData& record, ItemGotSourceType source) {
    // Only the extra part is added to the balance. With 100 coins and a multiplier of 3, the store
    // gets 200 and the record then shows 300. The fixed bet bonus counts only when there is no
    // multiplier: 100 coins and a bonus of 50 add 50 and show 150.
    if (record.rewardTimesByRv > 1) {
        if (store) {
            store->AddItem(ItemHelper::Coin, (record.rewardTimesByRv - 1) * record.addGoldCount, source, true);
        }
        // The record is updated even without a store. Each call multiplies again, so it must run
        // once per reward.
        record.addGoldCount *= record.rewardTimesByRv;
    } else if (record.rewardGoldByRvInBet > 0) {
        if (store) {
            store->AddItem(ItemHelper::Coin, record.rewardGoldByRvInBet, source, true);
        }
        record.addGoldCount += record.rewardGoldByRvInBet;
    }
}

} // namespace

void GameViewController::FillBaseCompleteData(BaseCompleteData& data, SolitaireMode mode) {
    data.playMode = mode;
    // A set OnClickBackHome is also how ShowLevelCompleteUI recognises a filled record, so this
    // line must stay.
    data.OnClickBackHome = {this, &GameViewController::BackHomeFromLevelSummary};
    data.AndroidBackAction = {this, &GameViewController::BackHomeFromLevelSummary};
    PlayerPropertyCtrl* store = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    data.GetItemCount = {
        this, [store](int itemId, bool isAddTemp) { return store ? store->GetItemCount(itemId, isAddTemp) : 0; }};
    data.OnClickNextLevelInMain = {this, &GameViewController::OnEnterNextLevelInMainComplete};
    data.OnClickNextLevelInDaily = {this, &GameViewController::OnEnterNextLevelInDailyComplete};
    data.OnClickRewardVideo = {this, &GameViewController::OnPlayRvInLevelSummaryUI};
    data.OnClickTrialRvReward = {this, &GameViewController::OnGetTrialRvRewardInLevelSummaryUI};
}

void GameViewController::OnGetTrialRvRewardInLevelSummaryUI(BaseCompleteData* record) {
    if (!record) {
        return;
    }
    // Without this test a multiplier of 1 would fall through to the fixed bet bonus in Multiply,
    // which the trial does not pay.
    if (record->rewardTimesByRv > 1) {
        Multiply(gameCtrl ? gameCtrl->PlayerProperty() : nullptr, *record, MultipliedSource(record->playMode, false));
    }
    // Called after the coins are counted in, because going home turns the record into the reward
    // shown there.
    if (record->OnClickBackHome) {
        record->OnClickBackHome(record);
    }
}

void GameViewController::OnPlayRvInLevelSummaryUI(BaseCompleteData* record, Action<> afterVideo) {
    if (!record) {
        return;
    }
    // The logic's current mode wins over the one in the record, which serves only when gameCtrl is
    // unset. It selects both the ad source and the coin source.
    const SolitaireMode mode = gameCtrl ? gameCtrl->CurGameMode() : record->playMode;
    RVAdsSourceType source = RVAdsSourceType::main_level_pass_summary;
    if (mode == SolitaireMode::DailyChallenge) {
        source = RVAdsSourceType::daily_challenge_level_pass_summary;
    } else if (mode == SolitaireMode::Bet) {
        source = RVAdsSourceType::bet_level_pass_summary;
    }
    // A video that does not finish changes nothing and leaves the result open as it was.
    PlayerPropertyCtrl* store = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    // The record is held as a raw pointer, so it has to stay alive until the video reports back;
    // the result window must not be dropped meanwhile.
    ShowRewardVideoAd(source, {this, [store, record, mode, afterVideo](RewardVideoStatus status) {
                                   if (status != RewardVideoStatus::Successful) {
                                       return;
                                   }
                                   // Coins and the watched mark are set before afterVideo, so the
                                   // caller's action sees the new total.
                                   Multiply(store, *record, MultipliedSource(mode, true));
                                   record->watchRv = true;
                                   if (afterVideo) {
                                       afterVideo();
                                   }
                               }});
}

void GameViewController::ShowLevelCompleteUI(std::shared_ptr<BaseCompleteData> record) {
    if (!record) {
        Debugger::LogDError("error in ShowLevelCompleteUI: no record");
        return;
    }
    // A record that the logic made without a view gets its callbacks here.
    if (!record->OnClickBackHome) {
        FillBaseCompleteData(*record, record->playMode);
    }
    // Set again for every record, since one that arrived with its own callbacks skipped the fill
    // above.
    record->AndroidBackAction = {this, &GameViewController::BackHomeFromLevelSummary};
    ShowView(GameViewConfigEnum::RoundRewardDialog, std::move(record));
}

void GameViewController::ShowMainCompleteUI(std::shared_ptr<MainCompleteUIData> record) {
    ShowLevelCompleteUI(std::move(record));
}

void GameViewController::ShowDailyCompleteUI(std::shared_ptr<DailyChallengeCompleteUIData> record) {
    ShowLevelCompleteUI(std::move(record));
}

void GameViewController::ShowBetCompleteUI(std::shared_ptr<BaseCompleteData> record) {
    ShowLevelCompleteUI(std::move(record));
}

void GameViewController::BackHomeFromLevelSummary(BaseCompleteData* record) {
    if (gameCtrl) {
        gameCtrl->LogController().LogNewbieStep(NewbieStep::guide_level_summary_go_home);
    }
    CloseView(GameViewConfigEnum::RoundRewardDialog);
    // The record is read here for the last time; a null one goes home without a reward.
    ShowHomeUIWithReward(record ? MakeLevelReward(*record) : nullptr);
}

void GameViewController::OnEnterNextLevelInMainComplete(MainCompleteUIData* record, bool /*isFirstClick*/) {
    if (!record) {
        return;
    }
    // The gift checks come before the choice below, so they run whether or not an ad follows.
    if (gameCtrl) {
        gameCtrl->CheckStarterGiftOnMainComplete();
        gameCtrl->CheckDoubleGiftOnMainComplete();
    }
    // The first-try check is asked only when the record wants an ad at all.
    if (record->NeedShowInsertAds && CheckLevelCompleteIsFirstTryShowInsertAds()) {
        ReadyPlayNextLevelInMain(record);
    } else {
        EnterNextLevelInMain(record);
    }
}

void GameViewController::ReadyPlayNextLevelInMain(MainCompleteUIData* record) {
    // Here only the list being non-empty matters, not the number: it means that the next level has
    // not been entered yet.
    levelCompleteRandomAdsIds.push_back(static_cast<int>(Random::Range(1, 1000000)));
    if (gameCtrl) {
        gameCtrl->LogController().SetInterstitialSource(InterstitialAdsSourceType::MainLevelComplete);
    }
    // The interstitial may end after the result window and its record are gone: the finish keeps its own copy.
    const auto kept = record ? std::make_shared<MainCompleteUIData>(*record) : nullptr;
    ShowInterstitialAds(InterstitialAdsSourceType::MainLevelComplete,
                        {this,
                         [this, kept](InterstitialStatus) {
                             // EnterNextLevelInMain empties the list, so a finish that arrives
                             // after the level was entered by another path does not start it
                             // twice. The ad's status is ignored, and a failed ad still moves on.
                             if (!levelCompleteRandomAdsIds.empty()) {
                                 EnterNextLevelInMain(kept.get());
                             }
                         }},
                        {this, [this, kept](bool) { SendGameLogOnLevelNext(kept.get()); }});
}

void GameViewController::EnterNextLevelInMain(MainCompleteUIData* record) {
    levelCompleteRandomAdsIds.clear();
    // After the last level, with all of them passed, there is no next deal, so the player goes
    // home.
    if (record && record->IsMaxLevel && gameCtrl && gameCtrl->IsPassAllLevels()) {
        ShowHomeUI();
        return;
    }
    CloseView(GameViewConfigEnum::RoundRewardDialog);
    // The start is handed to CloseView as its follow-up and not called directly, so the new deal
    // is tied to the closing of the summary window.
    CloseView(GameViewConfigEnum::LevelSummaryUI,
              {this, [this] { StartMainGame(GameStartType::LevelSummary, false); }});
}

} // namespace Velmora
