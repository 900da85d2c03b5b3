/*
 * Races the player against four scripted racers and checks scores, ranks, reports and saved
 * records. Each win moves the player on, while the racers take their scores from curves over the
 * time since the start, so the tests move them by advancing the virtual clock. OnLevelPass updates
 * the scores and ranks; TryFinishActivity then decides whether the race is over and moves it to
 * WaitForClaim, and FinishCurMiniGameCycle closes it. The reports land in a RaceLog that the game
 * owns and the fixture reads through a plain pointer.
 */
#include "events/logic/MiniGameRaceCtrl.h"

#include <memory>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the arguments of each race report in call order, so a test can check both what was sent
// and how often.
struct RaceLog : GameLogController {
    std::vector<int> starts;
    std::vector<std::tuple<int, int, std::string>> progress;
    // Holds end type, rank and reward id. The type is 2 for a race ended early by a score at the
    // target and 1 for one whose time ran out.
    std::vector<std::tuple<int, int, int>> ends;

    void MiniGameRaceStart(int round) override { starts.push_back(round); }
    void MiniGameRaceProgress(int mine, int rank, const std::string& others) override {
        progress.emplace_back(mine, rank, others);
    }
    void MiniGameRaceEnd(int endType, int rank, int rewardId) override { ends.emplace_back(endType, rank, rewardId); }
};

// Four racers on curves that all stand still at 0, 1, 2 and 3 over the slots at 100 s and 200 s; the names count 8.
RaceConfigData Tuning() {
    RaceConfigData tuning;
    tuning.enableLevel = 0;
    // Far beyond the last slot at 200 s, so a test can hold the curves at their final values long
    // before the timeout.
    tuning.durationTimeInConfig = 1000;
    tuning.targetLevel = 3;
    tuning.nextCycleInterval = 2;
    tuning.nameCount = 8;
    // Every curve needs one value for each of these slots, and the curve ids have to run from 1 to
    // 4 without a gap.
    tuning.controlTimeList = {100, 200};
    tuning.controlDic = {{1, {0, 0}}, {2, {1, 1}}, {3, {1, 2}}, {4, {0, 3}}};
    // One entry for each of the ranks 1 to 3; a player placed lower gets no reward.
    tuning.rewardList = {{{20001, 300}, {20004, 2}}, {{20001, 200}}, {{20001, 100}}};
    return tuning;
}

class RaceTest : public SaveTest {
protected:
    RaceTest() {
        Clock::SetVirtual(*DateTime::FromParts(2026, 3, 10, 12, 0, 0));
        auto sink = std::make_unique<RaceLog>();
        // The pointer is taken before the move, which leaves sink empty, and it is valid for as
        // long as the game keeps the object.
        analytics = sink.get();
        game.SetLogController(std::move(sink));
        Start();
    }
    ~RaceTest() override { Clock::UseSystem(); }

    void Start(RaceConfigData tuning = Tuning()) {
        race = std::make_unique<MiniGameRaceCtrl>();
        race->InitWithConfig(&game, std::move(tuning));
    }

    // The old controller goes first, then the text is planted, and Restart comes before the new
    // controller asks for its record.
    void StartWith(const std::string& text) {
        race.reset();
        StoreText("MiniGameRace", text);
        Restart();
        Start();
    }

    // Saves first, so that the text matches the live record. With nothing stored, "null" parses to
    // a JSON null instead of throwing.
    nlohmann::json Saved() {
        SaveLoadMgr::Instance().SaveAll();
        return nlohmann::json::parse(StoredText("MiniGameRace").value_or("null"));
    }

    GameCtrl game;
    RaceLog* analytics = nullptr;
    // Last member and so destroyed first, while the game it was given a pointer to still exists.
    std::unique_ptr<MiniGameRaceCtrl> race;
};

