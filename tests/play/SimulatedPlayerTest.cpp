#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/logic/AquariumFishingController.h"
#include "data/app/AppServiceController.h"
#include "data/config/ConfigManager.h"
#include "data/save/SaveLoadMgr.h"
#include "economy/logic/DailyBonusCtrl.h"
#include "economy/logic/DailyChallengeCtrl.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "events/logic/MiniGameBingoCtrl.h"
#include "events/logic/MiniGamePigCtrl.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "events/logic/MiniGameRaceCtrl.h"
#include "events/logic/PassController.h"
#include "events/logic/TurnTableCtrl.h"
#include "home/logic/MainProgressCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/DailyChallengePlayCtrl.h"
#include "play/MainLevelPlayCtrl.h"
#include "support/logic/ShippedGameTest.h"
#include "utils/TimeSpan.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {
namespace {

constexpr int kDays = 60;
constexpr int kWinsADay = 5;
constexpr int kFirstAquarium = 41101;

/// What must survive a restart unchanged.
struct Snapshot {
    int coins = 0;
    int diamonds = 0;
    int playerLevel = 0;
    int mainLevel = 0;
    int fish = 0;
    std::set<int> aquariums;
    bool operator==(const Snapshot&) const = default;
    friend void PrintTo(const Snapshot& shot, std::ostream* out) {
        *out << "coins " << shot.coins << ", diamonds " << shot.diamonds << ", level " << shot.playerLevel << ", main "
             << shot.mainLevel << ", fish " << shot.fish << ", aquariums " << shot.aquariums.size();
    }
};

/// A player who plays every day by calls alone, as the windows would: the daily bonus and wheel, five main wins
/// and the day's first daily deal, as many casts as the coins allow, the mini-games' claims, and a restart of the
/// game every third day.
class SimulatedPlayerTest : public ShippedGameTest {
protected:
    SimulatedPlayerTest() {
        Random::Seed(11);
        StartGame();
        RunSecondWave();
    }
    ~SimulatedPlayerTest() override {
        Clock::UseSystem();
        Clock::UseSystemZone();
    }

    /// Every run keeps the simulated calendar.
    void BeforeStart() override {
        Clock::SetFixedZone(0);
        Clock::SetVirtual(today);
    }

    void RunSecondWave() {
        RoutineStarter::StartRoutine(game->InitData({}));
        ASSERT_TRUE(RunUntil([this] { return game->IsInitData(); }, 30));
    }

    Snapshot Take() const {
        Snapshot shot;
        shot.coins = game->PlayerProperty()->GetItemCount(ItemConst::GoldID, true);
        shot.diamonds = game->PlayerProperty()->GetItemCount(ItemConst::Diamond, true);
        shot.playerLevel = game->PlayerInfo()->GetPlayerLevel();
        shot.mainLevel = game->MainMaxLevel();
        shot.fish = game->Aquarium()->GetTotalFishCount();
        for (int id = 41101; id <= 41107; ++id) {
            if (game->Aquarium()->AquariumIsUnLock(id)) {
                shot.aquariums.insert(id);
            }
        }
        return shot;
    }

    void ExpectNoNegativeBalance(int day) const {
        for (const auto& [item, count] : game->PlayerProperty()->CurrentAllItemCount()) {
            EXPECT_GE(count, 0) << "item " << item << " on day " << day;
        }
    }

    /// The level window's steps around a won deal.
    void WinMain() {
        MainLevelPlayCtrl* play = game->GetMainLevelPlayCtrl();
        play->SetCurrentLevelID(game->MainMaxLevel());
        LevelStartData start;
        start.withDiamondReward = true;
        start.withPuzzleFramentReward = game->MiniGamePuzzle()->CheckHasFragmentOnEnterLevel();
        play->StartLevel(play->CurrentLevelID(), start);
        if (start.withPuzzleFramentReward) {
            game->MiniGamePuzzle()->AddFragmentInLevel();
        }
        play->PassLevel(start);
        AfterWin();
        ++wins;
    }

