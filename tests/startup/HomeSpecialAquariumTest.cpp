#include "aquarium/logic/AquariumController.h"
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

} // namespace
} // namespace Velmora
