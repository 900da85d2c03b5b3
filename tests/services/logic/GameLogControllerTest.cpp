/*
 * Runs the game with a recording analytics service in place of a real one and checks which events
 * are sent, in what order and with which properties. Game code reports through GameLogController,
 * and the recorder merges the common values into each event before adding it to a list owned by
 * the fixture. Tests clear that list just before the step they look at, then read it through Calls
 * or Find. A restart saves, drops the game and starts it again, which shows what is remembered
 * between launches. The last two tests drive EventAnalyticsManager directly, without a game.
 */
#include "services/logic/GameLogController.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/app/AppServiceController.h"
#include "data/app/OneOffEventCtrl.h"
#include "data/config/ConfigManager.h"
#include "data/save/SaveLoadMgr.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/io/Preferences.h"
#include "play/GameCtrl.h"
#include "play/MainLevelPlayCtrl.h"
#include "services/logic/EventAnalytics.h"
#include "services/logic/EventAnalyticsManager.h"
#include "services/logic/GameLogImplement.h"
#include "services/logic/OutsideServices.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// One call the service heard: its kind, the event's name where it has one, and the properties as merged.
struct Heard {
    std::string op;
    // Holds the event name for a track call and the id for identify and login; it is empty for the
    // other kinds.
    std::string name;
    Json properties;
};

/// An event analytics service that remembers what it heard, merging each event's properties as the service would.
class HeardAnalytics final : public EventAnalytics {
public:
    // The list is kept by reference and must outlive the service. That also lets a test read the
    // calls after the service itself has been moved away into the game.
    explicit HeardAnalytics(std::vector<Heard>& heard) : heard(heard) {}

    void Start(const EventAnalyticsSetup&) override { heard.push_back({"start", "", Json::object()}); }
    void Identify(const std::string& id) override {
        distinct = id;
        heard.push_back({"identify", id, Json::object()});
    }
    void Login(const std::string& id) override { heard.push_back({"login", id, Json::object()}); }
    void Logout() override { heard.push_back({"logout", "", Json::object()}); }
    std::string DistinctId() override { return distinct; }
    std::string DeviceId() override { return "device-1"; }
    // New values are laid over the earlier ones key by key, so a second call replaces the names it
    // carries and leaves the others.
    void SetSuperProperties(const Json& properties) override {
        heard.push_back({"super", "", properties});
        for (const auto& [name, value] : properties.items()) {
            super[name] = value;
        }
    }
    void SetDynamicSuperProperties(std::function<Json()> properties) override { dynamic = std::move(properties); }
    // Later layers win: super properties first, then the dynamic ones, then the event's own. The
    // dynamic getter runs at every event, so each entry holds the values of that moment, and with
    // no getter set the layer is empty.
    void Track(const std::string& event, const Json& properties) override {
        Json merged = super;
        const Json common = dynamic ? dynamic() : Json::object();
        for (const auto& [name, value] : common.items()) {
            merged[name] = value;
        }
        for (const auto& [name, value] : properties.items()) {
            merged[name] = value;
        }
        heard.push_back({"track", event, merged});
    }
    void UserSet(const Json& properties) override { heard.push_back({"user_set", "", properties}); }
    void UserSetOnce(const Json& properties) override { heard.push_back({"user_set_once", "", properties}); }
    // Neither this call nor Flush leaves an entry, so they do not disturb tests that count or
    // order what was heard.
    void UserAdd(const Json&) override {}
    void Flush() override {}

private:
    std::vector<Heard>& heard;
    Json super = Json::object();
    std::function<Json()> dynamic;
    std::string distinct;
};

// The common properties an event must carry whatever its kind; the fresh install test looks for
// each of them in every tracked event.
const char* const kCommonKeys[] = {"cm_attribution_id",         "cm_gaid",         "cm_channel",   "cm_platform",
                                   "cm_user_deal_normal_level", "cm_user_day_age", "cm_user_coin", "cm_user_fish_count",
                                   "cm_user_buy_fish_count",    "cm_user_lv"};

/// Partner rules that remember the day counts each launch was given.
class HeardLaunches final : public GameLog3rdRules {
public:
    explicit HeardLaunches(std::vector<std::pair<int, int>>& launches) : launches(launches) {}
    void OnAppLaunch(int playDay, int todayOpenCount) override { launches.emplace_back(playDay, todayOpenCount); }

private:
    std::vector<std::pair<int, int>>& launches;
};

