// What a started, won or lost deal means for the rest of the game.

#include <algorithm>
#include <climits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/config/FeatureConfigMgr.h"
#include "economy/logic/DailyChallengeCtrl.h"
#include "economy/logic/DailyMissionCtrl.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "events/logic/MiniGameBingoCtrl.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "events/logic/PassController.h"
#include "events/logic/StarRankCtrl.h"
#include "home/logic/MainProgressCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/logic/StarBoxCtrl.h"
#include "play/BasePlayCtrl.h"
#include "play/DailyChallengePlayCtrl.h"
#include "play/GameCtrl.h"
#include "play/MainLevelPlayCtrl.h"
#include "play/ScoreSysCtrl.h"
#include "services/logic/GameLogController.h"
#include "ui/data/BaseCompleteData.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

// Turns the start, win or loss of a deal into updates of progress, profile, property and event
// controllers, and builds the data for the win screen. Both win methods follow one path:
// FillPassRewards records the win and computes the basic rewards, AfterPassRecorded reads what
// that changed and decides on ads, and GrantPassRewards pays out what the result object then
// holds. That object carries state between the steps, so their order matters. Most controllers are
// optional, and a missing one just leaves its part out.
int Feature(FeatureConfigEnum key) {
    return FeatureConfigMgr::GetValueByKey<int>(key);
}

} // namespace

// The star rank is told first, then the progress of the mode, the profile and the property store.
// No step depends on a value returned by an earlier one, and a missing controller does not stop
// the others.
void GameCtrl::MainLevelProgressStart(int level, bool isDraw3) {
    if (starRankCtrl) {
        starRankCtrl->OnPlay();
    }
    if (mainProgressCtrl) {
        mainProgressCtrl->PlayGame(level);
    }
    if (playerInfoCtrl) {
        playerInfoCtrl->OnLevelStart(SolitaireMode::Main, isDraw3);
    }
    if (playerPropertyCtrl) {
        playerPropertyCtrl->OnLevelStart();
    }
}

void GameCtrl::DailyChallengeProgressStart(const DailyChallengeDayData& day, bool isDraw3) {
    if (starRankCtrl) {
        starRankCtrl->OnPlay();
    }
    // The day's own controller takes the place of the main progress here, so starting a daily deal
    // does not move the main level.
    if (dailyChallengeCtrl) {
        dailyChallengeCtrl->OnLevelStart(day);
    }
    if (playerInfoCtrl) {
        playerInfoCtrl->OnLevelStart(SolitaireMode::DailyChallenge, isDraw3);
    }
    if (playerPropertyCtrl) {
        playerPropertyCtrl->OnLevelStart();
    }
}

