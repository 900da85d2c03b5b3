/*
 * Builds a star bar by hand under the running home window and plays its level roll-up twice
 * against the game's player data. The first run goes to about half a level and is sampled midway
 * and after its end; the second goes on from there to a full level.
 */
#include "engine/text/Label.h"
#include "engine/ui/SpriteImage.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/views/BaseProgressBarUIController.h"
#include "home/views/FlyStarBar.h"
#include "home/views/HomeUI.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"

namespace Velmora {
namespace {

using HomeStarBarTest = MainSceneTest;

// The star bar's level roll-up fills its bar to the player level's progress over the roll-up time while the pending
// stars count down to none, and calls the full event only once the level is full.
TEST_F(HomeStarBarTest, TheLevelRollUpFillsToTheLevelsProgressAndCallsFullOnlyWhenFull) {
    StartToMainScene();
    auto* home = dynamic_cast<HomeUI*>(Window(Id::HomeUI));
    ASSERT_NE(home, nullptr);
    Node* node = Node::Create("StarBar", &home->GetNode());
    auto* bar = node->AddComponent<FlyStarBar>();
    bar->SetGameCtrl(GameCtrl::Instance());
    Node* fill = Node::Create("Fill", node);
    auto* progress = fill->AddComponent<BaseProgressBarUIController>();
    progress->progressBar = fill->AddComponent<SpriteImage>();
    progress->progressBar->fillAmount = 0;
    progress->contentText = Node::Create("Text", node)->AddComponent<Label>();
    bar->progressBar = progress;
    int fullCalls = 0;
    bar->SetFullEvent([&fullCalls] { ++fullCalls; });

    PlayerInfoCtrl& info = *GameCtrl::Instance()->PlayerInfo();
    const int cost = info.GetExpCost(info.GetPlayerLevel() + 1);
    // With a cost above 1, the integer half is at least 1 and below the cost (5 gives 2), so the
    // target progress can lie strictly between empty and full.
    ASSERT_GT(cost, 1);
    info.BD_SetPlayerExp(cost / 2);
    const float half = info.CalculatePlayerLevelProgress(true);
    ASSERT_GT(half, 0.0f);
    ASSERT_LT(half, 1.0f);

    bar->tempAddCount = 12;
    bar->StartRoutine(bar->RefreshLevelProgress());
    // 0.3 seconds must fall inside the roll-up and 0.9 in total past its end, or the checks after
    // each wait fail.
    RunSeconds(0.3f);
    EXPECT_GT(bar->tempAddCount, 0);
    EXPECT_LT(bar->tempAddCount, 12);
    EXPECT_GT(progress->progressBar->fillAmount, 0.0f);
    EXPECT_LT(progress->progressBar->fillAmount, half);
    RunSeconds(0.6f);
    EXPECT_EQ(bar->tempAddCount, 0);
    EXPECT_NEAR(progress->progressBar->fillAmount, half, 1e-4f);
    EXPECT_FALSE(progress->contentText->text.empty());
    EXPECT_EQ(fullCalls, 0);

    info.BD_SetPlayerExp(cost);
    bar->StartRoutine(bar->RefreshLevelProgress());
    RunSeconds(1);
    EXPECT_NEAR(progress->progressBar->fillAmount, 1.0f, 1e-4f);
    // The count was still 0 after the first run, so this one call belongs to the full level.
    EXPECT_EQ(fullCalls, 1);
}

} // namespace
} // namespace Velmora
