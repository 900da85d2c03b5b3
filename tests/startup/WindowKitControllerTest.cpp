#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/sound/AASoundMgr.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/DailyChallengeCtrl.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/assets/Assets.h"
#include "engine/text/Label.h"
#include "events/logic/StarRankCtrl.h"
#include "framework/EventManager.h"
#include "home/logic/BetProgressCtrl.h"
#include "home/logic/PlayerSettingCtrl.h"
#include "home/views/BetMapUI.h"
#include "home/views/CommonrewardItemUI.h"
#include "home/views/NavigationUI.h"
#include "home/views/SettingUI.h"
#include "play/GameCtrl.h"
#include "services/logic/CrashReporter.h"
#include "services/logic/OutsideServices.h"
#include "services/views/ScoreDescUI.h"
#include "services/views/WaitDialogUI.h"
#include "startup/MainSceneTest.h"
#include "support/engine/LogCapture.h"
#include "support/logic/FakeNativeBridge.h"
#include "tools/views/debug/FpsTool.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/GetUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/data/NavigationUIData.h"
#include "ui/window/MaskUICtrl.h"
#include "ui/window/MessageDialogUIController.h"
#include "ui/window/TvUIMgr.h"

namespace Velmora {
namespace {

using KlondikeSolitaireSDK::SolitaireMode;

class WindowKitControllerTest : public MainSceneTest {
protected:
    void TearDown() override {
        FeatureConfigMgr::RewriteValueByNetTinyConfig(R"({"MagicStick_Cost": "100", "StarterPack_UnlockDeal": "3"})");
        MainSceneTest::TearDown();
    }

