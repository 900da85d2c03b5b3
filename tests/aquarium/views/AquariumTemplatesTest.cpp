/*
 * Loads seven aquarium scenes from the default asset pack and checks their layers, corner markers,
 * swaying plants, bubbles and decorations. The fixture mounts the pack and makes a canvas for each
 * run, and the one test body then runs once per scene name in the list at the bottom. Two frames
 * pass before anything is measured, and the error and warning log is read last so that it covers
 * the whole run.
 */
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using testing::IsEmpty;

/// The seven aquariums as the content build packs them.
class AquariumTemplatesTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    AquariumTemplatesTest() {
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    Node* canvas = nullptr;
};

TEST_P(AquariumTemplatesTest, HasFourLayersWithCornerMarkersLivingPlantsAndDecorationsThatAppear) {
    Node* aquarium = Assets::Instantiate(std::string("aquarium/") + GetParam(), canvas);
    ASSERT_NE(aquarium, nullptr);
    RunFrames(2);

    // Far to front, each covering the screen, with its corners marked.
    const Rect screen = canvas->WorldRect();
    ASSERT_EQ(aquarium->ChildCount(), 4);
    const std::vector<std::string> layers{"Far", "Middle", "Near", "Front"};
    for (int index = 0; index < 4; ++index) {
        Node* layer = aquarium->Child(index);
        ASSERT_EQ(layer->Name(), layers[index]);
        ASSERT_NE(layer->Find("LB"), nullptr) << layer->Name();
        ASSERT_NE(layer->Find("RT"), nullptr) << layer->Name();
        EXPECT_EQ(layer->Find("LB")->WorldPosition(), screen.min) << layer->Name();
        EXPECT_EQ(layer->Find("RT")->WorldPosition(), screen.max) << layer->Name();
    }

    // Light, plants and bubbles move, and plants side by side do not move in step.
    int swaying = 0;
    for (Node* layer : aquarium->Children()) {
        // Starts again as null for each layer, so a swaying plant is compared with the one before
        // it in the same layer and not with the last one of another layer.
        const Node* before = nullptr;
        for (Node* node : layer->Children()) {
            const Animator* animator = node->GetComponent<Animator>();
            if (!animator || !animator->IsInState("Sway")) {
                continue;
            }
            ++swaying;
            if (before) {
                EXPECT_NE(node->Rotation(), before->Rotation()) << before->Path() << " and " << node->Path();
            }
            before = node;
        }
    }
    EXPECT_GE(swaying, 8);
    EXPECT_FALSE(aquarium->Find("Far/Light")->GetComponentsInChildren<Animator>().empty());
    const std::vector<ParticleSystem*> bubbles = aquarium->GetComponentsInChildren<ParticleSystem>();
    ASSERT_FALSE(bubbles.empty());
    EXPECT_GT(bubbles.front()->ParticleCount(), 0);

    // Each decoration grows from nothing to its size.
    Node* decorations = aquarium->Find("Near/Decorations");
    ASSERT_NE(decorations, nullptr);
    EXPECT_GE(decorations->ChildCount(), 4);
    for (Node* decoration : decorations->Children()) {
        Animator* animator = decoration->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr) << decoration->Name();
        ASSERT_TRUE(animator->HasState("Appear")) << decoration->Name();
        EXPECT_EQ(decoration->Scale(), Vec2(1)) << decoration->Name();
        animator->Play("Appear");
        // A step of zero seconds applies the first frame of Appear without moving time on, so the
        // scale must already be 0 before a frame runs.
        animator->Update(0);
        EXPECT_EQ(decoration->Scale(), Vec2(0)) << decoration->Name();
    }
    // All the decorations started Appear above without a frame between them, so this one second
    // has to be long enough for the slowest of them.
    RunSeconds(1);
    for (Node* decoration : decorations->Children()) {
        EXPECT_EQ(decoration->Scale(), Vec2(1)) << decoration->Name();
    }
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
}

// Each value is put after "aquarium/" to make the template's address, so "lagoon" loads
// aquarium/lagoon.
INSTANTIATE_TEST_SUITE_P(EveryTheme, AquariumTemplatesTest,
                         testing::Values("lagoon", "wreck", "kelp", "ruins", "ice", "deep", "festival"));

} // namespace
} // namespace Velmora