    void AfterWin() {
        if (game->MiniGamePuzzle()->CheckInActivity(false)) {
            game->MiniGamePuzzle()->OnLevelPass();
        }
        if (game->GetPigCtrl()->CheckInActivity(false)) {
            game->GetPigCtrl()->OnLevelPass();
        }
        if (game->MiniGameBingo()->CheckInActivity()) {
            game->MiniGameBingo()->OnLevelPass();
        }
        game->GetRaceCtrl()->OnLevelPass();
    }

    void WinDaily() {
        DailyChallengeCtrl* calendar = game->DailyChallenge();
        if (!calendar->IsDailyChallengeUnlocked()) {
            return;
        }
        const CustomDayData today = calendar->GetCurrentDay();
        DailyChallengeDayData* day = calendar->GetDayData(today.Year, today.Month, today.Day);
        ASSERT_NE(day, nullptr);
        if (day->isFinishFirstLevel) {
            return;
        }
        DailyChallengeDayData played = *day;
        played.enterLevel = DailyChallengeEnterLevel::LevelOne;
        DailyChallengePlayCtrl* play = game->GetDailyChallengePlayCtrl();
        play->SetDailyLevelData(played);
        // A daily deal carries the puzzle's fragment as a main one does.
        LevelStartData start;
        start.withPuzzleFramentReward =
            game->MiniGamePuzzle()->CheckInActivity(true) && game->MiniGamePuzzle()->CheckHasFragmentOnEnterLevel();
        play->StartLevel(1, start);
        if (start.withPuzzleFramentReward) {
            game->MiniGamePuzzle()->AddFragmentInLevel();
        }
        play->PassLevel(start);
        AfterWin();
        ++dailyWins;
    }

    /// The home screen: the rotation's and the events' starts and claims, as the pop-up queue runs them.
    void VisitHome() {
        // The home screen's level-up window turns the pending experience into levels and their rewards.
        game->PlayerInfo()->ProcessExpForLevelUp(false);
        MiniGamePuzzleCtrl* puzzle = game->MiniGamePuzzle();
        puzzle->TryFinishedCurPuzzle();
        while (puzzle->CheckCanClaimReward()) {
            ASSERT_TRUE(puzzle->ClaimCurReward());
        }
        if (puzzle->CheckWillEnterNewPuzzle()) {
            puzzle->StartNewMiniGameCycle();
        }
        MiniGameBingoCtrl* bingo = game->MiniGameBingo();
        bingo->TryFinishedCurBingo();
        // Home's fly-in hands the balls won to the bingo; its window draws every ball held, and a completed line pays
        // its card and brings the next.
        bingo->CleanTemp();
        for (int draws = 0; draws < 200 && bingo->CheckInActivity(); ++draws) {
            const std::optional<NewBingoBallData> ball = bingo->NextBall();
            if (!ball) {
                break;
            }
            if (ball->fishId > 0) {
                bingoFishByCycle[bingo->GetRecord().startTime] = true;
            }
            if (ball->nextMap) {
                bingo->StartNextBingoMap();
            }
        }
        if (bingo->CheckWillEnterNewCycle()) {
            bingo->StartNewMiniGameCycle();
        }
        MiniGamePigCtrl* pig = game->GetPigCtrl();
        pig->TryFinishActivity();
        if (pig->CheckWillEnterActivity()) {
            pig->StartNewMiniGameCycle();
        }
        MiniGameRaceCtrl* race = game->GetRaceCtrl();
        race->TryFinishActivity();
        // The track shows the end; its reward window pays the place and closes the race.
        if (race->NeedShowAfterEnd()) {
            race->PopMainUIEnd();
        }
        if (race->CheckCanClaim(false)) {
            for (const CommonRewardItemData& reward : race->GetRewardByRank(race->GetPlayerData().rank)) {
                game->PlayerProperty()->AddItem(reward.ID, reward.Count, ItemGotSourceType::race, false);
            }
            race->FinishCurMiniGameCycle();
        }
        if (race->CheckWillEnterActivity()) {
            race->StartNewMiniGameCycle();
        }
        PassController* pass = game->Pass();
        // The keys' flight to the pass button commits the level's pass experience.
        pass->ClearTmpExp();
        pass->RefreshSeasonData(false);
        for (int level = 1; level <= pass->CurLevel(); ++level) {
            pass->ClaimFreeReward(level);
        }
    }