    static GameViewController& View() { return GameViewController::Instance(); }
    static const GetUIData& Builder() { return *View().GetUIDataBuilder(); }
};

struct Listener : IEventObserver {
    explicit Listener(std::vector<std::string> names) : names(std::move(names)) {
        VelmoraEntry::GetModule<IEventManager>()->Bus().Subscribe(this);
    }
    std::vector<std::string> ListEventInterests() override { return names; }
    void HandleEvent(EventData& e) override { heard.push_back(e.Name()); }
    std::vector<std::string> names;
    std::vector<std::string> heard;
};

// Every message dialog comes from its own keys: the close button, the buttons in order, and whether a button acts
// or only closes. Texts are in the player's language, the claimed time set into its sentence.
TEST_F(WindowKitControllerTest, MessageDialogsComeFromTheirKeys) {
    StartToMainScene();
    const TextConfigManager& texts = TextConfigManager::Instance();
    int acted = 0;
    const Action<> act = {this, [&acted] { ++acted; }};
    struct Case {
        const char* name;
        MessageDialogUIData record;
        const char* title;
        bool ownClose;
        std::vector<const char*> labels;
        int actingButton; // -1: none acts
    };
    const std::vector<Case> cases = {
        {"quit",
         Builder().GetQuitGameUIData(act),
         "Message_QuitGame_Title",
         true,
         {"Message_QuitGame_Quit_Button", "Message_Cancel_Button"},
         0},
        {"restore",
         Builder().GetRestoreConfirmUIData(act),
         "Message_RestoreConfirm_Title",
         true,
         {"Message_OK_Button", "Message_Cancel_Button"},
         0},
        {"rate",
         Builder().GetRateUsMessageUIData(act, act),
         "Message_RateUs_Title",
         true,
         {"Message_RateUs_Rate_Button"},
         0},
        {"support error", Builder().GetSupportErrorUIData(), "Message_Support_Title", false, {"Message_OK_Button"}, -1},
        {"net error", Builder().GetNetErrorUIData(), "Message_NoInternet_Title", true, {"Message_OK_Button"}, -1},
        {"puzzle locked",
         Builder().GetDailyPuzzleLockedUIData(),
         "Message_DailyPuzzleLocked_Title",
         true,
         {"Message_OK_Button"},
         -1},
        {"restored", Builder().GetRestoreCompleteUIData(), "Claim_Title_3", true, {"Message_OK_Button"}, -1},
        {"no video", GetUIData::GetRVFailMessage({act}), "RV_failed_Title", true, {"Message_OK_Button"}, 0},
        {"score", GetUIData::GetScoreDescMessage({}), "Message_ScoreDesc_Title", true, {"Message_OK_Button"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.record.TitleInfo, texts.GetText(c.title));
        EXPECT_FALSE(c.record.ContentInfo.empty());
        EXPECT_EQ(c.record.OwnCloseButton, c.ownClose);
        ASSERT_EQ(c.record.ButtonInfo.size(), c.labels.size());
        for (size_t i = 0; i < c.labels.size(); ++i) {
            EXPECT_EQ(c.record.ButtonInfo[i].LabelInfo, texts.GetText(c.labels[i]));
            EXPECT_EQ(static_cast<bool>(c.record.ButtonInfo[i].ClickEvent), static_cast<int>(i) == c.actingButton);
        }
    }
    EXPECT_EQ(Builder().GetRestoreCompleteUIData().ContentInfo, texts.GetText("Claim_Title_3"));
    EXPECT_TRUE(static_cast<bool>(Builder().GetRateUsMessageUIData(act, act).CloseAction));
    const std::string claimed = Builder().GetSupportClaimedUIData("12:30").ContentInfo;
    EXPECT_NE(claimed.find("12:30"), std::string::npos) << claimed;

    // The builders' dialogs open as the message window and take input.
    View().ShowView(Id::MessageUI, Builder().GetQuitGameUIData(act));
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MessageUI); }, 5));

    // The no-video notice and the score explanation take their own records and say their own texts.
    const auto dialog = [](std::string_view name, std::any record) {
        Node* root = Assets::Instantiate(name);
        auto* window = root != nullptr ? root->GetComponent<MessageDialogUIController>() : nullptr;
        EXPECT_NE(window, nullptr) << name;
        if (window != nullptr) {
            window->InitExternalData(record);
        }
        return window;
    };
    const MessageDialogUIController* score = dialog("services/ScoreDescUI", ScoreDescUIData{1234});
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Data().ContentInfo, texts.GetText("Message_ScoreDesc_Content"));
    // Under the explanation, the record's score on its counter.
    const auto* described = dynamic_cast<const ScoreDescUI*>(score);
    ASSERT_NE(described, nullptr);
    ASSERT_TRUE(described->scoreItem && described->scoreItem->scoreTxt);
    EXPECT_EQ(described->scoreItem->scoreTxt->text, "1234");
    const MessageDialogUIController* noVideo = dialog("services/RvLoadFailUI", RvLoadFailUIData{act});
    ASSERT_NE(noVideo, nullptr);
    EXPECT_EQ(noVideo->Data().TitleInfo, texts.GetText("RV_failed_Title"));
    ASSERT_EQ(noVideo->Data().ButtonInfo.size(), 1u);
    const int before = acted;
    noVideo->Data().ButtonInfo[0].ClickEvent();
    EXPECT_EQ(acted, before + 1);
}

