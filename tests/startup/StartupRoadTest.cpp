#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/LoadingProcessItem.h"
#include "app/StartupRoad.h"
#include "data/app/InitDataCtrl.h"
#include "data/save/SaveLoadMgr.h"
#include "engine/assets/Assets.h"
#include "engine/core/Faults.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/Components.h"
#include "framework/VelmoraEntry.h"
#include "home/logic/PlayerSettingCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/AdsUserDefineData.h"
#include "services/logic/GDPRCtrl.h"
#include "services/logic/OutsideServices.h"
#include "services/logic/PlatformManager.h"
#include "services/logic/UrlOpener.h"
#include "services/views/RemoveAdsEntranceUI.h"
#include "startup/MainSceneTest.h"
#include "support/base/SaveFixture.h"
#include "support/logic/FakeAdLayer.h"
#include "ui/anim/AnimMgr.h"
#include "ui/anim/BaseButtonAnimPlayer.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/CommonSystemFlowUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/data/RvLoadingUIData.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {
namespace {

using Id = GameViewConfigEnum;
using testing::ElementsAre;
using testing::IsEmpty;

class StartupRoadTest : public MainSceneTest {};

// The splash holds for two seconds, the loading waits for the terms notice (which the back key cannot dismiss), the
// bar takes at least 2.5 s once it may run, and the main scene follows; a later start never shows the notice again.
TEST_F(StartupRoadTest, GoesFromTheSplashThroughTheTermsAndTheBarToTheMainSceneAndAsksForTheTermsOnce) {
    StartupRoad::Begin();
    RunSeconds(1.9f);
    EXPECT_EQ(Scenes::ActiveName(), StartupRoad::kSplashScene);
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::TermsNotice); }, 10));
    EXPECT_EQ(Scenes::ActiveName(), StartupRoad::kLaunchScene);

    TvUIMgr::Instance()->AndroidBackEvent();
    RunSeconds(3);
    EXPECT_TRUE(TakesInput(Id::TermsNotice));
    EXPECT_FALSE(GameCtrl::Instance()->IsInitData());
    EXPECT_FALSE(InMainScene());

    // The bar has waited at half; the rest of it takes 1.25 s at its pace. The main scene opens beneath the
    // launch screen in its last stretch, taps held back, and the screen goes as the bar fills.
    Press(Id::TermsNotice, "Window/Panel/Content/Confirm");
    RunSeconds(0.5f);
    EXPECT_FALSE(InMainScene());
    ASSERT_TRUE(RunUntil(InMainScene, 30));
    const LoadingProcessItem* bar = Scene::Get().FindComponent<LoadingProcessItem>();
    ASSERT_NE(bar, nullptr) << "the launch screen stays over the main scene's opening";
    EXPECT_NEAR((1 - bar->Current()) / LoadingProcessItem::SPEED, LaunchLoading::kMainAheadSeconds, 0.05f);
    EXPECT_TRUE(Input::IsLocked());
    EXPECT_FALSE(PastTheLaunchScreen());
    RunSeconds(LaunchLoading::kMainAheadSeconds - 0.05f);
    EXPECT_TRUE(Input::IsLocked()) << "nothing beneath the launch screen takes a tap";
    EXPECT_THAT(EventSystem::TapTargets(), IsEmpty()) << "nor is anything beneath it within reach";
    ASSERT_TRUE(RunUntil(PastTheLaunchScreen, 0.1f));
    EXPECT_TRUE(GameCtrl::Instance()->IsInitData());
    EXPECT_EQ(GameCtrl::Instance()->GetGDPRPrivacyState(), GDPRPrivacyState::Accept) << "the consent is kept";
    EXPECT_EQ(Scenes::ActiveName(), StartupRoad::kMainScene);
    // A new player goes straight into level 1, dealt beneath the launch screen; taps come back with the deal's end.
    EXPECT_TRUE(RunUntil([] { return !Input::IsLocked(); }, 5));
    EXPECT_EQ(GameCtrl::Instance()->CurGameMode(), KlondikeSolitaireSDK::SolitaireMode::Main);
    EXPECT_NE(Window(Id::MainGameUI), nullptr);

    // Quitting writes every module.
    SaveLoadMgr::Instance().SaveAll();
    Restart();
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    StartupRoad::Begin();
    bool noticeShown = false;
    ASSERT_TRUE(RunUntil(
        [&noticeShown] {
            noticeShown = noticeShown || Window(Id::TermsNotice) != nullptr;
            return InMainScene();
        },
        30));
    EXPECT_FALSE(noticeShown);
}