class AnalyticsTest : public SaveTest {
protected:
    AnalyticsTest() { StartGame(); }

    /// A run as the loading screen makes it: the first wave, the launch, then the full loading bar.
    void StartGame() {
        // The services go in before the game is made, so the start-up events, beginning with
        // dev_log_controller_init, already reach the recorder.
        OutsideServices services;
        services.eventAnalytics = std::make_unique<HeardAnalytics>(heard);
        InstallServices(std::move(services));
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        ConfigManager::LoadAllConfig();
        // Loading goes on after LoadAllConfig returns, so the game is built only once the tables
        // are in.
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
        game = std::make_unique<GameCtrl>();
        game->InitNecessaryData();
        game->AfterInitNecessary();
        // The rules must be in place before AppLaunch, since that call is what passes them the day
        // counts.
        game->LogController().SetPartnerRules(std::make_unique<HeardLaunches>(launches));
        game->LogController().AppLaunch();
        game->AppService()->OnLoadingBarFinished();
    }

    // Saving comes first so that one-off marks and open counts survive into the next run. The
    // heard list is emptied after the old game is gone, so it then holds the new run alone;
    // launches is kept on purpose and grows over both runs.
    void RestartGame() {
        SaveLoadMgr::Instance().SaveAll();
        game.reset();
        heard.clear();
        Restart();
        StartGame();
    }

    /// Each call as "op name" (events) or "op key=value" (set-once), in order.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const Heard& each : heard) {
            if (each.op == "track") {
                // Guide events are told apart by their step, as in "guide 100". The step must be
                // present, because reading a missing key from a const Json is not allowed.
                calls.push_back(each.name == "guide" ? "guide " + each.properties["step"].dump() : each.name);
            } else if (each.op == "user_set_once") {
                // Takes the first property, as each set-once call here is expected to carry one.
                // The value is dumped as JSON, so text keeps its quotes: once channel="Google".
                calls.push_back("once " + each.properties.begin().key() + "=" + each.properties.begin().value().dump());
            }
        }
        return calls;
    }

    // Gives the first matching event, or null if there is none. The pointer leads into heard, so
    // it must not be used after the list is cleared or grows.
    const Heard* Find(const std::string& event) const {
        for (const Heard& each : heard) {
            if (each.op == "track" && each.name == event) {
                return &each;
            }
        }
        return nullptr;
    }

    std::vector<Heard> heard;
    std::vector<std::pair<int, int>> launches;
    std::unique_ptr<GameCtrl> game;
};

TEST_F(AnalyticsTest, AFreshInstallReportsItsStartInOrderAndTheNextLaunchRepeatsNoOneOff) {
    const std::string visitor = game->AppService()->GetVisitorId();
    const std::vector<std::string> calls = Calls();
    // Stops the test here if the list is short, since the lines below index up to 12; the exact
    // size is checked after them, when a mismatch is easier to read.
    ASSERT_GE(calls.size(), 13u);
    EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 5),
                ElementsAre("dev_log_controller_init", "guide 100", "dev_app_launch", "app_launch", "guide 400"));
    EXPECT_EQ(Find("app_launch")->properties["launch_source"], "normal");
    EXPECT_EQ(calls[5], "once user_distinct_id=\"" + visitor + "\"");
    EXPECT_EQ(calls[6], "once channel=\"Google\"");
    EXPECT_EQ(calls[7], "once platform=\"mobile\"");
    EXPECT_EQ(calls[8], "once device_id=\"device-1\"");
    // Searching backwards from position 0 is a test for the prefix. The values of these three
    // differ by build, day or group, so only the names are compared.
    EXPECT_EQ(calls[9].rfind("once device_group=", 0), 0u);
    EXPECT_EQ(calls[10].rfind("once first_launch_version=", 0), 0u);
    EXPECT_EQ(calls[11].rfind("once first_launch_date=", 0), 0u);
    EXPECT_EQ(calls[12], "user_snapshot");
    EXPECT_EQ(calls.size(), 13u);

    const Json& snapshot = Find("user_snapshot")->properties;
    std::vector<std::string> own;
    for (const auto& [name, value] : snapshot.items()) {
        // Leaves out the common properties, so the count below covers just those the snapshot adds
        // itself.
        if (name.rfind("cm_", 0) != 0) {
            own.push_back(name);
        }
    }
    EXPECT_EQ(own.size(), 19u);
    // The type is checked on its own because Json treats an integer 0 and a float 0.0 as equal;
    // the value check alone would let a wrong type pass.
    EXPECT_TRUE(snapshot["user_win_rate_draw1"].is_number_float());
    EXPECT_EQ(snapshot["user_win_rate_draw1"], 0.0);
    EXPECT_TRUE(snapshot["user_is_remove_ads"].is_boolean());

    // Every event carries the ten common properties, with their types.
    for (const Heard& each : heard) {
        if (each.op != "track") {
            continue;
        }
        for (const char* key : kCommonKeys) {
            ASSERT_TRUE(each.properties.contains(key)) << each.name << " lacks " << key;
        }
        EXPECT_EQ(each.properties["cm_channel"], "Google");
        EXPECT_EQ(each.properties["cm_platform"], "mobile");
        EXPECT_GE(each.properties["cm_user_day_age"].get<int>(), 1);
        EXPECT_TRUE(each.properties["cm_user_coin"].is_number_integer());
    }

    RestartGame();
    // The guide steps, the set-once values and the snapshot are all missing now: their marks were
    // saved before the restart, and it is still the same day.
    EXPECT_THAT(Calls(), ElementsAre("dev_log_controller_init", "dev_app_launch", "app_launch"));
}

