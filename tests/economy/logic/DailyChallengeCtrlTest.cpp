/*
 * Plays a challenge calendar with three deals per day, using the shipped level table and a virtual
 * clock. A win passes through the start and pass calls, changes the day's data and the totals, and
 * ends up as one packed text per day in the saved record. Several tests save, rebuild the
 * controllers and read the state back. Day pointers belong to the calendar that returned them, so
 * they are fetched again after each restart.
 */
#include "economy/logic/DailyChallengeCtrl.h"

#include <memory>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/config/ConfigManager.h"
#include "data/save/SaveLoadMgr.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "play/GameCtrl.h"
#include "support/base/SaveFixture.h"
#include "support/engine/LogCapture.h"

namespace Velmora {
namespace {

using Enter = DailyChallengeEnterLevel;

class DailyChallengeTest : public SaveTest {
protected:
    DailyChallengeTest() { Start(); }
    // The calendar was given the game's raw pointer and is released before it. The virtual clock
    // would otherwise carry over into later tests.
    ~DailyChallengeTest() override {
        calendar.reset();
        game.reset();
        Clock::UseSystem();
        Clock::UseSystemZone();
    }

    void Start() {
        Clock::SetFixedZone(0);
        Clock::SetVirtual(now);
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        ConfigManager::LoadAllConfig();
        // The controllers need the level table, so nothing is built until loading is over.
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
        game = std::make_unique<GameCtrl>();
        game->InitNecessaryData();
        calendar = std::make_unique<DailyChallengeCtrl>();
        calendar->Init(game.get());
    }

    // Saves while the old calendar still exists, then rebuilds everything at the time held in the
    // member, which a test may have changed beforehand.
    void RestartGame() {
        SaveLoadMgr::Instance().SaveAll();
        calendar.reset();
        game.reset();
        Restart();
        Start();
    }

    // The deal is chosen first, because starting and passing a level both work on the day's
    // current deal.
    void Win(DailyChallengeDayData* day, Enter deal) {
        day->enterLevel = deal;
        calendar->OnLevelStart(*day);
        calendar->OnLevelPass(day);
    }

    std::string StoredRecord() { return std::string(calendar->SaveContent().value_or("")); }

