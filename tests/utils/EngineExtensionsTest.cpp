/*
 * Exercises the EngineExtensions helpers on real nodes and components built under one root node.
 * Child walking, pose setters, component lookup, animator callbacks and event listeners each get a
 * test that first builds its own state. Null nodes, null components and empty names are passed in
 * beside the good ones, because the helpers are expected to tolerate them. Deferred effects, such
 * as child removal and the end of an animation, show only after the fixture has run frames, so the
 * order of run calls and checks matters.
 */
#include "utils/scene/EngineExtensions.h"

#include <gmock/gmock.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "support/engine/EngineTest.h"
#include "support/engine/LogCapture.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

// Turns a node list into names in the same order, so a failed match prints readable text instead
// of pointers. Each pointer is dereferenced, so the list must hold no null.
std::vector<std::string> NamesOf(const std::vector<Node*>& nodes) {
    std::vector<std::string> names;
    for (const Node* node : nodes) {
        names.push_back(node->Name());
    }
    return names;
}

class EngineExtensionsTest : public EngineTest {
protected:
    // Built after the EngineTest base, as C++ constructs bases before members, and made afresh for
    // each test.
    Node* root = Node::Create("Root");
};

// Children in order, picked by index; removed at the end of the frame; nothing for a missing node.
TEST_F(EngineExtensionsTest, ChildrenAreWalkedPickedAndRemoved) {
    for (const char* name : {"a", "b", "c", "d"}) {
        Node::Create(name, root);
    }
    EXPECT_THAT(NamesOf(EngineExtensions::GetAllChildren(root)), ElementsAre("a", "b", "c", "d"));
    // The filter receives the child's index as well as the node: odd indices 1 and 3 pick b and d
    // out of four.
    EXPECT_THAT(NamesOf(EngineExtensions::GetAllChildren(root, [](Node*, int index) { return index % 2 == 1; })),
                ElementsAre("b", "d"));
    EXPECT_TRUE(EngineExtensions::GetAllChildren(nullptr).empty());
    std::vector<int> indices;
    EngineExtensions::EachChild(root, [&indices](Node*, int index) { indices.push_back(index); });
    EXPECT_THAT(indices, ElementsAre(0, 1, 2, 3));

    std::vector<Button*> buttons;
    for (Node* child : root->Children()) {
        buttons.push_back(child->AddComponent<Button>());
    }
    // A null entry among the buttons must be skipped, while the nodes of the four real ones are
    // still switched off.
    buttons.push_back(nullptr);
    EngineExtensions::SetActive(buttons, false);
    EXPECT_TRUE(EngineExtensions::GetAllChildren(root, [](Node* child, int) { return child->IsActiveSelf(); }).empty());

    EngineExtensions::RemoveAllChildren(root);
    // Removal is deferred: the four children are still listed until a frame has run, so code that
    // removes and then counts in the same frame sees the old number.
    EXPECT_EQ(root->Children().size(), 4u);
    RunFrames(1);
    EXPECT_TRUE(root->Children().empty());
    EngineExtensions::RemoveAllChildren(nullptr);
}

