/*
 * Scroll views and the recycling list built on them are driven with simulated drags, presses, taps
 * and wheel events, and the tests read where the content ends up. The content hangs from the top
 * of its viewport, so its y is 0 at the top and grows as the list scrolls down. With 2000 of
 * content in a viewport of 600 there are 1400 to scroll. The recycling list shares this fixture:
 * it moves rows from a few templates along the same content and binds them to items again.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

/// A viewport of 400 x 600 at the centre with a content node inside it, anchored to the top.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        Node* node = Area("List", canvas, {0, 0}, {400, 600});
        view = node->AddComponent<ScrollView>();
        content = Node::Create("Content", node);
        // Anchors and pivot at the top make the anchored y the scrolled distance itself.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        view->content = content;
    }

    ScrollView* view = nullptr;
    Node* content = nullptr;
};

TEST_F(ScrollViewTest, AFlingGlidesToRestAndTheEdgesSpringBack) {
    int changes = 0;
    view->onValueChanged.Add([&changes](Vec2) { ++changes; });
    EXPECT_NEAR(view->VerticalPosition(), 1, 1e-4f);

    Drag({0, -200}, {0, 100}, 3);
    // It follows the finger from where it went down, and glides on from the frame of the release.
    const float released = content->AnchoredPosition().y;
    // The finger moved 300, so more than that means the glide had already begun.
    EXPECT_GT(released, 300);
    EXPECT_GT(view->Velocity().y, 0);
    RunSeconds(6);
    EXPECT_EQ(view->Velocity(), Vec2(0));
    const float rest = content->AnchoredPosition().y;
    EXPECT_GT(rest, released);
    // The glide may not end past the bottom edge, which is 2000 - 600 = 1400, with a little room
    // for rounding.
    EXPECT_LE(rest, 1400.01f);
    EXPECT_GT(changes, 3);

    // Dragged past the top, it shows less than the pointer moved, then springs back.
    view->SetNormalizedPosition({0, 1});
    Press({0, 0});
    MoveTo({0, -150});
    // Drawn 300 past the edge, the content must move, but by less than the pointer did.
    MoveTo({0, -300});
    EXPECT_LT(content->AnchoredPosition().y, 0);
    EXPECT_GT(content->AnchoredPosition().y, -300);
    Release({0, -300});
    RunSeconds(2);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);

    // A touch stops the glide.
    view->SetVelocity({0, 2000});
    RunFrames(3);
    Press({0, 0});
    const float held = content->AnchoredPosition().y;
    // The finger stays down without moving, so speed left over from before the press would show as
    // a change here.
    RunFrames(10);
    EXPECT_EQ(content->AnchoredPosition().y, held);
    Release({0, 0});
}

TEST_F(ScrollViewTest, TheNormalisedPositionRoundTrips) {
    for (const float position : {0.0f, 0.25f, 0.5f, 1.0f}) {
        view->SetVerticalPosition(position);
        EXPECT_NEAR(view->VerticalPosition(), position, 1e-4f);
        // 1 is the top and 0 the bottom, so 0.25 stands for 0.75 * 1400 = 1050.
        EXPECT_NEAR(content->AnchoredPosition().y, (1 - position) * 1400, 1e-2f);
    }
    view->JumpToEnd();
    EXPECT_NEAR(view->VerticalPosition(), 0, 1e-4f);
    // The end must be a resting place: a second of frames may not spring the content away from it.
    RunSeconds(1);
    EXPECT_NEAR(view->VerticalPosition(), 0, 1e-4f);

    // Content smaller than its viewport rests at its pivot's side.
    content->SetSizeDelta({0, 300});
    view->SetContentPosition({0, -50});
    RunSeconds(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollViewTest, AHorizontalViewJumpsToItsEndAndTheWheelScrollsWithinTheEdges) {
    view->horizontal = true;
    view->vertical = false;
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({1200, 0});
    EXPECT_NEAR(view->HorizontalPosition(), 0, 1e-4f);
    view->JumpToEnd();
    EXPECT_NEAR(view->HorizontalPosition(), 1, 1e-4f);
    // Across, 0 is the start and 1 the end. The content of 1200 in a view of 400 leaves 800 to
    // scroll, and x falls as it does.
    EXPECT_NEAR(content->AnchoredPosition().x, -800, 1e-2f);
    // Dragged sideways only.
    Drag({0, 0}, {100, 200}, 2);
    RunSeconds(2);
    EXPECT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_GT(content->AnchoredPosition().x, -800);

    view->SetHorizontalPosition(0.5f);
    InputEvent wheel;
    wheel.kind = InputEvent::Kind::Wheel;
    // Input events carry window pixels, so the layout point is converted first.
    wheel.position = Screen::LayoutToPixel({0, 0});
    wheel.wheel = -2;
    Input::Feed(wheel);
    RunFrames();
    // Half of the 800 puts x at -400, and a negative wheel goes on towards the end, one wheelStep
    // for each unit.
    EXPECT_NEAR(content->AnchoredPosition().x, -400 - 2 * view->wheelStep, 1e-2f);
    wheel.wheel = -100;
    Input::Feed(wheel);
    RunFrames();
    // Far more wheel than there is room stops at the edge without going past it, unlike a drag.
    EXPECT_NEAR(view->HorizontalPosition(), 1, 1e-4f);
}

TEST_F(ScrollViewTest, TheWheelReachesAListThroughRowsThatLetTapsPassButNotThroughADialogAbove) {
    // A list whose viewport draws nothing, over a panel that takes taps, its one row a picture that lets them pass.
    Node* panel = Area("Panel", canvas, {0, 0}, {700, 900});
    // First among its siblings, the panel lies behind the list, though it was created later.
    panel->SetSiblingIndex(0);
    view->GetNode().GetComponent<Box>()->raycastTarget = false;
    view->GetNode().GetComponent<Box>()->color.a = 0;
    Node* row = Area("Row", content, {0, -100}, {400, 200});
    row->SetAnchors({0.5f, 1}, {0.5f, 1});
    row->GetComponent<Box>()->raycastTarget = false;
    const auto wheelAt = [this](Vec2 layout, float steps) {
        InputEvent wheel;
        wheel.kind = InputEvent::Kind::Wheel;
        wheel.position = Screen::LayoutToPixel(layout);
        wheel.wheel = steps;
        Input::Feed(wheel);
        RunFrames();
    };
    // The row spans y from 100 to 300 here, so this point is on it.
    wheelAt({0, 250}, -1);
    EXPECT_NEAR(content->AnchoredPosition().y, view->wheelStep, 1e-2f);
    // Between the rows, where only the panel under the list draws, the wheel still turns the list.
    wheelAt({0, -200}, -1);
    EXPECT_NEAR(content->AnchoredPosition().y, 2 * view->wheelStep, 1e-2f);
    // Off the list, the panel's own place: nothing scrolls.
    wheelAt({0, 440}, -1);
    EXPECT_NEAR(content->AnchoredPosition().y, 2 * view->wheelStep, 1e-2f);

    // A dialog over the list keeps the wheel from it.
    Area("Dialog", canvas, {0, 0}, {700, 900});
    wheelAt({0, 200}, -1);
    wheelAt({0, -200}, -1);
    EXPECT_NEAR(content->AnchoredPosition().y, 2 * view->wheelStep, 1e-2f);
}

TEST_F(ScrollViewTest, ItTakesTheDragsOfTheButtonsInside) {
    Node* item = Area("Item", content, {0, -50}, {400, 100});
    item->SetAnchors({0.5f, 1}, {0.5f, 1});
    int clicks = 0;
    Button* button = item->AddComponent<Button>();
    button->AddListener([&clicks] { ++clicks; });

    // The drag starts on the button, which spans y from 200 to 300. Once the view takes the drag
    // over, the button must let go of its press, return to its scale and send no click.
    Drag({0, 250}, {0, 400}, 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(item->Scale(), Vec2(1));
    EXPECT_GT(content->AnchoredPosition().y, 100);

    view->StopMovement();
    // The item is back under the tap only when the content is at the top again and no longer
    // gliding.
    view->SetNormalizedPosition({0, 1});
    Tap({0, 250});
    EXPECT_EQ(clicks, 1);
}

class RecyclingListTest : public ScrollViewTest {
protected:
    RecyclingListTest() {
        list = view->GetNode().AddComponent<RecyclingList>();
        for (const float height : {100.0f, 250.0f}) {
            // The height is captured by value, since the loop variable is gone by the time a row
            // is made.
            list->AddTemplate({list, [this, height](Node& parent) {
                                   ++made;
                                   Node* row = Node::Create("Row", &parent);
                                   row->SetSizeDelta({400, height});
                                   return row;
                               }});
        }
        // Every fifth item is a tall one.
        list->templateOf = [](int index) { return index % 5 == 4 ? 1 : 0; };
        // The name is written at each binding, so a reused row that was not bound again would
        // still carry its former index.
        list->bind = [this](Node& row, int index) {
            row.SetName("Row" + std::to_string(index));
            ++bound;
        };
    }

    // Besides collecting the indices, this checks that each shown row carries its item's name and
    // lies at its item's top, so a call is a check of the reuse as well.
    std::vector<int> ShownIndices() const {
        std::vector<int> indices;
        for (const RecyclingList::Row& row : list->ShownRows()) {
            indices.push_back(row.index);
            EXPECT_EQ(row.node->Name(), "Row" + std::to_string(row.index));
            EXPECT_NEAR(row.node->AnchoredPosition().y, -list->ItemTop(row.index), 1e-3f);
        }
        return indices;
    }

    RecyclingList* list = nullptr;
    int made = 0;
    int bound = 0;
};

TEST_F(RecyclingListTest, OnlyRowsInSightAreMadeAndTheyAreReused) {
    list->spacing = 10;
    list->SetCount(1000);
    // Four short rows of 110 and a tall one come to 690, past the view's 600.
    EXPECT_THAT(ShownIndices(), ElementsAre(0, 1, 2, 3, 4));
    // 800 short items and 200 tall ones, each with its gap, less the gap that does not follow the
    // last item.
    EXPECT_NEAR(content->Size().y, 800 * 110 + 200 * 260 - 10, 0.5f);
    EXPECT_EQ(list->ItemTop(5), 4 * 110 + 260);

    for (int step = 0; step < 40; ++step) {
        view->SetContentPosition(view->ContentPosition() + Vec2(0, 37));
        RunFrames();
    }
    // 40 steps of 37 scroll 1480 down, past ten items, yet rows that left the view must have
    // served again. The limit is on rows made, not on rows shown.
    EXPECT_LE(made, 10);
    EXPECT_EQ(list->MadeRowCount(), made);
    const std::vector<int> shown = ShownIndices();
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(list->ItemTop(shown.front()), 1480);
    // The first shown item must reach across the view's top at 1480: item 10 starts at 1400 and
    // ends at 1500.
    EXPECT_GT(list->ItemTop(shown.front()) + list->ItemHeight(shown.front()), 1480);

    list->ScrollTo(500, 20);
    EXPECT_NEAR(content->AnchoredPosition().y, list->ItemTop(500) - 20, 1e-3f);
    // Item 500 starts at 100 * 700 = 70000, so the view's top is at 69980. The tall item 499 ends
    // at 69990, and its last 10 units still show.
    EXPECT_EQ(ShownIndices().at(0), 499);
    EXPECT_NE(list->RowOf(500), nullptr);
    EXPECT_EQ(list->RowOf(0), nullptr);

    const int before = bound;
    list->RefreshShown();
    EXPECT_EQ(bound - before, static_cast<int>(list->ShownRows().size()));

    // Heights of their own, measured again without losing the scroll.
    list->heightOf = [](int index) { return index == 500 ? 1000.0f : 0.0f; };
    list->Reload();
    EXPECT_NEAR(content->AnchoredPosition().y, list->ItemTop(500) - 20, 1e-3f);
    // Item 500 now runs from 70000 to 71000, past the view's bottom at 70580, so nothing after it
    // shows.
    EXPECT_THAT(ShownIndices(), ElementsAre(499, 500));

    list->SetCount(3);
    // Three items come to 3 * 110 - 10 = 320, less than the view, so the far scroll must fall back
    // to the top.
    EXPECT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_THAT(ShownIndices(), ElementsAre(0, 1, 2));
    EXPECT_LE(made, 10);
}

} // namespace
} // namespace Velmora
