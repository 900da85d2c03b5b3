/*
 * Plays the show and hide animations of bars, tips, panels and windows on a bare node and checks
 * their poses over time and when they call back. Each test adds the animation to the root, hands
 * it its groups, materials or nodes, calls Init where the starting pose matters, and then plays it
 * and lets frames run. The moment of the callback differs by class: some call back within
 * PlayAnimation, before anything has moved, others once the motion is over.
 */
#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/ui/HitArea.h"
#include "support/engine/EngineTest.h"
#include "ui/anim/PanelAnimations.h"
#include "ui/anim/TipAnimations.h"
#include "ui/anim/WindowShowAnimation.h"

namespace Velmora {
namespace {

class ShowHideAnimationsTest : public EngineTest {
protected:
    Node* root = Node::Create("Tip");
};

TEST_F(ShowHideAnimationsTest, ABottomBarCallsBackFirstThenSpringsUpAndFadesIn) {
    auto* group = root->AddComponent<CanvasGroup>();
    auto* show = root->AddComponent<BottomShowAnimation>();
    show->canvasGroups = {group};
    show->rectTransform = root;
    show->Init();
    EXPECT_EQ(root->Scale(), Vec2(0));

    bool finished = false;
    show->PlayAnimation([&] { finished = true; });
    // No frame has run yet, so the callback came from within PlayAnimation.
    EXPECT_TRUE(finished);
    float largest = 0;
    // The overshoot lasts only a moment, so the largest scale is gathered frame by frame; a check
    // at the end would see just the resting 1.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        largest = std::max(largest, root->Scale().x);
    }
    EXPECT_FLOAT_EQ(largest, 1.2f);
    EXPECT_EQ(root->Scale(), Vec2(1));
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(ShowHideAnimationsTest, AHidingTipFadesItsMaterialsFasterThanItsGroups) {
    auto* group = root->AddComponent<CanvasGroup>();
    Node* effect = Node::Create("Effect", root);
    auto* graphic = effect->AddComponent<HitArea>();
    auto material = std::make_shared<Material>("UI/Additive");
    material->SetColor("_TintColor", Color{1, 1, 1, 1});
    graphic->material = material;
    auto* hide = root->AddComponent<TipHideAnimation>();
    hide->canvasGroups = {group};
    // The number beside each graphic is the alpha that counts as fully shown for it; the covered
    // tip below uses 0.8 and comes back to that value.
    hide->MaterialInfos = {{graphic, 1}};

    int finished = 0;
    hide->PlayAnimation([&] { ++finished; });
    RunSeconds(0.3f);
    // At 0.3 seconds the material has faded out while the group is still partly visible. The
    // graphic now holds a different material object from the one it was given, which is why the
    // local one can still read 1.
    EXPECT_FLOAT_EQ(graphic->material->GetColor("_TintColor").a, 0);
    EXPECT_GT(group->alpha, 0);
    // The shared material is left as it was.
    EXPECT_FLOAT_EQ(material->GetColor("_TintColor").a, 1);
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(ShowHideAnimationsTest, ACoveredTipCallsBackFirstAndFadesOutThenBackToItsTargets) {
    auto* group = root->AddComponent<CanvasGroup>();
    auto* graphic = root->AddComponent<HitArea>();
    auto material = std::make_shared<Material>("UI/Additive");
    material->SetColor("_TintColor", Color{1, 1, 1, 0.8f});
    graphic->material = material;
    auto* covered = root->AddComponent<TipNotTopAnimation>();
    auto* reactive = root->AddComponent<TipReactiveAnimation>();
    covered->baseCanvasGroup = group;
    covered->MaterialInfos = {{graphic, 0.8f}};
    reactive->baseCanvasGroup = group;
    reactive->MaterialInfos = {{graphic, 0.8f}};

    bool finished = false;
    covered->PlayAnimation([&] { finished = true; });
    EXPECT_TRUE(finished);
    // The callback came at once, but the fade itself needs this time to run.
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(graphic->material->GetColor("_TintColor").a, 0);
    reactive->PlayAnimation(nullptr);
    RunSeconds(0.6f);
    // The group returns to 1 and the material to its own 0.8, so the two targets are kept apart.
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(graphic->material->GetColor("_TintColor").a, 0.8f);
}

TEST_F(ShowHideAnimationsTest, PlayingASetupPanelAgainGoesOnFromWhereItIs) {
    auto* show = root->AddComponent<SetupShowAnimation>();
    show->animationMove = root;
    show->Init();
    int finished = 0;
    show->PlayAnimation([&] { ++finished; });
    RunSeconds(0.1f);
    const float halfway = root->AnchoredPosition().x;
    EXPECT_GT(halfway, -600);
    show->PlayAnimation([&] { ++finished; });
    RunFrames();
    // A restart from the hidden pose would put the panel back near -600; a tolerance of 30 leaves
    // room for one frame of movement.
    EXPECT_NEAR(root->AnchoredPosition().x, halfway, 30);
    RunSeconds(0.5f);
    EXPECT_EQ(root->AnchoredPosition(), Vec2(0, 0));
    // Two plays were asked for with a callback each, yet only one callback runs.
    EXPECT_EQ(finished, 1);
}

TEST_F(ShowHideAnimationsTest, APausedWindowEntranceStopsItsWaitsAndStepsOnly) {
    Node* icon = Node::Create("Icon", root);
    Node* play = Node::Create("Play", root);
    auto* show = root->AddComponent<WindowShowAnimation>();
    show->IconObj = icon;
    show->mainGameBtn = play;
    show->Init();
    EXPECT_FALSE(icon->IsActiveSelf());
    bool finished = false;
    show->PlayAnimation([&] { finished = true; });
    RunFrames(2);
    EXPECT_TRUE(icon->IsActiveSelf());
    show->Pause(true);
    // Three seconds are ample for the entrance, which needs at most two after the pause ends, so a
    // button still at scale 0 shows that the pause held it.
    RunSeconds(3);
    EXPECT_EQ(play->Scale(), Vec2(0));
    show->Pause(false);
    RunSeconds(2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(play->Scale(), Vec2(1));
}

TEST_F(ShowHideAnimationsTest, AWindowFadeWithNothingToFadeCallsBackAtOnce) {
    bool finished = false;
    root->AddComponent<WindowCloseAnimation>()->PlayAnimation([&] { finished = true; });
    // With no groups or materials set there is no fade to wait for, and a caller that waits for
    // the callback must still get it.
    EXPECT_TRUE(finished);
}

} // namespace
} // namespace Velmora
