/*
 * Plays whole wins on the game root over the shipped tables and checks what they pay, what they
 * store and what the result window is told. WinMain sets the current level, starts it and passes
 * it; the daily tests do the same with a day's data. Coins won first land in a temporary count and
 * become permanent at the next start or after a restart, which is why checks ask for the count
 * with or without the temporary part. The second fixture adds the remaining start-up, restarts the
 * game and reads the stored saves.
 */
#include <algorithm>
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "economy/logic/DailyChallengeCtrl.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "home/logic/MainProgressCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/DailyChallengePlayCtrl.h"
#include "play/MainLevelPlayCtrl.h"
#include "support/engine/LogCapture.h"
#include "support/logic/ShippedGameTest.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {
namespace {

// Expected amounts are read from the shipped configuration, so a change of balance does not break
// the tests.
int Feature(FeatureConfigEnum key) {
    return FeatureConfigMgr::GetValueByKey<int>(key);
}

/// An ad controller that unlocks everything and says the in-level video tripled the diamonds.
class OpenAds final : public ILevelAds {
public:
    bool IsInterstitialAdUnlock(int) const override { return true; }
    bool IsSummaryUIRVUnlock() const override { return true; }
    bool CheckLevelPassAdsBlocked(int) const override { return false; }
    // Only diamonds are tripled; a multiplier of 1 leaves the other rewards as they are.
    int InLevelRewardTimes(InLevelReward kind) const override { return kind == InLevelReward::Diamond ? 3 : 1; }
    void OnLevelPass() override { ++passes; }
    int passes = 0;
};

class LevelResultTest : public ShippedGameTest {
protected:
    LevelResultTest() {
        // Zone and time are fixed before the game starts, so its current day is the one the daily
        // tests ask for, wherever the machine is.
        Clock::SetFixedZone(0);
        Clock::SetVirtual(*DateTime::FromParts(2021, 1, 5, 12));
        StartGame();
    }
    ~LevelResultTest() override {
        Clock::UseSystem();
        Clock::UseSystemZone();
    }