// The openers show what the builders made: the plain wait says its text in the player's language rather than the
// key, and the restore question's first button restores.
TEST_F(WindowKitControllerTest, TheOpenersShowTheBuildersRecords) {
    StartToMainScene();
    const TextConfigManager& texts = TextConfigManager::Instance();
    ASSERT_NE(texts.GetText("RV_loading"), "RV_loading");
    for (void (GameViewController::*open)() :
         {&GameViewController::ShowCommonMask, &GameViewController::ShowRestoreMask}) {
        (View().*open)();
        ASSERT_TRUE(RunUntil([] { return dynamic_cast<WaitDialogUI*>(Window(Id::WaitDialogUI)) != nullptr; }, 5));
        const auto* wait = dynamic_cast<WaitDialogUI*>(Window(Id::WaitDialogUI));
        ASSERT_TRUE(wait->contentLabel);
        EXPECT_EQ(wait->contentLabel->text, texts.GetText("RV_loading"));
        View().CloseWaitUI();
        ASSERT_TRUE(RunUntil([] { return Gone(Id::WaitDialogUI); }, 5));
    }

    View().ShowRestoreConfirm();
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MessageUI); }, 5));
    const auto* question = dynamic_cast<MessageDialogUIController*>(Window(Id::MessageUI));
    ASSERT_NE(question, nullptr);
    ASSERT_EQ(question->Data().ButtonInfo.size(), 2u);
    EXPECT_EQ(question->Data().ButtonInfo[0].LabelInfo, texts.GetText("Message_OK_Button"));
    EXPECT_TRUE(static_cast<bool>(question->Data().ButtonInfo[0].ClickEvent));
    EXPECT_FALSE(static_cast<bool>(question->Data().ButtonInfo[1].ClickEvent));
}

// A built record keeps the values it was built with, while its bound queries ask the logic anew: the shop's coins stay
// as they were, the draw's coins follow the balance, temporary coins included.
TEST_F(WindowKitControllerTest, BuiltRecordsKeepTheirValuesAndAskTheLogicAnew) {
    StartToMainScene();
    PlayerPropertyCtrl& store = *GameCtrl::Instance()->PlayerProperty();
    const int coins = store.GetItemCount(ItemHelper::Coin, true);
    const ShopUIData shop = Builder().GetShopUIData();
    const DrawCardUIData draw = Builder().GetDrawCardUIData();
    store.AddItem(ItemHelper::Coin, 25, ItemGotSourceType::backdoor, true);
    EXPECT_EQ(shop.coinNum, coins);
    ASSERT_TRUE(static_cast<bool>(draw.GetOwnCoinCount));
    EXPECT_EQ(draw.GetOwnCoinCount(), coins + 25);
    ASSERT_TRUE(static_cast<bool>(shop.RefreshPurchasedData));

    const SettingUIData settings = Builder().GetSettingUIData(true);
    EXPECT_EQ(settings.gameMode, SolitaireMode::None);
    EXPECT_TRUE(settings.ShowQuitGame);
    EXPECT_EQ(Builder().GetOptoutUIData().ContentText, TextConfigManager::Instance().GetText("Optout_iOS_Content"));
    const std::pair<IAPType, IAPType> packs[] = {{IAPType::DoublePackage, IAPType::DoublePackage},
                                                 {IAPType::Starter, IAPType::Starter},
                                                 {IAPType::Noads, IAPType::Starter},
                                                 {IAPType::None, IAPType::Starter}};
    for (const auto& [asked, shown] : packs) {
        EXPECT_EQ(GetUIData::GetPromotionTimeLimitPackUIData(asked).packType, shown) << EnumName(asked);
    }
}

