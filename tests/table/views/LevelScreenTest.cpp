#include <gmock/gmock.h>

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "framework/Components.h"
#include "play/MainLevelPlayCtrl.h"
#include "support/engine/LogCapture.h"
#include "support/logic/ShippedGameTest.h"
#include "table/views/level/GameUIMultiTimesRvLayer.h"
#include "table/views/level/MainGameUI.h"
#include "ui/data/BaseCompleteData.h"
#include "ui/data/BaseGameUIData.h"

namespace Velmora {
namespace {

/// The level screen of a new install's first level, built from the shipped pack over the shipped tables and handed
/// its record as the window controller would; the window controller's callbacks are counted instead.
class LevelScreenTest : public ShippedGameTest {
protected:
    LevelScreenTest() {
        Node::Create("GameEntry")->AddComponent<GameMain>()->Init();
        StartGame();
        record = std::make_shared<MainGameUIData>();
        record->MainLevelPlayCtrl = game->GetMainLevelPlayCtrl();
        record->levelID = game->MainMaxLevel();
        record->isTutorialLevel = record->levelID == 1;
        record->ShowMainCompleteUI = [this](std::shared_ptr<MainCompleteUIData> result) {
            results.push_back(std::move(result));
        };
        Node* root = Assets::Instantiate("level/MainGameUI");
        level = root ? root->GetComponent<MainGameUI>() : nullptr;
        if (level) {
            level->InitExternalData(std::shared_ptr<BaseGameUIData>(record));
        }
        EXPECT_TRUE(RunUntil([this] { return level && level->GameLifeState() == GameLevelLifeState::InGame; }, 20));
    }

    ~LevelScreenTest() override {
        // The screen listens on the entry's bus, so it goes first, as the window manager's root does in the game.
        if (level) {
            level->GetNode().Destroy();
            RunFrames(1);
        }
    }

    std::shared_ptr<MainGameUIData> record;
    MainGameUI* level = nullptr;
    std::vector<std::shared_ptr<MainCompleteUIData>> results;
};

TEST_F(LevelScreenTest, ADealPaysOnceHoweverOftenItIsFinished) {
    ASSERT_NE(level, nullptr);
    const int before = game->MainMaxLevel();
    level->OnLevelPass();
    level->OnLevelPass();
    EXPECT_TRUE(RunUntil([this] { return !results.empty(); }, 30));
    level->OnLevelPass();
    RunSeconds(2);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(game->MainMaxLevel(), before + 1);
    EXPECT_EQ(level->GameLifeState(), GameLevelLifeState::LevelSummary);
    EXPECT_FALSE(Input::IsLocked());
}

TEST_F(LevelScreenTest, LeavingDuringTheWinSequenceStopsItAndGivesBackTheInput) {
    ASSERT_NE(level, nullptr);
    level->OnLevelPass();
    RunFrames(2);
    GameMain::Event()->Broadcast("ui_pause_home");
    EXPECT_EQ(level->GameLifeState(), GameLevelLifeState::ExitFromGame);
    RunSeconds(10);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(Input::IsLocked());
    // Back does nothing once the deal is passed.
    int pauses = 0;
    record->AndroidBackAction = [&pauses](BaseGameUIData*, bool) { ++pauses; };
    level->DoAndroidBack();
    EXPECT_EQ(pauses, 0);
}

TEST_F(LevelScreenTest, DealingAgainStopsTheLastDealsRoutines) {
    ASSERT_NE(level, nullptr);
    level->OnLevelPass();
    RunFrames(2);
    // A replay hands the open window a new record; the last deal's win must not reach the new one.
    auto again = std::make_shared<MainGameUIData>(*record);
    level->InitExternalData(std::shared_ptr<BaseGameUIData>(again));
    EXPECT_TRUE(RunUntil([this] { return level->GameLifeState() == GameLevelLifeState::InGame; }, 20));
    RunSeconds(8);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(level->IsLevelPassed());
    EXPECT_FALSE(Input::IsLocked());
}

TEST_F(LevelScreenTest, TheClockWaitsForTheFirstOperationAndAgainAfterACover) {
    ASSERT_NE(level, nullptr);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(level->PlayCtrl()->GetLevelDuration(), 0);
    level->OnClickHintItem();
    RunSeconds(2);
    const float played = level->PlayCtrl()->GetLevelDuration();
    EXPECT_GT(played, 1.5f);
    level->OnCover();
    level->OnReveal();
    RunSeconds(2);
    EXPECT_FLOAT_EQ(level->PlayCtrl()->GetLevelDuration(), played);
}

// The video offer's bubble: the level starts it in Init, under the table, with its deals from the stock counted;
// without an offer in the deal nothing shows it. Shown, it swims in from the side of the hand over the table, loops
// the next time, and 2 s later lies under the table again; its video button, with no window bound, only logs.
TEST_F(LevelScreenTest, TheVideoOfferSwimsInOverTheTableAndSettlesUnderIt) {
    ASSERT_NE(level, nullptr);
    GameUIMultiTimesRvLayer* offer = level->multiRvLayer.Get();
    ASSERT_NE(offer, nullptr);
    Node* below = offer->parentNodeBelowGamePlay.Get();
    Node* above = offer->parentNodeAboveGamePlay.Get();
    ASSERT_TRUE(below && above && below != above);
    EXPECT_EQ(offer->State(), MultiTimesRvInLevelState::Init);
    EXPECT_EQ(offer->GetNode().Parent(), below);

    offer->AddDealCardStep();
    offer->TryShowBeforeRvItem();
    EXPECT_EQ(offer->CloseToOpenCount(), 1);
    EXPECT_EQ(offer->State(), MultiTimesRvInLevelState::Init) << "a deal without an offer shows none";

    offer->EnterNewState(MultiTimesRvInLevelState::BeforeRv, true);
    EXPECT_EQ(offer->GetNode().Parent(), above);
    EXPECT_EQ(offer->animator->CurrentState(), "AppearRight");
    RunSeconds(2.1f);
    EXPECT_EQ(offer->GetNode().Parent(), below);

    LogCapture log;
    offer->ShowRvUI();
    EXPECT_TRUE(log.Contains("error in ShowRvUI"));
    EXPECT_EQ(offer->State(), MultiTimesRvInLevelState::BeforeRv);
    offer->EnterNewState(MultiTimesRvInLevelState::Init, true);
    offer->EnterNewState(MultiTimesRvInLevelState::BeforeRv, true);
    EXPECT_EQ(offer->animator->CurrentState(), "Loop") << "it swims in once a level";
}

} // namespace
} // namespace Velmora
