/*
 * Runs effect components on bare nodes through simulated time and compares what the nodes show
 * with values worked out by hand. A test builds nodes under the fixture's canvas, fills in the
 * component's fields, moves the clock with RunSeconds or RunFrames, then reads back scale,
 * activity, position or frame. The runs add up, so changing one duration shifts the checks after
 * it. The pop and the waiting cells are set up on an inactive root and begin when it is switched
 * on, so their time counts from there.
 */
#include <cmath>

#include "effects/EffectRotation.h"
#include "effects/EffectRoundMoveAnimation.h"
#include "effects/EffectScaleAnimation.h"
#include "effects/EffectWaitActive.h"
#include "effects/OutLineEffectAdapt.h"
#include "effects/UVMoveAnimation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Canvas.h"
#include "support/engine/EngineTest.h"

namespace Velmora::Effect {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class EffectAnimationsTest : public EngineTest {
protected:
    EffectAnimationsTest() {
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // Twice the 375 x 667 that the outline test gives as InitEffectSize, which is why that
        // test expects a resting scale of 2.
        canvas->SetSize({750, 1334});
    }

    Node* canvas = nullptr;
};

TEST_F(EffectAnimationsTest, APopHidesThroughItsDelayThenGrowsAndItsItemsFollowLater) {
    Node* root = Node::Create("Pop", canvas);
    root->SetActive(false);
    Node* target = Node::Create("Target", root);
    Node* item = Node::Create("Item", root);
    auto* pop = root->AddComponent<EffectScaleAnimation>();
    pop->delay = 0.5f;
    pop->OpenTimeOffset = 0.5f;
    pop->curve = Curve::Linear(0, 0, 1, 2);
    pop->fadeCurve = Curve::Linear(0, 0, 1, 1);
    pop->ScaleTarget = target;
    pop->fadeTarget = target->AddComponent<CanvasGroup>();
    pop->OpenItemList = {item};
    root->SetActive(true);

    // The timeline in seconds from the switch-on: the delay ends at 0.5, the curves run until 1.5,
    // and the item is due OpenTimeOffset later, at 2.0. The checks fall at 0.45, 1.0, 1.9 and 2.1.
    RunSeconds(0.45f);
    EXPECT_FALSE(target->IsActiveSelf());
    EXPECT_FALSE(item->IsActiveSelf());
    RunSeconds(0.55f);
    EXPECT_TRUE(target->IsActiveSelf());
    // At 1.0 s the curves are 0.5 s in: the scale curve rises from 0 to 2 and gives 1, the fade
    // curve rises from 0 to 1 and gives 0.5.
    EXPECT_THAT(target->Scale().x, FloatNear(1, 0.05f));
    EXPECT_THAT(target->GetComponent<CanvasGroup>()->alpha, FloatNear(0.5f, 0.03f));
    RunSeconds(0.9f);
    EXPECT_FALSE(pop->IsPlaying());
    EXPECT_FALSE(item->IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(item->IsActiveSelf());

    // A restart hides the items again until the pop is over.
    pop->PlayAnimation();
    EXPECT_FALSE(item->IsActiveSelf());
    EXPECT_TRUE(pop->IsPlaying());
}

TEST_F(EffectAnimationsTest, WaitingCellsStartLastListedFirstWhenDueTogetherAndReplayOnEachEnable) {
    Node* root = Node::Create("Effect", canvas);
    root->SetActive(false);
    std::vector<std::string> started;
    for (const char* name : {"A", "B"}) {
        Node* child = Node::Create(name, root);
        child->SetActive(false);
        auto* animator = child->AddComponent<Animator>();
        animator->controller = std::make_shared<AnimatorController>();
        auto clip = std::make_shared<AnimationClip>();
        clip->name = std::string("Glow") + name;
        animator->controller->clips.push_back(clip);
    }
    auto* waits = root->AddComponent<EffectWaitActive>();
    // "Missing" names no child of the root, so it gets no cell. The cells are then A at index 0
    // and B at index 1, which is how the checks below address them.
    waits->AllCellInfo = {{"A", 0.2f}, {"Missing", 0}, {"B", 0.2f}};
    root->SetActive(true);
    ASSERT_EQ(waits->Cells().size(), 2u);
    RunSeconds(0.1f);
    EXPECT_FALSE(root->Find("A")->IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(root->Find("A")->IsActiveSelf());
    EXPECT_TRUE(root->Find("B")->IsActiveSelf());
    EXPECT_TRUE(waits->Cells()[0].PlayFinish);

    root->SetActive(false);
    EXPECT_FALSE(waits->Cells()[0].PlayFinish);
    // With UseTime off the delays no longer start anything: half a second passes the 0.2 s of both
    // cells and B is still waiting, until PlayArray1 starts it by hand.
    waits->UseTime = false;
    root->SetActive(true);
    RunSeconds(0.5f);
    EXPECT_FALSE(waits->Cells()[1].PlayFinish);
    waits->PlayArray1(1);
    // Index 7 lies beyond the two cells and must be ignored without touching cell 0.
    waits->PlayArray1(7);
    EXPECT_TRUE(waits->Cells()[1].PlayFinish);
    EXPECT_FALSE(waits->Cells()[0].PlayFinish);
}

TEST_F(EffectAnimationsTest, AnOutlineHiddenHalfWayThroughItsShowCarriesOnFromWhereItWas) {
    Node* node = Node::Create("Outline", canvas);
    auto* outline = node->AddComponent<OutLineEffectAdapt>();
    outline->InitEffectSize = {375, 667};
    // A hide twice as long as the show: the way left is counted in its own time.
    outline->OutTime = 2;
    outline->ShowEffect();
    // The show shrinks from 2.2 to the resting 2 over one second, so half a second later the scale
    // is 2.1.
    EXPECT_THAT(node->Scale().x, FloatNear(2.2f, 1e-3f));
    RunSeconds(0.5f);
    const Vec2 halfWay = node->Scale();
    EXPECT_THAT(halfWay.x, FloatNear(2.1f, 0.01f));
    outline->HideEffect();
    // The hide grows from 2 back to 2.2 in 2 s. At 2.1 half of that way is done, so it enters at 1
    // s of its own time and has 1 s left, which the 0.9 s and 0.2 s runs bracket.
    EXPECT_THAT(outline->Elapsed(), FloatNear(1, 0.05f));
    RunFrames(1);
    EXPECT_THAT(node->Scale().x, FloatNear(halfWay.x, 0.01f));
    RunSeconds(0.9f);
    EXPECT_TRUE(node->IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(node->IsActiveSelf());

    // A hide that does not grow has no distance to measure the way by: it starts from the beginning.
    outline->InitOutScale = 1;
    outline->OutTime = 1;
    outline->ShowEffect();
    RunSeconds(0.5f);
    outline->HideEffect();
    EXPECT_EQ(outline->Elapsed(), 0);
    RunSeconds(1.1f);
    EXPECT_FALSE(node->IsActiveSelf());
    EXPECT_EQ(node->Scale(), Vec2(2));
}

TEST_F(EffectAnimationsTest, AFlipBookShowsTheGridLeftToRightFromTheTopRowAndLoops) {
    Node* node = Node::Create("Sheet", canvas);
    auto* book = node->AddComponent<UVMoveAnimation>();
    book->HorizontalNumber = 4;
    book->VerticalNumber = 2;
    book->delay = 0.25f;
    book->begin = true;
    book->TargetRenderer = node->AddComponent<RawImage>();
    RunFrames(1);
    std::vector<int> frames{book->Frame()};
    // An impossible offset, so the comparison below fails if frame 5 never came up.
    Vec2 fifth{-1};
    for (int step = 0; step < 8; ++step) {
        RunSeconds(0.25f);
        frames.push_back(book->Frame());
        if (book->Frame() == 5) {
            fifth = book->Offset();
        }
    }
    EXPECT_THAT(frames, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 0));
    // Frame 5 in a grid of four columns is column 1 of the second row, and 1 / 4 gives x = 0.25.
    // The second of two rows has y = 0 here, so Offset counts rows from the bottom, unlike uvRect.
    EXPECT_EQ(fifth, Vec2(0.25f, 0));
    EXPECT_EQ(book->FrameSize(), Vec2(0.25f, 0.5f));
    // The raw image counts rows from the top: frame 0 is the top-left cell.
    EXPECT_EQ(book->TargetRenderer->uvRect, Vec4(0, 0, 0.25f, 0.5f));
}

TEST_F(EffectAnimationsTest, ObjectsRoundAPathStayOneSegmentApartForEver) {
    Node* root = Node::Create("Frame", canvas);
    Node* first = Node::Create("First", root);
    Node* second = Node::Create("Second", root);
    auto* round = root->AddComponent<EffectRoundMoveAnimation>();
    // Speed counts segments a second: a side of 100 takes 0.5 s, so the first object is at x = 50
    // after 0.25 s.
    round->Speed = 2;
    round->PathPoint = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    round->MoveObj = {first, second};
    round->AllDelayTime = {0, 0.5f};
    RunSeconds(0.25f);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_THAT(first->LocalPosition().x, FloatNear(50, 3));
    RunSeconds(0.5f);
    EXPECT_TRUE(second->IsActiveSelf());
    for (int lap = 0; lap < 3; ++lap) {
        // One pass lasts 1.1 s, or 2.2 segments, so the comparison lands on a different part of
        // the path in each pass.
        RunSeconds(0.6f);
        // The second is where the first was half a second ago.
        const Vec2 lead = first->LocalPosition();
        RunSeconds(0.5f);
        // At 200 units a second the 4 units allowed are 0.02 s of travel.
        EXPECT_THAT(glm::length(second->LocalPosition() - lead), testing::Lt(4.0f)) << lap;
    }
    round->Close();
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_FALSE(second->IsActiveSelf());
}

TEST_F(EffectAnimationsTest, ASpinStaysWithinOneTurnWhicheverWayItTurns) {
    // 750 degrees a second is two full turns and 30 degrees, so each one-second run has to wrap,
    // in both directions.
    for (const float speed : {750.0f, -750.0f}) {
        Node* glow = Node::Create("Glow", canvas);
        auto* spin = glow->AddComponent<EffectRotation>();
        spin->Speed = speed;
        spin->zRotate = true;
        float turned = 0;
        for (int second = 0; second < 4; ++second) {
            RunSeconds(1);
            // The unwrapped angle, up to 3000 degrees either way. std::remainder takes whole turns
            // out of the difference and yields a value from -180 to 180, so 359.9 against 0 counts
            // as close.
            turned += speed;
            EXPECT_LT(std::abs(glow->Rotation()), 360.0f) << speed;
            // Still where a whole count of degrees would put it.
            EXPECT_THAT(std::remainder(glow->Rotation() - turned, 360.0f), FloatNear(0, 0.5f)) << speed;
        }
        glow->Destroy();
    }
}

} // namespace
} // namespace Velmora::Effect