    // Wins the highest open level at once, with no moves played. The same start data goes to the
    // start and to the pass, so both see the same offers; each call advances the main level by
    // one.
    std::shared_ptr<MainCompleteUIData> WinMain(LevelStartData start = {}) {
        MainLevelPlayCtrl* play = game->GetMainLevelPlayCtrl();
        play->SetCurrentLevelID(game->MainMaxLevel());
        play->StartLevel(play->CurrentLevelID(), start);
        return play->PassLevel(start);
    }
};

TEST_F(LevelResultTest, AMainWinPaysTopsUpTheFirstLevelAndAdvancesTheLevel) {
    PlayerPropertyCtrl* store = game->PlayerProperty();
    // The top-up can only be seen if the player has less than the initial amount beforehand.
    ASSERT_LT(store->GetItemCount(ItemConst::GoldID, false), Feature(FeatureConfigEnum::CommonConst_InitCoin));

    std::shared_ptr<MainCompleteUIData> first = WinMain();
    EXPECT_EQ(first->playMode, SolitaireMode::Main);
    EXPECT_EQ(first->CurLevelId, 1);
    EXPECT_TRUE(first->IsMaxLevel);
    EXPECT_EQ(store->GetItemCount(ItemConst::GoldID, false), Feature(FeatureConfigEnum::CommonConst_InitCoin))
        << "the first level tops the coins up, permanently";
    EXPECT_EQ(first->addGoldCount, Feature(FeatureConfigEnum::CommonLevel_RewardGold_FirstLevel));
    EXPECT_EQ(store->GetTempItemCount(ItemConst::GoldID), first->addGoldCount) << "the reward flies as temporary";
    EXPECT_EQ(first->addStarCount, Feature(FeatureConfigEnum::CommonLevel_RewardStar));
    EXPECT_EQ(first->addExpCount, Feature(FeatureConfigEnum::CommonLevel_RewardExp));
    EXPECT_EQ(first->addDiamondCount, 0) << "no diamonds unless the level offers them";
    EXPECT_EQ(first->winStreakTimes, 1);
    EXPECT_EQ(first->bestLevelSummary.timeInSecond, LevelSummaryBaseData::kNoResult) << "the best before this win";
    EXPECT_FALSE(first->NeedShowRvBtn) << "without an ad controller nothing is offered";
    EXPECT_EQ(game->MainMaxLevel(), 2);
    ASSERT_TRUE(first->GetItemCount);
    EXPECT_EQ(first->GetItemCount(ItemConst::GoldID, true), store->GetItemCount(ItemConst::GoldID, true));

    std::shared_ptr<MainCompleteUIData> second = WinMain();
    EXPECT_EQ(second->CurLevelId, 2);
    EXPECT_EQ(second->addGoldCount, Feature(FeatureConfigEnum::CommonLevel_RewardGold));
    EXPECT_EQ(second->bestLevelSummary.moves, first->curLevelSummary.moves) << "the first win is now the best";
    EXPECT_EQ(second->bestLevelSummary.score, first->curLevelSummary.score);
    EXPECT_EQ(second->winStreakTimes, 2);
    // Only the first win's reward has been committed, by the second start; the second win's own
    // coins are still temporary and so left out by false.
    EXPECT_EQ(store->GetItemCount(ItemConst::GoldID, false),
              Feature(FeatureConfigEnum::CommonConst_InitCoin) + first->addGoldCount)
        << "the next start commits the coins in flight; no top-up past level 1";

    game->OnLevelFailed(SolitaireMode::Main, false, true);
    EXPECT_EQ(game->PlayerInfo()->GetCurWinStreak(), 0);
    EXPECT_EQ(game->PlayerInfo()->GetGameFailTimes(true), 1);
}

TEST_F(LevelResultTest, TheAdFlagsFollowTheAdControllerAndTheNoAdsItem) {
    OpenAds ads;
    game->SetLevelAds(&ads);
    std::shared_ptr<MainCompleteUIData> result = WinMain({.withDiamondReward = true});
    EXPECT_TRUE(result->NeedShowNoAdsBtn);
    EXPECT_TRUE(result->NeedShowRvBtn);
    EXPECT_TRUE(result->NeedShowInsertAds);
    EXPECT_EQ(result->diamondRewardTimesByRv, 3);
    EXPECT_EQ(result->addDiamondCount, 3 * Feature(FeatureConfigEnum::CommonLevel_RewardDiamond));
    EXPECT_EQ(ads.passes, 1);

    game->PlayerProperty()->AddItem(ItemConst::NoAds, 1, ItemGotSourceType::iap, false);
    result = WinMain();
    // Owning the item removes the interstitial and the no-ads button, but not the button for the
    // reward video.
    EXPECT_FALSE(result->NeedShowNoAdsBtn);
    EXPECT_FALSE(result->NeedShowInsertAds);
    EXPECT_TRUE(result->NeedShowRvBtn);
    // This start offers no diamonds, so the multiplier is 1 although the controller would still
    // answer 3 for them.
    EXPECT_EQ(result->diamondRewardTimesByRv, 1);
    // The controller lives on this test's stack while the game belongs to the fixture and outlives
    // it, so the pointer is cleared first.
    game->SetLevelAds(nullptr);
}

TEST_F(LevelResultTest, ADailyWinPaysCrownsMarksTheDayAndLeavesTheMainLevel) {
    DailyChallengePlayCtrl* play = game->GetDailyChallengePlayCtrl();
    DailyChallengeDayData* today = game->DailyChallenge()->GetDayData(2021, 1, 5);
    ASSERT_NE(today, nullptr);
    // A copy, so choosing the deal does not touch the stored day; the check after the win reads
    // the day afresh to show that the result was written back.
    DailyChallengeDayData day = *today;
    day.enterLevel = DailyChallengeEnterLevel::LevelOne;
    play->SetDailyLevelData(day);
    play->StartLevel(1, {});
    std::shared_ptr<DailyChallengeCompleteUIData> result = play->PassLevel({});

    EXPECT_EQ(result->playMode, SolitaireMode::DailyChallenge);
    EXPECT_EQ(result->addCrownCount, Feature(FeatureConfigEnum::DailyChallengeLevel_RewardCrown));
    EXPECT_EQ(result->addGoldCount, Feature(FeatureConfigEnum::CommonLevel_RewardGold));
    EXPECT_TRUE(result->DailyLevelData.isFinishFirstLevel);
    EXPECT_TRUE(game->DailyChallenge()->GetDayData(2021, 1, 5)->isFinishFirstLevel);
    EXPECT_EQ(game->MainMaxLevel(), 1);
    EXPECT_EQ(game->MainProgress()->MaxFinishLevelId, 0);
    EXPECT_EQ(game->PlayerProperty()->GetItemCount(ItemConst::GoldID, false), 0) << "no first-level top-up";
}

TEST_F(LevelResultTest, OnlyAMainWinReportsALevelUp) {
    // Without an analytics service every event is logged as dropped, by its name.
    LogCapture log;
    const auto levelUps = [&log] {
        // The space after the name keeps longer event names that begin alike out of the count.
        return std::count_if(log.lines.begin(), log.lines.end(),
                             [](const std::string& line) { return line.find("event LevelUp ") != line.npos; });
    };
    DailyChallengePlayCtrl* play = game->GetDailyChallengePlayCtrl();
    DailyChallengeDayData day = *game->DailyChallenge()->GetDayData(2021, 1, 5);
    day.enterLevel = DailyChallengeEnterLevel::LevelOne;
    play->SetDailyLevelData(day);
    play->StartLevel(1, {});
    play->PassLevel({});
    EXPECT_EQ(levelUps(), 0);
    WinMain();
    EXPECT_EQ(levelUps(), 1);
}

TEST_F(LevelResultTest, TheVideoMultiplierFollowsTheWeights) {
    const std::vector<int> times = game->MainProgress()->LevelEndRewardTimesByRvAdsArray();
    const std::vector<int> weights = game->MainProgress()->LevelEndRewardWeightByRvAdsArray();
    ASSERT_EQ(times.size(), weights.size());
    ASSERT_FALSE(times.empty());
    int weightSum = 0;
    for (int weight : weights) {
        weightSum += weight;
    }
    // Seeded, so the draws repeat from run to run. With 20000 draws the standard deviation of a
    // share is at most about 0.0035, so a tolerance of 0.02 leaves ample room.
    Random::Seed(7);
    std::map<int, int> drawn;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        ++drawn[game->GetLevelEndRewardTimesByRvAds()];
    }
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_NEAR(drawn[times[i]] / double(kDraws), weights[i] / double(weightSum), 0.02) << times[i];
    }
    // Looking up an undrawn value above added it with a zero, so the sizes agree only if nothing
    // outside the list was drawn and the list has no duplicates.
    EXPECT_EQ(drawn.size(), times.size());
}