    void Fish() {
        AquariumController* aquarium = game->Aquarium();
        // Move on to an owned aquarium that still has fish to find.
        if (Complete(aquarium->CurrentAquariumID())) {
            for (int id = 41101; id <= 41107; ++id) {
                if (aquarium->AquariumIsUnLock(id) && !Complete(id)) {
                    aquarium->SwitchAquarium(id);
                    break;
                }
            }
        }
        AquariumFishingController* fishing = game->FishingController();
        for (int casts = 0; casts < 40; ++casts) {
            const int current = aquarium->CurrentAquariumID();
            fishing->GenerateFishingResult(current, false);
            const FishingCastResult result = fishing->GetFishingResult(current);
            if (result.state != FishingCastState::Caught) {
                break;
            }
            ++castsMade;
        }
    }

    /// Every fish one can catch in the aquarium is owned.
    bool Complete(int aquariumId) const {
        for (const FishConfig& row : ConfigManager::GetFishConfig()) {
            if (row.GetFrom == 1 && row.UnlockAquarium == aquariumId && !game->Aquarium()->IsHaveFish(row.ID)) {
                return false;
            }
        }
        return true;
    }

    void PlayDay(int day) {
        if (DailyBonusCtrl* bonus = game->DailyBonus(); bonus->CanClaimToday()) {
            bonus->ClaimToday(false);
        }
        TurnTableCtrl* wheel = game->LuckWheelCtrl();
        for (int spin = 0; spin < 5; ++spin) {
            DailyWheelDialogUIData data = wheel->GetDailyWheelDialogUIData();
            if (!data.isUnlocked || data.feelSpinCount <= 0) {
                break;
            }
            wheel->FreeSpin(data);
        }
        VisitHome();
        for (int win = 0; win < mainWinsADay; ++win) {
            WinMain();
            VisitHome();
        }
        WinDaily();
        VisitHome();
        Fish();
        ExpectNoNegativeBalance(day);
        if (firstAquariumDay == 0 && Complete(kFirstAquarium)) {
            firstAquariumDay = day;
        }
    }

    /// Each event's state as a text that changes whenever the event moves on: its cycle, state and progress.
    std::map<std::string, std::string> EventStates() const {
        const auto& race = game->GetRaceCtrl()->GetRecord();
        const auto& puzzle = game->MiniGamePuzzle()->GetRecord();
        const auto& bingo = game->MiniGameBingo()->GetRecord();
        const auto& pig = game->GetPigCtrl()->GetRecord();
        const PassController* pass = game->Pass();
        return {
            {"race", fmt::format("{} {} {}", race.round, race.miniGameState, race.levelPass)},
            {"puzzle",
             fmt::format("{} {} {}", puzzle.finishedPuzzleCount, puzzle.miniGameState, puzzle.gotFragmentCount)},
            {"bingo", fmt::format("{} {} {}", bingo.startCount, bingo.miniGameState, bingo.bingoBallIndex)},
            {"piggy bank", fmt::format("{} {} {}", pig.startTime, pig.miniGameState, pig.coinCount)},
            {"pass", fmt::format("{} {} {}", pass->CurSeason(), pass->CurLevel(), pass->CurExp())},
        };
    }

    /// Counts, for each event, the days on end it has not moved, and keeps the longest such run.
    void TrackEvents(int day) {
        for (const auto& [name, state] : EventStates()) {
            Stall& stall = stalls[name];
            if (state != stall.state) {
                stall.state = state;
                stall.since = day;
            }
            stall.longest = std::max(stall.longest, day - stall.since);
        }
    }

    struct Stall {
        std::string state;
        int since = 0;
        int longest = 0;
    };

