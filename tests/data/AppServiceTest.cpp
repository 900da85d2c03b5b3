/*
 * Drives the app service with the pauses, focus changes and quits that the test engine reports,
 * and checks the play seconds, opens, launches, days and versions it counts. A virtual clock
 * supplies the time, so each expected duration follows from two SetClock calls. The first test
 * looks at the callback order of AppServiceHelper alone. The others run a controller, which needs
 * Init first and counts play time only after OnLoadingBarFinished has opened a session.
 */
#include <nlohmann/json.hpp>

#include "data/FeatureLink.h"
#include "data/app/AppServiceController.h"
#include "data/app/AppServiceHelper.h"
#include "data/save/SaveLoadMgr.h"
#include "engine/core/Clock.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class AppServiceTest : public SaveTest {
protected:
    AppServiceTest() { SetClock(2026, 3, 1, 9, 59, 0); }
    // The clock is shared static state, so it goes back to system time and zone for later tests,
    // but only once the service that reads it is gone.
    ~AppServiceTest() override {
        service.reset();
        Clock::UseSystem();
        Clock::UseSystemZone();
    }

    static void SetClock(int year, int month, int day, int hour, int minute, int second) {
        Clock::SetFixedZone(0);
        // The parts must form a valid date, because the result is dereferenced unchecked.
        Clock::SetVirtual(*DateTime::FromParts(year, month, day, hour, minute, second));
    }

    void StartService() {
        service = std::make_unique<AppServiceController>();
        service->Init(nullptr);
    }

    // The old controller is destroyed before the restart, so the new one can know only what was
    // stored.
    void RestartService() {
        service.reset();
        Restart();
        StartService();
    }

    Json StoredRecord() const { return Json::parse(*StoredText("AppService")); }

    std::unique_ptr<AppServiceController> service;
};

TEST_F(AppServiceTest, TheHelperDispatchesInItsOrderAndSurvivesAFailingCallback) {
    std::vector<std::string> calls;
    const auto record = [&](std::string name) {
        return [&calls, name](bool paused) { calls.push_back(name + (paused ? " pause" : " resume")); };
    };
    // On a pause the sorted callbacks run from the highest number down, the FIFO ones from the
    // lowest up, whatever the order of registration. A resume runs the whole sequence backwards.
    AppServiceHelper::AddOnSystem("sorted 5", record("sorted 5"), 5);
    AppServiceHelper::AddOnSystem("sorted 0", record("sorted 0"), 0);
    AppServiceHelper::AddFIFOOnSystem("app_close_tag", record("app_close_tag"), 11);
    AppServiceHelper::AddFIFOOnSystem("app", record("app"), 0);
    // Its 5 places it between "app" at 0 and "app_close_tag" at 11, so the later entries show that
    // a throw does not end the dispatch.
    AppServiceHelper::AddFIFOOnSystem(
        "bad", [](bool) { throw std::runtime_error("broken"); }, 5);
    AppServiceHelper::AddOnSystem(Action<bool>(record("plain")));
    RunFrames(1);

    engine->ReportPause(false);
    EXPECT_TRUE(calls.empty()) << "the first report of the process, a resume, is not dispatched";
    engine->ReportPause(true);
    EXPECT_THAT(calls,
                ElementsAre("plain pause", "app pause", "app_close_tag pause", "sorted 5 pause", "sorted 0 pause"));
    EXPECT_TRUE(log.Contains("[app]:OnPause: bad Error: broken"));

    calls.clear();
    engine->ReportPause(false);
    EXPECT_THAT(
        calls, ElementsAre("sorted 0 resume", "sorted 5 resume", "app resume", "app_close_tag resume", "plain resume"));

    // Quitting is a pause, unless a pause was the last thing dispatched.
    calls.clear();
    engine->ReportQuit();
    // The throwing callback records nothing, which leaves five entries from six callbacks.
    EXPECT_EQ(calls.size(), 5u);
    calls.clear();
    engine->ReportQuit();
    EXPECT_TRUE(calls.empty());
}