// Each setter replaces only the coordinates it names, on the flat axes and the depth axis alike.
TEST_F(EngineExtensionsTest, PoseSettersKeepTheOtherCoordinates) {
    struct Pose {
        Vec3 position, turn, scale;
    };
    // Reads the nine values back in the layout of the expected poses: x and y come from the flat
    // getters, depth from the separate Z getters, and the turn from one getter for each axis.
    const auto pose = [](const Node* node) {
        return Pose{{node->LocalPosition(), node->LocalPositionZ()},
                    {node->RotationX(), node->RotationY(), node->Rotation()},
                    {node->Scale(), node->ScaleZ()}};
    };
    // Every row starts from position (1, 2, 0), turn (4, 5, 6) and scale (7, 8, 3). For example,
    // RotateXZ with 90 and 91 must give the turn (90, 5, 91) and leave the other two vectors
    // alone. The starting numbers differ within each vector, so a setter that writes the wrong
    // axis shows up.
    const struct {
        const char* name;
        std::function<void(Node*)> set;
        Pose expected;
    } cases[] = {
        {"PositionZ", [](Node* n) { EngineExtensions::SetLocalPositionZ(n, 9); }, {{1, 2, 9}, {4, 5, 6}, {7, 8, 3}}},
        {"PositionXZ",
         [](Node* n) { EngineExtensions::SetLocalPositionXZ(n, 8, 9); },
         {{8, 2, 9}, {4, 5, 6}, {7, 8, 3}}},
        {"PositionYZ",
         [](Node* n) { EngineExtensions::SetLocalPositionYZ(n, 8, 9); },
         {{1, 8, 9}, {4, 5, 6}, {7, 8, 3}}},
        {"RotateX", [](Node* n) { EngineExtensions::SetLocalRotateX(n, 90); }, {{1, 2, 0}, {90, 5, 6}, {7, 8, 3}}},
        {"RotateY", [](Node* n) { EngineExtensions::SetLocalRotateY(n, 90); }, {{1, 2, 0}, {4, 90, 6}, {7, 8, 3}}},
        {"RotateXY",
         [](Node* n) { EngineExtensions::SetLocalRotateXY(n, 90, 91); },
         {{1, 2, 0}, {90, 91, 6}, {7, 8, 3}}},
        {"RotateXZ",
         [](Node* n) { EngineExtensions::SetLocalRotateXZ(n, 90, 91); },
         {{1, 2, 0}, {90, 5, 91}, {7, 8, 3}}},
        {"RotateYZ",
         [](Node* n) { EngineExtensions::SetLocalRotateYZ(n, 90, 91); },
         {{1, 2, 0}, {4, 90, 91}, {7, 8, 3}}},
        {"ScaleZ", [](Node* n) { EngineExtensions::SetLocalScaleZ(n, 2); }, {{1, 2, 0}, {4, 5, 6}, {7, 8, 2}}},
        {"ScaleXZ", [](Node* n) { EngineExtensions::SetLocalScaleXZ(n, 1, 2); }, {{1, 2, 0}, {4, 5, 6}, {1, 8, 2}}},
        {"ScaleYZ", [](Node* n) { EngineExtensions::SetLocalScaleYZ(n, 1, 2); }, {{1, 2, 0}, {4, 5, 6}, {7, 1, 2}}},
    };
    for (const auto& each : cases) {
        Node* node = Node::Create(each.name, root);
        // Depth is not set here, so the zero in the expected positions is the default of a new
        // node.
        node->SetLocalPosition({1, 2});
        node->SetRotationX(4);
        node->SetRotationY(5);
        node->SetRotation(6);
        node->SetScale({7, 8});
        node->SetScaleZ(3);
        each.set(node);
        // The null call comes before the pose is read, so it must neither crash nor disturb the
        // node just changed.
        each.set(nullptr);
        const Pose got = pose(node);
        EXPECT_EQ(got.position, each.expected.position) << each.name;
        EXPECT_EQ(got.turn, each.expected.turn) << each.name;
        EXPECT_EQ(got.scale, each.expected.scale) << each.name;
    }
}

// A missing node, child or component is logged unless told not to; with forceCreate the component is added.
TEST_F(EngineExtensionsTest, BindFindsAddsOrLogs) {
    Node* child = Node::Create("Child", root);
    {
        // This capture lives in its own block, so the errors expected here do not reach the second
        // capture, which must stay empty.
        LogCapture log;
        EXPECT_EQ(EngineExtensions::Bind<Button>(root, "Missing"), nullptr);
        EXPECT_EQ(EngineExtensions::Bind<Button>(root, "Child"), nullptr);
        EXPECT_EQ(EngineExtensions::Bind<Button>(nullptr), nullptr);
        EXPECT_TRUE(log.Contains("Find Root/Missing Failed"));
        EXPECT_TRUE(log.Contains("Transform Root/Child can't find Button"));
        EXPECT_TRUE(log.Contains("t is Null"));
    }
    LogCapture quiet;
    // The third argument is forceCreate and the fourth silences the log: a missing child then
    // gives null without an error.
    EXPECT_EQ(EngineExtensions::Bind<Button>(root, "Missing", false, true), nullptr);
    // Child has no Button yet, since the failed lookup above adds nothing. This call creates it,
    // and the plain lookup that follows must return the same pointer rather than a second
    // component.
    Button* made = EngineExtensions::Bind<Button>(root, "Child", true);
    EXPECT_EQ(made, child->GetComponent<Button>());
    EXPECT_EQ(EngineExtensions::Bind<Button>(child), made);
    EXPECT_TRUE(quiet.errors.empty());
}

