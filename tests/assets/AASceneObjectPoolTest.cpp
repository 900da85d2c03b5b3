#include "assets/pool/AASceneObjectPool.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestPack.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class AASceneObjectPoolTest : public EngineTest {
protected:
    AASceneObjectPoolTest() {
        pack.Write("templates/Item.json", R"({"name": "Item"})");
        pack.Write("catalogue.json", std::string(R"({"entries": [{"address": ")") + kItem +
                                         R"(", "name": "Item", "kind": "Template", "file": "templates/Item.json"}],
                                         "atlases": []})");
        EXPECT_TRUE(Assets::Mount(pack.Directory()));
    }

    /// A new instance, delivered on a later frame.
    Node* Make() {
        Node* made = nullptr;
        AASceneObjectPool::GetSceneObject(kItem, [&](Node* node) { made = node; });
        EXPECT_EQ(made, nullptr);
        EXPECT_TRUE(RunUntil([&] { return made != nullptr; }));
        return made;
    }

    static constexpr const char* kItem = "000000000000000000000000000000a1";
    TestPack pack;
};

// Recycle A then B: requests give B, then A, each before the call returns; a third answers later.
TEST_F(AASceneObjectPoolTest, ReusesTheLastParkedFirstAndParksFarAway) {
    Node* a = Make();
    Node* b = Make();
    AASceneObjectPool::RecycleSceneObject(a);
    AASceneObjectPool::RecycleSceneObject(b);
    Node* root = AASceneObjectPool::AAPoolRoot();
    EXPECT_EQ(root->Name(), "AAPoolRoot");
    EXPECT_EQ(root->WorldPosition(), Vec2(10000, 10000));
    EXPECT_EQ(a->Parent(), root);
    EXPECT_FALSE(a->IsActiveSelf());

    std::vector<Node*> given;
    for (int i = 0; i < 3; ++i) {
        AASceneObjectPool::GetSceneObject(kItem, [&](Node* node) { given.push_back(node); });
    }
    EXPECT_THAT(given, ElementsAre(b, a));
    EXPECT_TRUE(a->IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return given.size() == 3; }));
    EXPECT_NE(given[2], a);
    EXPECT_NE(given[2], b);
}

TEST_F(AASceneObjectPoolTest, RefusesWhatIsNotItsOwnOrIsParkedAlready) {
    Node* a = Make();
    AASceneObjectPool::RecycleSceneObject(a);
    AASceneObjectPool::RecycleSceneObject(a);
    EXPECT_THAT(log.warnings, ElementsAre("[default]: not from this pool"));
    EXPECT_THAT(AASceneObjectPool::Parked(kItem), ElementsAre(a));

    Node* stranger = Node::Create("Stranger");
    AASceneObjectPool::RecycleSceneObject(stranger);
    EXPECT_FALSE(stranger->IsActiveSelf());
    EXPECT_EQ(stranger->Parent(), nullptr);
    EXPECT_EQ(log.errors.size(), 1u);

    AASceneObjectPool::GetSceneObjectByKey("NoSuchThing", [](Node*) { FAIL(); });
    EXPECT_EQ(log.errors.size(), 2u);
}

} // namespace
} // namespace Velmora
