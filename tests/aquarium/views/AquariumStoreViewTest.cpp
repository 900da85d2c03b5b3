#include <set>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AquariumUI.h"
#include "aquarium/views/CommonBgRoot.h"
#include "aquarium/views/FishBehaviour.h"
#include "assets/pool/AASceneObjectPool.h"
#include "engine/render/Screen.h"
#include "framework/Components.h"
#include "support/logic/ShippedGameTest.h"

namespace Velmora {
namespace {

using testing::Each;
using testing::UnorderedElementsAre;

/// The background root over the logic root of the shipped tables, as the game starts them, with no data source of
/// its own: the aquarium view reads the aquarium store.
class AquariumStoreViewTest : public ShippedGameTest {
protected:
    AquariumStoreViewTest() {
        Screen::SetWindow({750, 1334});
        Node::Create("GameEntry")->AddComponent<GameMain>()->Init();
        StartGame();
        CommonBgRoot::InitItem(Assets::Instantiate(CommonBgRoot::kTemplate, nullptr));
        root = CommonBgRoot::Instance();
    }

    ~AquariumStoreViewTest() override {
        root->GetNode().DestroyImmediately();
        AASceneObjectPool::AAPoolRoot()->DestroyImmediately();
        RunFrames(1);
    }

    std::set<int> SwimmingIds() const {
        std::set<int> ids;
        for (const auto* list : {&root->Aquarium()->SwimmingLeft(), &root->Aquarium()->SwimmingRight()}) {
            for (const auto& fish : *list) {
                ids.insert(fish->GetID());
            }
        }
        return ids;
    }

    CommonBgRoot* root = nullptr;
};

// Only a scene's own atlases go when nothing shows them: the album's tanks and the backdrops behind windows are
// asked for again at once by every window that opens.
TEST_F(AquariumStoreViewTest, OnlyTheScenesOwnAtlasesAreTheirs) {
    const std::pair<std::string_view, bool> cases[] = {{"atlases/aquarium_lagoon.png", true},
                                                       {"atlases/aquarium_lagoon-1.png", true},
                                                       {"atlases/aquarium_festival.png", true},
                                                       {"atlases/aquarium_ruins-1.png", true},
                                                       {"atlases/aquarium_tanks.png", false},
                                                       {"atlases/aquarium_tanks-2.png", false},
                                                       {"atlases/aquarium_backdrops.png", false},
                                                       {"atlases/aquarium_lagoonish.png", false},
                                                       {"atlases/fish.png", false}};
    for (const auto& [file, isScene] : cases) {
        EXPECT_EQ(CommonBgRoot::IsSceneAtlas(file), isScene) << file;
    }
}

TEST_F(AquariumStoreViewTest, TheFishThatSwimAreThoseTheStoreHoldsAndFollowItWhenItChanges) {
    AquariumController& store = *game->Aquarium();
    // A fish the tables no longer have sits out; the others swim.
    store.SetOwnedFish(41101, {40101, 49999, 40102});
    root->LoadFishScene(*store.GetCurrentAquariumConfig());
    ASSERT_TRUE(RunUntil([this] { return root->IsAquariumReady(); }));
    ASSERT_TRUE(RunUntil([this] { return SwimmingIds().size() == 2; }, 10));
    EXPECT_THAT(SwimmingIds(), UnorderedElementsAre(40101, 40102));

    // Fish sold or moved to the bag leave at once, and the aquarium starts again from the store's list.
    store.SetOwnedFish(41101, {40103, 40104});
    GameMain::Event()->Broadcast("aquarium_restart", 41101);
    EXPECT_TRUE(SwimmingIds().empty());
    ASSERT_TRUE(RunUntil([this] { return SwimmingIds().size() == 2; }, 10));
    EXPECT_THAT(SwimmingIds(), UnorderedElementsAre(40103, 40104));
    EXPECT_THAT(root->Aquarium()->SwimQueue(), Each(-1));
}

} // namespace
} // namespace Velmora