// The feature builders copy what a window shows at once and bind what it asks later: the collection's choices reach
// the property store, home's balance and sale button follow the logic after the build while its level and texts
// stay, and the calendar and the rank list answer from their controllers. Where the buttons lead is the opener's.
TEST_F(WindowKitControllerTest, TheFeatureBuildersBindTheirWindowsToTheLogic) {
    StartToMainScene();
    GameCtrl& game = *GameCtrl::Instance();
    PlayerPropertyCtrl& store = *game.PlayerProperty();

    const CollectionInGameUIData inGame = Builder().GetCollectionInGameUIData();
    const CollectionUIData tabs = Builder().GetCollectionUIData();
    ASSERT_TRUE(inGame.UseCardAni && inGame.CancelCardAni && inGame.GetAllChooseAnis);
    inGame.UseCardAni(77);
    EXPECT_TRUE(std::ranges::count(store.GetAllChooseAnis(), 77) == 1);
    inGame.CancelCardAni(77);
    EXPECT_TRUE(std::ranges::count(inGame.GetAllChooseAnis(), 77) == 0);
    ASSERT_TRUE(tabs.GetAllOwnCardDeckDatas && tabs.GetCurBackgroundId && tabs.GetCardBackDataById);
    EXPECT_EQ(tabs.GetAllOwnCardDeckDatas().size(), store.GetAllOwnCardDeckDatas().size());
    EXPECT_EQ(tabs.GetCurBackgroundId(), store.GetCurBackgroundId());
    EXPECT_TRUE(tabs.GetCardBackDataById(store.GetCurrentUseCardBackId()).IsUsing);
    ASSERT_TRUE(inGame.cardFrontConfig && inGame.cardFrontConfig().has_value());
    EXPECT_EQ(inGame.cardFrontConfig()->Id, store.GetCurrentUseCardDeckId());
    EXPECT_FALSE(tabs.ShowShopUIAction || tabs.ShowSettingUI) << "where the window leads is the opener's";
    const CardDeckDetailUIData deck = Builder().GetCardDeckDetailUIData();
    ASSERT_TRUE(deck.GetOwnCardDeckDataById);
    EXPECT_TRUE(deck.GetOwnCardDeckDataById(store.GetCurrentUseCardDeckId()).IsOwn);

    FeatureConfigMgr::RewriteValueByNetTinyConfig(R"({"StarterPack_UnlockDeal": "50"})");
    const std::shared_ptr<HomeUIData> home = Builder().GetHomeUIData();
    const int coins = store.GetItemCount(ItemHelper::Coin, true);
    const int wins = game.AllFinishedLevelCount();
    store.AddItem(ItemHelper::Coin, 40, ItemGotSourceType::backdoor, true);
    ASSERT_TRUE(home->GetItemCount && home->CanShowOnSale && home->GetPlayerLevel && home->afterOpen);
    EXPECT_EQ(home->GetItemCount(ItemHelper::Coin, true), coins + 40);
    EXPECT_FALSE(home->CanShowOnSale());
    FeatureConfigMgr::RewriteValueByNetTinyConfig(R"({"StarterPack_UnlockDeal": "1"})");
    EXPECT_EQ(home->CanShowOnSale(), wins >= 1 && !game.HasNoAds());
    EXPECT_EQ(home->allFinishedLevelCount, wins);
    EXPECT_EQ(home->PlayLevelId, game.MainMaxLevel());
    EXPECT_EQ(home->LevelProgressText, TextConfigManager::Instance().GetText("Homescreen_Level"));
    EXPECT_EQ(home->gameCtrl, &game);
    // The tournament button counts down to the round's end while one is open, and to the next round after it.
    ASSERT_NE(game.StarRank(), nullptr);
    game.StarRank()->ActivityStart();
    ASSERT_TRUE(home->getStarRankLeftTime && home->getStarRankOpenLeftTime);
    EXPECT_DOUBLE_EQ(home->getStarRankLeftTime(), game.StarRank()->GetStarRankLeftTime());
    EXPECT_DOUBLE_EQ(home->getStarRankOpenLeftTime(), game.StarRank()->GetStarRankOpenLeftTime());
    ASSERT_TRUE(home->getNextOpenCheckEarliestSeconds);
    EXPECT_FLOAT_EQ(home->getNextOpenCheckEarliestSeconds(),
                    static_cast<float>(game.StarRank()->GetNextOpenCheckEarliestSeconds()));
    EXPECT_FALSE(home->TryOneByOne || home->OnClickCoinBar) << "the queue and the buttons are the opener's";

    DailyChallengeCtrl& calendar = *game.DailyChallenge();
    const DailyChallengeUIData days = Builder().GetDailyChallengeUIData();
    EXPECT_EQ(days.currentDay.Day, calendar.GetCurrentDay().Day);
    EXPECT_EQ(days.registerDay.Year, calendar.GetRegisterDay().Year);
    ASSERT_TRUE(days.GetDayData && days.GetMonthData);
    const CustomDayData today = calendar.GetCurrentDay();
    EXPECT_EQ(days.GetDayData(today.Year, today.Month, today.Day),
              calendar.GetDayData(today.Year, today.Month, today.Day));
    EXPECT_FALSE(days.PlayDailyChallengeLevel);

    StarRankCtrl& rank = *game.StarRank();
    const RankListUIData ranks = Builder().GetDRankListUIData();
    EXPECT_EQ(ranks.starNum, rank.GetSelfStarNum());
    ASSERT_TRUE(ranks.getUserName && ranks.GetRankListUIData);
    EXPECT_EQ(ranks.getUserName(), game.GetUserNickName());
    EXPECT_EQ(ranks.GetRankListUIData().size(), rank.GetUserRankData().size());
    EXPECT_FALSE(ranks.onClick || ranks.clickHelp || ranks.getMyOldRankDataForRankList);
}