// Every wait of the start has an end: without its aquarium scene in the pack, the start logs it and reaches home.
TEST_F(StartupRoadTest, AMissingAquariumSceneIsLoggedAndTheStartGoesOn) {
    struct Restore {
        ~Restore() { Faults::Clear(); }
    } restore;
    Faults::DropAsset("aquarium/lagoon");
    StartToMainScene();
    EXPECT_TRUE(GameCtrl::Instance()->IsInitData());
    EXPECT_TRUE(log.Contains("aquarium/lagoon") || log.Contains("could not be made"));
}

TEST_F(StartupRoadTest, TheBarFollowsItsTargetAtItsOwnPaceAndFinishesOnce) {
    Node* node = Node::Create("Bar");
    auto* bar = node->AddComponent<LoadingProcessItem>();
    int finished = 0;
    bar->Init([&finished] { ++finished; });
    struct Case {
        int current, max;
        float target;
    };
    for (const Case& c :
         {Case{0, 100, 0.07f}, Case{5, 100, 0.07f}, Case{30, 100, 0.3f}, Case{100, 100, 1.0f}, Case{150, 100, 1.0f}}) {
        bar->SetTarget(c.current, c.max);
        EXPECT_FLOAT_EQ(bar->Target(), c.target) << c.current << "/" << c.max;
    }
    bar->SetTarget(50, 100);
    bar->Advance(2);
    EXPECT_FLOAT_EQ(bar->Current(), 0.5f);
    // A lower report pulls the shown fill back at once.
    bar->SetTarget(21, 100);
    bar->Advance(kFrame);
    EXPECT_FLOAT_EQ(bar->Current(), 0.21f);
    EXPECT_FLOAT_EQ(bar->GetSize(105, 1), 100 * 0.21f + 5);
    EXPECT_EQ(bar->GetSize(105, 0), 0);

    bar->SetTarget(1, 1);
    bar->Advance(1.9f);
    EXPECT_EQ(finished, 0);
    bar->Advance(0.1f);
    bar->Advance(1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(bar->IsFinish());
}

// A frame longer than the engine's longest step still counts in full: the bar's 2.5 s are those of the wall clock.
TEST_F(StartupRoadTest, LongFramesFillTheBarByTheWallClock) {
    Node* node = Node::Create("Bar");
    auto* bar = node->AddComponent<LoadingProcessItem>();
    int finished = 0;
    bar->Init([&finished] { ++finished; });
    bar->SetTarget(1, 1);
    engine->Step(1);
    engine->Step(1);
    EXPECT_GT(bar->Current(), 0.07f + 2 * Time::kLongestDelta * LoadingProcessItem::SPEED);
    EXPECT_EQ(finished, 0);
    engine->Step(1);
    EXPECT_EQ(finished, 1);
}

// A button runs its event, then the close action; the close button its own action first; without a close button
// the back key does nothing.
TEST_F(StartupRoadTest, TheMessageDialogRunsItsActionsInOrderAndHonoursItsCloseButton) {
    StartToMainScene();
    std::vector<std::string> calls;
    auto record = [&calls](bool withClose) {
        MessageDialogUIData data;
        data.TitleInfo = "Title";
        data.ContentInfo = "Content";
        data.OwnCloseButton = withClose;
        data.ButtonInfo = {{"Left", [&calls] { calls.push_back("left"); }},
                           {"Right", [&calls] { calls.push_back("right"); }}};
        data.CloseAction = [&calls] { calls.push_back("close"); };
        data.CloseButtonAction = [&calls] { calls.push_back("closeButton"); };
        return data;
    };
    GameViewController& views = GameViewController::Instance();

    constexpr std::string_view kControls[] = {"Window/Panel/Content/Double/Left", "Window/Panel/Content/Double/Right",
                                              "Window/CloseButton"};
    views.ShowView(Id::MessageUI, record(true));
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MessageUI); }));
    std::vector<Handle<Button>> controls;
    for (const std::string_view path : kControls) {
        controls.emplace_back(Window(Id::MessageUI)->GetNode().Find<Button>(path));
        ASSERT_TRUE(controls.back()) << path;
        EXPECT_TRUE(controls.back()->IsInteractable()) << path;
    }
    EXPECT_EQ(controls[0]->GetNode().Find<Label>("Label")->text, "Left");
    EXPECT_EQ(controls[1]->GetNode().Find<Label>("Label")->text, "Right");
    Press(Id::MessageUI, "Window/Panel/Content/Double/Left");
    EXPECT_THAT(calls, ElementsAre("left", "close"));
    // Once closing, no control of the dialog takes a tap.
    for (const Handle<Button>& button : controls) {
        EXPECT_FALSE(button->IsInteractable()) << button->GetNode().Path();
    }
    ASSERT_TRUE(RunUntil([] { return Gone(Id::MessageUI); }));

    calls.clear();
    views.ShowView(Id::MessageUI, record(true));
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MessageUI); }));
    Press(Id::MessageUI, "Window/CloseButton");
    EXPECT_THAT(calls, ElementsAre("closeButton", "close"));
    ASSERT_TRUE(RunUntil([] { return Gone(Id::MessageUI); }));

    calls.clear();
    views.ShowView(Id::MessageUI, record(false));
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MessageUI); }));
    TvUIMgr::Instance()->AndroidBackEvent();
    RunSeconds(1);
    EXPECT_TRUE(TakesInput(Id::MessageUI));
    EXPECT_THAT(calls, IsEmpty());
    Press(Id::MessageUI, "Window/Panel/Content/Double/Right");
    EXPECT_THAT(calls, ElementsAre("right", "close"));
    EXPECT_TRUE(RunUntil([] { return Gone(Id::MessageUI) && !Input::IsLocked(); }));
}

