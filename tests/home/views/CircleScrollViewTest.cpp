/*
 * Exercises the recycling scroll list in its plain, paged and own-end-cells forms. Make builds a
 * list node with a content node and a cell template, sets the fields and then calls Init; the
 * anchor test builds its lists by hand because the anchors have to be set before Init. A test then
 * calls ShowList and reads back cell positions, page values or the recorded fills. Entry and page
 * indices read from the view start at 0, while fill callbacks, SetToPageIndex and the page
 * callback count from 1.
 */
#include "home/views/CircleScrollViewBase.h"

#include "engine/ui/UiFixture.h"

namespace Velmora {
namespace {

/// A vertical list 400 units high over a content node, with 100 x 100 cells.
class CircleScrollViewTest : public UiTest {
protected:
    template <class View>
    View* Make(CircleScrollView_Direction direction, int row) {
        Node* node = Node::Create("List", canvas);
        node->SetSizeDelta({300, 400});
        Node* content = Node::Create("Content", node);
        auto* scroll = node->AddComponent<ScrollView>();
        scroll->content = content;
        Node* cell = Node::Create("Cell", node);
        cell->SetSizeDelta({100, 100});
        auto* view = node->AddComponent<View>();
        view->m_Direction = direction;
        view->m_Row = row;
        view->m_CellSceneObject = cell;
        RunFrames();
        // Each fill is recorded with the node's name and the index it was given, so a test can
        // tell which cells a ShowList filled and in what order.
        view->Init([this](Node* filled, int index) { fills.emplace_back(filled->Name(), index); });
        return view;
    }
    std::vector<std::pair<std::string, int>> fills;
};

TEST_F(CircleScrollViewTest, AGridKeepsOnlyTheCellsInRangeAndReusesThemForAShorterList) {
    auto* view = Make<CircleScrollViewBase>(CircleScrollView_Direction::Vertical, 3);
    view->ShowList(30);
    // Four lines of three fit, with the line that peeks in: entries 0 to 14.
    ASSERT_NE(view->CellAt(4), nullptr);
    EXPECT_EQ(view->CellAt(4)->AnchoredPosition(), Vec2(100, -100)) << "line 1, column 1";
    EXPECT_EQ(view->CellAt(20), nullptr);
    EXPECT_EQ(fills.front(), std::pair(std::string("0"), 1)) << "named by entry, filled by 1-based index";

    const Node* kept = view->CellAt(1);
    // Cleared so that the count below covers the second list alone: a kept cell is filled again,
    // not skipped.
    fills.clear();
    view->ShowList(2);
    EXPECT_EQ(view->CellAt(1), kept);
    EXPECT_EQ(fills.size(), 2u);
    // Of the 15 cells in range before, two stay in use and the others go to the pool; the bound of
    // 10 leaves some slack.
    EXPECT_GE(view->PooledCount(), 10);
}

TEST_F(CircleScrollViewTest, PagesSitEvenlyAndADragSettlesOnTheNearestOrTheNextPage) {
    auto* pages = Make<CircleScrollViewPage>(CircleScrollView_Direction::Horizontal, 1);
    pages->ShowList(4);
    ASSERT_EQ(pages->PageValues().size(), 4u);
    // Page i of four rests at i / 3 of the scroll range: 0, 1/3, 2/3 and 1.
    EXPECT_FLOAT_EQ(pages->PageValues()[1], 1.0f / 3);
    // Position 0.1 is nearer to page 0 than to 1/3, so it is the direction of the drag that
    // decides here, not the distance.
    EXPECT_EQ(pages->PageAfterDrag(0.1f), 1) << "a small drag forward moves one page";
    pages->m_IsBigRange = true;
    EXPECT_EQ(pages->PageAfterDrag(0.5f), 1) << "the first of two equally near pages";
    // The argument counts from 1, so 4 is the last page, at position 1. A number past the end,
    // such as 99, is clamped to the last page, index 3.
    pages->SetToPageIndex(4);
    EXPECT_FLOAT_EQ(pages->TargetPos(), 1);
    pages->SetToPageIndex(99);
    EXPECT_EQ(pages->NowIndex(), 3);
}

// The owner hears the page shown with the list and after each move to a page; a drag reports its page only when it
// differs from the page the last drag ended on. A fresh Init forgets the callback.
TEST_F(CircleScrollViewTest, ThePageChangedCallbackHearsThePagesShown) {
    auto* pages = Make<CircleScrollViewPage>(CircleScrollView_Direction::Horizontal, 1);
    pages->GetNode().AddComponent<Box>();
    std::vector<int> heard;
    pages->SetPageChanged([&heard](int page) { heard.push_back(page); });
    pages->ShowList(4);
    pages->SetToPageIndex(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
    // Lets the move to page 3 settle, since the page a drag ends on depends on where it starts.
    RunSeconds(1);

    const Vec2 at = pages->GetNode().WorldPosition();
    Drag(at, at + Vec2(-60, 0), 4);
    RunSeconds(1);
    EXPECT_EQ(pages->NowIndex(), 3);
    EXPECT_EQ(heard, (std::vector<int>{1, 3, 4})) << "a drag to the next page";

    // A move by call is reported but does not replace the page remembered from the last drag,
    // which stays 4. The drag that follows ends on 4 again and so adds nothing.
    pages->SetToPageIndex(3);
    RunSeconds(1);
    Drag(at, at + Vec2(-60, 0), 4);
    RunSeconds(1);
    EXPECT_EQ(pages->NowIndex(), 3);
    EXPECT_EQ(heard, (std::vector<int>{1, 3, 4, 3})) << "the last drag's page again is not news";

    pages->Init(nullptr);
    pages->ShowList(4);
    pages->SetToPageIndex(2);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(CircleScrollViewTest, AListWithItsOwnFirstAndLastCellsPlacesThemAtItsEnds) {
    auto* list = Make<CircleScrollViewCustomStartEnd>(CircleScrollView_Direction::Vertical, 1);
    Node* head = Node::Create("Head", &list->GetNode());
    head->SetSizeDelta({300, 150});
    Node* tail = Node::Create("Tail", &list->GetNode());
    tail->SetSizeDelta({300, 50});
    list->m_StartCellTemplate = head;
    list->m_EndCellTemplate = tail;
    list->m_Spacing = 10;
    list->ShowList(1);
    EXPECT_EQ(list->CellAt(0), nullptr) << "nothing for fewer than two entries";
    list->ShowList(3);
    ASSERT_NE(list->CellAt(2), nullptr);
    EXPECT_EQ(list->CellAt(0)->Size(), Vec2(300, 150));
    // Each cell starts below the one before it plus the spacing: 150 + 10 = 160 for the middle
    // cell, then 160 + 100 + 10 = 270 for the tail.
    EXPECT_EQ(list->CellAt(1)->AnchoredPosition(), Vec2(0, -160));
    EXPECT_EQ(list->CellAt(2)->AnchoredPosition(), Vec2(0, -270));
    EXPECT_EQ(list->CellAt(2)->Size(), Vec2(300, 50));
}

TEST_F(CircleScrollViewTest, TheContentKeepsAnAllowedAnchorAndTakesTheStretchOtherwise) {
    struct Case {
        CircleScrollView_Direction direction;
        Vec2 min, max, wantMin, wantMax;
    };
    // A vertical list falls back to a stretch along the top edge, a horizontal one to a stretch
    // along the left edge. The span from {0, 0} to {0, 1} is therefore replaced in a vertical list
    // but kept in a horizontal one, and the top left point is kept in both.
    const Case cases[] = {
        {CircleScrollView_Direction::Vertical, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {1, 1}},
        {CircleScrollView_Direction::Vertical, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
        {CircleScrollView_Direction::Vertical, {0, 0}, {0, 1}, {0, 1}, {1, 1}},
        {CircleScrollView_Direction::Horizontal, {0, 0}, {0, 1}, {0, 0}, {0, 1}},
        {CircleScrollView_Direction::Horizontal, {0, 1}, {1, 1}, {0, 0}, {0, 1}},
        {CircleScrollView_Direction::Horizontal, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
    };
    for (const Case& c : cases) {
        Node* node = Node::Create("List", canvas);
        node->SetSizeDelta({300, 400});
        Node* content = Node::Create("Content", node);
        content->SetAnchors(c.min, c.max);
        node->AddComponent<ScrollView>()->content = content;
        auto* view = node->AddComponent<CircleScrollViewBase>();
        view->m_Direction = c.direction;
        view->Init(nullptr);
        EXPECT_EQ(content->AnchorMin(), c.wantMin) << c.min.x << "," << c.min.y;
        EXPECT_EQ(content->AnchorMax(), c.wantMax) << c.max.x << "," << c.max.y;
        // The pivot goes to the top left even where the anchors are kept.
        EXPECT_EQ(content->Pivot(), Vec2(0, 1));
    }
}

} // namespace
} // namespace Velmora
