#include "aquarium/logic/AquariumController.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "home/views/HomeUI.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"

namespace Velmora {
namespace {

using HomeFishingEntranceTest = MainSceneTest;

// The fishing entrance runs while the coins would pay for a ball of the current aquarium, and goes still when they
// no longer do, each time home comes back to the top.
TEST_F(HomeFishingEntranceTest, TheFishingEntranceRunsWhileTheCoinsPayForABall) {
    StartToMainScene();
    auto* home = dynamic_cast<HomeUI*>(Window(Id::HomeUI));
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->fishingButton);
    Animator* animator = home->fishingButton->GetNode().GetComponentInChildren<Animator>(Search::IncludeInactive);
    ASSERT_NE(animator, nullptr);
    AquariumController& aquarium = *GameCtrl::Instance()->Aquarium();
    PlayerPropertyCtrl& store = *GameCtrl::Instance()->PlayerProperty();

    const int coins = store.GetItemCount(ItemHelper::Coin, true);
    if (coins > 0) {
        ASSERT_TRUE(store.UseItem(ItemHelper::Coin, coins, ItemUsedSourceType::coin, SpendCoinTargetType::None, true));
    }
    home->OnReveal();
    RunSeconds(0.5f);
    ASSERT_FALSE(aquarium.CanRollBall());
    EXPECT_EQ(animator->CurrentState(), "Normal");

    store.AddItem(ItemHelper::Coin, 1000000, ItemGotSourceType::backdoor, false);
    ASSERT_TRUE(aquarium.CanRollBall());
    home->OnReveal();
    RunSeconds(0.5f);
    EXPECT_EQ(animator->CurrentState(), "Run");
    const float into = animator->NormalizedTime();
    home->OnReveal();
    RunSeconds(0.5f);
    EXPECT_GT(animator->NormalizedTime(), into) << "a refresh does not restart the running state";
}

} // namespace
} // namespace Velmora