std::shared_ptr<MainCompleteUIData> GameCtrl::MainLevelPassLevel(const SolitaireParam& param,
                                                                 const LevelStartData& uiData,
                                                                 LevelSummaryBaseData summaryData) {
    // The summary is a by-value copy, so the stamp does not reach the caller's object. It must be
    // set before the copy goes into the result and the best-summary update below.
    summaryData.timeStamp = Clock::LocalNow().Ticks();
    const int playedLevel = mainLevelPlayCtrl ? mainLevelPlayCtrl->CurrentLevelID() : -1;
    auto result = std::make_shared<MainCompleteUIData>();
    result->playMode = SolitaireMode::Main;
    if (gameView != nullptr) {
        gameView->FillBaseCompleteData(*result, SolitaireMode::Main);
    }
    // Read before FinishLevel runs, because the result has to name the level that was just won
    // even if finishing it moves CurLevelId.
    result->CurLevelId = mainProgressCtrl ? mainProgressCtrl->CurLevelId : playedLevel;
    result->IsMaxLevel = true;
    result->curLevelSummary = summaryData;
    FillPassRewards(*result, param, uiData, summaryData, false);
    if (mainProgressCtrl) {
        mainProgressCtrl->FinishLevel(result->CurLevelId);
        // Derived from CurLevelId as it stands after FinishLevel, so the two lines cannot be
        // swapped.
        result->NextLevelId = mainProgressCtrl->CurLevelId + 1;
    }
    AfterPassRecorded(*result, ILevelAds::MainLevelComplete);
    // The first level tops the coins up to the starting amount, so that the first cast is always affordable.
    const int initCoin = Feature(FeatureConfigEnum::CommonConst_InitCoin);
    if (playedLevel == 1 && playerPropertyCtrl) {
        const int gold = playerPropertyCtrl->GetItemCount(ItemConst::GoldID, false);
        // Only the gap is added: with a starting amount of 500 and 120 coins held, 380 are added.
        // The level's own coins are not in this sum, as GrantPassRewards pays them further down.
        if (gold < initCoin) {
            playerPropertyCtrl->AddItem(ItemConst::GoldID, initCoin - gold, ItemGotSourceType::init, false);
        }
    }
    // The first level has its own coin reward. The amount must be set before GrantPassRewards,
    // which pays out whatever stands in the result.
    result->addGoldCount = Feature(result->CurLevelId == 1 ? FeatureConfigEnum::CommonLevel_RewardGold_FirstLevel
                                                           : FeatureConfigEnum::CommonLevel_RewardGold);
    if (miniGameBingoCtrl && miniGameBingoCtrl->CheckInActivity()) {
        // Only noted for the win screen; GrantPassRewards does not hand out bingo balls.
        result->addBingoBallCount = miniGameBingoCtrl->GetLevelBonusNum();
    }
    GrantPassRewards(*result, ItemGotSourceType::main_level_pass_reward, DailyMissionConst::MISSION_ID_MAIN_LEVEL);
    Json parameters = Json::object();
    parameters["LevelPassExp"] = "1";
    // Read after the experience was granted, so a level gained through this win is already in the
    // logged number.
    parameters["CurrentLevel"] = playerInfoCtrl ? playerInfoCtrl->GetPlayerLevel() : 0;
    parameters["AddExpCount"] = result->addExpCount;
    parameters["Source"] = "LevelPass";
    parameters["Draw"] = param.isDraw3 ? "Draw3" : "Draw1";
    logImplement->Sink().LogEvent("LevelUp", parameters);
    return result;
}

std::shared_ptr<DailyChallengeCompleteUIData> GameCtrl::DailyChallengePassLevel(const SolitaireParam& param,
                                                                                const LevelStartData& uiData,
                                                                                LevelSummaryBaseData summaryData,
                                                                                DailyChallengeDayData& day) {
    summaryData.timeStamp = Clock::LocalNow().Ticks();
    auto result = std::make_shared<DailyChallengeCompleteUIData>();
    result->playMode = SolitaireMode::DailyChallenge;
    if (gameView != nullptr) {
        gameView->FillBaseCompleteData(*result, SolitaireMode::DailyChallenge);
    }
    result->DailyLevelData = day;
    result->curLevelSummary = summaryData;
    FillPassRewards(*result, param, uiData, summaryData, true);
    AfterPassRecorded(*result, ILevelAds::DailyChallengeComplete);
    result->addGoldCount = Feature(FeatureConfigEnum::CommonLevel_RewardGold);
    result->addCrownCount = Feature(FeatureConfigEnum::DailyChallengeLevel_RewardCrown);
    GrantPassRewards(*result, ItemGotSourceType::daily_challenge_level_pass_reward,
                     DailyMissionConst::MISSION_ID_DAILY_CHALLENGE);
    if (dailyChallengeCtrl) {
        dailyChallengeCtrl->OnLevelPass(&day);
        // Copied a second time because OnLevelPass gets a pointer to the day and can change it;
        // the screen should show the day as it is after the win.
        result->DailyLevelData = day;
    }
    return result;
}