TEST_F(AnalyticsTest, ThePartnersHearEachLaunchWithItsOwnOpenCounted) {
    RestartGame();
    // Both launches fall on play day 1, while the open count goes from 1 to 2, so the count is
    // raised before the partners are told.
    EXPECT_THAT(launches, ElementsAre(std::pair{1, 1}, std::pair{1, 2}));
}

TEST_F(AnalyticsTest, TheSnapshotSendsTheLaunchTimeInUtcAndTheUserPropertyInLocalTime) {
    RestartGame();
    heard.clear();
    // Called directly, because a restart on the same day does not send the snapshot by itself.
    game->LogController().AppFirstLaunchToday();
    ASSERT_TRUE(Find("user_snapshot") != nullptr);
    // The saved time is in Unix seconds, and both expected texts below are made from it: one
    // formatted as it is, the other after the shift to local time.
    const int last = game->AppService()->GetAppServiceData().lastAppLaunchtcTime;
    const DateTime utc = DateTime::FromUnixSeconds(last);
    EXPECT_EQ(Find("user_snapshot")->properties["last_launch_time"], utc.Format("yyyy-MM-dd HH:mm:ss"));
    const Heard* user = nullptr;
    for (const Heard& each : heard) {
        if (each.op == "user_set") {
            // Keeps going to the end of the list, so the last user_set is the one compared.
            user = &each;
        }
    }
    ASSERT_TRUE(user != nullptr);
    EXPECT_EQ(user->properties["last_launch_time"], Clock::ToLocal(utc).Format("yyyy-MM-dd HH:mm:ss"));
    for (const char* key : {"user_lv", "user_day_age", "user_coin", "app_version", "user_deal_normal_level"}) {
        EXPECT_TRUE(user->properties.contains(key)) << key;
    }
}

TEST_F(AnalyticsTest, OnlyAPauseFromTheGameItselfEndsTheSession) {
    // Leaving for an ad or a purchase is a short absence within a session, so those types must not
    // send app_end, and neither must NoneAndInGame.
    const std::pair<FocusLoseType, bool> cases[] = {
        {FocusLoseType::None, true},   {FocusLoseType::Home, true}, {FocusLoseType::Menu, true},
        {FocusLoseType::RvAds, false}, {FocusLoseType::Iap, false}, {FocusLoseType::NoneAndInGame, false},
    };
    for (const auto& [lose, ends] : cases) {
        heard.clear();
        game->FocusLose().loseType = lose;
        game->LogController().OnAppPause(true);
        // Resumes the game so that the next case starts from a running state; the list is cleared
        // at the top of each round for the same reason.
        game->LogController().OnAppPause(false);
        const Heard* end = Find("app_end");
        EXPECT_EQ(end != nullptr, ends) << EnumName(lose);
        if (end != nullptr) {
            // The end event shares the rates of the snapshot but not all of its totals.
            EXPECT_FALSE(end->properties.contains("user_fish_total"));
            EXPECT_TRUE(end->properties.contains("user_stuck_rate_draw3"));
        }
    }
}

