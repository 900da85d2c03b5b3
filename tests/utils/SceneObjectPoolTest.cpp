/*
 * Checks the pool that hands out nodes made from templates and parks them when they come back. A
 * small pack with two templates, Dot and Star, is mounted for each test. Nodes go from GetObj to
 * Recycle and back, while the parked and record counts show what the pool holds. Destroyed nodes
 * are watched through handles, after a frame has run to carry out the destruction.
 */
#include "utils/scene/SceneObjectPool.h"

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestPack.h"

namespace Velmora {
namespace {

class SceneObjectPoolTest : public EngineTest {
protected:
    SceneObjectPoolTest() {
        pack.Write("templates/Dot.json", R"({"name": "Dot"})");
        pack.Write("templates/Star.json", R"({"name": "Star"})");
        pack.Write("catalogue.json", R"({"entries": [
            {"address": "000000000000000000000000000000d1", "name": "Dot", "kind": "Template", "file": "templates/Dot.json"},
            {"address": "000000000000000000000000000000d2", "name": "Star", "kind": "Template", "file": "templates/Star.json"}
        ], "atlases": []})");
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(Assets::Mount(pack.Directory()));
    }

    TestPack pack;
};

TEST_F(SceneObjectPoolTest, ParksOnceAndHandsOutTheOldestFirst) {
    Node* a = SceneObjectPool::GetObj("Dot");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "Dot");
    SceneObjectPool::Recycle(a);
    // Recycling the same node twice must park it once; a double entry would hand one node to two
    // callers.
    SceneObjectPool::Recycle(a);
    EXPECT_EQ(SceneObjectPool::ParkedCount("Dot"), 1u);
    EXPECT_EQ(SceneObjectPool::RecordCount(), 1u);
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_EQ(a->Parent(), SceneObjectPool::PoolRoot());

    Node* again = SceneObjectPool::GetObj("Dot");
    EXPECT_EQ(again, a);
    EXPECT_TRUE(a->IsActiveSelf());
    // A node handed out leaves the pool root and has no parent, so the caller has to place it.
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(SceneObjectPool::GetObj("Missing"), nullptr);
    EXPECT_EQ(SceneObjectPool::GetObj(""), nullptr);

    // Not from the pool: destroyed.
    Node* stranger = Node::Create("Stranger");
    // The handle reads null once the node is gone, where the raw pointer would dangle.
    const Handle<Node> handle = stranger;
    SceneObjectPool::Recycle(stranger);
    RunFrames();
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(SceneObjectPoolTest, KeepsAtMostTheCapAndClearsWhatIsUnused) {
    std::vector<Node*> dots;
    // The bound is inclusive, so this takes MAX + 1 nodes, one more than the pool may keep.
    for (size_t i = 0; i <= SceneObjectPool::MAX; ++i) {
        dots.push_back(SceneObjectPool::GetObj("Dot"));
    }
    const Handle<Node> first = dots.front();
    for (Node* dot : dots) {
        SceneObjectPool::Recycle(dot);
    }
    EXPECT_EQ(SceneObjectPool::RecordCount(), SceneObjectPool::MAX);
    EXPECT_EQ(SceneObjectPool::ParkedCount("Dot"), SceneObjectPool::MAX);
    RunFrames();
    // The first node recycled is the one dropped for going over the cap.
    EXPECT_EQ(first.Get(), nullptr);

    // Two Stars are taken and one is returned, so one stays out. ClearUnUsed drops the parked
    // nodes of a name only when none of that name is still out: every Dot is back, so the Dots go
    // and the parked Star stays.
    Node* star = SceneObjectPool::GetObj("Star");
    SceneObjectPool::Recycle(SceneObjectPool::GetObj("Star"));
    SceneObjectPool::ClearUnUsed();
    EXPECT_EQ(SceneObjectPool::ParkedCount("Dot"), 0u);
    EXPECT_EQ(SceneObjectPool::ParkedCount("Star"), 1u) << "a Star is still out";
    EXPECT_NE(star, nullptr);

    // A Star destroyed without coming back is no longer out: the parked one goes too.
    star->Destroy();
    // The frame completes the destruction, so that the pool no longer counts this Star as out.
    RunFrames(1);
    SceneObjectPool::ClearUnUsed();
    EXPECT_EQ(SceneObjectPool::ParkedCount("Star"), 0u);

    // The catalogue has no Dot2, so the preload parks nothing.
    SceneObjectPool::PreloadSceneObjAsync("Dot2", 3);
    SceneObjectPool::UpdateResourceLoad();
    EXPECT_EQ(SceneObjectPool::ParkedCount("Dot2"), 0u);
}

// A preload looks each template up: a missing one is logged and not remembered, so it may still arrive with a later
// pack; a found one is remembered, and the pool then makes its instances.
TEST_F(SceneObjectPoolTest, APreloadRemembersTheTemplatesFoundAndLogsTheMissingOnes) {
    SceneObjectPool::PreloadSceneObjects({"Dot", "Missing", ""});
    // Three names give one error: Dot is found, Missing is logged, and the empty name is passed
    // over in silence.
    EXPECT_EQ(log.errors.size(), 1u) << testing::PrintToString(log.errors);
    EXPECT_TRUE(log.Contains("error in SceneObjectPool LoadTemplate"));
    EXPECT_TRUE(SceneObjectPool::GetTemplate("Dot", false));
    EXPECT_FALSE(SceneObjectPool::GetTemplate("Missing", true));
    SceneObjectPool::LoadTemplate("Missing");
    EXPECT_EQ(log.errors.size(), 2u) << "a failure is not cached";
    EXPECT_NE(SceneObjectPool::GetObj("Dot"), nullptr);
}

} // namespace
} // namespace Velmora
