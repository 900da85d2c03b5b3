#include <algorithm>

#include "aquarium/views/AquariumUI.h"
#include "aquarium/views/CommonBgRoot.h"
#include "assets/sound/AABGMusicMgr.h"
#include "assets/sound/AASoundItem.h"
#include "assets/sound/AASoundMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/DrawCollector.h"
#include "framework/BuildSettings.h"
#include "play/GameCtrl.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/OutsideServices.h"
#include "services/platform/DesktopServices.h"
#include "startup/MainSceneTest.h"
#include "table/views/level/BaseGameUI.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

class LevelBackdropTest : public MainSceneTest {
protected:
    static float AquariumScale() {
        const CommonBgRoot* root = CommonBgRoot::Instance();
        const AquariumUI* aquarium = root ? root->Aquarium() : nullptr;
        return aquarium ? aquarium->GetNode().Scale().x : 0;
    }

    /// The aquarium camera's blur of its whole picture when it is one of the camera's passes, drawn once.
    static const Effect::GaussianBlur* DrawnBlur() {
        const CommonBgRoot* root = CommonBgRoot::Instance();
        const Camera* camera = root ? root->SceneCamera() : nullptr;
        if (!camera) {
            return nullptr;
        }
        DrawList list;
        DrawCollector::Collect(list, *camera, 0);
        for (const ImageEffect* pass : ImageEffect::On(*camera)) {
            if (const auto* blur = dynamic_cast<const Effect::GaussianBlur*>(pass)) {
                return blur;
            }
        }
        return nullptr;
    }

    static bool FishTakeTaps() {
        CommonBgRoot* root = CommonBgRoot::Instance();
        const Canvas* canvas = root ? root->GetRayCaster() : nullptr;
        return canvas && canvas->receivesInput;
    }
};

// A level started from home zooms the aquarium behind it in and keeps its fish from taps, while the music, prepared
// at the end of loading and silent, dips for the deal's arrival; leaving for home zooms it back and gives the fish
// their taps again.
TEST_F(LevelBackdropTest, ALevelZoomsTheAquariumBehindItAndDipsTheMusic) {
    StartToMainScene();
    ASSERT_TRUE(RunUntil([] { return Ready(Id::HomeUI); }, 10));
    ASSERT_TRUE(AABGMusicMgr::HasInstance()) << "the music is prepared at the end of loading";
    const AABGMusicMgr& music = AABGMusicMgr::Instance();
    EXPECT_NE(music.Player(), nullptr);
    EXPECT_TRUE(music.CurrentName().empty()) << "no track is asked for";
    EXPECT_FLOAT_EQ(AquariumScale(), 1);
    EXPECT_TRUE(FishTakeTaps());

    Press(Id::HomeUI, "Window/Bottom/Play");
    float lowest = 1;
    RunUntil(
        [&] {
            lowest = std::min(lowest, music.TempSoundCoefficient());
            return false;
        },
        0.6f);
    EXPECT_NEAR(lowest, 0.5f, 0.05f);
    ASSERT_TRUE(RunUntil(
        [] {
            const auto* level = dynamic_cast<const BaseGameUI*>(Window(Id::MainGameUI));
            return level && level->GameLifeState() == GameLevelLifeState::InGame && TakesInput(Id::MainGameUI);
        },
        15));
    EXPECT_FLOAT_EQ(music.TempSoundCoefficient(), 1) << "the dip is over";
    // The table ready, the level handed its play controller to the guide and installed its own top-window query.
    auto* shown = dynamic_cast<BaseGameUI*>(Window(Id::MainGameUI));
    EXPECT_EQ(GuideCtrl::Instance().PlayCtrl(), shown->PlayCtrl());
    EXPECT_TRUE(shown->PlayCtrl()->IsTopView());
    EXPECT_FLOAT_EQ(AquariumScale(), CommonBgRoot::Instance()->fishSceneScaleMax);
    EXPECT_FALSE(FishTakeTaps());

    // The pause window, as the back key opens it once the level's first guide is done.
    auto* level = dynamic_cast<BaseGameUI*>(Window(Id::MainGameUI));
    GameViewController::Instance().ShowGamePauseUI(level->BaseUIData(), false);
    ASSERT_TRUE(RunUntil([] { return Ready(Id::GamePauseUI); }, 5));
    EXPECT_FALSE(level->PlayCtrl()->IsTopView()) << "the pause window covers the level";
    Press(Id::GamePauseUI, "Window/Panel/Content/Rows/Home");
    ASSERT_TRUE(RunUntil([] { return Gone(Id::MainGameUI) && Ready(Id::HomeUI); }, 10));
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(AquariumScale(), 1);
    EXPECT_TRUE(FishTakeTaps());
    EXPECT_EQ(GuideCtrl::Instance().PlayCtrl(), nullptr) << "the level that handed it over is gone";
}

