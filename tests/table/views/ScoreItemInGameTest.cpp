#include "table/views/level/ScoreItemInGame.h"

#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

class ScoreItemInGameTest : public EngineTest {
protected:
    ScoreItemInGameTest() {
        Node* root = Node::Create("Counter");
        counter = root->AddComponent<ScoreItemInGame>();
        Node* label = Node::Create("Score", root);
        counter->ScoreLabel = label->AddComponent<Label>();
        counter->Init(nullptr);
        RunFrames(1);
    }

    float X() const { return counter->GetNode().AnchoredPosition().x; }

    ScoreItemInGame* counter = nullptr;
};

// Scores that fly in are counted in the order they were sent.
TEST_F(ScoreItemInGameTest, CountsScoresInOrder) {
    counter->AddScore(nullptr, 5, nullptr, nullptr);
    counter->AddScore(nullptr, 7, nullptr, nullptr);
    EXPECT_EQ(counter->CurrentScore(), 12);
    EXPECT_EQ(counter->ScoreLabel->text, "12");
    EXPECT_EQ(ScoreItemInGame::Instance(), counter);
}

// Shown without its countdown the counter stays in until told to go; with it, it leaves after two seconds.
TEST_F(ScoreItemInGameTest, SlidesInAndOut) {
    counter->PlayShowAnim(false);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(X(), ScoreItemInGame::SHOW_FULL_POS);
    counter->HideAnimToScreen();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(X(), 0);

    counter->PlayShowAnim(true);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(X(), ScoreItemInGame::SHOW_FULL_POS);
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(X(), 0);
}

// A pause hides the counter and holds its countdown, which goes on from there once the pause ends.
TEST_F(ScoreItemInGameTest, PauseHoldsTheCountdown) {
    counter->PlayShowAnim(true);
    RunSeconds(0.1f);
    counter->Pause(true);
    EXPECT_FLOAT_EQ(counter->GetNode().GetComponent<CanvasGroup>()->alpha, 0);
    const float left = counter->BackTime();
    RunSeconds(3);
    EXPECT_FLOAT_EQ(counter->BackTime(), left);
    EXPECT_TRUE(counter->IsCountingDown());
    counter->Pause(false);
    EXPECT_FLOAT_EQ(counter->GetNode().GetComponent<CanvasGroup>()->alpha, 1);
    RunSeconds(left + 0.5f);
    EXPECT_FALSE(counter->IsCountingDown());
    EXPECT_FLOAT_EQ(X(), 0);
}

} // namespace
} // namespace Velmora