// The shipped buttons press by the table's StandardButton rows, so retuning a row retunes them with no change of
// code; a chunky button's face takes the light while held, from its second press on (the first one has the light
// built), and a dialog's close button darkens to (75, 83, 99) while held.
TEST_F(StartupRoadTest, TheShippedButtonsPressByTheTableLightWhileHeldAndACloseButtonDarkens) {
    StartToMainScene();
    const UIAnimRuntime* down = AnimMgr::Instance().GetConfigInfo(UIAnimConfigEnum::StandardButton_Down);
    const UIAnimRuntime* up = AnimMgr::Instance().GetConfigInfo(UIAnimConfigEnum::StandardButton_Up);
    ASSERT_TRUE(down && up);
    ASSERT_NE(down->SizeTo, 1);
    MessageDialogUIData record;
    record.ButtonInfo = {{"No", {}}, {"Yes", {}}};
    GameViewController::Instance().ShowView(Id::MessageUI, record);
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MessageUI); }));
    Node& dialog = Window(Id::MessageUI)->GetNode();

    auto* button = dialog.Find<BaseButtonAnimPlayer>("Window/Panel/Content/Double/Right");
    ASSERT_NE(button, nullptr);
    button->OnPointerDown({});
    RunSeconds(down->durction + 0.05f);
    EXPECT_FLOAT_EQ(button->GetNode().Scale().x, down->SizeTo);
    button->OnPointerUp({});
    RunSeconds(up->durction + 0.05f);
    EXPECT_FLOAT_EQ(button->GetNode().Scale().x, up->SizeTo);

    ASSERT_TRUE(down->OwnBrightnessAnim);
    ASSERT_TRUE(button->brightnessImage);
    EXPECT_EQ(button->brightnessImage->GetNode().Name(), "Face");
    button->OnPointerDown({});
    const MaterialRef light = button->brightnessImage->material;
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->Shader(), "Shader/AlphaBlendNew");
    EXPECT_EQ(light->name, "Shader/AlphaBlendNew") << "a copy of the pack's material";
    EXPECT_FLOAT_EQ(light->GetFloat("_Animation"), 1);
    EXPECT_FLOAT_EQ(light->GetFloat("_Gloss"), down->BrightnessTo);
    EXPECT_NE(light->GetTexture("_LightTex"), nullptr);
    button->OnPointerUp({});
    EXPECT_EQ(button->brightnessImage->material, nullptr);

    auto* close = dialog.Find<CloseButtonAnimPlayer>("Window/CloseButton");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->brightnessImage);
    const auto bytes = [](Color colour) {
        return std::tuple(std::lround(colour.r * 255), std::lround(colour.g * 255), std::lround(colour.b * 255));
    };
    close->OnPointerDown({});
    EXPECT_EQ(bytes(close->brightnessImage->color), std::tuple(75, 83, 99));
    RunSeconds(down->durction + 0.05f);
    EXPECT_FLOAT_EQ(close->GetNode().Scale().x, down->SizeTo);
    close->OnPointerUp({});
    EXPECT_EQ(bytes(close->brightnessImage->color), std::tuple(255, 255, 255));
}