    /// How each event's cycles end: the puzzle's pieces at its end by the cycle's start, whether the bingo's fourth
    /// card was done, and the best pass level of each season.
    void TrackEventEnds() {
        const auto& puzzle = game->MiniGamePuzzle()->GetRecord();
        if (puzzle.currentPuzzleId > 0 && puzzle.hasActivityEnded) {
            puzzlePiecesByCycle[puzzle.startTime] =
                std::max(puzzlePiecesByCycle[puzzle.startTime], puzzle.gotFragmentCount + puzzle.gotFragmentCountCache);
        }
        const auto& bingo = game->MiniGameBingo()->GetRecord();
        if (bingo.startCount > 0 && bingo.endTime <= Clock::UnixSeconds()) {
            bingoFishByCycle.try_emplace(bingo.startTime, false);
        }
        const PassController* pass = game->Pass();
        if (pass->CurSeason() > 0) {
            int& best = passBestBySeason[pass->CurSeason()];
            best = std::max(best, pass->CurLevel());
            passMaxLevel = pass->MaxLevel();
        }
    }

    /// A day of the calendar: a restart every third day, else the day change as the open game sees it.
    void MoveToDay(int day) {
        today = *DateTime::FromParts(2027, 3, 1, 9) + TimeSpan::FromParts(day - 1, 0, 0, 0);
        Clock::SetVirtual(today);
        if (day % 3 == 0) {
            RestartGame();
            RunSecondWave();
        } else {
            game->AppService()->OnLocalDayChanged(1);
        }
    }

    int mainWinsADay = kWinsADay;
    std::map<std::int64_t, int> puzzlePiecesByCycle;
    std::map<std::int64_t, bool> bingoFishByCycle;
    std::map<int, int> passBestBySeason;
    int passMaxLevel = 0;
    DateTime today = *DateTime::FromParts(2027, 3, 1, 9);
    std::map<std::string, Stall> stalls;
    int wins = 0;
    int dailyWins = 0;
    int castsMade = 0;
    int firstAquariumDay = 0;
};

TEST_F(SimulatedPlayerTest, SixtyDaysOfPlayLoseNothingAndFinishTheFirstAquariumInAWeek) {
    std::map<int, std::string> pacing;
    for (int day = 1; day <= kDays; ++day) {
        if (day > 1) {
            today = *DateTime::FromParts(2027, 3, 1, 9) + TimeSpan::FromParts(day - 1, 0, 0, 0);
            Clock::SetVirtual(today);
            if (day % 3 == 0) {
                const Snapshot before = Take();
                RestartGame();
                RunSecondWave();
                EXPECT_EQ(Take(), before) << "a restart on day " << day << " gives back the same state";
            } else {
                game->AppService()->OnLocalDayChanged(1);
            }
        }
        PlayDay(day);
        TrackEvents(day);
        if (day == 1 || day == 7 || day % 15 == 0) {
            const Snapshot now = Take();
            pacing[day] = fmt::format("wins {}, player level {}, aquariums {}, fish {}, coins {}", wins + dailyWins,
                                      now.playerLevel, now.aquariums.size(), now.fish, now.coins);
        }
    }
    for (const auto& [day, line] : pacing) {
        std::printf("day %d: %s\n", day, line.c_str());
    }
    std::printf("first aquarium complete on day %d, %d casts\n", firstAquariumDay, castsMade);
    for (const auto& [name, stall] : stalls) {
        std::printf("%s: at most %d days without a change\n", name.c_str(), stall.longest);
        // The puzzle and the bingo take turns, so each waits while the other's cycle runs to its whole picture or
        // its fourth card, and a cool-down after it: at this pace six days and one.
        const int allowed = name == "puzzle" || name == "bingo" ? 9 : 7;
        EXPECT_LE(stall.longest, allowed) << name << " stalled";
    }
    // What a run of the logic alone expects: no sound device, no outside services (analytics, store,
    // notifications, server), the views' templates and components absent from the preload, and the managers'
    // known complaints that they were asked for too early.
    std::set<std::string> unexpected;
    for (const std::string& line : log.errors) {
        const bool expected = line.starts_with("There is no sound device") || line.starts_with("[eventanalytics]") ||
                              line.starts_with("[appanalytics]") || line.starts_with("[bilog]") ||
                              line.starts_with("[iap]") || line.starts_with("templates/") ||
                              line.find("PreloadSomthing") != std::string::npos ||
                              line.find("NotificationCtrl CreateGameNotification") != std::string::npos ||
                              line.find("should be called later") != std::string::npos;
        if (!expected) {
            unexpected.insert(line);
        }
    }
    EXPECT_THAT(unexpected, testing::IsEmpty());
    EXPECT_GT(firstAquariumDay, 0);
    EXPECT_LE(firstAquariumDay, 7) << "the first aquarium is complete within the first week";
    EXPECT_GE(Take().aquariums.size(), 4u) << "new aquariums keep coming";
    EXPECT_GT(game->Pass()->CurLevel(), 1);
}

// A player who wins three main deals and the day's first daily deal a day, no more, finishes every event: each puzzle
// picture is whole before its cycle ends, each bingo round's fourth card pays its fish, and each pass season reaches
// its last level.
TEST_F(SimulatedPlayerTest, FourWinsADayFinishEveryPuzzleBingoAndPassSeason) {
    mainWinsADay = 3;
    constexpr int kPlayedDays = 45;
    for (int day = 1; day <= kPlayedDays; ++day) {
        if (day > 1) {
            MoveToDay(day);
        }
        PlayDay(day);
        TrackEventEnds();
    }
    std::printf("puzzle pieces by cycle:");
    for (const auto& [start, pieces] : puzzlePiecesByCycle) {
        std::printf(" %d", pieces);
        EXPECT_EQ(pieces, 36) << "the puzzle cycle started at " << start;
    }
    std::printf("\nbingo rounds done by cycle:");
    for (const auto& [start, done] : bingoFishByCycle) {
        std::printf(" %d", done ? 1 : 0);
        EXPECT_TRUE(done) << "the bingo cycle started at " << start;
    }
    std::printf("\npass best level by season:");
    for (const auto& [season, best] : passBestBySeason) {
        std::printf(" %d", best);
        // The season still running when the play stops may be short of its end.
        if (season < passBestBySeason.rbegin()->first) {
            EXPECT_EQ(best, passMaxLevel) << "pass season " << season;
        }
    }
    std::printf("\n");
    EXPECT_GE(puzzlePiecesByCycle.size(), 2u);
    EXPECT_GE(bingoFishByCycle.size(), 2u);
    EXPECT_GE(passBestBySeason.size(), 2u);
}

} // namespace
} // namespace Velmora