    DateTime now = *DateTime::FromParts(2021, 1, 5, 10);
    std::unique_ptr<GameCtrl> game;
    std::unique_ptr<DailyChallengeCtrl> calendar;
};

TEST_F(DailyChallengeTest, WinsArePackedPerDayAndTheCrownClearsOnceShown) {
    DailyChallengeDayData* day = calendar->GetDayData(2021, 1, 5);
    // 5 January 2021 is a Tuesday; weekdays count from Sunday as 0.
    EXPECT_EQ(day->DayOfWeek, 2);
    Win(day, Enter::LevelOne);
    Win(day, Enter::LevelTwo);
    Win(day, Enter::LevelTwo);
    EXPECT_EQ(calendar->SaveData().finishedLevelCount, 2) << "a second win of a won deal counts nothing";
    // The displayed count stays one behind the two wins until the latest crown has been shown,
    // while the progress text already says 2/3.
    EXPECT_EQ(day->GetDisplayFinishedLevelCount(), 1);
    EXPECT_EQ(calendar->GetCurProgress().second, "2/3");

    RestartGame();
    day = calendar->GetDayData(2021, 1, 5);
    EXPECT_TRUE(day->isFinishFirstLevel && day->isFinishSecondLevel && !day->isFinishThirdLevel);
    auto stored = nlohmann::json::parse(StoredRecord());
    // The fields are year, month, day, weekday, one flag per deal, and the deal whose crown is
    // still to be shown. Here deals one and two are won and the crown of deal two is waiting.
    EXPECT_EQ(stored["openedData"]["20210105"], "2021_1_5_2_1_1_0_2");
    EXPECT_EQ(stored["openedData"].size(), 1u) << "days without a win are not saved";
    calendar->RefreshAndSaveViewDisplayDayData(day);
    stored = nlohmann::json::parse(StoredRecord());
    // Showing the crown clears the last field and leaves the won flags alone.
    EXPECT_EQ(stored["openedData"]["20210105"], "2021_1_5_2_1_1_0_0");
    EXPECT_EQ(calendar->SaveData().finishedLevelCount, 2);
}

TEST_F(DailyChallengeTest, ADateDealsTheSameSeedsEveryYearAndReadingKeepsTheDealInPlay) {
    DailyChallengeDayData* day = calendar->GetDayData(2021, 1, 5);
    const DailyChallengeDayData* nextYear = calendar->GetDayData(2022, 1, 5);
    EXPECT_NE(day->firstLevelSeed, 0);
    // Seeds depend on month and day but not on the year.
    EXPECT_EQ(std::tuple(day->firstLevelSeed, day->secondLevelSeed, day->thirdLevelSeed),
              std::tuple(nextYear->firstLevelSeed, nextYear->secondLevelSeed, nextYear->thirdLevelSeed));
    EXPECT_NE(day->firstLevelSeed, day->thirdLevelSeed);

    day->enterLevel = Enter::LevelThree;
    // Building the month touches the same day objects, and must not reset the deal chosen on the
    // line above.
    calendar->GetMonthData(2021, 1);
    EXPECT_EQ(calendar->GetDayData(2021, 1, 5)->enterLevel, Enter::LevelThree);
    EXPECT_EQ(calendar->GetLevelSeed(*day), day->thirdLevelSeed);

    LogCapture log;
    // Without a chosen deal there is no seed to pick, so the result is 0 and an error is logged.
    day->enterLevel = Enter::NotEnter;
    EXPECT_EQ(calendar->GetLevelSeed(*day), 0);
    EXPECT_TRUE(log.Contains("error in DailyChallengePlayCtrl InitSolitaireParams: "));
}

TEST_F(DailyChallengeTest, FirstStartsAreTrackedForTodayAndSurviveARestart) {
    DailyChallengeDayData* day = calendar->GetDayData(2021, 1, 5);
    day->enterLevel = Enter::LevelOne;
    // The check alone uses nothing up; starting the deal is what ends its first entry.
    EXPECT_TRUE(calendar->CheckFirstEnter(*day));
    calendar->OnLevelStart(*day);
    EXPECT_FALSE(calendar->CheckFirstEnter(*day));
    DailyChallengeDayData* past = calendar->GetDayData(2021, 1, 4);
    past->enterLevel = Enter::LevelOne;
    calendar->OnLevelStart(*past);
    EXPECT_FALSE(calendar->CheckFirstEnter(*past)) << "only today's deals carry the first-start reward";

    RestartGame();
    day = calendar->GetDayData(2021, 1, 5);
    // The reloaded day is a new object, so the deal is chosen again before asking.
    day->enterLevel = Enter::LevelOne;
    EXPECT_FALSE(calendar->CheckFirstEnter(*day)) << "a fresh record must not be converted again at the next load";
}

TEST_F(DailyChallengeTest, MonthRecordsChooseDaysAndLimitTheView) {
    // The fixture already started once on 5 January, which makes January the earliest month to
    // show. February therefore has a previous month and January has none.
    now = *DateTime::FromParts(2021, 2, 10, 10);
    RestartGame();
    DailyChallengeMonthData february = calendar->GetMonthData(2021, 2);
    EXPECT_EQ(february.totalDayInMonth, 28);
    // This is the first day still closed, the one after the 10th, and not a count, which would be
    // 18.
    EXPECT_EQ(february.unopendDay, 11);
    EXPECT_EQ(february.defaultChooseDay->Day, 10);
    EXPECT_FALSE(february.hasNextMonth);
    EXPECT_TRUE(february.hasPreviousMonth);

    for (int d = 1; d <= 31; ++d) {
        DailyChallengeDayData* day = calendar->GetDayData(2021, 1, d);
        for (Enter deal : {Enter::LevelOne, Enter::LevelTwo, Enter::LevelThree}) {
            Win(day, deal);
        }
    }
    // Steps back one month from the given one, here to January.
    DailyChallengeMonthData january = calendar->GetPerMonthData(february);
    EXPECT_EQ(january.defaultChooseDay->Day, 31) << "a complete month selects its last day";
    // 31 days with three deals each give 93 wins; the displayed total is one lower for the crown
    // not yet shown.
    EXPECT_EQ(january.totalPassLevel, 93);
    EXPECT_EQ(january.displayTotalPassLevel, 92);
    EXPECT_FALSE(january.hasPreviousMonth);
    // A leap year needs the 29th in the calendar and a seed row for it as well.
    EXPECT_EQ(calendar->GetMonthData(2024, 2).totalDayInMonth, 29);
    EXPECT_NE(calendar->GetDayData(2024, 2, 29)->firstLevelSeed, 0);
}

TEST_F(DailyChallengeTest, AStoredRecordSurvivesABadDayAndAMissingSeedRow) {
    LogCapture log;
    // The 3rd has a letter among its flags, the 2nd is cut short and the 4th is sound. A bad entry
    // must not stop the sound one from loading.
    calendar->RecoverSaveData(R"({"version":200,"registerTime":{"Year":2021,"Month":1,"Id":20210101,"Day":1},
        "openedData":{"20210103":"2021_1_3_0_1_x_0_1","20210104":"2021_1_4_1_1_1_0_0","20210102":"2021_1"}})");
    EXPECT_TRUE(calendar->GetDayData(2021, 1, 4)->isFinishSecondLevel);
    // The day is dropped as a whole: even its readable first flag, a 1, does not count.
    EXPECT_EQ(calendar->GetDayData(2021, 1, 3)->FinishedLevelCount(), 0);
    EXPECT_TRUE(log.Contains("unreadable day 20210103"));

    // Key 105 stands for month 1, day 5. The first row with a key wins, and the new rows replace
    // the shipped ones, so 6 January has no seed and gives 0.
    calendar->LoadLevelRows({{105, 1, 2, 3}, {105, 7, 8, 9}});
    EXPECT_EQ(calendar->GetDayData(2021, 1, 5)->firstLevelSeed, 1) << "a duplicate row is skipped";
    EXPECT_EQ(calendar->GetDayData(2021, 1, 6)->firstLevelSeed, 0);
    EXPECT_TRUE(log.Contains("no seed row for 2021-1-6"));
}

TEST_F(DailyChallengeTest, TheFirstOpeningComparesWholeDates) {
    EXPECT_TRUE(calendar->IsTodayFirstEnter());
    // Opening the calendar stores the date, which ends the first entry for that day.
    calendar->EnterDailyChallenge();
    EXPECT_FALSE(calendar->IsTodayFirstEnter());
    Clock::SetVirtual(*DateTime::FromParts(2021, 2, 5, 10));
    EXPECT_TRUE(calendar->IsTodayFirstEnter()) << "the same day number a month later is another day";
}

} // namespace
} // namespace Velmora