TEST_F(LevelResultTest, AServerOverrideOfTheMultipliersCountsFromTheNextWinAndBadListsMultiplyByOne) {
    // Copied as text, since the overrides below replace the values; the tables are shared by the
    // process, so they are put back at the end.
    const std::string shippedTimes = *FeatureConfigMgr::RawValue("MainLevel_RewardGoldTimesArrayByRV");
    const std::string shippedWeights = *FeatureConfigMgr::RawValue("MainLevel_RewardGoldWeightArrayByRV");
    // A weight of 0 is never drawn, so 4,7 with 0,5 gives 7. Lists of unequal length, such as 2,3
    // with 1, fall back to 1.
    const struct {
        const char* times;
        const char* weights;
        int multiplier;
    } cases[] = {{"3", "1", 3}, {"4,7", "0,5", 7}, {"2,3", "1", 1}, {"", "", 1}};
    for (const auto& each : cases) {
        FeatureConfigMgr::RewriteValueByNetTinyConfig(nlohmann::json{
            {"MainLevel_RewardGoldTimesArrayByRV", each.times},
            {"MainLevel_RewardGoldWeightArrayByRV",
             each.weights}}.dump());
        EXPECT_EQ(game->GetLevelEndRewardTimesByRvAds(), each.multiplier) << each.times << " / " << each.weights;
        EXPECT_EQ(WinMain()->rewardTimesByRv, each.multiplier) << each.times << " / " << each.weights;
    }
    FeatureConfigMgr::RewriteValueByNetTinyConfig(nlohmann::json{
        {"MainLevel_RewardGoldTimesArrayByRV", shippedTimes},
        {"MainLevel_RewardGoldWeightArrayByRV",
         shippedWeights}}.dump());
}

} // namespace
} // namespace Velmora