TEST_F(AppServiceTest, APauseIsCountedBeforeTheSaveManagerWritesAndAQuitAfterItAddsNothing) {
    StartService();
    EXPECT_TRUE(service->IsNewInstall());
    EXPECT_EQ(service->GetAppServiceData().ver, 120);
    EXPECT_EQ(service->AppLaunchCount(), 0);
    service->OnLoadingBarFinished();
    EXPECT_EQ(service->PlayDay(), 1);
    EXPECT_EQ(service->TodayOpenCount(), 1);

    SetClock(2026, 3, 1, 10, 0, 0);
    engine->ReportFocus(false);
    engine->ReportPause(true);
    // Read from the stored text, not from memory: 9:59:00 to 10:00:00 is 60 seconds, and they are
    // there only if the service counted before the save was written.
    EXPECT_EQ(StoredRecord().at("todayPlaySec"), 60);
    SetClock(2026, 3, 1, 10, 5, 0);
    // The quit follows a pause and is not dispatched, so the five minutes spent paused are not
    // added and the total stays at 60.
    engine->ReportQuit();
    EXPECT_EQ(StoredRecord().at("totalPlaySec"), 60);
    EXPECT_EQ(StoredRecord().at("sessionEndUtcTime"), service->GetAppServiceData().sessionEndUtcTime);
}

TEST_F(AppServiceTest, NoSessionIsCountedWhileNoneIsOpen) {
    StartService();
    service->OnLoadingBarFinished();
    engine->ReportPause(true);

    // The next start pauses during loading, long after the last session began.
    SetClock(2026, 3, 9, 12, 0, 0);
    RestartService();
    // OnLoadingBarFinished was not called after this restart, so no session is open. Counting from
    // the stored session start would add more than eight days.
    engine->ReportPause(true);
    EXPECT_EQ(service->GetAppServiceData().totalPlaySec, 0);
    EXPECT_EQ(service->AppLaunchCount(), 1) << "a start long after the last pause is a launch";
}

TEST_F(AppServiceTest, AnUpdateKeepsTheInstallVersion) {
    StartService();
    SaveLoadMgr::Instance().SaveAll();
    // The link answers 121 to every key, and the next controller takes that as its current
    // version.
    FeatureLink::Get().getInt = [](std::string_view) -> std::optional<int> { return 121; };
    service.reset();
    service = std::make_unique<AppServiceController>();
    service->Init(nullptr);
    EXPECT_EQ(service->PreviousVersion(), 120);
    EXPECT_EQ(service->GetAppServiceData().ver, 121);
    EXPECT_EQ(service->InstallVersion(), 120);
    EXPECT_TRUE(service->IsNewInstall());
    EXPECT_TRUE(service->InstallByUpdate());
}

TEST_F(AppServiceTest, LocalMidnightWhilePlayingOpensANewDayOnce) {
    SetClock(2026, 3, 1, 23, 59, 55);
    StartService();
    int newDays = 0;
    service->newLocalDay.Add([&] { ++newDays; });
    service->OnLoadingBarFinished();
    EXPECT_EQ(newDays, 1);
    // Pausing and resuming on the same date counts as a second open, which makes the later fall to
    // 1 visible.
    service->OnAppPauseOrResume(true);
    service->OnAppPauseOrResume(false);
    EXPECT_EQ(service->LocalTodayOpenCount(), 2);

    SetClock(2026, 3, 2, 0, 0, 1);
    // The date change is noticed while frames run, without any pause or resume. It raises the
    // event once and starts the open count again at 1.
    RunSeconds(10.5f);
    EXPECT_EQ(newDays, 2);
    EXPECT_EQ(service->LocalTodayOpenCount(), 1);
    RunSeconds(20);
    EXPECT_EQ(newDays, 2);
}

} // namespace
} // namespace Velmora
