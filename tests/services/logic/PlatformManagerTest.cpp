/*
 * Drives the platform singleton and its helper managers against fake ad, analytics, chat and
 * device layers. The tests check what is passed on, what is answered before a layer or store
 * exists, and what happens when one is set up twice or fails. The fixture installs the device and
 * chat fakes, while ad layers and the store are added inside the tests that need them. Chat and
 * analytics failures are triggered by the fakes, so each outcome comes at a known moment.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "services/logic/AdsUserDefineData.h"
#include "services/logic/CustomerChat.h"
#include "services/logic/CustomerService.h"
#include "services/logic/PlatformManager.h"
#include "services/logic/SDKManager.h"
#include "support/engine/EngineTest.h"
#include "support/logic/FakeAdLayer.h"
#include "support/logic/FakeNativeBridge.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

// Stores the start callback instead of calling it, so a test decides when the chat answers and
// with what result.
class FakeChat : public CustomerChat {
public:
    void Start(const CustomerChatSetup& setup, const Json&, Action<bool, std::string> done) override {
        appKey = setup.appKey;
        started = std::move(done);
    }
    void UpdateUser(const Json& user) override { users.push_back(user); }
    void ShowConversation(const std::string& entranceId, const std::string& welcome) override {
        ++shown;
        // Id and welcome text are joined into one string, so a single comparison covers both.
        opened = entranceId + ": " + welcome;
    }
    bool IsConversationOpen() const override { return shown > 0; }

    std::string appKey;
    Action<bool, std::string> started;
    std::vector<Json> users;
    int shown = 0;
    std::string opened;
};

/// An ad layer with every format ready and a banner as wide as the layout.
std::shared_ptr<FakeAdLayer> ReadyLayer() {
    auto layer = std::make_shared<FakeAdLayer>();
    layer->rewardReady = layer->interstitialReady = layer->bannerReady = true;
    // With the banner at the layout's full width, its height of 100 is expected back unchanged
    // from GetHeightInPixels.
    layer->bannerWidth = 750;
    layer->bannerHeight = 100;
    return layer;
}

/// An analytics layer that keeps what it starts with, and can refuse to start.
class FakeAnalyticsLayer : public AnalyticsBaseDelegates {
public:
    void Init(const std::any& paras) override {
        // Recorded before the throw, so a test can see the data even when the start fails. The any
        // must hold a std::string, not a literal, or the cast itself throws.
        started = std::any_cast<std::string>(paras);
        if (fail) {
            throw std::runtime_error("no token");
        }
    }
    void LogEvent(const std::string&, const Json&) override {}
    void SetDebug(bool) override {}
    void UpdateAllUserData(const Json&) override {}

    bool fail = false;
    std::string started;
};

class PlatformManagerTest : public EngineTest {
protected:
    PlatformManagerTest() {
        BuildSettings::SetInstance(BuildSettings{});
        // Several tests look for messages in the log, so the default tag is switched on here and
        // off again in the destructor.
        Debugger::SetLogEnable(std::string(Debugger::logTagDefault), true);
        device = InstallFakeDevice();
        auto fakeChat = std::make_unique<FakeChat>();
        // Services takes ownership just below; this pointer is only for reading what the chat was
        // told.
        chat = fakeChat.get();
        Services().customerChat = std::move(fakeChat);
    }
    ~PlatformManagerTest() override {
        Debugger::SetLogEnable(std::string(Debugger::logTagDefault), false);
        BuildSettings::SetInstance(std::nullopt);
    }

    // The ad and store tests expect nothing to be set up at first, so they rely on the manager
    // holding neither layer nor store when a test begins.
    PlatformManager& manager = PlatformManager::Instance();
    FakeDevice device;
    FakeChat* chat = nullptr;
    AdsUserDefineData ads;
};

TEST_F(PlatformManagerTest, OnlyTheDevicesOwnReachabilityCounts) {
    const std::tuple<NetworkReachability, bool, const char*> cases[] = {
        {NetworkReachability::NotReachable, false, "NotReachable"},
        {NetworkReachability::CarrierData, true, "ReachableViaCarrierDataNetwork"},
        {NetworkReachability::LocalNetwork, true, "ReachableViaLocalAreaNetwork"},
    };
    for (const auto& [state, reachable, name] : cases) {
        // Changed between calls on the same fake, so the answer has to be read anew each time.
        device.native->reachability = state;
        EXPECT_EQ(PlatformManager::IsInternetReachability(), reachable) << name;
        EXPECT_TRUE(log.Contains(std::string("application internet reachability:") + name));
    }
    EXPECT_EQ(PlatformManager::GetSDKType(), DistChannel::Google);
}

TEST_F(PlatformManagerTest, TheAdLayerIsPumpedEachFrameAndAnswersNothingBeforeItExists) {
    EXPECT_FALSE(manager.IsBannerAdReady());
    EXPECT_EQ(manager.GetHeightInPixels(), 0);
    // With no layer this must simply do nothing, and so must the frame after it.
    manager.PlayRewardAds(ads);
    RunFrames();

    auto first = ReadyLayer();
    manager.InitAds(first, ads);
    AdsManager* holder = manager.Ads();
    RunFrames(3);
    // Three frames give exactly three updates, so InitAds does not pump the layer itself.
    EXPECT_EQ(first->updates, 3);
    EXPECT_TRUE(manager.IsBannerAdReady());
    EXPECT_EQ(manager.GetHeightInPixels(), 100);

    // A second layer goes to the same holder, and only it is pumped from then on.
    auto second = ReadyLayer();
    manager.InitAds(second, ads);
    EXPECT_EQ(manager.Ads(), holder);
    manager.PlayRewardAds(ads);
    RunFrames(2);
    // Still 3: the replaced layer gets no more frames, while the new one has had two.
    EXPECT_EQ(first->updates, 3);
    EXPECT_EQ(second->updates, 2);
    EXPECT_EQ(second->inits, 1);
    EXPECT_EQ(second->plays, 1);
}

TEST_F(PlatformManagerTest, AnAnalyticsLayerStartsWithTheCallersDataAndOneThatThrowsIsKept) {
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "throws" : "starts");
        // A new holder for each round, so the failing case cannot pass on a layer left from the
        // good one.
        AnalyticsManager holder;
        auto layer = std::make_shared<FakeAnalyticsLayer>();
        layer->fail = fail;
        AnalyticsUserDefineData data;
        data.paras = std::string("token-1");
        EXPECT_NO_THROW(holder.InitAnalytics(layer, data));
        EXPECT_EQ(layer->started, "token-1");
        // The exception is swallowed by the holder, and the layer stays installed in both rounds.
        EXPECT_EQ(holder.Layer(), layer.get());
        EXPECT_EQ(holder.Type(), AnalyticsType::eAnalyticsType_EventAnalytics);
    }
}

TEST_F(PlatformManagerTest, TheStoreManagerIsMadeOnceAndRequestsBeforeItAreDropped) {
    int answers = 0;
    IapUserDefineData pay;
    pay.platformProductId = "coins_199";
    pay.userPurchaseCallback = [&answers](const std::any&, SDKPurchaseResult, const std::string&) { ++answers; };
    // No store exists yet, so the purchase is dropped without even a failure reported to the
    // callback.
    manager.SDKPay(pay);
    EXPECT_EQ(manager.SDKGetLocalizedProducts(), nullptr);
    EXPECT_EQ(answers, 0);

    IapUserDefineData init;
    init.distChannel = DistChannel::Google;
    manager.InitSDK(init);
    SDKManager* store = manager.Store();
    ASSERT_NE(store, nullptr);
    manager.InitSDK(init);
    // A second InitSDK keeps the existing manager, so pointers to it stay good.
    EXPECT_EQ(manager.Store(), store);
}

TEST_F(PlatformManagerTest, MailLinksKeepSubjectAndBodyAsText) {
    EXPECT_TRUE(PlatformManager::ContactUs("help@example.org", "Lost coins & gems", "Level 12\nid #7"));
    ASSERT_EQ(device.opener->opened.size(), 1u);
    // Spaces, the ampersand, the line break and the hash are percent-encoded. A bare & would start
    // a new mail field and a bare # would cut the rest off as a fragment.
    EXPECT_EQ(device.opener->opened[0],
              "mailto:help@example.org?subject=Lost%20coins%20%26%20gems&body=Level%2012%0Aid%20%237");
}

TEST_F(PlatformManagerTest, TheConversationOpensOnlyOnceTheChatHasStarted) {
    const SupportUserDefineData user{"v-1", "v-1", 12, "2026-01-02 03:04:05", 1.99f, "2026-12-28 20:00:00", ""};
    manager.InitSupport(user);
    EXPECT_EQ(chat->appKey, BuildSettings::Instance().chatAppKey);
    // The key has to reach the chat but must not be written to the log.
    EXPECT_FALSE(log.Contains(chat->appKey));
    manager.ShowConversation();
    EXPECT_EQ(chat->shown, 0);

    // A refusal leaves support uninitialized, sends no user data and keeps the conversation
    // closed.
    chat->started(false, "refused");
    manager.ShowConversation();
    EXPECT_FALSE(manager.IsInitSupport());
    EXPECT_TRUE(chat->users.empty());
    EXPECT_EQ(chat->shown, 0);

    chat->started(true, "started");
    manager.ShowConversation();
    // One, not three: the two earlier requests were dropped, not queued until the chat started.
    EXPECT_EQ(chat->shown, 1);
    EXPECT_EQ(chat->opened, "E002: Hi, how can we help you?");
    ASSERT_EQ(chat->users.size(), 1u);
    EXPECT_EQ(chat->users[0]["userId"], "v-1");
    EXPECT_EQ(chat->users[0]["userName"], "");
    // customData is a string that itself holds JSON, so it needs a parse of its own.
    const Json data = Json::parse(chat->users[0]["customData"].get<std::string>());
    std::vector<std::string> names;
    for (const auto& [name, value] : data.items()) {
        names.push_back(name);
    }
    // The comparison includes the order, so the fields must keep the order in which they were
    // added.
    EXPECT_EQ(names, (std::vector<std::string>{"visitorId", "UDID", "level", "createTime", "Totallap", "lastLoginTime",
                                               "Name"}));
    EXPECT_TRUE(data["level"].is_number_integer());
    // The amount starts as a float and is read as a double, so it is not exactly 1.99.
    EXPECT_NEAR(data["Totallap"].get<double>(), 1.99, 1e-6);
}

TEST_F(PlatformManagerTest, UnreadCountsSettleAtNoMessageForAnythingButAPositiveNumber) {
    CustomerService service;
    const std::tuple<std::any, bool, int> cases[] = {
        {3, true, 3},
        {0, false, 0},
        {-2, false, 0},
        {std::string("3"), false, 0},
    };
    // All cases share one service, and the order matters: the 3 comes first, so the 0 after it has
    // to clear a real count.
    for (const auto& [body, flag, count] : cases) {
        EventData event(CustomerService::kNewMessage, body);
        service.HandleEvent(event);
        EXPECT_EQ(service.IsHasNewMessage(), flag);
        EXPECT_EQ(service.MessageCount(), count);
    }
    EXPECT_TRUE(log.Contains("新客服系统下行消息解析错误!"));
    // Gives the all-read event something to clear; that event carries no body.
    service.SetState(5);
    EventData read(CustomerService::kAllRead);
    service.HandleEvent(read);
    EXPECT_FALSE(service.IsHasNewMessage());

    ChatServiceCtrl ctrl;
    ctrl.SetState(2);
    // An unread count of 0 received here leaves the 2 in place; SetState(0) is what clears it.
    ctrl.OnReceiveUnreadMsgCount(0);
    EXPECT_EQ(ctrl.MessageCount(), 2);
    ctrl.SetState(0);
    EXPECT_FALSE(ctrl.IsHasNewMessage());
    EXPECT_EQ(ctrl.MessageCount(), 0);
}

} // namespace
} // namespace Velmora