// The settings' notification switch flips the game's switch only while the system allows notifications. While the
// system refuses, a tap leads to the system's settings and leaves the game's switch on, however often it is tapped.
TEST_F(WindowKitControllerTest, TheNotificationSwitchFlipsOnlyWhatTheSystemAllows) {
    StartToMainScene();
    FakeNativeBridge* device = InstallFakeDevice().native;
    GameCtrl& logic = *GameCtrl::Instance();
    View().ShowSettingUI();
    ASSERT_TRUE(RunUntil([] { return Ready(Id::SettingUI); }, 5));
    auto* settings = dynamic_cast<SettingUI*>(Window(Id::SettingUI));
    ASSERT_NE(settings, nullptr);
    Listener refresh({"ui_mainmenu_refreshuidata"});
    const auto settingsOpened = [device] { return std::ranges::count(device->Methods(), "OpenPush"); };

    device->answers[std::string(NativeClasses::kUtils) + ".IsNotificationEnable0"] = true;
    const bool before = logic.NotificationState();
    settings->OnClickNotifications();
    EXPECT_EQ(logic.NotificationState(), !before);
    settings->OnClickNotifications();
    EXPECT_EQ(logic.NotificationState(), before);
    EXPECT_TRUE(log.Contains("notification is enable in system, jump exchange state in app"));
    EXPECT_EQ(settingsOpened(), 0);

    device->answers[std::string(NativeClasses::kUtils) + ".IsNotificationEnable0"] = false;
    logic.SetNotificationState(false);
    for (int tap = 0; tap < 2; ++tap) {
        settings->OnClickNotifications();
        EXPECT_TRUE(logic.NotificationState()) << tap;
    }
    EXPECT_EQ(settingsOpened(), 2) << "each refused tap leads to the system's settings";
    EXPECT_TRUE(log.Contains("notification is disabled in system, jump to system setting"));
    EXPECT_EQ(refresh.heard.size(), 4u);
    RunSeconds(0.5f);
    EXPECT_EQ(Window(Id::NotificationTutorialUI), nullptr) << "the logic takes every switch, so no walk-through";
}

// The stick's price follows the key, times the stake in bet mode; the stock counts temporary sticks; the sale button
// waits for enough wins.
TEST_F(WindowKitControllerTest, StuckValuesAndTheSaleButtonFollowTheLogic) {
    StartToMainScene();
    GameCtrl& game = *GameCtrl::Instance();
    FeatureConfigMgr::RewriteValueByNetTinyConfig(R"({"MagicStick_Cost": "120", "StarterPack_UnlockDeal": "2"})");
    ASSERT_NE(game.BetProgress(), nullptr);
    const int betTimes = game.BetProgress()->GetBetTimes();

    GameStuckUIData main = Builder().GetGameStuckUIData(SolitaireMode::Main, false);
    EXPECT_EQ(main.goldCost, 120);
    EXPECT_EQ(Builder().GetGameStuckUIData(SolitaireMode::Bet, false).goldCost, 120 * betTimes);
    EXPECT_FALSE(main.isByInventory);
    game.PlayerProperty()->AddItem(21003, 1, ItemGotSourceType::coin, true);
    EXPECT_TRUE(Builder().GetGameStuckUIData(SolitaireMode::Main, false).isByInventory);

    // One win so far: below the unlock of two, then at it.
    EXPECT_FALSE(Builder().IsCanShowSaleBtn());
    FeatureConfigMgr::RewriteValueByNetTinyConfig(R"({"StarterPack_UnlockDeal": "1"})");
    EXPECT_TRUE(Builder().IsCanShowSaleBtn());
}

