#include <memory>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "startup/MainSceneTest.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BaseCompleteData.h"

namespace Velmora {
namespace {

class RoundRewardWindowTest : public MainSceneTest {
protected:
    void Open() {
        auto record = std::make_shared<MainCompleteUIData>();
        record->CurLevelId = 1;
        record->curLevelSummary = {3120, 95, 88, 0};
        record->bestLevelSummary = {4000, 120, 90, 0};
        record->bestLevelSummaryToday = {4000, 120, 90, 0};
        record->addExpCount = 10;
        record->addGoldCount = 300;
        GameViewController::Instance().ShowView(Id::RoundRewardDialog,
                                                std::static_pointer_cast<BaseCompleteData>(record));
        ASSERT_TRUE(RunUntil([] { return Window(Id::RoundRewardDialog) != nullptr; }));
    }

    static Node* Find(const std::string& path) {
        return Window(Id::RoundRewardDialog)->GetNode().Find("Window/Panel/Content/" + path);
    }

    static bool Bursting(const std::string& sparkle) {
        const auto* particles = Find("Sparkles/" + sparkle)->GetComponent<ParticleSystem>();
        return particles && particles->IsPlaying();
    }
};

// The score stays hidden while the window grows, then pops past its size, fades in and settles at its size; only
// then do the sparkles round it burst, one after another, left, right, top. Opening the window again replays it.
TEST_F(RoundRewardWindowTest, TheScorePopsInAfterTheWindowAndTheSparklesBurstInTurn) {
    StartToMainScene();
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open == 0 ? "first open" : "second open");
        Open();
        Node* score = Find("Score");
        const auto* fade = score->GetComponent<CanvasGroup>();
        RunSeconds(0.2f);
        EXPECT_FALSE(score->IsActiveSelf());
        ASSERT_TRUE(RunUntil([score] { return score->IsActiveSelf(); }, 0.2f));
        EXPECT_LT(fade->alpha, 0.5f);
        EXPECT_LT(score->Scale().x, 0.8f);

        // Half-way through the pop it is past its size.
        RunSeconds(0.16f);
        EXPECT_GT(score->Scale().x, 1.05f);
        EXPECT_FALSE(Find("Sparkles")->IsActiveSelf());

        RunSeconds(0.2f);
        EXPECT_NEAR(score->Scale().x, 1, 0.01f);
        EXPECT_FLOAT_EQ(fade->alpha, 1);
        EXPECT_TRUE(Find("Sparkles")->IsActiveSelf());
        EXPECT_TRUE(Bursting("Left"));
        EXPECT_FALSE(Bursting("Top"));
        RunSeconds(0.3f);
        EXPECT_TRUE(Bursting("Right"));
        EXPECT_TRUE(Bursting("Top"));
        RunSeconds(1);
        EXPECT_FALSE(Bursting("Top"));

        GameViewController::Instance().CloseView(Id::RoundRewardDialog);
        ASSERT_TRUE(RunUntil([] { return Gone(Id::RoundRewardDialog); }));
    }
}

} // namespace
} // namespace Velmora