// Leaving a level asks first: the left button quits, the right one only closes, and there is no close button.
TEST_F(StartupRoadTest, TheLevelQuitQuestionQuitsOnlyFromItsQuitButton) {
    StartToMainScene();
    GameViewController& views = GameViewController::Instance();
    int quits = 0;
    for (const std::string button : {"Right", "Left"}) {
        views.ShowLevelQuitConfirmUI(false, [&quits] { ++quits; });
        ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MessageUI); }));
        EXPECT_FALSE(Window(Id::MessageUI)->GetNode().Find("Window/CloseButton")->IsActiveInHierarchy());
        Press(Id::MessageUI, "Window/Panel/Content/Double/" + button);
        ASSERT_TRUE(RunUntil([] { return Gone(Id::MessageUI); }));
    }
    EXPECT_EQ(quits, 1);
}

// The help window takes a record only of three pictures and three captions; any other keeps what it shows.
TEST_F(StartupRoadTest, TheHelpWindowTakesOnlyThreePagesAndLocksItsCloseButtonWhileOpening) {
    StartToMainScene();
    // A new install is in level 1 under its own help; the help pages are opened from home here.
    GameViewController::Instance().ShowHomeUI();
    // Home's queue may end in the rate prompt, which this test has no use for.
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::HomeUI) || TakesInput(Id::RateUsUI); }, 10));
    GameViewController::Instance().CloseView(Id::RateUsUI);
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::HomeUI); }, 10));
    const auto caption = [](int page) {
        return Window(Id::CommonSystemFlowUI)
            ->GetNode()
            .Find<Label>(fmt::format("Window/Panel/Content/Page{}/Caption", page))
            ->text;
    };
    CommonSystemFlowUIData twoPictures{{"", ""}, {"Message_OK_Button", "Message_OK_Button", "Message_OK_Button"}};
    GameViewController::Instance().ShowView(Id::CommonSystemFlowUI, twoPictures);
    RunFrames(2);
    ASSERT_NE(Window(Id::CommonSystemFlowUI), nullptr);
    const std::string shipped = caption(0);
    EXPECT_NE(shipped, "OK");
    EXPECT_FALSE(Window(Id::CommonSystemFlowUI)->GetNode().Find<Button>("Window/CloseButton")->interactable);
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::CommonSystemFlowUI); }));
    EXPECT_TRUE(Window(Id::CommonSystemFlowUI)->GetNode().Find<Button>("Window/CloseButton")->interactable);
    Press(Id::CommonSystemFlowUI, "Window/CloseButton");
    ASSERT_TRUE(RunUntil([] { return Gone(Id::CommonSystemFlowUI); }));

    CommonSystemFlowUIData threePages{{"", "", ""}, {"Message_OK_Button", "Message_Cancel_Button", "RV_loading"}};
    GameViewController::Instance().ShowView(Id::CommonSystemFlowUI, threePages);
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::CommonSystemFlowUI); }));
    EXPECT_EQ(caption(0), "OK");
    EXPECT_EQ(caption(1), "Cancel");
    EXPECT_EQ(caption(2), "Loading the video...");
}