// Only the home tab brings the decorations back; the navigation record's home tab goes home, and the builder's
// calendar queries answer from the daily challenge.
TEST_F(WindowKitControllerTest, OnlyTheHomeTabActs) {
    StartToMainScene();
    Listener listener({"fish_deco_appear"});
    View().OnSwitchTab(NavigationBtnType::Aquarium);
    View().OnSwitchTab(NavigationBtnType::Calendar);
    EXPECT_TRUE(listener.heard.empty());
    View().OnSwitchTab(NavigationBtnType::Home);
    EXPECT_EQ(listener.heard.size(), 1u);

    std::shared_ptr<NavigationUIData> record = View().GetNavigationUIData();
    ASSERT_TRUE(record->IsDailyChallengeUnlocked && record->GetCurrentDayData && record->OnHomeClicked);
    EXPECT_EQ(record->IsDailyChallengeUnlocked(), GameCtrl::Instance()->DailyChallenge()->IsDailyChallengeUnlocked());

    View().ShowView(Id::MessageUI, Builder().GetNetErrorUIData());
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MessageUI); }, 5));
    record->OnHomeClicked();
    EXPECT_EQ(listener.heard.size(), 2u);
    EXPECT_TRUE(RunUntil([] { return TakesInput(Id::HomeUI); }, 5));
}

// The map's record is bound to the bet controller's cycle, and the opener marks the map entered and clears "just
// finished"; the bet windows' ids have no template address, so their openers open nothing (their own tests open
// them from their templates).
TEST_F(WindowKitControllerTest, BetOpenersBindTheBetController) {
    StartToMainScene();
    GameCtrl& game = *GameCtrl::Instance();
    BetProgressCtrl& bet = *game.BetProgress();
    std::shared_ptr<BetMapUIData> record = View().GetBetMapUIData();
    EXPECT_EQ(record->betTimes, bet.GetBetTimes());
    EXPECT_EQ(record->mapRewardDatas.size(), bet.RewardConfigDatas().size());
    ASSERT_TRUE(record->GetItemCount && record->ClaimMapReward && record->NextBetTimes && record->OnClickCoinBar);
    EXPECT_EQ(record->GetItemCount(20001, true), game.PlayerProperty()->GetItemCount(20001, true));

    View().ShowBetMapUI();
    EXPECT_TRUE(bet.SaveData().hasEnterMapUI);
    EXPECT_FALSE(bet.SaveData().isLevelFinishedJustNow);
    View().ShowBetQuitConfirmUI(600, 3, nullptr, nullptr);
    RunSeconds(1);
    EXPECT_FALSE(Window(Id::BetMapUI));
    EXPECT_FALSE(Window(Id::BetQuitConfirmUI));
}

// The frame-rate meter is one component on the controller's node, however often it is asked for.
TEST_F(WindowKitControllerTest, FrameRateMeterIsAddedOnceAndRemoved) {
    StartToMainScene();
    Node& node = View().GetNode();
    View().BD_ShowFPs(false);
    EXPECT_EQ(FpsTool::LiveOn(node), nullptr);
    View().BD_ShowFPs(true);
    View().BD_ShowFPs(true);
    EXPECT_EQ(node.GetComponents<FpsTool>().size(), 1u);
    RunSeconds(1.2f);
    ASSERT_NE(FpsTool::LiveOn(node), nullptr);
    EXPECT_GT(FpsTool::LiveOn(node)->Fps(), 0);
    EXPECT_FALSE(FpsTool::LiveOn(node)->BeginMemoryInfo().empty());
    EXPECT_FALSE(FpsTool::LiveOn(node)->GetUnusedMemoryInfo().empty()) << "sampled after the first second";
    View().BD_ShowFPs(false);
    EXPECT_EQ(FpsTool::LiveOn(node), nullptr);
    RunSeconds(0.1f);
    EXPECT_TRUE(node.GetComponents<FpsTool>().empty());
}

