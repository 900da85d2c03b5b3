/*
 * Runs the notification controller against a recording service and checks what gets queued when
 * the app loses focus and what is cleared when it returns. The fixture constructor loads texts and
 * settings before any controller exists. Tests of delivery go through Started, which installs the
 * fake service, pins the clock and runs Init; tests of planning build a bare controller and pass
 * the time to PlanMessages. The installed services are shared state, so the fixture's destructor
 * replaces them with an empty set.
 */
#include <climits>

#include <gtest/gtest.h>

#include "assets/localization/TextLocalizaionMgr.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "services/logic/LocalNotifications.h"
#include "services/logic/NotificationCtrl.h"
#include "services/logic/OutsideServices.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

// The sign expected where a text holds ___2___, as kAlarm is for ___15___. Both are std::string so
// that a literal can be joined to them with +.
const std::string kTrophy = "\U0001F3C6";
const std::string kAlarm = "\u23F0";

// Keeps requests in memory and delivers nothing, so a test can read the queue directly. Cancelling
// empties the queue while dismissing only counts, which lets a test tell the two calls apart.
class FakeNotifications final : public LocalNotifications {
public:
    bool IsInitialized() const override { return started; }
    // The callback is never run; the service counts as initialized from the flag alone.
    void Start(const std::vector<std::string>& channelIds, Action<>) override {
        channels = channelIds;
        started = true;
    }
    void Schedule(const LocalNotification& notification) override { scheduled.push_back(notification); }
    void CancelAllScheduled() override { scheduled.clear(); }
    void DismissAllShown() override { ++dismissals; }
    std::vector<LocalNotification> Scheduled() const override { return scheduled; }
    std::optional<NotificationIntent> LaunchIntent() const override { return std::nullopt; }

    bool started = false;
    std::vector<std::string> channels;
    std::vector<LocalNotification> scheduled;
    int dismissals = 0;
};

// Builds a time in March 2026, so At(10, 20) is 10 March at 20:00. The parts must form a real
// date, because the result is dereferenced unchecked.
DateTime At(int day, int hour, int minute = 0) {
    return *DateTime::FromParts(2026, 3, day, hour, minute);
}

class NotificationCtrlTest : public SaveTest {
protected:
    NotificationCtrlTest() {
        // A bar splits a text into title and body; a text without one, like Reminder_Plain, is all
        // body. The number between the underscores picks the sign put in its place.
        TextLocalizaionMgr::Instance().LoadTextConfig({
            {.textKey = "Reminder_A", .en = "Come back ___2___|Your fish wait ___15___"},
            {.textKey = "Reminder_B", .en = "New deal ___99___ready|Cards are dealt ___13___|extra"},
            {.textKey = "Reminder_Plain", .en = "Just a body ___11___"},
        });
        UseKeys("1,3,7", "Reminder_A,Reminder_B", 19);
    }
    ~NotificationCtrlTest() override { InstallServices({}); }

    // Each setting is passed as text, the hour included, and the minute is fixed at 0. Picture
    // reminders stay off unless picture is "1"; their intervals of 4 and 24 are hours after the
    // time of planning. Call this before Init on the controller under test.
    void UseKeys(const std::string& days, const std::string& keys, int hour, const std::string& picture = "0") {
        FeatureConfigMgr::LoadRows({{"Notification_Days", days},
                                    {"Notification_Content_Keys", keys},
                                    {"Notification_Hour", std::to_string(hour)},
                                    {"Notification_Min", "0"},
                                    {"Notification_Picture_Enable", picture},
                                    {"Notification_Picture_Interval", "4,24"}},
                                   true);
    }

    /// A controller set up as at start, with its service started, at the given local time.
    std::unique_ptr<NotificationCtrl> Started(DateTime now) {
        OutsideServices services;
        auto fake = std::make_unique<FakeNotifications>();
        // The raw pointer is taken before the move, since afterwards the services own the fake.
        service = fake.get();
        services.notifications = std::move(fake);
        InstallServices(std::move(services));
        auto controller = std::make_unique<NotificationCtrl>();
        // OnAppFocus takes no time argument, so this pinned clock decides which days a plan
        // covers.
        controller->SetClock([now] { return now; });
        controller->Init(nullptr);
        RunSeconds(0.3f);
        return controller;
    }