TEST_F(AnalyticsTest, LevelEventsDescribeTheDealInPlay) {
    MainLevelPlayCtrl* play = game->GetMainLevelPlayCtrl();
    play->SetCurrentLevelID(game->MainMaxLevel());
    heard.clear();
    // The deal reports its own start; the entry step of the first deal goes with it, once.
    play->StartLevel(play->CurrentLevelID(), {false, false});
    GameLogController& log = game->LogController();
    // These direct calls each add a level_start of their own, but guide 500 has already been sent
    // and does not come again.
    log.LevelStartForLog(SolitaireMode::Main, LevelBeginType::first_start);
    log.LevelStartForLog(SolitaireMode::Main, LevelBeginType::common_start);
    // Two moves are reported and guide 900 appears once, so the step is sent a single time however
    // many moves follow.
    log.FirstLevelLogMoveCards({}, KlondikeSolitaireSDK::SolitaireMoveType::Tap, 5);
    log.FirstLevelLogMoveCards({}, KlondikeSolitaireSDK::SolitaireMoveType::Tap, 6);
    log.LevelEndForLog(SolitaireMode::Main, LevelEndType::stuck_back_home);
    // A mode without a play controller sends nothing.
    log.LevelEndForLog(SolitaireMode::Bet, LevelEndType::back_home);
    EXPECT_THAT(Calls(),
                ElementsAre("level_start", "guide 500", "level_start", "level_start", "guide 900", "level_end"));

    // Find returns the first of the three starts, which is the one the deal sent itself.
    const Json& start = Find("level_start")->properties;
    EXPECT_EQ(start["level_id"], play->CurrentLevelID());
    // The seed travels as text while the level id stays a number, so the two are compared
    // differently.
    EXPECT_EQ(start["level_seed"], std::to_string(play->GetUsedSolitaireSeed()));
    EXPECT_EQ(start["level_type"], "normal");
    EXPECT_EQ(start["level_mode"], "draw1");
    EXPECT_EQ(start["start_type"], "first_start");
    EXPECT_TRUE(start["level_diff"].is_number_integer());

    const Json& end = Find("level_end")->properties;
    EXPECT_EQ(end["quit_type"], "stuck_back_home");
    EXPECT_EQ(end["deal_score"], play->GetLevelScore());
    // The moves above were only reported to the log; no card was moved in the deal, so its step
    // count is still zero.
    EXPECT_EQ(end["deal_steps"], 0);
    EXPECT_TRUE(end.contains("aquarium_id"));
}

TEST_F(AnalyticsTest, TheDealReportsItsOwnStartAndTheBoosterUsedInIt) {
    MainLevelPlayCtrl* play = game->GetMainLevelPlayCtrl();
    const int level = game->MainMaxLevel();
    play->SetCurrentLevelID(level);
    heard.clear();
    play->StartLevel(level, {false, false});
    // Entering the same level again without finishing it is enough to change the start type.
    play->StartLevel(level, {false, false});
    std::vector<std::string> starts;
    for (const Heard& each : heard) {
        if (each.op == "track" && each.name == "level_start") {
            starts.push_back(each.properties["start_type"]);
        }
    }
    // The first entry of a level is its first start; entering it again is a common one.
    EXPECT_THAT(starts, ElementsAre("first_start", "common_start"));

    GameLogController& log = game->LogController();
    // With no mode in play there is no deal to describe, so the booster event is dropped instead
    // of being sent half empty.
    game->SetCurGameMode(SolitaireMode::None);
    heard.clear();
    log.ItemUse(ItemHelper::MagicStick, 1, 0, ItemUsedSourceType::coin, 100);
    EXPECT_EQ(Find("booster_use"), nullptr);

    game->SetCurGameMode(SolitaireMode::Main);
    // Four sources map to three names: a free booster is reported as one from the inventory.
    const std::pair<ItemUsedSourceType, const char*> sources[] = {{ItemUsedSourceType::coin, "from_coin"},
                                                                  {ItemUsedSourceType::ad, "from_rv"},
                                                                  {ItemUsedSourceType::inventory, "from_inventory"},
                                                                  {ItemUsedSourceType::free, "from_inventory"}};
    for (const auto& [source, name] : sources) {
        heard.clear();
        play->UseMagicStick(source);
        const Heard* used = Find("booster_use");
        ASSERT_NE(used, nullptr) << name;
        EXPECT_EQ(used->properties["use_type"], name);
        EXPECT_EQ(used->properties["booster_id"], std::to_string(ItemHelper::MagicStick));
        EXPECT_EQ(used->properties["use_count"], 1);
        EXPECT_EQ(used->properties["level_id"], level);
    }
}