// The rate prompt is the message dialog under its own identifier, once per install; its button goes nowhere while
// the channel's store address is not a web address.
TEST_F(StartupRoadTest, TheRatePromptShowsOnceWhenEnoughLevelsAreWon) {
    StartToMainScene();
    GameCtrl& game = *GameCtrl::Instance();
    GameViewController& views = GameViewController::Instance();
    game.ConstCtrl()->RateLevel = game.AllFinishedLevelCount() + 1;
    EXPECT_FALSE(views.TryShowRateUs());
    game.ConstCtrl()->RateLevel = game.AllFinishedLevelCount();
    EXPECT_TRUE(views.TryShowRateUs());
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::RateUsUI); }));
    Press(Id::RateUsUI, "Window/Panel/Content/Single/Button");
    ASSERT_TRUE(RunUntil([] { return Gone(Id::RateUsUI); }));
    EXPECT_FALSE(views.TryShowRateUs());
    EXPECT_FALSE(views.IsCanShowRate());
}

/// An ad layer whose video is ready once the test says so, and plays to its end.
std::shared_ptr<FakeAdLayer> ReadyLater() {
    auto layer = std::make_shared<FakeAdLayer>();
    layer->playSucceeds = true;
    return layer;
}

// With the shipped wait of 8 s: no video gives NotReady and the failure tip at 8 s and frees the screen; the close
// button gives no tip; a video ready at 3 s plays at the next check.
TEST_F(StartupRoadTest, TheVideoWaitTimesOutWithTheTipClosesWithoutItAndPlaysAVideoThatArrives) {
    StartToMainScene();
    auto layer = ReadyLater();
    AdsUserDefineData setup;
    PlatformManager::Instance().InitAds(layer, setup);
    GameViewController& views = GameViewController::Instance();
    std::vector<int> results;
    std::vector<bool> shown;
    const auto wait = [&] {
        results.clear();
        shown.clear();
        views.ShowRewardAdLoading(
            "rv_ingame", [&results](int status) { results.push_back(status); },
            [&shown](bool display) { shown.push_back(display); });
    };
    const auto tips = [this] {
        return std::ranges::count_if(log.lines,
                                     [](const std::string& line) { return line.find("[Tip]: ") != line.npos; });
    };

    wait();
    RunSeconds(7.8f);
    EXPECT_NE(Window(Id::RvLoadingUI), nullptr);
    EXPECT_THAT(results, IsEmpty());
    RunSeconds(0.4f);
    EXPECT_THAT(results, ElementsAre(RvLoadingUIData::kNotReady));
    EXPECT_THAT(shown, ElementsAre(false));
    EXPECT_EQ(tips(), 1);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("[Tip]: No video right now.")));
    EXPECT_GE(layer->loads, 8);
    EXPECT_TRUE(RunUntil([] { return Gone(Id::RvLoadingUI) && !Input::IsLocked(); }));

    wait();
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::RvLoadingUI); }));
    Press(Id::RvLoadingUI, "Window/CloseButton");
    EXPECT_THAT(results, ElementsAre(RvLoadingUIData::kNotReady));
    EXPECT_EQ(tips(), 1);
    ASSERT_TRUE(RunUntil([] { return Gone(Id::RvLoadingUI); }));

    wait();
    RunSeconds(3);
    layer->rewardReady = true;
    EXPECT_EQ(layer->plays, 0);
    RunSeconds(1.05f);
    EXPECT_EQ(layer->plays, 1);
    EXPECT_THAT(shown, ElementsAre(true));
    EXPECT_TRUE(RunUntil([] { return Gone(Id::RvLoadingUI) && !Input::IsLocked(); }));
}

