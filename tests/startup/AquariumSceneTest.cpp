#include <glm/glm.hpp>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AquariumUI.h"
#include "aquarium/views/CommonBgRoot.h"
#include "effects/UVMoveAnimation.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RawImage.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"

namespace Velmora {
namespace {

class AquariumSceneTest : public MainSceneTest {
protected:
    /// How tall the lid stands against the chest: about 0.12 while shut, 1 once open.
    static float LidHeight(const SkeletonGraphic& chest) {
        const auto lid = chest.BoneToWorld("lid");
        const auto root = chest.BoneToWorld("root");
        return lid && root ? glm::length(lid->yAxis) / glm::length(root->yAxis) : -1;
    }

    static AquariumUI* Shown() { return CommonBgRoot::Instance() ? CommonBgRoot::Instance()->Aquarium() : nullptr; }
};

// Over the floor of the aquarium behind home the surface's light plays: a flip-book of eight frames of a picture
// with clear water between its lines, a fifth of a second each, left to right and top row first, round and round.
TEST_F(AquariumSceneTest, TheLightOnTheFloorFlipsThroughItsFramesOverClearWater) {
    StartToMainScene();
    ASSERT_NE(Shown(), nullptr);
    const auto* light = Shown()->GetNode().Find<RawImage>("Near/Caustics");
    ASSERT_NE(light, nullptr);
    ASSERT_NE(light->texture, nullptr) << "the picture is the template's";
    EXPECT_FALSE(light->texture->IsOpaque()) << "the water shows through it";
    const auto* flip = light->GetNode().GetComponent<Effect::UVMoveAnimation>();
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(light->uvRect.z, 0.25f);
    EXPECT_EQ(light->uvRect.w, 0.5f);
    std::vector<int> frames;
    std::vector<Vec2> corners;
    // Looked at between changes of frame.
    RunSeconds(0.1f);
    for (int step = 0; step < 10; ++step) {
        frames.push_back(flip->Frame());
        corners.push_back({light->uvRect.x, light->uvRect.y});
        RunSeconds(0.2f);
    }
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i], (frames[i - 1] + 1) % 8) << "one frame a fifth of a second";
    }
    // The frame after the fourth is the first of the lower row; after the eighth, the first again.
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_FLOAT_EQ(corners[i].x, 0.25f * static_cast<float>(frames[i] % 4)) << i;
        EXPECT_FLOAT_EQ(corners[i].y, frames[i] < 4 ? 0 : 0.5f) << i;
    }
}

// The lagoon's chest, once the player gets it, appears in the aquarium behind home and opens there once: its lid
// rises from shut to the open pose and stays open.
TEST_F(AquariumSceneTest, TheChestOpensOnceWhenItFirstShowsInItsAquarium) {
    StartToMainScene();
    AquariumUI* aquarium = Shown();
    ASSERT_NE(aquarium, nullptr);
    Node* node = aquarium->GetNode().Find("Near/Decorations/Chest");
    ASSERT_NE(node, nullptr);
    auto* chest = node->GetComponent<SkeletonGraphic>();
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(node->IsActiveSelf()) << "not the player's yet";

    ASSERT_TRUE(GameCtrl::Instance()->Aquarium()->GetNewDecoration(42111, ItemGotSourceType::none));
    Broadcast("fish_deco_appear", 42111);
    ASSERT_TRUE(RunUntil([node] { return node->IsActiveInHierarchy(); }, 2));
    RunFrames(2);
    EXPECT_EQ(chest->CurrentAnimation(), "Open");
    EXPECT_LT(LidHeight(*chest), 0.3f) << "shut as it starts";
    RunSeconds(2);
    EXPECT_FLOAT_EQ(chest->TrackTime(), chest->AnimationDuration("Open")) << "played once, not looping";
    EXPECT_NEAR(LidHeight(*chest), 1, 0.01f) << "and held open";
}

} // namespace
} // namespace Velmora
