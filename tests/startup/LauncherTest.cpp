/*
 * Starts two launchers one after the other and checks by name that the scene root holds one entry
 * object after each.
 */
#include "app/Launcher.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/VelmoraEntry.h"
#include "startup/MainSceneTest.h"

namespace Velmora {
namespace {

class LauncherTest : public MainSceneTest {
protected:
    static void Launch() {
        Node* door = Node::Create("Door");
        // Inactive while the component is added, so that the launcher has its template name before
        // it first becomes active.
        door->SetActive(false);
        door->AddComponent<Launcher>()->gameEntryTemplate = StartupRoad::kEntryTemplate;
        door->SetActive(true);
    }

    static int EntryCount() {
        int count = 0;
        for (Node* node : Scene::Get().Root().Children()) {
            count += node->Name() == StartupRoad::kEntryTemplate ? 1 : 0;
        }
        return count;
    }
};

// The entry object is made once, with its components, however many launchers a scene holds.
TEST_F(LauncherTest, MakesTheEntryObjectOnlyWhenThereIsNone) {
    Launch();
    // Fatal on failure, since the next line dereferences the entry it finds.
    ASSERT_EQ(EntryCount(), 1);
    EXPECT_NE(Scene::Get().Find(StartupRoad::kEntryTemplate)->GetComponent<GameMain>(), nullptr);
    Launch();
    EXPECT_EQ(EntryCount(), 1);
}

} // namespace
} // namespace Velmora
