/*
 * Checks the desktop services side by side: analytics, attribution, notifications, the native
 * bridge, links and the chat. A test calls a service, runs time forward where the answer is
 * delayed, and looks at the callback, the journal line or the JSON record on disk. Calling Start
 * within a test brings the services up again over the same directory, which shows what outlives a
 * run. Steer changes the answers while the services are running.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "services/logic/AdNetwork.h"
#include "services/logic/AppAnalytics.h"
#include "services/logic/Attribution.h"
#include "services/logic/CustomerChat.h"
#include "services/logic/EventAnalytics.h"
#include "services/logic/LocalNotifications.h"
#include "services/logic/NativeBridge.h"
#include "services/logic/SocialEvents.h"
#include "services/logic/Store.h"
#include "services/logic/UrlOpener.h"
#include "services/platform/StandInTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class DesktopServicesTest : public StandInTest {};

// Callers may rely on a callback never running before the call that took it has returned. Each
// entry makes one request, checks that nothing was counted during the call, and then expects
// exactly one answer.
TEST_F(DesktopServicesTest, NoServiceAnswersInsideTheCall) {
    int answers = 0;
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"ads start", [&] { services.ads->Initialize([&](AdNetworkConfiguration) { ++answers; }); }},
        {"ad shown unloaded", [&] { services.ads->Show("none"); }},
        {"consent", [&] { services.ads->ShowConsentFlow([&](const std::string&) { ++answers; }); }},
        {"store start", [&] { services.store->Initialize({}, {[&] { ++answers; }}); }},
        {"restore", [&] { services.store->Restore([&](bool) { ++answers; }); }},
        {"social", [&] { services.social->Initialize([&] { ++answers; }); }},
        {"readiness", [&] { services.appAnalytics->CheckReadiness([&](bool) { ++answers; }); }},
        {"advertising id", [&] { services.attribution->AdvertisingId([&](const std::string&) { ++answers; }); }},
        {"chat", [&] { services.customerChat->Start({}, Json::object(), [&](bool, std::string) { ++answers; }); }},
        {"notifications", [&] { services.notifications->Start({"local_channel"}, [&] { ++answers; }); }},
        {"share", [&] { services.native->Share({}, [&](EShareResult, const std::string&) { ++answers; }); }},
    };
    // Show takes no callback and answers through this event. The subscription stays active for the
    // other entries too, so an ad event raised by one of them would bring its count to two.
    services.ads->events.Add([&](const AdEvent&) { ++answers; });
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        answers = 0;
        call();
        EXPECT_EQ(answers, 0);
        // Leaves room for answers that take about a second; a second answer within that time fails
        // the count as well.
        RunSeconds(1.2f);
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(DesktopServicesTest, AnEventCarriesEveryPropertyWithItsType) {
    auto& analytics = *services.eventAnalytics;
    analytics.SetSuperProperties({{"cm_channel", "Google"}, {"shared", "static"}});
    // Both sources set "shared", and the dynamic value wins: the event carries "dynamic", not
    // "static". The properties given to Track are merged into the same flat object.
    analytics.SetDynamicSuperProperties([] { return Json{{"cm_level", 7}, {"shared", "dynamic"}}; });
    analytics.Track("level_start", {{"level_diff", 4}, {"price", 199.0}, {"first", true}});

    const Json line = Journal().back();
    EXPECT_EQ(line["service"], "analytics");
    EXPECT_EQ(line["args"]["event"], "level_start");
    EXPECT_EQ(line["args"]["properties"], Json({{"cm_channel", "Google"},
                                                {"shared", "dynamic"},
                                                {"cm_level", 7},
                                                {"level_diff", 4},
                                                {"price", 199.0},
                                                {"first", true}}));
    // JSON numbers compare by value, so 199 would equal 199.0 in the comparison above. This line
    // is what proves that the price stayed a floating-point number.
    EXPECT_TRUE(line["args"]["properties"]["price"].is_number_float());
}

TEST_F(DesktopServicesTest, UserPropertiesAreKeptAndSetOnceKeepsTheFirst) {
    services.eventAnalytics->UserSetOnce({{"channel", "Google"}, {"first_open", "2026-03-01"}});
    // The key is already set, so "Google" stays. The rule works per key, and other keys can still
    // be added later.
    services.eventAnalytics->UserSetOnce({{"channel", "Apple"}});
    services.eventAnalytics->UserSet({{"level", 3}});
    services.eventAnalytics->UserAdd({{"coins", 50}});
    // Adds to the stored number: 50 and then 25 leave 75.0 in the record.
    services.eventAnalytics->UserAdd({{"coins", 25}});
    EXPECT_EQ(Record("analytics_user.json"),
              Json({{"channel", "Google"}, {"first_open", "2026-03-01"}, {"level", 3}, {"coins", 75.0}}));

    const std::string device = services.eventAnalytics->DeviceId();
    // A new start must find the stored device id again rather than make another.
    Start();
    EXPECT_EQ(services.eventAnalytics->DeviceId(), device);
    EXPECT_EQ(device.size(), 36u);
}

TEST_F(DesktopServicesTest, AttributionSettlesOnADeviceIdAfterASecond) {
    services.attribution->Start({"token"});
    // Looks just before and just after one second: no id at 0.9, an id at 1.1.
    RunSeconds(0.9f);
    EXPECT_FALSE(services.attribution->DeviceId());
    RunSeconds(0.2f);
    ASSERT_TRUE(services.attribution->DeviceId());

    Json record;
    // The steering changes after the id has settled and still reaches the record, which takes its
    // own wait of about a second.
    Steer({{"attribution", {{"network", "Paid Campaign"}}}});
    services.attribution->AttributionRecord([&](const Json& received) { record = received; });
    RunSeconds(1.1f);
    EXPECT_EQ(record["network"], "Paid Campaign");
}

TEST_F(DesktopServicesTest, AppAnalyticsCanBeSteeredUnavailable) {
    Steer({{"appAnalytics", {{"unavailable", true}}}});
    std::optional<bool> ready;
    services.appAnalytics->CheckReadiness([&](bool answer) { ready = answer; });
    RunSeconds(1.1f);
    // Comparing the optional with false also proves that the callback ran, because an empty
    // optional is not equal to false.
    EXPECT_EQ(ready, false);
}

TEST_F(DesktopServicesTest, NotificationsAreKeptInTheirFileAndShownOnlyWhileAway) {
    const DateTime now = Clock::LocalNow();
    // Already a minute overdue when scheduled, so nothing but the focus can hold it back.
    LocalNotification due{1, "Title", "Body", "local_channel", now.AddSeconds(-60)};
    LocalNotification later{2, "Later", "Body", "local_channel", now.AddSeconds(86400)};
    services.notifications->Schedule(due);
    services.notifications->Schedule(later);
    const Json file = Record("notifications.json")["scheduled"];
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[0]["group"], "local_channel");
    EXPECT_EQ(file[1]["time"], later.deliverAt.Format("yyyy-MM-dd HH:mm:ss"));

    RunSeconds(1.5f);
    // The overdue entry stays scheduled while the game has focus, even after time has run.
    EXPECT_EQ(services.notifications->Scheduled().size(), 2u);

    engine->ReportFocus(false);
    // Time must run while focus is away for the overdue entry to be shown and leave the schedule.
    // The other is a day ahead and stays.
    RunSeconds(1.5f);
    engine->ReportFocus(true);
    ASSERT_EQ(services.notifications->Scheduled().size(), 1u);
    EXPECT_EQ(services.notifications->Scheduled()[0].id, 2);
    EXPECT_THAT(Ops({"notifications"}),
                ElementsAre("notifications.schedule", "notifications.schedule", "notifications.shown"));

    services.notifications->CancelAllScheduled();
    // The cancellation must reach the file too, or the new start would read the old schedule back.
    Start();
    EXPECT_TRUE(services.notifications->Scheduled().empty());
}

// The icons go into the file and come back; an entry whose fields are of the wrong kind reads them as empty rather
// than stopping the schedule, and the entries after it still read.
TEST_F(DesktopServicesTest, ANotificationKeepsItsIconsAndAGarbledEntryReadsAsEmpty) {
    // An hour ahead, so neither this notification nor the entries written below fall due during
    // the test.
    const DateTime at = Clock::LocalNow().AddSeconds(3600);
    services.notifications->Schedule({3, "", "", "local_channel", at, std::nullopt, "icon_small", "icon_large"});
    ASSERT_EQ(services.notifications->Scheduled().size(), 1u);
    EXPECT_EQ(services.notifications->Scheduled()[0].smallIcon, "icon_small");
    EXPECT_EQ(services.notifications->Scheduled()[0].largeIcon, "icon_large");

    const std::string time = at.Format("yyyy-MM-dd HH:mm:ss");
    // Replaces the file beneath the running service. Scheduled must then return the new entries
    // without a restart, so it cannot answer from a list kept in memory.
    Files::Replace(directory.Path() / "notifications.json",
                   Json{{"scheduled", Json::array({Json{{"id", "x"}, {"title", 5}, {"time", time}, {"smallIcon", {1}}},
                                                   Json{{"id", 4}, {"body", "Body"}, {"time", time}}})}}
                       .dump());
    const std::vector<LocalNotification> read = services.notifications->Scheduled();
    ASSERT_EQ(read.size(), 2u);
    // In the first entry the id is text, the title a number and the icon a list. They read as 0
    // and two empty strings, and the entry still counts.
    EXPECT_EQ(read[0].id, 0);
    EXPECT_EQ(read[0].title, "");
    EXPECT_EQ(read[0].smallIcon, "");
    EXPECT_EQ(read[1].id, 4);
    EXPECT_EQ(read[1].body, "Body");
}

TEST_F(DesktopServicesTest, TheNativeTableAnswersWithItsDefaultsAndSteering) {
    // The names go to the table exactly as written, odd spelling and mixed case included. The
    // expected values are compared as JSON, so 33 must come back as a number and true as a
    // boolean.
    auto call = [this](const char* className, const char* method) {
        return services.native->CallStatic(className, method, Json::array());
    };
    EXPECT_EQ(call(NativeClasses::kUtils, "GetAndroidVersion"), 33);
    EXPECT_EQ(call(NativeClasses::kUtils, "isNetworkConnected"), true);
    EXPECT_EQ(call(NativeClasses::kUtils, "IsNotificationEnable0"), true);
    EXPECT_EQ(call(NativeClasses::kScreenInfo, "getScreentHeight"), 1334);
    // A call with nothing to return answers null.
    EXPECT_TRUE(call(NativeClasses::kUtils, "CreateOneShot").is_null());
    EXPECT_EQ(services.native->Reachability(), NetworkReachability::LocalNetwork);
    // The value itself is left open; what matters is that a second call gives the same one.
    const Json androidId = call(NativeClasses::kUtils, "GetAndroidId");
    EXPECT_EQ(call(NativeClasses::kUtils, "GetAndroidId"), androidId);

    // One network setting must drive both the connectivity call and Reachability, so the two
    // cannot disagree. It takes effect without a restart.
    Steer({{"native", {{"network", "none"}, {"androidVersion", 25}, {"notificationsEnabled", false}}}});
    EXPECT_EQ(call(NativeClasses::kUtils, "GetAndroidVersion"), 25);
    EXPECT_EQ(call(NativeClasses::kUtils, "isNetworkConnected"), false);
    EXPECT_EQ(call(NativeClasses::kUtils, "IsNotificationEnable0"), false);
    EXPECT_EQ(services.native->Reachability(), NetworkReachability::NotReachable);

    const Json last = Journal().back();
    EXPECT_EQ(last["service"], "native");
}

TEST_F(DesktopServicesTest, TheOpenerJournalsLinksAndRefusesOtherSchemes) {
    EXPECT_TRUE(services.opener->Open("https://example.org/privacy"));
    // The subject and body contain characters with a meaning in a link: a bare & would start
    // another field and a bare # a fragment. They must come out as %26 and %23.
    EXPECT_TRUE(services.opener->Open(MailtoUrl("help@example.org", "a&b", "c#d")));
    EXPECT_FALSE(services.opener->Open("file:///etc/passwd"));
    // A refused link returns false and still leaves its own line in the journal.
    EXPECT_THAT(Ops({"opener"}), ElementsAre("opener.open", "opener.open", "opener.refused"));
    // The index counts lines of the whole journal, so this holds only while nothing else is
    // journaled before the two opens.
    EXPECT_EQ(Journal()[1]["args"]["url"], "mailto:help@example.org?subject=a%26b&body=c%23d");
}

TEST_F(DesktopServicesTest, TheChatCardJournalsWhatWasSentAndInventsNoReply) {
    // With "ask" the card waits for an answer, so the conversation stays open until the test gives
    // one.
    Steer({{"customerService", {{"outcome", "ask"}}}});
    services.customerChat->ShowConversation("E002", "Hi, how can we help you?");
    EXPECT_TRUE(services.customerChat->IsConversationOpen());
    CardResult result{"close"};
    // What the player typed comes back with the card's result, so it is journaled after the card
    // is answered and before the close.
    result.sent = {"My coins are gone"};
    ASSERT_TRUE(cards->Answer(result));
    RunFrames(2);
    EXPECT_FALSE(services.customerChat->IsConversationOpen());
    const auto ops = Ops({"customer_service"});
    // The exact list leaves no room for a reply: the message is followed directly by the close.
    EXPECT_THAT(ops, ElementsAre("customer_service.show_conversation", "customer_service.send",
                                 "customer_service.conversation_closed"));
    // The code was given when the conversation opened and must be attached to the message sent
    // later.
    EXPECT_EQ(Journal()[1]["args"]["code"], "E002");
}

} // namespace
} // namespace Velmora
