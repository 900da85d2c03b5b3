#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "support/engine/EngineTest.h"
#include "ui/window/UIUtil.h"

namespace Velmora {
namespace {

class UiUtilsTest : public EngineTest {
protected:
    Node* root = Node::Create("Root");
    Node* tip = Node::Create("Tip", root);
    int hidden = 0;
};

// The tip pops past its size and settles at 1, on a canvas of its own on the named layer; after its time and the
// pop's 5/6 s it calls back and shrinks away, switched off with its canvas back in the tree's order.
TEST_F(UiUtilsTest, ATimedTipPopsUpThenHidesItself) {
    tip->SetActive(false);
    UiUtils::ShowTip(tip, false, 1, "Default", [this] { ++hidden; });
    EXPECT_TRUE(tip->IsActiveSelf());
    EXPECT_EQ(tip->Scale().x, 0);
    RunSeconds(1.0f / 3);
    EXPECT_NEAR(tip->Scale().x, 1.05f, 0.02f);
    RunSeconds(0.5f);
    EXPECT_NEAR(tip->Scale().x, 1, 1e-4);
    const Canvas* canvas = tip->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 2);
    RunSeconds(0.9f);
    EXPECT_EQ(hidden, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(tip->IsActiveSelf());
    RunSeconds(0.4f);
    EXPECT_FALSE(tip->IsActiveSelf());
    EXPECT_FALSE(canvas->overrideSorting);
    EXPECT_EQ(hidden, 1);
}

// A tip that hides on a tap elsewhere is the selected object; losing the selection hides it once, and a tip hidden
// first no longer answers the selection.
TEST_F(UiUtilsTest, AClickHideTipGoesWhenTheSelectionMovesOn) {
    Node* other = Node::Create("Other", root);
    UiUtils::ShowTip(tip, true, 0, {}, [this] { ++hidden; });
    EXPECT_EQ(EventSystem::Selected(), tip);
    EXPECT_EQ(tip->GetComponent<Canvas>(), nullptr);
    RunSeconds(1);
    EventSystem::SetSelected(other);
    RunSeconds(0.5f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(tip->IsActiveSelf());

    UiUtils::ToggleTip(tip);
    EXPECT_EQ(EventSystem::Selected(), tip);
    RunSeconds(1);
    UiUtils::ToggleTip(tip);
    RunSeconds(0.5f);
    EXPECT_FALSE(tip->IsActiveSelf());
    EventSystem::SetSelected(other);
    RunSeconds(0.5f);
    EXPECT_EQ(hidden, 1);
    UiUtils::HideTip(tip);
    UiUtils::HideTip(nullptr);
}

} // namespace
} // namespace Velmora
