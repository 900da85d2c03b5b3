/*
 * Plays the ball machine's window on simulated time and physics, checking that the capsules shown,
 * the machine's stored fish and the coins agree before, during and after a draw. The fixture
 * starts a game over the shipped tables and opens the window; the tests press its start button and
 * let the swirl, the settling and the drop run by the clock. The stored list changes at the click,
 * while the globe loses its capsule only at the drop, and several checks rest on that gap.
 */
#include <cmath>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/logic/BallController.h"
#include "aquarium/views/ball/BallItemUI.h"
#include "aquarium/views/ball/BallMainDialogUI.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/ConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Fields.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/Components.h"
#include "support/logic/ShippedGameTest.h"

namespace Velmora {
namespace {

constexpr int kCoins = 20001;

/// The ball machine's template over the shipped tables, opened as the window manager opens it.
class BallMainDialogTest : public ShippedGameTest {
protected:
    BallMainDialogTest() {
        Screen::SetWindow({750, 1334});
        Node::Create("GameEntry")->AddComponent<GameMain>()->Init();
        StartGame();
        window = Assets::Instantiate("BallMainDialog", nullptr)->GetComponent<BallMainDialogUI>();
        window->InitExternalData({});
        window->UIInit();
        window->BeforeOpen();
        window->AfterOpen();
        // The current aquarium picks both the machine whose fish are drawn and the price of a
        // draw.
        aquarium = game->Aquarium()->GetCurrentAquariumConfig()->ID;
        price = game->Aquarium()->GetCurrentAquariumConfig()->UnlockCoin;
    }

    ~BallMainDialogTest() override {
        AASceneObjectPool::AAPoolRoot()->DestroyImmediately();
        RunFrames(1);
    }

    int Coins() const { return game->PlayerProperty()->GetItemCount(kCoins, true); }

    // Lists the capsules that are active in the scene, in the order of ballList; a capsule that
    // has dropped out is missing from it.
    std::vector<BallItemUI*> Shown() const {
        std::vector<BallItemUI*> shown;
        for (const Handle<BallItemUI>& ball : window->ballList) {
            if (ball->GetNode().IsActiveInHierarchy()) {
                shown.push_back(ball.Get());
            }
        }
        return shown;
    }

    // Positions in the order of Shown, so two results can be compared index by index only while
    // the same capsules are shown.
    std::vector<Vec2> Places() const {
        std::vector<Vec2> places;
        for (BallItemUI* ball : Shown()) {
            places.push_back(ball->GetNode().LocalPosition());
        }
        return places;
    }