// Builds a record of a running race from exactly five scores. Lane 1 is the player, marked by -1
// as name and racer id; the others get ids 1 to 4. Everyone starts at rank 3, so UpdateRank
// reports a rise for the player just when the new rank is 1 or 2.
std::string RecordWithScores(const std::vector<int>& scores) {
    nlohmann::json lanes = nlohmann::json::array();
    for (int i = 0; i < 5; ++i) {
        lanes.push_back({{"index", i + 1},
                         {"nameID", i == 0 ? -1 : i},
                         {"robotID", i == 0 ? -1 : i},
                         {"rank", 3},
                         {"lastScore", 0},
                         {"currentScore", scores[i]}});
    }
    // Stamped with the virtual time, so the race still has its full 1000 s when it is loaded.
    const int start = static_cast<int>(Clock::UnixSeconds());
    return nlohmann::json{
        {"version", 1},         {"miniGameState", 10}, {"startTime", start}, {"endTime", start + 1000},
        {"playersData", lanes}, {"levelPass", 0},      {"round", 1}}
        .dump();
}

TEST_F(RaceTest, EqualScoresShareTheBetterRankAndNoScoreIsLast) {
    // A rank is one more than the number of higher scores, except that a score of 0 gets rank 5.
    // In the first case 2 has two scores above it and is third, while the zeros take 5 and not 4.
    // The player rises from 3 to 1 there; in the others the rank stays 3 or falls to 5.
    const std::vector<std::tuple<std::vector<int>, std::vector<int>, bool>> cases = {
        {{4, 4, 2, 0, 0}, {1, 1, 3, 5, 5}, true},
        {{2, 4, 4, 2, 1}, {3, 1, 1, 3, 5}, false},
        {{0, 0, 0, 0, 0}, {5, 5, 5, 5, 5}, false},
        {{1, 3, 0, 2, 0}, {3, 1, 5, 2, 5}, false},
    };
    for (const auto& [scores, ranks, improved] : cases) {
        StartWith(RecordWithScores(scores));
        EXPECT_EQ(race->UpdateRank(), improved) << scores[0];
        std::vector<int> got;
        for (const MiniGameRaceItemData& lane : race->GetPlayers()) {
            got.push_back(lane.rank);
        }
        EXPECT_EQ(got, ranks) << "scores start " << scores[0] << "," << scores[1];
    }
}