    // Borrowed from the installed services and null until Started has run.
    FakeNotifications* service = nullptr;
};

TEST_F(NotificationCtrlTest, LosingFocusInTheEveningPlansTheDaysAndReturningClearsThemThreeFramesLater) {
    const auto controller = Started(At(10, 20));
    EXPECT_EQ(service->channels, std::vector<std::string>{"local_channel"});
    controller->OnAppFocus(false);

    // A reference, not a copy: the checks after the return to focus must see the live queue
    // shrink.
    const auto& planned = service->scheduled;
    ASSERT_EQ(planned.size(), 3u);
    // Offsets 1, 3 and 7 from 10 March give the 11th, 13th and 17th, each at the configured 19:00.
    const DateTime expected[] = {At(11, 19), At(13, 19), At(17, 19)};
    for (size_t k = 0; k < planned.size(); ++k) {
        EXPECT_EQ(planned[k].deliverAt, expected[k]);
        EXPECT_EQ(planned[k].group, "local_channel");
        EXPECT_EQ(planned[k].id, planned[0].id + static_cast<int>(k));
        EXPECT_FALSE(planned[k].badge);
        EXPECT_EQ(planned[k].title.find("___"), std::string::npos);
        EXPECT_EQ(planned[k].body.find("___"), std::string::npos);
        // With two keys, neighbouring days must differ, so the plan runs A, B, A or B, A, B.
        if (k > 0) {
            EXPECT_NE(planned[k].body, planned[k - 1].body);
        }
    }
    // Which key comes first is not fixed, so the title decides which pair of texts to expect.
    for (const auto& notification : planned) {
        if (notification.title.starts_with("Come back")) {
            EXPECT_EQ(notification.title, "Come back " + kTrophy);
            EXPECT_EQ(notification.body, "Your fish wait " + kAlarm);
        } else {
            // An unknown placeholder vanishes; a third part is dropped.
            EXPECT_EQ(notification.title, "New deal ready");
            EXPECT_EQ(notification.body, "Cards are dealt \u2665");
        }
    }

    // Clearing is delayed: after two frames all three reminders are still queued, and the third
    // frame removes them.
    controller->OnAppFocus(true);
    RunFrames(2);
    EXPECT_EQ(planned.size(), 3u);
    RunFrames(1);
    EXPECT_TRUE(planned.empty());
    EXPECT_EQ(service->dismissals, 1);
}

TEST_F(NotificationCtrlTest, KeysAndTimesOfTheDayPlan) {
    struct Case {
        const char* days;
        const char* keys;
        int hour;
        DateTime now;
        std::vector<std::string> bodies;
    };
    // At 18:00 offset 0 still counts, but at exactly 19:00 it drops out and only tomorrow remains.
    // No days give an empty plan, while no keys still give one message with an empty body.
    const Case cases[] = {
        // A single key, or only identical ones, is used every day rather than redrawn for ever.
        {"1,2,3", "Reminder_Plain", 19, At(10, 20), {"Just a body \u2660", "Just a body \u2660", "Just a body \u2660"}},
        {"1,2", "Reminder_A,Reminder_A", 19, At(10, 20), {"Your fish wait " + kAlarm, "Your fish wait " + kAlarm}},
        // Today's offset counts only while its time is still ahead.
        {"0,1", "Reminder_Plain", 19, At(10, 18), {"Just a body \u2660", "Just a body \u2660"}},
        {"0,1", "Reminder_Plain", 19, At(10, 19), {"Just a body \u2660"}},
        {"", "Reminder_Plain", 19, At(10, 18), {}},
        {"1", "", 19, At(10, 18), {""}},
    };
    for (const auto& c : cases) {
        UseKeys(c.days, c.keys, c.hour);
        // No service is installed here: planning works without one, and the time comes in as an
        // argument.
        NotificationCtrl controller;
        controller.Init(nullptr);
        std::vector<std::string> bodies;
        for (const auto& message : controller.PlanMessages(c.now)) {
            bodies.push_back(message.Message);
        }
        EXPECT_EQ(bodies, c.bodies) << c.days << " / " << c.keys;
    }
}