void GameCtrl::AfterPassRecorded(BaseCompleteData& result, int interstitialSource) {
    // The win was entered in FillPassRewards, so the streak read here comes after that update.
    // Calling this method earlier would show the old one.
    result.winStreakTimes = playerInfoCtrl ? playerInfoCtrl->GetCurWinStreak() : 0;
    if (levelAds != nullptr) {
        levelAds->OnLevelPass();
    }
    // A daily deal tags the main cache too: the score bar of home shows the main total.
    if (scoreSysCtrl) {
        scoreSysCtrl->SetCacheCleanTag(SolitaireMode::Main, false);
        // The clean tag is set first so that it is in place when the cached score is updated.
        scoreSysCtrl->UpdateCacheScore();
    }
    if (playerPropertyCtrl) {
        playerPropertyCtrl->UseWinAniIdForGame();
    }
    if (levelAds != nullptr) {
        // Asked after OnLevelPass, so the ad rules have already been told of this win.
        const bool unlocked = levelAds->IsInterstitialAdUnlock(interstitialSource);
        result.NeedShowNoAdsBtn = !HasNoAds() && unlocked;
        result.NeedShowRvBtn = levelAds->IsSummaryUIRVUnlock();
        // Stricter than the no-ads button: the button needs only an unlocked ad and no purchase,
        // while the ad itself can still be blocked by the count of finished levels. On the main
        // path that count is taken after FinishLevel.
        result.NeedShowInsertAds =
            !HasNoAds() && unlocked && !levelAds->CheckLevelPassAdsBlocked(AllFinishedLevelCount());
    }
}

// Expects the star, coin, diamond and experience counts to be filled in already. Crowns, puzzle
// fragments and the video multiplier stay in the result and are not paid out here.
void GameCtrl::GrantPassRewards(BaseCompleteData& result, ItemGotSourceType source, int winMission) {
    if (starBoxCtrl && starBoxCtrl->CheckEnabled()) {
        starBoxCtrl->AddProgress(result.addStarCount);
    }
    if (playerPropertyCtrl) {
        playerPropertyCtrl->AddItem(ItemConst::GoldID, result.addGoldCount, source, true);
        playerPropertyCtrl->AddItem(ItemConst::Diamond, result.addDiamondCount, source, false);
    }
    if (playerInfoCtrl) {
        playerInfoCtrl->AddExpOnLevelPass(result.addExpCount);
    }
    if (passController) {
        result.passStatus = passController->OnGamePass();
        // A status of zero or less leaves the key count untouched, so the screen has keys to show
        // only when the pass took part.
        if (result.passStatus > 0) {
            result.addKeyCount = passController->LevelExp();
        }
    }
    if (starRankCtrl) {
        starRankCtrl->AddSelfStarNum(result.addStarCount);
    }
    if (dailyMisisonCtrl) {
        dailyMisisonCtrl->AddMissionProgress(winMission, 1);
        // One win advances two missions: the one for the mode by 1 and the star mission by the
        // stars earned, so 3 stars add 3.
        dailyMisisonCtrl->AddMissionProgress(DailyMissionConst::MISSION_ID_COLLECT_STAR, result.addStarCount);
    }
}

void GameCtrl::FillPassRewards(BaseCompleteData& result, const SolitaireParam& param, const LevelStartData& uiData,
                               const LevelSummaryBaseData& summaryData, bool daily) {
    const SolitaireMode mode = daily ? SolitaireMode::DailyChallenge : SolitaireMode::Main;
    if (playerInfoCtrl) {
        // The bests are copied before this win enters them, so the screen compares with the previous ones.
        const PlayerInfoSaveData& stats = playerInfoCtrl->GetAllPlayInfo();
        result.bestLevelSummary = param.isDraw3 ? stats.bestSummaryDraw3 : stats.bestSummaryDraw1;
        result.bestLevelSummaryToday = param.isDraw3 ? stats.bestSummaryTodayDraw3 : stats.bestSummaryTodayDraw1;
        playerInfoCtrl->UpdateBestLevelSummary(param.isDraw3, summaryData);
        playerInfoCtrl->OnLevelPass(mode, param.isDraw3);
    }
    if (playerPropertyCtrl) {
        playerPropertyCtrl->OnLevelPass();
    }
    result.addStarCount = Feature(FeatureConfigEnum::CommonLevel_RewardStar);
    result.addExpCount = Feature(FeatureConfigEnum::CommonLevel_RewardExp);
    if (uiData.withDiamondReward) {
        // The multiplier is kept at 1 or more, so a zero from the ad side cannot wipe out the
        // reward. With 2 times and a configured 5, the player gets 10 diamonds.
        const int times =
            levelAds != nullptr ? std::max(1, levelAds->InLevelRewardTimes(ILevelAds::InLevelReward::Diamond)) : 1;
        result.addDiamondCount = times * Feature(FeatureConfigEnum::CommonLevel_RewardDiamond);
        result.diamondRewardTimesByRv = times;
    }
    if (miniGamePuzzleCtrl && miniGamePuzzleCtrl->CurLevelData().baseCount > 0) {
        result.addPuzzleFragmentCount = miniGamePuzzleCtrl->CurLevelData().baseCount * PuzzleFragmentRewardTimes();
    }
    result.rewardTimesByRv = GetLevelEndRewardTimesByRvAds();
    // The multiplier above is only an offer at this point: no video has been watched, and the
    // amounts in the result are not multiplied by it.
    result.watchRv = false;
    if (playerPropertyCtrl) {
        PlayerPropertyCtrl* store = playerPropertyCtrl.get();
        // The closure keeps a plain pointer and no ownership, so the win screen may call it only
        // while this property controller is alive, even though the result itself is shared.
        result.GetItemCount = [store](int itemId, bool isAddTemp) { return store->GetItemCount(itemId, isAddTemp); };
    }
}