// A wait that may not play reports a video that is ready (Other, shown) and closes without playing it; the result
// reaches the callback of the kind waited for.
TEST_F(StartupRoadTest, AWaitThatMayNotPlayOnlyReportsTheReadyVideo) {
    StartToMainScene();
    auto layer = ReadyLater();
    layer->rewardReady = true;
    AdsUserDefineData setup;
    PlatformManager::Instance().InitAds(layer, setup);
    std::vector<RewardVideoStatus> results;
    std::vector<bool> shown;
    int played = 0;
    RvLoadingUIData record;
    record.WaitType = WaitType::WAIT_LoadRewardAd;
    record.CanPlayAd = false;
    record.RVAdSourceType = RVAdsSourceType::rv_ingame;
    record.RewardAdCallback = [&results](RewardVideoStatus status) { results.push_back(status); };
    record.ReadyState = [&shown](bool display) { shown.push_back(display); };
    record.PlayRewardAdAction = [&played](RVAdsSourceType, Action<RewardVideoStatus>, Action<bool>) { ++played; };
    record.InterAdCallback = [&results](InterstitialStatus) { results.push_back(RewardVideoStatus::Failed); };
    GameViewController::Instance().ShowView(Id::RvLoadingUI, record);
    EXPECT_TRUE(RunUntil([] { return Gone(Id::RvLoadingUI) && !Input::IsLocked(); }, 3));
    EXPECT_THAT(results, ElementsAre(RewardVideoStatus::Other));
    EXPECT_THAT(shown, ElementsAre(true));
    EXPECT_EQ(played, 0);
    EXPECT_EQ(layer->plays, 0);
}

// A store that answers at once closes the purchase wait before its template has come: the wait never shows and
// leaves no lock; one left alone closes itself after 5 s.
TEST_F(StartupRoadTest, APurchaseAnsweredAtOnceCallsItsWaitOffAndAnUnansweredOneEndsAfterFiveSeconds) {
    StartToMainScene();
    GameViewController& views = GameViewController::Instance();
    views.ShowPurchaseMask(true);
    views.ShowPurchaseMask(false);
    bool shown = false;
    RunUntil(
        [&shown] {
            shown = shown || Window(Id::RvLoadingUI) != nullptr;
            return false;
        },
        1);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(Input::IsLocked());

    views.ShowPurchaseMask(true);
    ASSERT_TRUE(RunUntil([] { return Window(Id::RvLoadingUI) != nullptr; }));
    EXPECT_FALSE(Window(Id::RvLoadingUI)->GetNode().Find("Window/CloseButton")->IsActiveSelf());
    RunSeconds(4.5f);
    EXPECT_NE(Window(Id::RvLoadingUI), nullptr);
    EXPECT_TRUE(RunUntil([] { return Gone(Id::RvLoadingUI) && !Input::IsLocked(); }, 2));
}

// The plain wait covers the screen with its buttons locked until its opener closes it; the back key leaves it be.
TEST_F(StartupRoadTest, ThePlainWaitStaysLockedUntilItsOpenerClosesIt) {
    StartToMainScene();
    GameViewController& views = GameViewController::Instance();
    views.ShowRestoreMask();
    ASSERT_TRUE(RunUntil([] {
        const UIWindowBase* wait = Window(Id::WaitDialogUI);
        return wait && wait->GetViewLifeState() == ViewLifeState::Normal;
    }));
    EXPECT_FALSE(TakesInput(Id::WaitDialogUI));
    EXPECT_FALSE(Window(Id::WaitDialogUI)->GetNode().Find("Window/CloseButton")->IsActiveSelf());
    TvUIMgr::Instance()->AndroidBackEvent();
    RunSeconds(40);
    EXPECT_NE(Window(Id::WaitDialogUI), nullptr);
    views.CloseWaitUI();
    EXPECT_TRUE(RunUntil([] { return Gone(Id::WaitDialogUI) && !Input::IsLocked(); }));
}