// Cards never vibrate whatever the setting; the temporary coins are committed only when there are some, and a
// temporary balance of another item is left alone then.
TEST_F(WindowKitControllerTest, TheSmallQueriesAnswerForTheLogic) {
    StartToMainScene();
    GameCtrl& game = *GameCtrl::Instance();
    for (const bool on : {true, false}) {
        game.PlayerSetting()->SetVibrationState(on);
        EXPECT_FALSE(View().VibrationState()) << on;
    }
    PlayerPropertyCtrl& store = *game.PlayerProperty();
    store.AddItem(ItemHelper::Diamond, 3, ItemGotSourceType::backdoor, true);
    View().ShowTempAddCoinTip();
    EXPECT_EQ(store.GetTempItemCount(ItemHelper::Diamond), 3);
    store.AddItem(ItemHelper::Coin, 40, ItemGotSourceType::backdoor, true);
    const int coins = store.GetItemCount(ItemHelper::Coin, false);
    View().ShowTempAddCoinTip();
    EXPECT_EQ(store.GetTempItemCount(ItemHelper::Coin), 0);
    EXPECT_EQ(store.GetItemCount(ItemHelper::Coin, false), coins + 40);
    EXPECT_EQ(View().NotificationState(), game.NotificationState());
}

} // namespace
} // namespace Velmora

namespace Velmora {
namespace {

class FakeCrashReporter final : public CrashReporter {
public:
    explicit FakeCrashReporter(std::vector<std::string>* calls, bool comesUp) : calls(calls), comesUp(comesUp) {}
    void SetDebugMode(bool debug) override { calls->push_back(debug ? "debug" : "release"); }
    void Init(const std::string& appId) override { calls->push_back("init " + appId); }
    bool IsInitialized() const override { return comesUp; }
    void EnableExceptionHandler() override { calls->push_back("handler"); }

private:
    std::vector<std::string>* calls;
    bool comesUp;
};

class CrashReporterStartTest : public MainSceneTest {
protected:
    void TearDown() override {
        Services().crashReporter.reset();
        MainSceneTest::TearDown();
    }

    /// Start-up to the main scene with a reporter that does or does not come up.
    void StartWith(bool comesUp) {
        Services().crashReporter = std::make_unique<FakeCrashReporter>(&calls, comesUp);
        StartToMainScene();
    }

    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

