#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AquariumUI.h"
#include "aquarium/views/CommonBgRoot.h"
#include "aquarium/views/DecoretionBehaviour.h"
#include "engine/core/Clock.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/views/HomeUI.h"
#include "home/views/NavigationUI.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"

namespace Velmora {
namespace {

/// The shipped festival aquarium, time-limited, during its period.
constexpr int kFestival = 41107;

class HomeSpecialAquariumTest : public MainSceneTest {
protected:
    HomeSpecialAquariumTest() {
        Clock::SetFixedZone(0);
        Clock::SetVirtual(*DateTime::FromParts(2027, 3, 1, 10));
    }
    ~HomeSpecialAquariumTest() override {
        Clock::UseSystem();
        Clock::UseSystemZone();
    }
};

TEST_F(HomeSpecialAquariumTest, TheQueueOwnsADueAquariumAndShowsItsBubbleOnceADay) {
    StartToMainScene();
    auto* home = dynamic_cast<HomeUI*>(Window(Id::HomeUI));
    ASSERT_NE(home, nullptr);
    AquariumController& aquarium = *GameCtrl::Instance()->Aquarium();
    ASSERT_FALSE(aquarium.IsAquariumUnlocked(kFestival));
    EXPECT_FALSE(home->TryProcessSpecilAquarium()) << "below the aquarium's level it is not offered";

    GameCtrl::Instance()->PlayerInfo()->BD_SetPlayerLevel(15);
    home->ResetForTest();
    EXPECT_TRUE(home->TryProcessSpecilAquarium());
    EXPECT_TRUE(aquarium.IsAquariumUnlocked(kFestival));
    ASSERT_TRUE(home->aquariumSpecialTip);
    EXPECT_TRUE(home->aquariumSpecialTip->CheckIsShow());
    RunSeconds(0.5f);
    EXPECT_TRUE(aquarium.HasPopSpecialToday());

    // A tap anywhere hides it; owned already, the next run owns nothing and shows nothing more today.
    // Window pixels from the top left; the middle of home is water.
    Input::Feed({InputEvent::Kind::PointerDown, {375, 640}});
    Input::Feed({InputEvent::Kind::PointerUp, {375, 640}});
    RunSeconds(0.1f);
    EXPECT_FALSE(home->aquariumSpecialTip->CheckIsShow());
    EXPECT_FALSE(home->TryProcessSpecilAquarium());
    EXPECT_FALSE(home->aquariumSpecialTip->CheckIsShow());
}

// The aquariums entrance keeps its red point from owning a time-limited aquarium until the player goes into it.
TEST_F(HomeSpecialAquariumTest, TheTankRedPointWaitsForTheOwnedAquariumToBeChosen) {
    StartToMainScene();
    auto* home = dynamic_cast<HomeUI*>(Window(Id::HomeUI));
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->tankRedPoint);
    RunSeconds(5.5f);
    EXPECT_FALSE(home->tankRedPoint->IsActiveSelf());

    GameCtrl::Instance()->PlayerInfo()->BD_SetPlayerLevel(15);
    home->ResetForTest();
    ASSERT_TRUE(home->TryProcessSpecilAquarium());
    RunSeconds(5.5f);
    EXPECT_TRUE(home->tankRedPoint->IsActiveSelf()) << "the periodic refresh shows it";

    GameCtrl::Instance()->Aquarium()->SwitchAquarium(kFestival);
    RunSeconds(5.5f);
    EXPECT_FALSE(home->tankRedPoint->IsActiveSelf());
}

// A player whose levels 5 and 7 paid decorations that the aquarium never got: the end of loading gives them, and
// they are in the water when home opens.
TEST_F(HomeSpecialAquariumTest, DecorationsWonBeforeHomeOpensAreInTheWater) {
    StoreText("PlayerProfileSave", R"({"Version":12,"PlayerCurLevel":7,"mainLevelDraw1":{"winTimes":1}})");
    StartupRoad::Begin();
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::TermsNotice); }, 10));
    Press(Id::TermsNotice, "Window/Panel/Content/Confirm");
    ASSERT_TRUE(RunUntil(InMainScene, 30));
    ASSERT_TRUE(RunUntil([] { return Window(Id::HomeUI) != nullptr; }, 10));
    RunSeconds(5);
    const AquariumUI* view = CommonBgRoot::Instance() ? CommonBgRoot::Instance()->Aquarium() : nullptr;
    ASSERT_NE(view, nullptr);
    const AquariumController& aquarium = *GameCtrl::Instance()->Aquarium();
    int shown = 0;
    for (const int level : {5, 7}) {
        const int deco = GameCtrl::Instance()->PlayerInfo()->GetPlayerLevelConfig(level).RewardType;
        ASSERT_TRUE(aquarium.IsCachedDeco(aquarium.CurrentAquariumID(), deco)) << level;
        for (const Handle<DecoretionBehaviour>& each : view->decoretions) {
            if (each && each->decoID == deco) {
                EXPECT_TRUE(each->GetNode().IsActiveInHierarchy()) << deco;
                EXPECT_FLOAT_EQ(each->GetNode().Scale().x, 1) << deco;
                ++shown;
            }
        }
    }
    EXPECT_EQ(shown, 2) << "the first aquarium's view holds both decorations";
}

} // namespace
} // namespace Velmora