    BallMainDialogUI* window = nullptr;
    int aquarium = 0;
    int price = 0;
};

TEST_F(BallMainDialogTest, TheCapsulesLieSettledTumbleThroughADrawAndTheDrawnOneDropsOut) {
    // This is a reference to the live data, so the size checked after the draw is the machine's
    // new one.
    const BallAquariumData& machine = game->Ball()->GetBallAquariumData(aquarium);
    ASSERT_EQ(Shown().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(window->ballList[i]->FishId(), machine.ballList[i]);
    }
    // Each capsule springs as the pack's capsule material says, not as a bare body would.
    const std::optional<std::string> material = Assets::Text("physics/Capsule");
    ASSERT_TRUE(material);
    const auto capsule = FromJsonText<PhysicsMaterial2D>(*material);
    EXPECT_GT(capsule.bounciness, 0);
    for (BallItemUI* ball : Shown()) {
        EXPECT_FLOAT_EQ(ball->body->bounciness, capsule.bounciness);
        EXPECT_FLOAT_EQ(ball->body->friction, capsule.friction);
    }
    // Laid out and settled inside the opening: nothing moves on its own any more, and all lie in the globe.
    const std::vector<Vec2> settled = Places();
    RunSeconds(0.5f);
    const Vec2 centre = window->machineObj->LocalPosition();
    for (size_t i = 0; i < settled.size(); ++i) {
        // Half a second may shift a capsule by less than three units, which leaves room for
        // physics jitter but not for rolling.
        EXPECT_NEAR(glm::distance(settled[i], Places()[i]), 0, 3) << i;
        EXPECT_LT(glm::distance(settled[i], centre), 200) << i;
        EXPECT_LT(settled[i].y, centre.y) << "fallen to the bottom half";
    }

    // Coins for two draws, so that the second click is refused because a draw is running and not
    // for want of money.
    game->PlayerProperty()->AddItem(kCoins, price * 2, ItemGotSourceType::coin, false);
    const int coins = Coins();
    window->startBtn->Click();
    ASSERT_EQ(window->FishIds().size(), 1u);
    EXPECT_EQ(Coins(), coins - price);
    // The fish leaves the stored list at the click, seconds before its capsule leaves the globe.
    EXPECT_EQ(machine.ballList.size(), 5u);
    EXPECT_FALSE(window->closeBtn->interactable);
    EXPECT_TRUE(window->startMask->IsActiveSelf());
    window->startBtn->Click();
    EXPECT_EQ(Coins(), coins - price) << "one draw at a time";

    // The swirl carries the capsules round the globe under the physics, and stops after three seconds.
    RunSeconds(1.5f);
    EXPECT_TRUE(window->IsSwirling());
    // The farthest any capsule has moved is enough, since single ones may be near their starting
    // place again.
    float travelled = 0;
    for (size_t i = 0; i < settled.size(); ++i) {
        travelled = std::max(travelled, glm::distance(settled[i], Places()[i]));
    }
    EXPECT_GT(travelled, 100);
    for (const Vec2& place : Places()) {
        EXPECT_LT(glm::distance(place, centre), 210) << "kept in by the glass";
    }
    RunSeconds(1.6f);
    EXPECT_FALSE(window->IsSwirling());

    // After the settling, the drawn capsule leaves its body behind, drops out and the result shows at the chute.
    const int drawn = std::abs(window->FishIds()[0]);
    // Covers the settling, the fall and a tenth of a second to spare.
    RunSeconds(2.0f + BallMainDialogUI::kDropSeconds + 0.1f);
    ASSERT_EQ(Shown().size(), 5u);
    for (BallItemUI* ball : Shown()) {
        EXPECT_NE(ball->FishId(), drawn);
    }
    EXPECT_TRUE(window->resultBall->GetNode().IsActiveSelf());
    EXPECT_EQ(window->resultBall->FishId(), drawn);
    EXPECT_TRUE(window->resultBall->newObj->IsActiveSelf()) << "the first of its kind";
    EXPECT_TRUE(window->IsDrawing()) << "until the reward window lets go";
}

TEST_F(BallMainDialogTest, ADrawWhoseFishTheGlobeNoLongerShowsSkipsTheDropAndGoesOn) {
    // A refill between the countdown's last tick and the tap: the machine holds other fish than the globe shows.
    BallAquariumData& machine = game->Ball()->GetBallAquariumData(aquarium);
    // A copy, because the list itself is replaced below.
    const std::vector<int> shownIds = machine.ballList;
    std::vector<int> others;
    // Gathers six fish that are not in the globe and whose unlock aquarium is either 0 or the
    // current one, so the draw must yield a fish with no capsule to match.
    for (const FishConfig& fish : ConfigManager::GetFishConfig()) {
        if (others.size() < 6 && fish.StockType == 1 && fish.GetFrom == 1 &&
            std::find(shownIds.begin(), shownIds.end(), fish.ID) == shownIds.end() &&
            (fish.UnlockAquarium == 0 || fish.UnlockAquarium == aquarium)) {
            others.push_back(fish.ID);
        }
    }
    ASSERT_EQ(others.size(), 6u);
    // Only the machine's data change; the window is not told, so the globe keeps its six old
    // capsules.
    machine.ballList = others;
    game->PlayerProperty()->AddItem(kCoins, price, ItemGotSourceType::coin, false);
    const int coins = Coins();
    window->startBtn->Click();
    ASSERT_EQ(window->FishIds().size(), 1u);
    EXPECT_EQ(Coins(), coins - price);

    // The time of the drop is left out of this wait: with no capsule to drop, the result must show
    // right after the settling.
    RunSeconds(BallMainDialogUI::kSwirlSeconds + BallMainDialogUI::kSettleSeconds + 0.2f);
    EXPECT_EQ(Shown().size(), 6u) << "no capsule of the drawn fish to drop";
    EXPECT_TRUE(window->resultBall->GetNode().IsActiveSelf());
    EXPECT_EQ(window->resultBall->FishId(), std::abs(window->FishIds()[0]));
}

TEST_F(BallMainDialogTest, TooFewCoinsPayNothingAndDrawNothing) {
    PlayerPropertyCtrl& property = *game->PlayerProperty();
    ASSERT_TRUE(property.UseItem(kCoins, Coins(), ItemUsedSourceType::coin, SpendCoinTargetType::None, true));
    // The balance is emptied first, so it ends exactly one coin short of the price.
    property.AddItem(kCoins, price - 1, ItemGotSourceType::coin, false);
    EXPECT_FALSE(game->Aquarium()->CanRollBall());
    // A copy, so that the comparison after the click would notice a change in the machine.
    const std::vector<int> balls = game->Ball()->GetBallAquariumData(aquarium).ballList;
    window->startBtn->Click();
    EXPECT_TRUE(window->FishIds().empty());
    EXPECT_EQ(Coins(), price - 1);
    EXPECT_EQ(game->Ball()->GetBallAquariumData(aquarium).ballList, balls);
    EXPECT_TRUE(window->closeBtn->interactable);
    // The last argument makes this coin a pending one, and it closes the gap from price - 1 to
    // price.
    property.AddItem(kCoins, 1, ItemGotSourceType::coin, true);
    EXPECT_TRUE(game->Aquarium()->CanRollBall()) << "pending coins count";
}

// The push runs clockwise at a right angle to the line from the centre: an offset of (x, y) gives
// the direction (y, -x), scaled to the asked strength. For (-100, -100) that is (-100, 100), so a
// strength of 10 gives about (-7.07, 7.07).
TEST_F(BallMainDialogTest, TheSwirlPushesAlongTheCircleAboutTheCentre) {
    const Vec2 c = window->machineObj->LocalPosition();
    struct Case {
        Vec2 at;
        Vec2 direction;
    };
    // Below the centre to the left, left of it upward, above it to the right, right of it downward.
    for (const Case& each :
         {Case{c + Vec2(0, -100), {-1, 0}}, Case{c + Vec2(-100, 0), {0, 1}}, Case{c + Vec2(0, 100), {1, 0}},
          Case{c + Vec2(100, 0), {0, -1}}, Case{c + Vec2(-100, -100), {-0.7071f, 0.7071f}}}) {
        const Vec2 push = window->GetBubbleForce(each.at, 10);
        EXPECT_NEAR(push.x, each.direction.x * 10, 1e-3) << each.at.x << "," << each.at.y;
        EXPECT_NEAR(push.y, each.direction.y * 10, 1e-3) << each.at.x << "," << each.at.y;
    }
}

TEST_F(BallMainDialogTest, ANewDayDuringADrawWaitsAndOneWhileIdleRefillsAtOnce) {
    game->PlayerProperty()->AddItem(kCoins, price, ItemGotSourceType::coin, false);
    window->startBtn->Click();
    // The draw has just begun, so the new day is only noted; refilling now would swap the capsules
    // under it.
    window->OnEnterNewDay();
    EXPECT_TRUE(window->NeedsRefreshOnNewDay());
    EXPECT_EQ(Shown().size(), 6u);

    // Enabling the window again stands for the end of the draw, after which a new day is dealt
    // with at once and leaves no note behind.
    window->SetEnabled(true);
    window->OnEnterNewDay();
    EXPECT_FALSE(window->NeedsRefreshOnNewDay());
}

} // namespace
} // namespace Velmora
