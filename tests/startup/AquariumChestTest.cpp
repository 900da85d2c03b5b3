#include <glm/glm.hpp>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AquariumUI.h"
#include "aquarium/views/CommonBgRoot.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"

namespace Velmora {
namespace {

class AquariumChestTest : public MainSceneTest {
protected:
    /// How tall the lid stands against the chest: about 0.12 while shut, 1 once open.
    static float LidHeight(const SkeletonGraphic& chest) {
        const auto lid = chest.BoneToWorld("lid");
        const auto root = chest.BoneToWorld("root");
        return lid && root ? glm::length(lid->yAxis) / glm::length(root->yAxis) : -1;
    }
};

// The lagoon's chest, once the player gets it, appears in the aquarium behind home and opens there once: its lid
// rises from shut to the open pose and stays open.
TEST_F(AquariumChestTest, TheChestOpensOnceWhenItFirstShowsInItsAquarium) {
    StartToMainScene();
    AquariumUI* aquarium = CommonBgRoot::Instance() ? CommonBgRoot::Instance()->Aquarium() : nullptr;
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