namespace Velmora {
namespace {

/// A save file spoilt on disk: the game still starts, that module alone starts afresh, the others keep their state.
class SpoiltSaveTest : public ShippedGameTest {};

TEST_F(SpoiltSaveTest, GarbageInOneSaveFileResetsOnlyThatModule) {
    StartGame();
    RoutineStarter::StartRoutine(game->InitData({}));
    ASSERT_TRUE(RunUntil([this] { return game->IsInitData(); }, 30));
    game->PlayerProperty()->AddItem(ItemConst::GoldID, 777, ItemGotSourceType::backdoor, false);
    game->PlayerInfo()->OnLevelPass(SolitaireMode::Main, false);
    SaveLoadMgr::Instance().SaveAll();
    std::vector<std::string> keys;
    for (ISaveDelegate* module : SaveLoadMgr::Instance().Modules()) {
        keys.push_back(module->SaveContentKey());
    }
    const int coins = game->PlayerProperty()->GetItemCount(ItemConst::GoldID, true);
    for (const std::string& key : keys) {
        SaveLoadMgr::Instance().SaveAll();
        game.reset();
        const std::optional<std::string> kept = StoredText(key);
        StoreText(key, "}{ not a record");
        Restart();
        StartGame();
        RoutineStarter::StartRoutine(game->InitData({}));
        ASSERT_TRUE(RunUntil([this] { return game->IsInitData(); }, 30)) << key;
        // Spoilt once-only flags give the starting coins again; that is their module starting afresh.
        if (key != "PropertySave" && key != "OneOffSave") {
            EXPECT_EQ(game->PlayerProperty()->GetItemCount(ItemConst::GoldID, true), coins) << key;
        }
        if (key != "PlayerProfileSave") {
            EXPECT_EQ(game->MainMaxLevel(), 2) << key;
        }
        game.reset();
        if (kept) {
            StoreText(key, *kept);
        }
        Restart();
        StartGame();
    }
}

} // namespace
} // namespace Velmora
