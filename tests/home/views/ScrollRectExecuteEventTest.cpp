#include "home/views/ScrollRectExecuteEvent.h"
#include "engine/ui/UiFixture.h"

namespace Velmora {
namespace {

/// A vertical page of 400 x 600 with a horizontal row of 400 x 200 inside it, each over content longer than itself.
class ScrollRectExecuteEventTest : public UiTest {
protected:
    ScrollRectExecuteEventTest() {
        Node* pageNode = Area("Page", canvas, {0, 0}, {400, 600});
        page = pageNode->AddComponent<ScrollRectExecuteEvent>();
        pageContent = Node::Create("Content", pageNode);
        pageContent->SetAnchors({0, 1}, {1, 1});
        pageContent->SetPivot({0.5f, 1});
        pageContent->SetSizeDelta({0, 2000});
        page->content = pageContent;

        Node* rowNode = Area("Row", pageContent, {0, -300}, {400, 200});
        rowNode->SetAnchors({0.5f, 1}, {0.5f, 1});
        row = rowNode->AddComponent<ScrollRectExecuteEvent>();
        row->horizontal = true;
        row->vertical = false;
        rowContent = Node::Create("Content", rowNode);
        rowContent->SetAnchors({0, 0}, {0, 1});
        rowContent->SetPivot({0, 0.5f});
        rowContent->SetSizeDelta({1200, 0});
        row->content = rowContent;
        RunFrames();
    }

    ScrollRectExecuteEvent* page = nullptr;
    ScrollRectExecuteEvent* row = nullptr;
    Node* pageContent = nullptr;
    Node* rowContent = nullptr;
};

// Started across the row, a drag moves the page from its first event to its last, wheel steps too; started along
// it, the row moves and the page stays. Without a parent the row keeps every drag, whichever way it starts.
TEST_F(ScrollRectExecuteEventTest, ADragAcrossTheRowScrollsThePage) {
    row->Init(&page->GetNode());
    ASSERT_EQ(row->Parent(), page);
    EXPECT_EQ(row->GetDirection(), ScrollRectExecuteEvent::Direction::Horizontal);
    const Vec2 onRow = row->GetNode().WorldPosition();

    Drag(onRow, onRow + Vec2(0, 200), 4);
    EXPECT_EQ(row->BeginDragDirection(), ScrollRectExecuteEvent::Direction::Vertical);
    EXPECT_GT(pageContent->AnchoredPosition().y, 100);
    EXPECT_EQ(rowContent->AnchoredPosition().x, 0);
    RunSeconds(3);
    page->SetVerticalPosition(1);
    RunFrames();

    const Vec2 rowAt = row->GetNode().WorldPosition();
    Drag(rowAt, rowAt + Vec2(-200, 0), 4);
    EXPECT_EQ(row->BeginDragDirection(), ScrollRectExecuteEvent::Direction::Horizontal);
    EXPECT_LT(rowContent->AnchoredPosition().x, -100);
    EXPECT_NEAR(pageContent->AnchoredPosition().y, 0, 0.5f);
    RunSeconds(3);

    row->Init(nullptr);
    EXPECT_EQ(row->Parent(), nullptr);
    const float rowBefore = rowContent->AnchoredPosition().x;
    Drag(rowAt, rowAt + Vec2(0, 200), 4);
    EXPECT_NEAR(pageContent->AnchoredPosition().y, 0, 0.5f);
    EXPECT_NEAR(rowContent->AnchoredPosition().x, rowBefore, 0.5f);
}

} // namespace
} // namespace Velmora
