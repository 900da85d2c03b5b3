#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/BallRewardDialogUI.h"
#include "assets/pool/AASceneObjectPool.h"
#include "economy/logic/ItemHelper.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/Components.h"
#include "support/logic/ShippedGameTest.h"

namespace Velmora {
namespace {

/// The catch window's template over the shipped tables, driven through its steps as the window manager drives them.
class BallRewardDialogTest : public ShippedGameTest {
protected:
    BallRewardDialogTest() {
        Screen::SetWindow({750, 1334});
        Node::Create("GameEntry")->AddComponent<GameMain>()->Init();
        StartGame();
        window = Assets::Instantiate("BallRewardDialog", nullptr)->GetComponent<BallRewardDialogUI>();
    }

    ~BallRewardDialogTest() override {
        // The window goes with the scene at the end of the run, as the window manager's windows do.
        AASceneObjectPool::AAPoolRoot()->DestroyImmediately();
        RunFrames(1);
    }

    void Open(const BallRewardDialogUIData& record) {
        window->InitExternalData(record);
        window->UIInit();
        window->AfterOpen();
    }

    bool Shown(std::string_view path) const { return window->GetNode().Find(path)->IsActiveSelf(); }

    BallRewardDialogUI* window = nullptr;
};

TEST_F(BallRewardDialogTest, ShowsTheFishByItsRarityAndMarksTheFirstOfItsKind) {
    // 40101 is common and not owned yet; 40104 is epic.
    Open({.fishId = 40101});
    EXPECT_EQ(window->fishNameTxt->text, "Sunny Clownfish");
    EXPECT_TRUE(Shown("Window/Panel/Content/Common"));
    EXPECT_FALSE(Shown("Window/Panel/Content/Epic"));
    EXPECT_TRUE(Shown("Window/Stage/New"));
    // The fish view arrives from the pool under the stage, mirrored.
    ASSERT_TRUE(RunUntil([this] { return window->fishObj->ChildCount() == 1; }));

    game->Aquarium()->GetNewFish(40104, ItemGotSourceType::ball);
    game->Aquarium()->GetNewFish(40104, ItemGotSourceType::ball);
    Open({.fishId = 40104});
    EXPECT_TRUE(Shown("Window/Panel/Content/Epic"));
    EXPECT_FALSE(Shown("Window/Panel/Content/Common"));
    EXPECT_FALSE(Shown("Window/Stage/New"));
    ASSERT_TRUE(RunUntil([this] { return window->fishObj->ChildCount() == 1; }));
    EXPECT_LT(window->fishObj->Child(0)->Scale().x, 0);
}

TEST_F(BallRewardDialogTest, ContinueWakesAfterTwoSecondsAndRunsTheCallbacksOnceWithoutAFlightTarget) {
    int flown = 0, closed = 0;
    BallRewardDialogUIData record{.fishId = 40102};
    record.onFlyCallback = [&flown] { ++flown; };
    record.onCloseCallback = [&closed, &flown] {
        EXPECT_EQ(flown, 1);
        ++closed;
    };
    Open(record);
    RunSeconds(1.9f);
    EXPECT_FALSE(window->continueBtn->interactable);
    RunSeconds(0.2f);
    ASSERT_TRUE(window->continueBtn->interactable);
    window->continueBtn->Click();
    window->continueBtn->Click();
    EXPECT_EQ(flown, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(window->continueBtn->interactable);
}

} // namespace
} // namespace Velmora