// The callback comes once the state's length has passed; with isOnce a state already playing is not restarted.
TEST_F(EngineExtensionsTest, PlayAnimatorCallsBackAtTheStatesEnd) {
    // Both states use one clip of 0.5 seconds, so every time in this test can be measured against
    // that length. The controller is registered before the animator reads its name from the
    // fields.
    AnimatorController::Register("Pop", std::make_shared<AnimatorController>(FromJsonText<AnimatorController>(R"({
      "clips": [{"name": "pop", "length": 0.5, "curves": [{"field": "scale.x", "curve": [[0, 0], [0.5, 1]]}]}],
      "states": [{"name": "Pop", "clip": "pop"}, {"name": "Rest", "clip": "pop"}]})")));
    auto* animator = root->AddComponent<Animator>();
    animator->Fields().Read(JsonDocument::Parse(R"({"controller": "Pop"})").Reader());
    int calls = 0;
    EngineExtensions::PlayAnimator(animator, "Pop", [&calls] { ++calls; });
    EXPECT_TRUE(EngineExtensions::IsName(animator, {"Rest", "Pop"}));
    // 0.4 seconds is short of the 0.5-second clip; the next 0.2 bring the total to 0.6, past the
    // end, and the callback must have come exactly once.
    RunSeconds(0.4f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(EngineExtensions::IsAnimationEnd(animator, "Pop"));
    RunSeconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(EngineExtensions::IsAnimationEnd(animator, "Pop"));

    // Pop has ended but is still the current state, so isOnce leaves it alone: no restart and no
    // second callback, even after a full second.
    EngineExtensions::PlayAnimator(
        animator, "Pop", [&calls] { ++calls; }, true);
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    // Rest is not the current state, so isOnce does not hold it back. The start offset of 0.25
    // seconds in a 0.5-second clip gives a normalized time of 0.5, and Update(0) adds no time to
    // it.
    EngineExtensions::PlayAnimator(animator, "Rest", nullptr, true, 0.25f);
    animator->Update(0);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4);
    // Neither a null animator nor an empty state name may call back, now or later; the wait of one
    // second is twice the clip's length.
    EngineExtensions::PlayAnimator(nullptr, "Pop", [&calls] { ++calls; });
    EngineExtensions::PlayAnimator(animator, "", [&calls] { ++calls; });
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
}

// Listeners go on one event of a trigger and are cleared from that event alone.
TEST_F(EngineExtensionsTest, EventTriggerListenersByEvent) {
    auto* trigger = root->AddComponent<EventTrigger>();
    std::vector<std::string> heard;
    EngineExtensions::AddListener(trigger, EventTriggerType::PointerDown, [&heard] { heard.push_back("down"); });
    EngineExtensions::AddListener(trigger, EventTriggerType::PointerClick, [&heard] { heard.push_back("click"); });
    const PointerEvent event{};
    trigger->OnPointerDown(event);
    trigger->OnPointerClick(event);
    // Only the PointerDown listener goes. The second round of events therefore adds a single
    // click, which makes three entries instead of four.
    EngineExtensions::RemoveListener(trigger, EventTriggerType::PointerDown);
    trigger->OnPointerDown(event);
    trigger->OnPointerClick(event);
    EXPECT_THAT(heard, ElementsAre("down", "click", "click"));
}

} // namespace
} // namespace Velmora