TEST_F(NotificationCtrlTest, PictureRemindersFollowTheDaysAndIdsStayPositive) {
    UseKeys("1", "Reminder_A", 19, "1");
    NotificationCtrl controller;
    controller.Init(nullptr);
    const auto planned = controller.PlanMessages(At(10, 20));
    // One day reminder plus one picture reminder for each of the two intervals.
    ASSERT_EQ(planned.size(), 3u);
    // 20:00 plus 4 hours is midnight on the 11th. That is earlier than the day reminder at 19:00,
    // yet it comes after it, so the list is not sorted by time.
    EXPECT_EQ(planned[1].pushTime, At(11, 0));
    EXPECT_EQ(planned[2].typeID, 2);
    EXPECT_EQ(planned[2].Message, "");

    // Steps of 7.123 seconds cover almost four hours and vary the fraction of a second as well.
    for (int second = 0; second < 2000; ++second) {
        const DateTime at = At(10, 20).AddSeconds(second * 7.123);
        const int base = NotificationCtrl::IdBase(at, 10);
        ASSERT_GE(base, 0);
        // Ten ids are asked for, so base + 9 must still fit in an int.
        ASSERT_LE(base, INT_MAX - 9);
    }
}

TEST_F(NotificationCtrlTest, EveryStartSwitchesRemindersOnAndAnUnreadableRecordStartsAnew) {
    {
        const auto controller = Started(At(10, 20));
        controller->SetNoticationState(false);
        controller->OnAppFocus(false);
        EXPECT_TRUE(service->scheduled.empty());
        // Saved while the controller still exists, so the record holds the switched-off state.
        SaveLoadMgr::Instance().SaveAll();
    }
    EXPECT_THAT(*StoredText("NotificationData"), testing::HasSubstr("\"IsEnable\":false"));
    // A JSON null, malformed text, and valid JSON that is an array instead of an object.
    for (const char* text : {"null", "{not json", "[1,2]"}) {
        StoreText("NotificationData", text);
        Restart();
        NotificationCtrl controller;
        controller.Init(nullptr);
        EXPECT_TRUE(controller.IsEnabled()) << text;
        // The fresh record is marked for saving.
        EXPECT_TRUE(controller.IsNeedSave());
    }
    EXPECT_TRUE(log.Contains("NotificationData"));
}

TEST_F(NotificationCtrlTest, APostedNotificationCarriesItsIconsAndBadgeToTheService) {
    const auto controller = Started(At(10, 20));
    // Posts directly, without a plan, so the id 7 must arrive unchanged.
    controller->SendNotification(7, "Title", "Body", At(11, 9), 3, false, "icon_small", "icon_large", 2);
    ASSERT_EQ(service->scheduled.size(), 1u);
    const LocalNotification& posted = service->scheduled[0];
    EXPECT_EQ(posted.id, 7);
    EXPECT_EQ(posted.badge, 3);
    EXPECT_EQ(posted.smallIcon, "icon_small");
    EXPECT_EQ(posted.largeIcon, "icon_large");
}

TEST_F(NotificationCtrlTest, WithoutTheServiceFocusChangesDoNothing) {
    NotificationCtrl controller;
    controller.Init(nullptr);
    // Even after the startup time has passed, the controller must not count as initialized, and
    // losing focus then only logs an error.
    RunSeconds(0.3f);
    EXPECT_FALSE(controller.IsInited());
    controller.OnAppFocus(false);
    EXPECT_TRUE(log.Contains("error in NotificationCtrl CreateGameNotification"));
}

} // namespace
} // namespace Velmora