TEST_F(AnalyticsTest, OnlyTheRankListReportsItsEntryAndLoadingIsToldOnce) {
    heard.clear();
    // Neither another view opening nor the rank list with false counts as an entry, so of the
    // three calls only the last sends an event.
    game->LogController().ShowUI(GameViewConfigEnum::ShopUI, true);
    game->LogController().ShowUI(GameViewConfigEnum::RankListUI, false);
    game->LogController().ShowUI(GameViewConfigEnum::RankListUI, true);
    ASSERT_THAT(Calls(), ElementsAre("enter_view"));
    EXPECT_EQ(Find("enter_view")->properties["view_id"], "rank_list_ui");

    game->LogController().FinishedLoading();
    EXPECT_TRUE(game->OneOffEvents()->CheckEventTriggered(OneOffEventType::FirstFinishedLoading));
}

TEST_F(AnalyticsTest, TheServerSegmentCarriesTheSessionOnlyWhereItIsNeeded) {
    game->AppService()->SetSessionId("s-1");
    GameLogImplement* provider = game->LogController().LogImplement();
    ASSERT_TRUE(provider != nullptr);
    const std::pair<const char*, bool> cases[] = {
        {"https://server/api/user/save", true},
        {"https://server/api/abtest/get_info", true},
        {"https://server/api/login_all", false},
    };
    for (const auto& [url, withSession] : cases) {
        // Starts from an empty object, so the size checked at the end counts only what the
        // provider filled in: 15 fields, or 16 with the session.
        Json content = Json::object();
        provider->FillCommonSegment(content, url);
        EXPECT_EQ(content.contains("session"), withSession) << url;
        EXPECT_EQ(content["deployPlatform"], "googleplay");
        EXPECT_EQ(content["clientId"], game->AppService()->GetClientId());
        EXPECT_TRUE(content["adid"].is_null()) << "no attribution service, no device id";
        EXPECT_EQ(content["gameVersion"], "0");
        EXPECT_EQ(content["dayAge"], 1);
        EXPECT_EQ(content.size(), withSession ? 16u : 15u);
    }
}

// The provider reads the ad close times once, when it is made: a time behind gives its whole seconds, one ahead or
// an unknown type 0, and an unreadable value none at all, with a log line.
TEST_F(AnalyticsTest, AdCloseTimesComeFromThePreferenceAndCountWholeSecondsSince) {
    const DateTime now = Clock::UtcNow();
    const std::string pattern = "yyyy-MM-dd'T'HH:mm:ss.fff";
    // One time lies 90.4 seconds back and the other an hour ahead; both are UTC, as the provider's
    // own clock must be for the differences to hold.
    Preferences::SetString(
        "GameTrackDataAdTime",
        Json{{"rv", now.AddSeconds(-90.4).Format(pattern)}, {"inter", now.AddSeconds(3600).Format(pattern)}}.dump());
    // A new provider has to be made for the changed preference to be read.
    RestartGame();
    // The provider counts from its own making, somewhere in the restart, which a slow build stretches.
    const double restart = Clock::UtcNow().SecondsSince(now);
    const GameLogImplement* provider = game->LogController().LogImplement();
    ASSERT_NE(provider, nullptr);
    EXPECT_GE(provider->GetDuration("rv"), 90);
    // The lower bound is 90.4 cut to whole seconds. The upper one adds the time the restart took:
    // with 2 seconds, 92.4, so 92 would still pass.
    EXPECT_LE(static_cast<double>(provider->GetDuration("rv")), 90.4 + restart);
    EXPECT_EQ(provider->GetDuration("inter"), 0);
    EXPECT_EQ(provider->GetDuration("banner"), 0);
    // The time that lies ahead is kept in the saved text although its duration reads as 0.
    EXPECT_EQ(Json::parse(provider->GetSaveInfo()).size(), 2u);

    Preferences::SetString("GameTrackDataAdTime", "[not, json");
    RestartGame();
    EXPECT_EQ(game->LogController().LogImplement()->GetSaveInfo(), "");
    EXPECT_TRUE(log.Contains("unreadable ad close times"));
    // Takes the unreadable text away again so that it does not stay in the preferences after this
    // test.
    Preferences::DeleteKey("GameTrackDataAdTime");
}