namespace Velmora {
namespace {

/// The whole start-up, then wins, then a quit at the result window and a new run.
class QuitAtResultTest : public ShippedGameTest {
protected:
    void BeforeStart() override {
        Clock::SetFixedZone(0);
        Clock::SetVirtual(*DateTime::FromParts(2027, 2, 1, 12));
    }
    void RunSecondWave() {
        RoutineStarter::StartRoutine(game->InitData({}));
        ASSERT_TRUE(RunUntil([this] { return game->IsInitData(); }, 30));
    }
    nlohmann::json Stored(const char* key) {
        // Saves are written out first, so the text holds the present state; a missing save parses
        // to JSON null.
        SaveLoadMgr::Instance().SaveAll();
        return nlohmann::json::parse(StoredText(key).value_or("null"));
    }
};

TEST_F(QuitAtResultTest, CoinsInFlightAndCachedStarsArriveExactlyOnceAfterARestart) {
    StartGame();
    RunSecondWave();
    MainLevelPlayCtrl* play = game->GetMainLevelPlayCtrl();
    const int winsForTheBox = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::StarBox_EnableLevel);
    // One win more than the setting, as the bound is inclusive: a value of 5 gives six wins, on
    // levels 1 to 6.
    for (int win = 0; win <= winsForTheBox; ++win) {
        play->SetCurrentLevelID(game->MainMaxLevel());
        play->StartLevel(play->CurrentLevelID(), {});
        play->PassLevel({});
    }
    // The result window is where the level-ups are shown; their coins fly as well.
    game->PlayerInfo()->ProcessExpForLevelUp(false);
    const int reward = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::CommonLevel_RewardGold);
    // The total counts coins in flight, so after the restart the permanent count alone must equal
    // it: nothing lost, nothing paid twice.
    const int total = game->PlayerProperty()->GetItemCount(ItemConst::GoldID, true);
    nlohmann::json property = Stored("PropertySave");
    EXPECT_GE(property["tempPlayerPropertyDic"]["20001"].get<int>(), reward) << "the last win's coins are in flight";
    EXPECT_GT(Stored("CollectMission")["cacheStarNum"].get<int>(), 0);
    // Cached stars move to the current ones at the restart, so only their sum stays the same.
    const int stars =
        Stored("CollectMission")["cacheStarNum"].get<int>() + Stored("CollectMission")["curStarNum"].get<int>();

    RestartGame();
    RunSecondWave();
    property = Stored("PropertySave");
    EXPECT_EQ(game->PlayerProperty()->GetItemCount(ItemConst::GoldID, false), total);
    EXPECT_EQ(game->PlayerProperty()->GetTempItemCount(ItemConst::GoldID), 0);
    EXPECT_EQ(Stored("CollectMission")["cacheStarNum"], 0);
    EXPECT_EQ(Stored("CollectMission")["curStarNum"], stars);

    // Nothing is left in flight by now, so a second restart must not make the total grow.
    RestartGame();
    RunSecondWave();
    EXPECT_EQ(game->PlayerProperty()->GetItemCount(ItemConst::GoldID, false), total) << "once only";
}

} // namespace
} // namespace Velmora