void GameCtrl::OnLevelFailed(SolitaireMode playMode, bool isDraw3, bool isLevelDealFirstStuck) {
    if (playerInfoCtrl) {
        playerInfoCtrl->OnLevelFail(playMode, isDraw3, isLevelDealFirstStuck);
    }
}

int GameCtrl::PuzzleFragmentRewardTimes() const {
    return levelAds != nullptr ? std::max(1, levelAds->InLevelRewardTimes(ILevelAds::InLevelReward::PuzzleFragment))
                               : 1;
}

// Draws one multiplier at random, each as likely as its weight allows, and gives 1 when the lists
// cannot be used. Each call rolls anew, so the value is stored in the result and should be read
// from there.
int GameCtrl::GetLevelEndRewardTimesByRvAds() const {
    if (!mainProgressCtrl) {
        return 1;
    }
    const std::vector<int>& times = mainProgressCtrl->LevelEndRewardTimesByRvAdsArray();
    const std::vector<int>& weights = mainProgressCtrl->LevelEndRewardWeightByRvAdsArray();
    if (times.empty() || times.size() != weights.size()) {
        // Lists that the server overrode out of step: the win is not multiplied.
        Debugger::LogDError(fmt::format("the video multipliers ({}) and their weights ({}) do not pair up",
                                        times.size(), weights.size()));
        return 1;
    }
    const std::size_t count = times.size();
    long long sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A negative weight counts as zero, here and in the second loop. Both must treat it alike,
        // or the ranges would not add up to the range of the roll.
        sum += std::max(weights[i], 0);
    }
    if (sum <= 0) {
        // With no positive weight there is nothing to draw from, and the first multiplier is
        // taken.
        return times.front();
    }
    // The weights are scaled by 1000 in a wide type and capped before the cast to int. With
    // multipliers 2 and 5 and weights 3 and 1 the total is 4000: a roll of 0 to 2999 gives 2, and
    // 3000 to 3999 gives 5.
    const int roll = Random::Range(0, static_cast<int>(std::min<long long>(sum * 1000, INT_MAX)));
    long long total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        total += static_cast<long long>(std::max(weights[i], 0)) * 1000;
        if (roll < total) {
            return times[i];
        }
    }
    // Reached only if the roll lies beyond the last range, so the method still returns a listed
    // multiplier.
    return times.front();
}

void GameCtrl::GetChapterReward(const std::map<int, int>& rewardDict) {
    if (!playerPropertyCtrl) {
        return;
    }
    for (const auto& [itemId, count] : rewardDict) {
        // A new source id is made before each item, so the items of one chapter reward are not
        // logged under a shared id.
        logImplement->CreateRandomSourceId();
        playerPropertyCtrl->AddItem(itemId, count, ItemGotSourceType::main_level_pass_reward, true);
    }
}

BasePlayCtrl* GameCtrl::GetCurPlayCtrl(SolitaireMode mode) {
    switch (mode) {
    case SolitaireMode::Main: return GetMainLevelPlayCtrl();
    case SolitaireMode::DailyChallenge: return GetDailyChallengePlayCtrl();
    // Any other mode has no play controller here, so callers must test for null.
    default: return nullptr;
    }
}

} // namespace Velmora
