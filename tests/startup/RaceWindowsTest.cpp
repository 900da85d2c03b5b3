#include <algorithm>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "events/logic/MiniGameRaceCtrl.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

/// The race window in the main scene over a race of the shipped tuning that has just started.
class RaceWindowsTest : public MainSceneTest {
protected:
    void TakeFish() {
        fish.clear();
        if (UIWindowBase* window = Window(Id::FishRaceMain)) {
            for (SkeletonGraphic* each : window->GetNode().GetComponentsInChildren<SkeletonGraphic>()) {
                fish.emplace_back(each);
            }
        }
    }
    std::vector<float> FishAlphas() const {
        std::vector<float> alphas;
        for (const Handle<SkeletonGraphic>& each : fish) {
            if (each) {
                alphas.push_back(each->color.a);
            }
        }
        return alphas;
    }

    std::vector<Handle<SkeletonGraphic>> fish;
};

// The racers fade in as the window opens and out as its close button closes it; a race still running opens nothing
// after it.
TEST_F(RaceWindowsTest, TheFishFadeInOnOpeningAndOutOnClosing) {
    StartToMainScene();
    MiniGameRaceCtrl* race = GameCtrl::Instance()->GetRaceCtrl();
    ASSERT_NE(race, nullptr);
    ASSERT_TRUE(race->StartNewMiniGameCycle());
    GameViewController::Instance().ShowMiniGameRaceMainUI();
    RunFrames(1);
    TakeFish();
    const std::vector<float> opening = FishAlphas();
    ASSERT_EQ(opening.size(), 5u);
    for (const float alpha : opening) {
        EXPECT_LT(alpha, 0.5f);
    }
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::FishRaceMain); }, 8));
    for (const float alpha : FishAlphas()) {
        EXPECT_FLOAT_EQ(alpha, 1);
    }

    Press(Id::FishRaceMain, "Window/CloseButton");
    RunSeconds(0.1f);
    const std::vector<float> closing = FishAlphas();
    ASSERT_EQ(closing.size(), 5u);
    for (const float alpha : closing) {
        EXPECT_GT(alpha, 0);
        EXPECT_LT(alpha, 1);
    }
    ASSERT_TRUE(RunUntil([] { return Gone(Id::FishRaceMain); }, 5));
    EXPECT_EQ(Window(Id::FishRaceRewardUI), nullptr);
    EXPECT_EQ(Window(Id::FishRaceRewardUI2), nullptr);
}

// After a won deal the player's racer swims up the track to its new score, fanning its fins hard, and rests
// again where it arrives; the racers that did not move rest all along.
TEST_F(RaceWindowsTest, TheRacerThatScoredSwimsToItsPlaceAndRestsThere) {
    StartToMainScene();
    MiniGameRaceCtrl* race = GameCtrl::Instance()->GetRaceCtrl();
    ASSERT_NE(race, nullptr);
    ASSERT_TRUE(race->StartNewMiniGameCycle());
    race->OnLevelPass();
    GameViewController::Instance().ShowMiniGameRaceMainUI();
    RunFrames(1);
    TakeFish();
    ASSERT_EQ(fish.size(), 5u);
    const auto animations = [this] {
        std::vector<std::string> names;
        for (const Handle<SkeletonGraphic>& each : fish) {
            names.emplace_back(each ? each->CurrentAnimation() : "gone");
        }
        return names;
    };
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(animations(), "Fish_Chou_Win") == 1; }, 8));
    EXPECT_EQ(std::ranges::count(animations(), "Fish_Chou_Idle"), 4);
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(animations(), "Fish_Chou_Idle") == 5; }, 10))
        << "the swimmer rests once it arrives";
}

} // namespace
} // namespace Velmora