// A dimmed dialog over home blurs the aquarium behind it, the camera's picture taken through the blur's passes, and
// the aquarium is sharp again once the dialog has gone; over a level the pause window blurs it as well.
TEST_F(LevelBackdropTest, ADimmedDialogBlursTheAquariumBehindItUntilItGoes) {
    StartToMainScene();
    ASSERT_TRUE(RunUntil([] { return Ready(Id::HomeUI); }, 10));
    EXPECT_EQ(DrawnBlur(), nullptr) << "home alone shows the aquarium sharp";

    Press(Id::HomeUI, "Window/Top/Settings");
    ASSERT_TRUE(RunUntil([] { return Ready(Id::SettingUI); }, 5));
    const Effect::GaussianBlur* blur = DrawnBlur();
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->Passes(), 2 * blur->iteration) << "a vertical and a horizontal pass for each iteration";
    Press(Id::SettingUI, "Window/CloseButton");
    ASSERT_TRUE(RunUntil([] { return Gone(Id::SettingUI); }, 5));
    RunSeconds(0.5f);
    EXPECT_EQ(DrawnBlur(), nullptr);

    Press(Id::HomeUI, "Window/Bottom/Play");
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MainGameUI); }, 15));
    EXPECT_EQ(DrawnBlur(), nullptr) << "the table stands over a sharp aquarium";
    auto* level = dynamic_cast<BaseGameUI*>(Window(Id::MainGameUI));
    ASSERT_NE(level, nullptr);
    GameViewController::Instance().ShowGamePauseUI(level->BaseUIData(), false);
    ASSERT_TRUE(RunUntil([] { return Ready(Id::GamePauseUI); }, 5));
    EXPECT_NE(DrawnBlur(), nullptr);
}

// On Apple's channel the game pauses its own sounds for a full-screen ad and resumes them with the ad's result;
// elsewhere it leaves them to the application's pause, which the ad brings.
TEST_F(LevelBackdropTest, OnApplesChannelTheGamePausesItsSoundsForAnAd) {
    Files::TemporaryDirectory outside;
    Files::Replace(outside.Path() / "services.json", R"({"ads": {"fill": true}})");
    DesktopServicesOptions options;
    options.dataDirectory = outside.Path();
    InstallServices(MakeDesktopServices(options));
    StartToMainScene();
    AdsCtrl* ads = GameCtrl::Instance()->Ads();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(RunUntil([ads] { return ads->IsRewardVideoAvailable(); }, 10));
    const DistChannel channel = BuildSettings::GetDistChannel();
    for (const DistChannel each : {DistChannel::Apple, DistChannel::None}) {
        BuildSettings::SetDistChannel(each);
        AASoundMgr::Instance().PlayLongAudio("au_game_pass", true);
        RunSeconds(0.5f);
        const AASoundItem* item = AASoundMgr::Instance().LongAudioItem("au_game_pass");
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->Source()->IsPlaying());
        ads->ShowRewardVideoAd(RVAdsSourceType::home_free_coin, {});
        RunSeconds(1);
        EXPECT_EQ(item->Source()->IsPaused(), each == DistChannel::Apple) << EnumName(each);
        RunSeconds(6);
        EXPECT_TRUE(item->Source()->IsPlaying()) << EnumName(each);
        AASoundMgr::Instance().StopLongAudio("au_game_pass", false);
        ASSERT_TRUE(RunUntil([ads] { return ads->IsRewardVideoAvailable(); }, 10));
    }
    BuildSettings::SetDistChannel(channel);
    InstallServices({});
}

// On a tall screen whose top 120 pixels lie under a notch, the home screen's top bar and the level's top bar and
// table sit below it, while the home screen's bottom row keeps to the screen's bottom edge.
TEST_F(LevelBackdropTest, ATallScreenWithANotchKeepsTheBarsClearOfIt) {
    Screen::SetWindow({1080, 2340}, 420, Rect{{0, 120}, {1080, 2340}});
    const float clear = Screen::SafeArea().max.y;
    ASSERT_LT(clear, Screen::LayoutSize().y / 2 - 50) << "the notch takes the top";
    StartToMainScene();
    ASSERT_TRUE(RunUntil([] { return Ready(Id::HomeUI); }, 10));
    RunSeconds(0.5f);
    const auto top = [](Id id, std::string_view path) {
        const Node* node = Window(id)->GetNode().Find(path);
        return node ? node->WorldRect().max.y : 1e6f;
    };
    EXPECT_LE(top(Id::HomeUI, "Window/Top"), clear + 1);
    const Node* play = Window(Id::HomeUI)->GetNode().Find("Window/Bottom/Play");
    ASSERT_NE(play, nullptr);
    EXPECT_LT(play->WorldRect().min.y, -Screen::LayoutSize().y / 2 + 150) << "the bottom row stays down";

    Press(Id::HomeUI, "Window/Bottom/Play");
    ASSERT_TRUE(RunUntil([] { return Ready(Id::MainGameUI); }, 15));
    RunSeconds(2);
    EXPECT_LE(top(Id::MainGameUI, "Top/TopInfo"), clear + 1);
    EXPECT_GT(top(Id::MainGameUI, "Top/TopInfo"), clear - 20) << "right under the notch";
    EXPECT_LE(top(Id::MainGameUI, "GameLayer"), clear + 1);
}

} // namespace
} // namespace Velmora