// The home screen's remove-ads button shows while the offer stands, named in every language.
TEST_F(StartupRoadTest, TheRemoveAdsButtonShowsItsNameInEveryLanguage) {
    StartToMainScene();
    Node* node = Node::Create("RemoveAds");
    Node* plate = Node::Create("Name", node);
    auto* entrance = node->AddComponent<RemoveAdsEntranceUI>();
    entrance->namePlate = plate;
    int taps = 0;
    entrance->button = node->AddComponent<Button>();
    entrance->Init([&taps] { ++taps; });
    entrance->button->Click();
    EXPECT_EQ(taps, 1);
    entrance->RefreshData();
    EXPECT_TRUE(node->IsActiveSelf());
    EXPECT_TRUE(plate->IsActiveSelf());
    GameCtrl::Instance()->PlayerSetting()->SetLocalizationType(LocalizationType::fr);
    plate->SetActive(false);
    entrance->RefreshData();
    EXPECT_TRUE(plate->IsActiveSelf());
    GameCtrl::Instance()->PlayerSetting()->SetLocalizationType(LocalizationType::kr);
    entrance->RefreshData();
    EXPECT_TRUE(plate->IsActiveSelf());
}

/// Writes down what would have been opened.
class OpenerLog final : public UrlOpener {
public:
    explicit OpenerLog(std::vector<std::string>& opened) : opened(opened) {}
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string>& opened;
};

// Addresses from remote keys reach the system opener only as http or https, whole, one argument; query pairs keep
// their order and escape what would end them.
TEST_F(StartupRoadTest, OnlyWebAddressesReachTheOpener) {
    std::vector<std::string> opened;
    OutsideServices services;
    services.opener = std::make_unique<OpenerLog>(opened);
    InstallServices(std::move(services));
    for (const char* refused : {"", "https://", "mailto:a@b.example", "file:///etc/passwd", "javascript:alert(1)",
                                "https://a.example/x; rm -rf ~", "https://a.example/\n", "ftp://a.example"}) {
        EXPECT_FALSE(GameViewController::OpenWebAddress(refused)) << refused;
    }
    EXPECT_TRUE(GameViewController::OpenWebAddress("HTTPS://store.example/app?id=1&r=$(x)"));
    EXPECT_TRUE(GameViewController::OpenWebAddress("http://privacy.example"));
    EXPECT_THAT(opened, ElementsAre("HTTPS://store.example/app?id=1&r=$(x)", "http://privacy.example"));
    InstallServices({});

    EXPECT_EQ(GameViewController::ArrayToUrlValuePair({}), "");
    EXPECT_EQ(GameViewController::ArrayToUrlValuePair({{"b", "x y"}, {"a&", "1=2"}}), "b=x%20y&a%26=1%3D2");
}

// Key 114 restarts inside the process: the level screen is told, the loading window runs the loading again and,
// once it has closed, the player is back in the main scene with input free.
TEST_F(StartupRoadTest, TheSoftRestartRunsTheLoadingAgainBehindItsWindow) {
    StartToMainScene();
    bool told = false;
    struct Listener : IEventObserver {
        explicit Listener(bool& told) : told(told) {}
        std::vector<std::string> ListEventInterests() override { return {"app_fake_reboot"}; }
        void HandleEvent(EventData&) override { told = true; }
        bool& told;
    } listener(told);
    VelmoraEntry::GetModule<IEventManager>()->Bus().Subscribe(&listener);

    Broadcast("keyboard_down", 114);
    EXPECT_TRUE(told);
    ASSERT_TRUE(RunUntil([] { return Window(Id::LoadingWindowUI) != nullptr; }, 2));
    ASSERT_TRUE(RunUntil([] { return Gone(Id::LoadingWindowUI); }, 10));
    EXPECT_TRUE(InMainScene());
    // Level 1 deals again, and its deal holds the input only while the cards fly.
    EXPECT_TRUE(RunUntil([] { return !Input::IsLocked(); }, 10));
    EXPECT_FALSE(GameViewController::Instance().LoadingRoutine().IsRunning());
}

} // namespace
} // namespace Velmora
