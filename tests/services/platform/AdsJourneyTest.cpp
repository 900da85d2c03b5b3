/*
 * Runs the shipped game with its ads, revenue, shop and resume code over desktop services and
 * judges it by callbacks and by what those services wrote down. Launch writes the steering to
 * services.json, installs the services, starts the game and attaches an AdsCtrl. Service calls
 * become JSON lines in services.jsonl, which Journal, Events and Tracked read back. Tests that
 * need a clean view note Journal().size() before they act and search from there. Ad and purchase
 * callbacks are given time by RunSeconds, so their results are read after it.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/app/AppServiceController.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "economy/logic/ShopCtrl.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "play/GameCtrl.h"
#include "play/MainLevelPlayCtrl.h"
#include "services/logic/AdMediationManager.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/AdsRevenueCtrl.h"
#include "services/logic/ApplicationMgr.h"
#include "services/logic/ForceRvCtrl.h"
#include "services/logic/GameLog3rdController.h"
#include "services/logic/GameLogController.h"
#include "services/logic/MultiTimesRvInLevelController.h"
#include "services/logic/OutsideServices.h"
#include "services/logic/PlatformManager.h"
#include "services/logic/ResumeCtrl.h"
#include "services/logic/SDKManager.h"
#include "services/platform/DesktopServices.h"
#include "services/platform/ServiceCards.h"
#include "support/logic/ShippedGameTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The window controller as the ad layer sees it: the top window wants the banner when told so.
class FakeWindows final : public AdsWindowHooks {
public:
    bool CheckNeedShowBanner() override { return wantsBanner; }
    void RefreshBannerStatus() override { ++refreshes; }
    // A restart is counted instead of carried out, so a test can go on with the same game
    // afterwards.
    void ShowLoadingWindowUI() override { ++reboots; }
    bool wantsBanner = false;
    int refreshes = 0;
    int reboots = 0;
};

/// The shipped game with its ad controller, over the desktop stand-ins with every format filled.
class AdsJourneyTest : public ShippedGameTest {
protected:
    AdsJourneyTest() { Launch(); }
    ~AdsJourneyTest() override {
        // ads was given a raw pointer to the game, so it goes first; the services are taken away
        // once neither is left to use them.
        ads.reset();
        game.reset();
        InstallServices({});
    }

    /// A start of the game, after a restart when one is running, with the stand-ins steered as given.
    void Launch(const Json& steering = FillAll()) {
        ads.reset();
        if (game) {
            // Saved before the game is destroyed, so that the next start continues from it; the
            // constructor's first call finds no game and skips this.
            SaveLoadMgr::Instance().SaveAll();
            game.reset();
            InstallServices({});
            Restart();
        }
        // The steering has to be on disk before the services are made over the same directory.
        Files::Replace(outside.Path() / "services.json", steering.dump());
        DesktopServicesOptions options;
        options.dataDirectory = outside.Path();
        options.cards = MakeHeadlessCards();
        InstallServices(MakeDesktopServices(options));
        StartGame();
        ads = std::make_unique<AdsCtrl>();
        ads->SetWindowHooks(&windows);
        ads->Init(game.get());
        RunSeconds(1);
    }

    // Fills rewarded and interstitial ads and says nothing of banners; the banner test steers that
    // itself.
    static Json FillAll() { return {{"ads", {{"fill", {{"rewarded", true}, {"interstitial", true}}}}}}; }

    // Changes the steering under running services. The whole file is replaced, so settings left
    // out are gone: after Buy there is no ads section.
    void Steer(const Json& steering) { Files::Replace(outside.Path() / "services.json", steering.dump()); }

    // Reads the file anew on each call and gives an empty list when it cannot be opened. A line
    // that is not JSON makes parse throw.
    std::vector<Json> Journal() const {
        std::vector<Json> lines;
        std::ifstream in(outside.Path() / "services.jsonl");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(Json::parse(line));
        }
        return lines;
    }

    /// The event names one service heard, in order, from the journal line `from` on.
    std::vector<std::string> Events(const std::string& service, size_t from = 0) const {
        std::vector<std::string> names;
        const std::vector<Json> lines = Journal();
        for (size_t i = from; i < lines.size(); ++i) {
            const Json& line = lines[i];
            // Both ops carry the name under args.event. Checking op first keeps the string
            // conversion away from lines of other kinds, which need not have one.
            if (line["service"] == service && (line["op"] == "event" || line["op"] == "track")) {
                names.push_back(line["args"]["event"].get<std::string>());
            }
        }
        return names;
    }

    /// The tracked events of one name with their properties.
    std::vector<Json> Tracked(const std::string& event, size_t from = 0) const {
        std::vector<Json> found;
        const std::vector<Json> lines = Journal();
        for (size_t i = from; i < lines.size(); ++i) {
            if (lines[i]["op"] == "track" && lines[i]["args"]["event"] == event) {
                found.push_back(lines[i]["args"]["properties"]);
            }
        }
        return found;
    }

    std::vector<RewardVideoStatus> Watch(RVAdsSourceType placement) {
        std::vector<RewardVideoStatus> statuses;
        ads->ShowRewardVideoAd(placement, [&statuses](RewardVideoStatus status) { statuses.push_back(status); });
        // The callback writes to the local list, so the whole video has to end within these seven
        // seconds.
        RunSeconds(7);
        return statuses;
    }

    Files::TemporaryDirectory outside;
    FakeWindows windows;
    std::unique_ptr<AdsCtrl> ads;
};

TEST_F(AdsJourneyTest, AWatchedVideoPaysOnceAndIsReportedToEveryListener) {
    const size_t from = Journal().size();
    // Logs the request step expected below; the show, reward and close steps come from the video
    // itself.
    game->LogController().AdsRvRequest(RVAdsSourceType::home_free_coin);
    ASSERT_TRUE(ads->IsRewardVideoAvailable());
    EXPECT_THAT(Watch(RVAdsSourceType::home_free_coin),
                ElementsAre(RewardVideoStatus::Successful, RewardVideoStatus::Close));
    EXPECT_EQ(ads->GetRVAdSuccessCount(), 1);

    std::vector<std::string> statuses;
    for (const Json& event : Tracked("ads_reward", from)) {
        EXPECT_EQ(event["position"], "rv_home_free_coin");
        statuses.push_back(event["status"].get<std::string>());
    }
    EXPECT_THAT(statuses, ElementsAre("request", "show", "reward", "close"));
    for (const char* partner : {"attribution", "app_analytics", "social"}) {
        const std::vector<std::string> heard = Events(partner, from);
        EXPECT_NE(std::find(heard.begin(), heard.end(), "Rv_Home"), heard.end()) << partner;
    }

    // The milestone counts the video that is being reported.
    Watch(RVAdsSourceType::home_free_coin);
    const std::vector<std::string> heard = Events("attribution", from);
    // The range starts before the first video, so one match means the milestone did not repeat
    // over the two.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "RVWatchCount2"), 1);
}

// A skipped video ends in Close without a reward and is not counted as failed. A display failure
// gives Failed and no Close, so the two tries leave a fail count of 1.
TEST_F(AdsJourneyTest, ASkippedOrFailedVideoPaysNothing) {
    Steer({{"ads", {{"fill", true}, {"outcome", "skip"}}}});
    EXPECT_THAT(Watch(RVAdsSourceType::home_free_coin), ElementsAre(RewardVideoStatus::Close));
    Steer({{"ads", {{"fill", true}, {"outcome", "display_fail"}}}});
    EXPECT_THAT(Watch(RVAdsSourceType::home_free_coin), ElementsAre(RewardVideoStatus::Failed));
    EXPECT_EQ(ads->GetRVAdSuccessCount(), 0);
    EXPECT_EQ(ads->GetRVAdFailCount(), 1);
}

TEST_F(AdsJourneyTest, AnInterstitialShowsClosesAndCountsItsFirstView) {
    std::vector<InterstitialStatus> statuses;
    std::vector<bool> displayed;
    ads->ShowInterstitialAds(
        InterstitialAdsSourceType::MainLevelComplete, [&](InterstitialStatus status) { statuses.push_back(status); },
        [&](bool shown) { displayed.push_back(shown); });
    RunSeconds(2);
    EXPECT_THAT(statuses, ElementsAre(InterstitialStatus::Close));
    EXPECT_THAT(displayed, ElementsAre(true));
    EXPECT_EQ(ads->GetInterAdSuccessCount(), 1);
    EXPECT_GT(ads->Record().firstWatchInterAdUtcTime, 0);
    ASSERT_EQ(Tracked("ads_interstitial").size(), 2u);
    EXPECT_EQ(Tracked("ads_interstitial")[0]["position"], "inv_levelpass");
}

TEST_F(AdsJourneyTest, RevenueGathersIntoItsPartnerReports) {
    ads->Revenue().SetSegments({0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    const size_t from = Journal().size();
    // Three times 0.004 makes 0.012, which goes out as the first Total_Ads_Revenue_001 report;
    // 0.31 then brings the second. The sum of 0.322 passes the segments 0.1, 0.2 and 0.3 but not
    // 0.4, hence three AdLTV events.
    for (int i = 0; i < 3; ++i) {
        ads->Revenue().AddRevenue(0.004);
    }
    ads->Revenue().AddRevenue(0.31);
    std::vector<std::string> heard = Events("app_analytics", from);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Total_Ads_Revenue_001"), 2);
    // rfind from position 0 tests for a prefix, so names not beginning with AdLTV are dropped and
    // the rest keep their order.
    heard.erase(
        std::remove_if(heard.begin(), heard.end(), [](const std::string& name) { return name.rfind("AdLTV", 0) != 0; }),
        heard.end());
    EXPECT_THAT(heard,
                ElementsAre("AdLTV_OneDay_Top10Percent", "AdLTV_OneDay_Top20Percent", "AdLTV_OneDay_Top30Percent"));
    for (const Json& line : Journal()) {
        if (line["op"] == "event" && line["args"]["event"] == "Total_Ads_Revenue_001") {
            EXPECT_EQ(line["args"]["parameters"]["value"], 0.012) << "the first report sums three impressions";
            break;
        }
    }
}

TEST_F(AdsJourneyTest, APaidImpressionReachesTheRevenueCounter) {
    ads->ShowRewardVideoAd(RVAdsSourceType::daily_wheel, {});
    RunSeconds(7);
    EXPECT_FLOAT_EQ(ads->Revenue().GetRecord().countTotalInHistory, 0.02f);
    bool adRevenue = false;
    for (const Json& line : Journal()) {
        adRevenue = adRevenue || (line["service"] == "attribution" && line["op"] == "ad_revenue");
    }
    EXPECT_TRUE(adRevenue);
}

TEST_F(AdsJourneyTest, ALoadedBannerStaysHiddenUntilItIsWanted) {
    // A new launch is needed because the constructor's steering names no banner;
    // windows.wantsBanner stays false throughout.
    Launch({{"ads", {{"fill", {{"banner", true}, {"rewarded", true}, {"interstitial", true}}}}}});
    EXPECT_TRUE(PlatformManager::Instance().IsBannerAdReady());
    AdMediationManager* layer = ads->Layer();
    ASSERT_NE(layer, nullptr);
    // Nobody asked for it: it is taken off the screen as it loads, and windows keep their whole height.
    EXPECT_FALSE(layer->IsBannerShowing());
    EXPECT_FLOAT_EQ(ads->GetBannerHeight(), 0);
    bool hidden = false;
    for (const Json& line : Journal()) {
        hidden = hidden || line["op"] == "hide_banner";
    }
    EXPECT_TRUE(hidden);
}

TEST_F(AdsJourneyTest, TheConsentFormComesOncePerInstall) {
    // The constructor's launch named no consent region, so the form is first due here. The next
    // launch restarts from saved data and must not show it again.
    Launch({{"ads", {{"fill", true}, {"gdprRegion", true}}}});
    Launch({{"ads", {{"fill", true}, {"gdprRegion", true}}}});
    int forms = 0;
    for (const Json& line : Journal()) {
        forms += line["op"] == "show_consent_flow" ? 1 : 0;
    }
    EXPECT_EQ(forms, 1);
    EXPECT_TRUE(ads->MediationIsGDPR());
}

TEST_F(AdsJourneyTest, ForcedHardDealsFollowWinsWithoutAVideoUntilOnePays) {
    ForceRvCtrl& force = *game->ForceRvCtrl();
    // Eight wins without a video are not enough alone: the rule also waits for an interstitial to
    // have been seen, which the lines below supply.
    force.BD_SetNoRvLevel(8);
    EXPECT_FALSE(force.NeedDifficultCtrl()) << "no interstitial seen yet";
    ads->ShowInterstitialAds(InterstitialAdsSourceType::MainLevelComplete, {});
    RunSeconds(2);
    EXPECT_TRUE(force.NeedDifficultCtrl());
    // Each use of the rule is tracked with a running number: 1 here, 2 when StartLevel prepares
    // the main deal.
    force.TriggerDifficultCtrl();
    ASSERT_EQ(Tracked("rv_control").size(), 1u);
    EXPECT_EQ(Tracked("rv_control")[0]["type"], 1);
    EXPECT_EQ(Tracked("rv_control")[0]["trigger_time"], 1);

    // The main deal's preparation deals Hard while the rule holds.
    MainLevelPlayCtrl* main = game->GetMainLevelPlayCtrl();
    main->StartLevel(game->MainMaxLevel(), LevelStartData{});
    ASSERT_NE(main->GetSolitaireParam(), nullptr);
    EXPECT_EQ(main->GetSolitaireParam()->hareLevel, SolitaireHardLevel::Hard);
    ASSERT_EQ(Tracked("rv_control").size(), 2u);
    EXPECT_EQ(Tracked("rv_control")[1]["trigger_time"], 2);

    // A rewarded video sets the count back to 0, which ends the rule.
    Watch(RVAdsSourceType::home_free_coin);
    EXPECT_EQ(force.NoRvLevelCount(), 0);
    EXPECT_FALSE(force.NeedDifficultCtrl());
    // The reward's report still carries the wins it ended.
    const std::vector<Json> rewards = Tracked("ads_reward");
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(rewards.back()["status"], "close");
    // The last two ads_reward lines are reward and close; the reward line still has the 8 from
    // before the reset.
    EXPECT_EQ(rewards[rewards.size() - 2]["interval"], 8);
}

TEST_F(AdsJourneyTest, AWhiteListedDeviceSendsNoPartnerEventButRevenue) {
    WhiteListMgr::GameLogWhiteList().push_back(game->AppService()->GetClientId());
    const size_t from = Journal().size();
    Watch(RVAdsSourceType::home_free_coin);
    // The list is not owned by this fixture, so it is emptied at once or later tests would run
    // with the entry.
    WhiteListMgr::GameLogWhiteList().clear();
    EXPECT_THAT(Events("attribution", from), IsEmpty());
    EXPECT_THAT(Events("social", from), IsEmpty());
    bool revenue = false;
    for (const Json& line : Journal()) {
        revenue = revenue || (line["service"] == "attribution" && line["op"] == "ad_revenue");
    }
    EXPECT_TRUE(revenue);
    EXPECT_FALSE(Tracked("ads_reward", from).empty()) << "the event analytics are unchanged";
}

TEST_F(AdsJourneyTest, AnUnreadableRecordStartsANewOne) {
    ads.reset();
    // Two ways to be unreadable: null is valid JSON but no object, while the other text does not
    // parse. Both have to be stored before the new controller is built.
    StoreText("ADSSave", "null");
    StoreText("AdsRevenueSave", "{not json");
    ads = std::make_unique<AdsCtrl>();
    ads->Init(game.get());
    EXPECT_EQ(ads->GetRVAdSuccessCount(), 0);
    EXPECT_FLOAT_EQ(ads->Revenue().GetRecord().countToday, 0);
}

TEST_F(AdsJourneyTest, TheInLevelOfferWaitsForTheDiamondFish) {
    // The first wave alone runs here, so the offer is made as the second wave makes it.
    MultiTimesRvInLevelController offer;
    offer.Init(game.get());
    for (int deal = 0; deal < 5; ++deal) {
        offer.OnLevelStart(true);
        EXPECT_EQ(offer.RewardType(), MultiTimesRvInLevelRewardType::None);
        EXPECT_EQ(offer.RewardTimes(), 1);
        offer.OnLevelPass();
    }
    EXPECT_EQ(offer.LevelInCd(), 5) << "wins count while no icon shows";
    // Sector numbers fall as the angle grows. The edge at 135 still belongs to sector 1, and 135.5
    // is already sector 0.
    const std::pair<float, int> sectors[] = {{10, 4}, {45, 3}, {79.9f, 3}, {90, 2}, {100, 2}, {135, 1}, {135.5f, 0}};
    for (const auto& [angle, sector] : sectors) {
        EXPECT_EQ(MultiTimesRvInLevelController::SectorOfAngle(angle), sector) << angle;
    }
}

TEST_F(AdsJourneyTest, TheHomeVideosCoinsAreReportedAsFromTheVideo) {
    int granted = 0;
    ads->ShowRewardVideoAd(RVAdsSourceType::home_free_coin, [&](RewardVideoStatus status) {
        // The callback hears Close as well, so without this check the coins would be granted
        // twice.
        if (status == RewardVideoStatus::Successful) {
            game->PlayerProperty()->AddItem(20001, ads->GetRewardVideoCoin(), ItemGotSourceType::rv_home, false);
            ++granted;
        }
    });
    RunSeconds(7);
    EXPECT_EQ(granted, 1);
    const std::vector<Json> got = Tracked("resource_got");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["resource_id"], "20001");
    EXPECT_EQ(got[0]["got_type"], "from_rv_home");
    EXPECT_EQ(got[0]["got_count"], 50);
}

/// The shop over the desktop store, as the logic root wires it.
class PurchaseJourneyTest : public AdsJourneyTest {
protected:
    // The base constructor has already launched the game, so Shop() can be used. The reference
    // belongs to that game, so tests on this fixture must not call Launch again.
    PurchaseJourneyTest() : shop(*game->Shop()) {}

    // Finds the first item priced 199 cents and returns a copy, with the position set that the
    // reports carry. If none matches, the test is marked failed and an empty item is returned.
    ShopItemData Coins() {
        for (const auto& [type, items] : shop.GetAllShopItemData()) {
            for (const ShopItemData& item : items) {
                if (item.Price == 199) {
                    ShopItemData coins = item;
                    coins.position = "shop";
                    return coins;
                }
            }
        }
        ADD_FAILURE() << "no product of 199 cents";
        return {};
    }

    std::vector<SDKPurchaseResult> Buy(const std::string& outcome) {
        Steer({{"store", {{"outcome", outcome}}}});
        std::vector<SDKPurchaseResult> results;
        shop.Purchase(Coins(),
                      [&results](const ShopItemData&, SDKPurchaseResult result) { results.push_back(result); });
        RunSeconds(2);
        return results;
    }

    ShopCtrl& shop;
};

TEST_F(PurchaseJourneyTest, ABoughtProductIsReportedWithItsPriceAndOrder) {
    const size_t from = Journal().size();
    EXPECT_THAT(Buy("buy"), testing::Contains(SDKPurchaseResult::ePurchaseResult_Success));
    const std::vector<Json> start = Tracked("iap_start", from);
    const std::vector<Json> success = Tracked("iap_success", from);
    ASSERT_EQ(start.size(), 1u);
    ASSERT_EQ(success.size(), 1u);
    // The event gives the price in cents, 199, while the revenue sent to attribution is in
    // dollars, 1.99.
    EXPECT_EQ(start[0]["price"], 199.0);
    EXPECT_EQ(success[0]["position"], "shop");
    EXPECT_EQ(success[0]["product_id"], "velmora.22005");
    EXPECT_FALSE(success[0]["order_id"].get<std::string>().empty());
    bool revenue = false;
    for (const Json& line : Journal()) {
        if (line["service"] == "attribution" && line["op"] == "revenue") {
            revenue = true;
            EXPECT_DOUBLE_EQ(line["args"]["amount"].get<double>(), 1.99);
            EXPECT_EQ(line["args"]["currency"], "USD");
        }
    }
    EXPECT_TRUE(revenue);

    const size_t second = Journal().size();
    Buy("buy");
    std::vector<std::string> heard = Events("attribution", from);
    // Counted over both purchases, so the second must not report a new payer again.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Payer_New_Cohort"), 1);
    heard = Events("attribution", second);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Purchase_Today_For_Count"), 0) << "the same local day";
}

TEST_F(PurchaseJourneyTest, OnlyTheFirstBookingSetsTheFirstPaymentTime) {
    const auto stamps = [this](size_t from) {
        int found = 0;
        const std::vector<Json> lines = Journal();
        for (size_t i = from; i < lines.size(); ++i) {
            found += lines[i]["op"] == "user_set_once" && lines[i]["args"]["properties"].contains("first_paymant_time");
        }
        return found;
    };
    const size_t from = Journal().size();
    // Books the item directly, without going through the store.
    shop.PurchaseShopItemSuccess(Coins());
    RunSeconds(1);
    EXPECT_EQ(stamps(from), 1);
    const DateTime first = shop.GetFirstPayTime();
    const size_t second = Journal().size();
    shop.PurchaseShopItemSuccess(Coins());
    RunSeconds(1);
    EXPECT_EQ(stamps(second), 0);
    EXPECT_EQ(shop.GetFirstPayTime(), first);
}

TEST_F(PurchaseJourneyTest, ACancelledPurchaseTellsTheSocialPlatform) {
    const size_t from = Journal().size();
    EXPECT_THAT(Buy("cancel"), testing::Not(testing::Contains(SDKPurchaseResult::ePurchaseResult_Success)));
    EXPECT_THAT(Events("social", from), testing::Contains("Purchase Canceled"));
    EXPECT_THAT(Tracked("iap_success", from), IsEmpty());
}

TEST_F(AdsJourneyTest, OnlyTheFirstLaunchOpensTheInstall) {
    game->LogController().AppLaunch();
    std::vector<std::string> heard = Events("app_analytics");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "first_open"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "session_start"), 1);

    Launch();
    // Noted after the relaunch. The data saved by Launch carries over, so a new session starts
    // without a second first_open.
    const size_t from = Journal().size();
    game->LogController().AppLaunch();
    RunSeconds(2);
    heard = Events("app_analytics", from);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "first_open"), 0);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "session_start"), 1);
}

TEST_F(AdsJourneyTest, OnlyALongUnexplainedAbsenceRestartsTheGame) {
    // A virtual clock lets ten minutes pass at once; it begins at the present time, so times
    // already stored still fit.
    Clock::SetVirtual(Clock::UtcNow());
    ApplicationMgr& app = ApplicationMgr::Instance();
    const auto away = [&](double seconds, FocusLoseType reason) {
        // The reason has to be set before the pause, since the return is judged by it.
        game->SetFocusType(reason);
        app.HandlePause(true);
        Clock::Advance(seconds);
        app.HandlePause(false);
    };
    away(10 * 60, FocusLoseType::RvAds);
    EXPECT_EQ(windows.reboots, 0) << "a video explains the absence";
    // The reason is used up on return, or it would excuse the next absence as well.
    EXPECT_EQ(game->FocusLose().loseType, FocusLoseType::None);
    away(10 * 60, FocusLoseType::None);
    EXPECT_EQ(windows.reboots, 1);

    const size_t from = Journal().size();
    // Forty seconds is long enough for an app_resume event but not for a restart, and a purchase
    // as the reason holds back even the event.
    away(40, FocusLoseType::None);
    EXPECT_EQ(Tracked("app_resume", from).size(), 1u);
    away(40, FocusLoseType::Iap);
    EXPECT_EQ(Tracked("app_resume", from).size(), 1u);
    EXPECT_EQ(windows.reboots, 1);
    // Puts the real clock back for the tests that follow.
    Clock::UseSystem();
}

TEST(AdsRecordTest, AnOlderRecordGetsItsUtcTimesAndTheSegmentLineIsChecked) {
    AdsCtrl ads;
    // The older record has no UTC fields. Load fills them in: 2021-01-05T10:00:00, read as UTC,
    // becomes 1609840800, and the missing time of the first video becomes 0.
    const std::optional<std::string> text =
        ads.Load(R"({"firstWatchInterAdTime":"2021-01-05T10:00:00","WatchInterstitialAdCount":2})");
    ASSERT_TRUE(text);
    EXPECT_EQ(Json::parse(*text)["firstWatchInterAdUtcTime"], 1609840800);
    EXPECT_EQ(Json::parse(*text)["firstWatchRVAdUtcTime"], 0);

    // The first line is a heading; the next has two leading fields and then five numbers. With
    // four numbers, or with one that is not a number, the result is an empty list instead of a
    // short one.
    EXPECT_THAT(AdsRevenueCtrl::ParseSegments("h\n1,US,0.1,0.2,0.3,0.4,0.5,x\n"),
                ElementsAre(0.1f, 0.2f, 0.3f, 0.4f, 0.5f));
    EXPECT_THAT(AdsRevenueCtrl::ParseSegments("h\n1,US,0.1,0.2,0.3,0.4,x\n"), IsEmpty());
    EXPECT_THAT(AdsRevenueCtrl::ParseSegments("h\n1,US,0.1,0.2,oops,0.4,0.5,x\n"), IsEmpty());
    EXPECT_THAT(AdsRevenueCtrl::ParseSegments(""), IsEmpty());
}

} // namespace
} // namespace Velmora
