/*
 * Loads registered scenes at once and in the background, and checks which nodes survive the
 * change.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

class ScenesTest : public EngineTest {};

TEST_F(ScenesTest, ALoadReplacesAllButTheKeptNodes) {
    Scenes::Register("Launch", [] { Node::Create("Loading"); });
    Scenes::Register("Main", [] { Node::Create("Home"); });
    Node* kept = Node::Create("Kept");
    kept->keepAcrossScenes = true;
    ASSERT_TRUE(Scenes::Load("Launch"));
    RunFrames();

    const auto load = Scenes::LoadInBackground("Main");
    ASSERT_TRUE(load);
    // Holds the finished load back: progress stops at 0.9 and the old scene stays active with its
    // nodes until this is set to true again.
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "Launch");
    EXPECT_TRUE(Scene::Get().Find("Loading"));

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    EXPECT_FALSE(Scene::Get().Find("Loading"));
    EXPECT_TRUE(Scene::Get().Find("Home"));
    EXPECT_EQ(Scene::Get().Find("Kept"), kept);

    // An unregistered name gives false or an empty load, and the name goes into the log.
    EXPECT_FALSE(Scenes::Load("Nowhere"));
    EXPECT_FALSE(Scenes::LoadInBackground("Nowhere"));
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Nowhere")));
}

} // namespace
} // namespace Velmora