    std::vector<std::string> calls;
    LogCapture log;
};

// Loading starts the reporter with the channel's id, and its exception handler goes on once it says it came up.
TEST_F(CrashReporterStartTest, TheHandlerGoesOnOnceTheReporterCameUp) {
    StartWith(true);
    EXPECT_TRUE(
        Called("init " + FeatureConfigMgr::GetValueByKey<std::string>(FeatureConfigEnum::CrashReporter_GoogleAppId)));
    EXPECT_TRUE(Called("handler"));
    EXPECT_FALSE(log.Contains("crash reporter did not initialise"));
}

// A reporter that did not come up is logged and gets no handler; the game goes on.
TEST_F(CrashReporterStartTest, AReporterThatDidNotComeUpIsOnlyLogged) {
    StartWith(false);
    EXPECT_FALSE(Called("handler"));
    EXPECT_TRUE(log.Contains("crash reporter did not initialise"));
    EXPECT_TRUE(InMainScene());
}

// Star and experience flights fly to the home screen's bars; with no home screen open they say so and finish at once,
// so that whatever waits on them goes on.
TEST_F(WindowKitControllerTest, StarAndExperienceFlightsWithoutAHomeScreenFinishAtOnce) {
    StartToMainScene();
    View().CloseView(Id::HomeUI);
    ASSERT_TRUE(RunUntil([] { return Gone(Id::HomeUI); }));
    int finished = 0;
    View().FlyStars(
        nullptr, nullptr, [&finished] { ++finished; }, 3);
    View().FlyExps(
        nullptr, nullptr, [&finished] { ++finished; }, 5);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(Input::IsLocked());
    EXPECT_THAT(log.errors, testing::IsSupersetOf({testing::HasSubstr("error in HomeUIOneByOne FlyStars"),
                                                   testing::HasSubstr("error in HomeUIOneByOne FlyExps")}));
    RunSeconds(1);
    EXPECT_EQ(finished, 2);
}

// The shipped windows sort as their layers say: the home screen, the navigation bar and a confirm dialog at 1, 23 and
// 253, the fixed canvases above them, and the black mask 5 below the dialog, stopping taps until it has faded.
TEST_F(WindowKitControllerTest, TheShippedWindowsSortByTheirLayersWithTheMaskUnderTheTopDialog) {
    StartToMainScene();
    ASSERT_TRUE(RunUntil([] { return Ready(Id::HomeUI); }, 10));
    View().CloseView(Id::RateUsUI);
    View().ShowNavigationUI();
    View().ShowView(Id::MessageUI, MessageDialogUIData{});
    ASSERT_TRUE(RunUntil([] { return Ready(Id::NavigationUI) && Ready(Id::MessageUI); }, 10));
    TvUIMgr& manager = *TvUIMgr::Instance();
    EXPECT_EQ(Window(Id::HomeUI)->GetBaseCanvas(), 1);
    EXPECT_EQ(Window(Id::NavigationUI)->GetBaseCanvas(), 23);
    EXPECT_EQ(Window(Id::MessageUI)->GetBaseCanvas(), 253);
    EXPECT_EQ(manager.confirmCanvas->sortingOrder, 284);
    EXPECT_EQ(manager.flyItemCanvas->sortingOrder, 285);
    EXPECT_EQ(manager.guideCanvas->sortingOrder, 386);
    EXPECT_EQ(manager.commonTipCanvas->sortingOrder, 396);
    EXPECT_EQ(manager.maskUICtrl->baseCanvas->sortingOrder, 248);
    EXPECT_TRUE(manager.maskUICtrl->IsBlocking());

    View().CloseView(Id::MessageUI);
    RunFrames(2);
    EXPECT_TRUE(manager.maskUICtrl->IsBlocking()) << "the mask blocks while it fades";
    ASSERT_TRUE(RunUntil([&manager] { return !manager.maskUICtrl->IsBlocking(); }, 3));
}

// The shop opens with its own sound, and a dialog's button clicks through the button family's common sound.
TEST_F(WindowKitControllerTest, TheShopOpensWithItsSoundAndADialogButtonClicks) {
    StartToMainScene();
    const AASoundMgr& sounds = AASoundMgr::Instance();
    EXPECT_EQ(sounds.GetAudioPlayLastTime("au_openShop"), 0);
    View().ShowView(Id::ShopUI);
    EXPECT_TRUE(RunUntil([&sounds] { return sounds.GetAudioPlayLastTime("au_openShop") > 0; }, 10));

    MessageDialogUIData record;
    record.ButtonInfo = {{"OK", {}}};
    View().ShowView(Id::MessageUI, record);
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MessageUI); }, 10));
    RunSeconds(1);
    const std::int64_t before = sounds.GetAudioPlayLastTime("au_common_click");
    Press(Id::MessageUI, "Window/Panel/Content/Single/Button");
    EXPECT_TRUE(RunUntil([&sounds, before] { return sounds.GetAudioPlayLastTime("au_common_click") > before; }, 2));
    EXPECT_TRUE(RunUntil([] { return Gone(Id::MessageUI); }));
}

} // namespace
} // namespace Velmora