TEST_F(RaceTest, ARaceRunsFromItsStartToTheRewardAndTheNextComesAfterTheIntervalOfWins) {
    ASSERT_TRUE(race->CheckWillEnterActivity());
    ASSERT_TRUE(race->StartNewMiniGameCycle());
    EXPECT_THAT(analytics->starts, ElementsAre(1));
    EXPECT_TRUE(race->CheckInActivity(false));
    ASSERT_EQ(race->GetPlayers().size(), 5u);
    std::vector<int> names;
    std::vector<int> robots;
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(race->GetPlayers()[i].index, static_cast<int>(i) + 1);
        names.push_back(race->GetPlayers()[i].nameID);
        robots.push_back(race->GetPlayers()[i].robotID);
    }
    // Sorted before comparing, because the test does not fix which lane gets which curve, just
    // that each of the four is used once.
    std::ranges::sort(robots);
    EXPECT_THAT(robots, ElementsAre(1, 2, 3, 4));
    std::ranges::sort(names);
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end()) << "names are distinct";

    // Before the first slot the racers stand at 0; the first win puts the player alone in front, which is no rise
    // from the unranked start.
    race->OnLevelPass();
    EXPECT_FALSE(race->IsRankChanged());
    EXPECT_EQ(race->GetPlayerData().rank, 1);
    ASSERT_EQ(analytics->progress.size(), 1u);
    EXPECT_EQ(std::get<2>(analytics->progress[0]), "0,0,0,0");

    // Past the last slot each racer holds its curve's last value, 3 for curve 4: the target, but no end yet.
    Clock::Advance(250);
    race->OnLevelPass();
    EXPECT_EQ(race->GetPlayerData().rank, 2) << "behind curve 4, level with curve 3";
    // The player fell from rank 1 to 2; the flag reports a rise, not every change.
    EXPECT_FALSE(race->IsRankChanged());
    race->OnLevelPass();
    EXPECT_TRUE(race->IsRankChanged()) << "level with curve 4 and listed first";
    std::string inSlotOrder;
    for (size_t i = 1; i < 5; ++i) {
        // Curve n ends at n - 1, so the expected score follows from the racer id whatever lane it
        // was given.
        inSlotOrder += (i > 1 ? "," : "") + std::to_string(race->GetPlayers()[i].robotID - 1);
    }
    EXPECT_EQ(std::get<2>(analytics->progress.back()), inSlotOrder) << "racers in slot order";
    race->OnLevelPass();
    EXPECT_EQ(race->GetPlayerData().currentScore, 3) << "held at the target";
    EXPECT_EQ(race->GetMiniGameState(), MiniGameState::InProgress);
    EXPECT_TRUE(analytics->ends.empty());

    // Reaching the target does not close a race by itself; this check does, and it pulls the end
    // time from start + 1000 back to now.
    race->TryFinishActivity();
    EXPECT_EQ(race->GetMiniGameState(), MiniGameState::WaitForClaim);
    EXPECT_EQ(race->GetActivityEndTimeAsSecond(), static_cast<int>(Clock::UnixSeconds()));
    ASSERT_EQ(analytics->ends.size(), 1u);
    EXPECT_EQ(analytics->ends[0], std::make_tuple(2, 1, 1)) << "early end, shared first place";
    EXPECT_TRUE(race->HasReward());
    EXPECT_THAT(race->GetRewardByRank(1),
                ElementsAre(CommonRewardItemData{20001, 300}, CommonRewardItemData{20004, 2}));
    EXPECT_TRUE(race->NeedShowAfterEnd());
    race->PopMainUIEnd();
    EXPECT_FALSE(race->NeedShowAfterEnd());
    EXPECT_TRUE(race->ClaimCurReward());

    race->FinishCurMiniGameCycle();
    EXPECT_EQ(race->GetMiniGameState(), MiniGameState::HasFinished);
    EXPECT_EQ(analytics->ends.size(), 1u) << "one report a race";
    EXPECT_FALSE(race->ClaimCurReward());
    // Exactly one error in the whole run: the claim made after the race was closed.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("error in ClaimCurReward")));

    // nextCycleInterval is 2, so the first win after the finished race is not enough and the
    // second one is.
    race->OnLevelPass();
    EXPECT_FALSE(race->CheckWillEnterActivity());
    race->OnLevelPass();
    ASSERT_TRUE(race->CheckWillEnterActivity());

    // The finished race and its wins survive a restart; the next race is the second.
    SaveLoadMgr::Instance().SaveAll();
    race.reset();
    Restart();
    Start();
    EXPECT_EQ(race->GetMiniGameState(), MiniGameState::HasFinished);
    ASSERT_TRUE(race->StartNewMiniGameCycle());
    EXPECT_EQ(race->GetRecord().round, 2);
    EXPECT_EQ(race->GetRecord().levelPass, 0);
    // Both starts are listed because the game and its log outlive the restart; the controller is
    // what gets replaced.
    EXPECT_THAT(analytics->starts, ElementsAre(1, 2));
}

TEST_F(RaceTest, ARaceWhoseTimeRunsOutEndsAtTheNextCheckAsATimeout) {
    ASSERT_TRUE(race->StartNewMiniGameCycle());
    // Past the first slot and short of the second, so no racer stands at the target of 3 yet.
    Clock::Advance(150);
    race->TryFinishActivity();
    EXPECT_EQ(race->GetMiniGameState(), MiniGameState::InProgress) << "racers at 0, 1, 1, 0";
    // At 2150 s the race is past its end at 1000 s and past the last slot, where curve 4 has the
    // target value. It is still reported as type 1, a timeout.
    Clock::Advance(2000);
    race->TryFinishActivity();
    EXPECT_EQ(race->GetMiniGameState(), MiniGameState::WaitForClaim);
    ASSERT_EQ(analytics->ends.size(), 1u);
    EXPECT_EQ(std::get<0>(analytics->ends[0]), 1);
    EXPECT_EQ(std::get<1>(analytics->ends[0]), 5) << "the player never scored";
    EXPECT_FALSE(race->HasReward());
    // The end is stamped with the time of the check, 2150 s after the start, and not with the
    // planned 1000 s.
    EXPECT_EQ(race->GetActivityEndTimeAsSecond(), static_cast<int>(Clock::UnixSeconds()));
}