TEST(EventAnalyticsManager, RefusesEventsUntilReadyAndReadsCommonValuesAtEachEvent) {
    std::vector<Heard> heard;
    HeardAnalytics service(heard);
    struct Coins : BaseAnalyticsDataProvider {
        int coins = 10;
        // Only the coin key has a value here; every other integer the sink asks for reads 0.
        int GetInt(std::string_view key) override { return key == "cm_user_coin" ? coins : 0; }
    } provider;
    EventAnalyticsManager sink(&service);
    // Comes before any set-up, so it is dropped and not kept for later.
    sink.LogEvent("early", Json::object());
    SDKNeedData data;
    // The getter asks the sink for its common values each time it runs. It holds the sink by
    // reference, so the sink must live as long as the service may track.
    data.dynamicCommonPropertyGetter = [&sink] {
        Json properties = Json::object();
        sink.AddCommonParams(properties);
        return properties;
    };
    sink.InitAnalytics(std::move(data), &provider);
    // Initialising is not enough: this step is still refused, and events pass only after
    // EnableAutoTrack. Of the two guide calls, the second alone is heard.
    sink.Logguide(1);
    sink.EnableAutoTrack();
    sink.Logguide(2);
    // Changed between two events to show that the values are not stored at set-up: guide carries
    // 10 coins and resource_use 4.
    provider.coins = 4;
    sink.Logresource_use("20001", "buy", 6);

    std::vector<std::string> tracked;
    std::vector<int> coins;
    for (const Heard& each : heard) {
        if (each.op == "track") {
            tracked.push_back(each.name);
            coins.push_back(each.properties["cm_user_coin"].get<int>());
        }
    }
    EXPECT_THAT(tracked, ElementsAre("guide", "resource_use"));
    EXPECT_THAT(coins, ElementsAre(10, 4));

    heard.clear();
    // A null value is taken out before the call goes on, so the service receives two of the three
    // properties.
    sink.UpdateUserData(Json{{"kept", 1}, {"gone", nullptr}, {"also", "x"}});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].properties, (Json{{"kept", 1}, {"also", "x"}}));
}

TEST(EventAnalyticsManager, TheAccountCallsReachTheServiceOnlyOnceItStarted) {
    std::vector<Heard> heard;
    HeardAnalytics service(heard);
    EventAnalyticsManager sink(&service);
    sink.IdentifyVisitorID("early");
    sink.OnLogin("early");
    // With the service not started the main id is empty text, and the two early calls leave no
    // trace.
    EXPECT_EQ(sink.GetMainID(), "");
    EXPECT_TRUE(heard.empty());

    SDKNeedData data;
    data.visitorID = "visitor-1";
    sink.InitEventAnalytics(data);
    // The second call must neither start the service nor identify the visitor again; the ordered
    // list at the end would show either.
    sink.InitEventAnalytics(data);
    EXPECT_EQ(sink.GetVisitorID(), "visitor-1");
    sink.IdentifyVisitorID("visitor-2");
    sink.OnLogin("account-7");
    sink.OnLogout();
    // The main id follows the latest identify call. Logging in as account-7 and out again does not
    // change it.
    EXPECT_EQ(sink.GetMainID(), "visitor-2");
    std::vector<std::string> ops;
    for (const Heard& each : heard) {
        ops.push_back(each.op + ":" + each.name);
    }
    EXPECT_THAT(ops, ElementsAre("start:", "identify:visitor-1", "identify:visitor-2", "login:account-7", "logout:"))
        << "the service starts once";
}

} // namespace
} // namespace Velmora