TEST_F(RaceTest, TuningThatCannotRunARaceIsLoggedAndStartsNone) {
    const auto fewNames = [] {
        RaceConfigData tuning = Tuning();
        // Four racers need four different names.
        tuning.nameCount = 3;
        return tuning;
    };
    const auto fewCurves = [] {
        RaceConfigData tuning = Tuning();
        tuning.controlDic.erase(4);
        return tuning;
    };
    const auto gap = [] {
        RaceConfigData tuning = Tuning();
        // Still four curves, but with the ids 1, 2, 3 and 5, so counting them would not be enough
        // to reject this.
        tuning.controlDic[5] = tuning.controlDic[4];
        tuning.controlDic.erase(4);
        return tuning;
    };
    const auto shortCurve = [] {
        RaceConfigData tuning = Tuning();
        // One value for two slots.
        tuning.controlDic[2] = {1};
        return tuning;
    };
    const auto noTarget = [] {
        RaceConfigData tuning = Tuning();
        tuning.targetLevel = 0;
        return tuning;
    };
    for (const RaceConfigData& tuning : {fewNames(), fewCurves(), gap(), shortCurve(), noTarget()}) {
        // Cleared for each case, so an error found below belongs to this tuning and not to the one
        // before.
        log.Clear();
        race.reset();
        Start(tuning);
        EXPECT_FALSE(race->StartNewMiniGameCycle());
        EXPECT_EQ(race->GetMiniGameState(), MiniGameState::NotStart);
        EXPECT_FALSE(log.errors.empty());
        EXPECT_TRUE(analytics->starts.empty());
    }
}

TEST_F(RaceTest, SavedTextThatDoesNotFitStartsAFreshRecord) {
    // A record that loads well serves as the base, and each copy breaks one rule: name 9 of 8,
    // curve 7 of 4, or four lanes instead of five.
    std::string lanesBeyondTheNames = RecordWithScores({1, 0, 0, 0, 0});
    nlohmann::json record = nlohmann::json::parse(lanesBeyondTheNames);
    record["playersData"][2]["nameID"] = 9;
    nlohmann::json unknownCurve = nlohmann::json::parse(lanesBeyondTheNames);
    unknownCurve["playersData"][3]["robotID"] = 7;
    nlohmann::json fourLanes = nlohmann::json::parse(lanesBeyondTheNames);
    fourLanes["playersData"].erase(4);

    for (const std::string& text :
         {std::string(R"({"miniGameState":10,"round":)"), record.dump(), unknownCurve.dump(), fourLanes.dump()}) {
        log.Clear();
        StartWith(text);
        EXPECT_EQ(race->GetMiniGameState(), MiniGameState::NotStart) << text;
        EXPECT_TRUE(race->GetPlayers().empty());
        EXPECT_FALSE(log.errors.empty());
        // With no lanes loaded, the player's data still reads as a zero score.
        EXPECT_EQ(race->GetPlayerData().currentScore, 0);
    }

    // The same kind of record, left unaltered, is accepted, which ties the rejections above to the
    // altered parts.
    StartWith(RecordWithScores({1, 0, 2, 0, 0}));
    EXPECT_EQ(race->GetMiniGameState(), MiniGameState::InProgress);
    EXPECT_EQ(race->GetPlayerData().currentScore, 1);
    EXPECT_EQ(Saved()["round"], 1);
}

// The shipped tuning runs a race whose curves climb and stay on the track.
TEST_F(RaceTest, TheShippedTablesRunARace) {
    // The order matters: the pack has to be mounted before the tables load, and their loading has
    // to be over before the feature values are taken from them.
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    ConfigManager::LoadAllConfig();
    ASSERT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
    FeatureConfigMgr::LoadDictData(true);
    log.Clear();
    race.reset();
    race = std::make_unique<MiniGameRaceCtrl>();
    race->Init(&game);
    ASSERT_TRUE(race->StartNewMiniGameCycle());
    // The message is evaluated when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(ConfigManager::GetRacingRewardConfigData().size(), 3u);
    Clock::Advance(3 * 86400);
    race->CaculateProcress();
    for (const MiniGameRaceItemData& lane : race->GetPlayers()) {
        EXPECT_LE(lane.currentScore, race->GetMaxLevel());
    }
}

} // namespace
} // namespace Velmora
