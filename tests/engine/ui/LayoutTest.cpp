/*
 * Panels of plain nodes are laid out by rows, columns, grids, size fitters and the safe area, and
 * the resulting rectangles are compared with sums worked out by hand. A layout runs either in a
 * stepped frame or at once through Layout::Rebuild. Place turns world rectangles, whose y grows
 * upwards, into offsets from the parent's top-left corner, so the expected numbers read downwards
 * like the padding does.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeArea.h"

namespace Velmora {
namespace {

/// A graphic that asks for a size, as a text or a sprite does.
class Sized : public Box {
public:
    Vec2 PreferredSize() const override { return wanted; }
    Vec2 wanted{-1, -1};
};

class LayoutTest : public UiTest {
protected:
    Node* Panel(Vec2 size) {
        Node* node = Node::Create("Panel", canvas);
        node->SetSizeDelta(size);
        return node;
    }

    static Node* Child(Node* parent, Vec2 size, const std::string& name = "Child") {
        Node* node = Node::Create(name, parent);
        node->SetSizeDelta(size);
        return node;
    }

    /// The child's rectangle from the parent's top-left corner, y downwards.
    static Rect Place(const Node* child) {
        // World y grows upwards, so the top edge is max.y and the distance down from it is
        // outer.max.y minus the child's own y. The child's max.y therefore gives the smaller
        // result and becomes min.y here.
        const Rect outer = child->Parent()->WorldRect();
        const Rect inner = child->WorldRect();
        return {{inner.min.x - outer.min.x, outer.max.y - inner.max.y},
                {inner.max.x - outer.min.x, outer.max.y - inner.min.y}};
    }

    static void ExpectPlace(const Node* child, Rect expected) {
        // The child's name is added to a failure, since a test calls this for several children.
        SCOPED_TRACE(child->Name());
        const Rect place = Place(child);
        EXPECT_NEAR(place.min.x, expected.min.x, 1e-3f);
        EXPECT_NEAR(place.min.y, expected.min.y, 1e-3f);
        EXPECT_NEAR(place.max.x, expected.max.x, 1e-3f);
        EXPECT_NEAR(place.max.y, expected.max.y, 1e-3f);
    }
};

TEST_F(LayoutTest, ARowPlacesChildrenInSiblingOrderWithSpacing) {
    Node* panel = Panel({500, 100});
    HorizontalLayout* row = panel->AddComponent<HorizontalLayout>();
    row->spacing = 10;
    row->padding = {.left = 5, .right = 5, .top = 20, .bottom = 0};
    Node* a = Child(panel, {100, 40}, "a");
    Node* hidden = Child(panel, {100, 40}, "hidden");
    hidden->SetActive(false);
    Node* b = Child(panel, {50, 60}, "b");
    Child(panel, {100, 40}, "free")->AddComponent<LayoutElement>()->ignoreLayout = true;
    RunFrames();
    // The padding puts a at 5 to 105, and the gap of 10 puts b at 115. The inactive child and the
    // one that ignores the layout take neither room nor a gap, though both are siblings.
    ExpectPlace(a, {{5, 20}, {105, 60}});
    ExpectPlace(b, {{115, 20}, {165, 80}});

    b->SetAsFirstSibling();
    row->childAlignment = Alignment::MiddleRight;
    RunFrames();
    // 160 wide in all, at the right of the 490 inside; each centred in the 80 high space.
    ExpectPlace(b, {{335, 30}, {385, 90}});
    // The row ends at 500 - 5 = 495 and starts at 495 - 160 = 335. Below the top padding of 20, a
    // has 80 - 40 = 40 to spare, half of it above, which puts it at 40.
    ExpectPlace(a, {{395, 40}, {495, 80}});

    // What the layout wrote stays until the layout changes, so a child may be moved for a while.
    a->SetAnchoredPosition(a->AnchoredPosition() + Vec2(0, 30));
    RunFrames();
    // Anchored positions count upwards, so adding 30 takes the top from 40 to 10.
    EXPECT_NEAR(Place(a).min.y, 10, 1e-3f);
    // Showing a child changes the layout, which runs again and writes over the moved position.
    hidden->SetActive(true);
    RunFrames();
    EXPECT_NEAR(Place(a).min.y, 40, 1e-3f);
}

TEST_F(LayoutTest, ControlledChildrenShareRoomByWeightAndShrinkTowardsTheirMinimum) {
    Node* panel = Panel({200, 400});
    VerticalLayout* column = panel->AddComponent<VerticalLayout>();
    column->childControlWidth = column->childControlHeight = true;
    Node* title = Child(panel, {0, 0}, "title");
    title->AddComponent<Sized>()->wanted = {150, 50};
    // Only the minimum is set here; the preferred height of 50 comes from the Sized graphic. With
    // both at 50 the title has nothing to give up when room is short.
    title->AddComponent<LayoutElement>()->minHeight = 50;
    Node* body = Child(panel, {0, 0}, "body");
    LayoutElement* element = body->AddComponent<LayoutElement>();
    element->minHeight = 100;
    element->preferredHeight = 200;
    element->flexibleHeight = 1;
    element->flexibleWidth = 1;
    RunFrames();
    // The title keeps its 50; the body takes the other 350. Only the flexible body fills the width.
    ExpectPlace(title, {{0, 0}, {150, 50}});
    ExpectPlace(body, {{0, 50}, {200, 400}});

    // Short of room: halfway between the minimums (150) and the preferences (250) for each.
    panel->SetSizeDelta({200, 200});
    RunFrames();
    EXPECT_NEAR(Place(title).Height(), 50, 1e-3f);
    // The panel's 200 lies (200 - 150) / (250 - 150) = 0.5 of the way from minimum to preference,
    // so the body gets 100 + 0.5 * 100 = 150.
    EXPECT_NEAR(Place(body).Height(), 150, 1e-3f);

    // Axis 1 is the vertical one: the minimums add up to 50 + 100 and the preferences to 50 + 200.
    const LayoutSizes needs = Layout::SizesOf(*panel, 1);
    EXPECT_EQ(needs.min, 150);
    EXPECT_EQ(needs.preferred, 250);
    EXPECT_EQ(needs.flexible, 1);
}

TEST_F(LayoutTest, AFitterSizesItsNodeToANestedLayoutAndARebuildWorksAtOnce) {
    Node* list = Panel({300, 10});
    list->AddComponent<VerticalLayout>()->spacing = 4;
    ContentSizeFitter* fitter = list->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    fitter->horizontalFit = FitMode::PreferredSize;
    for (int index = 0; index < 3; ++index) {
        Node* line = Child(list, {0, 0}, "line" + std::to_string(index));
        HorizontalLayout* row = line->AddComponent<HorizontalLayout>();
        row->padding.top = row->padding.bottom = 5;
        line->AddComponent<ContentSizeFitter>()->horizontalFit = FitMode::PreferredSize;
        line->GetComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        for (int cell = 0; cell <= index; ++cell) {
            Child(line, {60, 30});
        }
    }
    // No frame is stepped here: the inner lines must be measured before the list can be fitted
    // around them, all within this call.
    Layout::Rebuild(*list);
    // Rows of 40 each, two gaps of 4; the widest row has three cells of 60.
    EXPECT_EQ(list->Size(), Vec2(180, 128));
    // Two lines of 40 with their gaps of 4 lie above the last one, so it starts at 88.
    ExpectPlace(list->Child(2), {{0, 88}, {180, 128}});
    EXPECT_EQ(list->Child(1)->Size(), Vec2(120, 40));
}

TEST_F(LayoutTest, AGridFillsRowsFromItsCorner) {
    // The fifth child is the telling one, because its place depends on the corner, the column
    // count and the row step together. From the upper left with two columns it is in column 0 of
    // row 2, at 2 * 110 = 220 down. From the lower right the same cell counts from the other side,
    // which gives 110 across and 0 down.
    struct Case {
        GridCorner corner;
        GridConstraint constraint;
        Vec2 fifth;
        Vec2Int grid;
    };
    const Case cases[] = {
        {GridCorner::UpperLeft, GridConstraint::FixedColumnCount, {0, 220}, {2, 3}},
        {GridCorner::LowerRight, GridConstraint::FixedColumnCount, {110, 0}, {2, 3}},
        // 330 wide fits three cells of 100 with gaps of 10.
        {GridCorner::UpperLeft, GridConstraint::Flexible, {110, 110}, {3, 2}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.corner));
        Node* panel = Panel({330, 400});
        GridLayout* grid = panel->AddComponent<GridLayout>();
        grid->spacing = {10, 10};
        grid->startCorner = each.corner;
        grid->constraint = each.constraint;
        for (int index = 0; index < 5; ++index) {
            // The grid replaces this size with its cell size. Cells of 100 and two fixed columns
            // are not set here, so the expected places rest on the component's defaults.
            Child(panel, {5, 5});
        }
        Layout::Rebuild(*panel);
        EXPECT_EQ(grid->GridSize(), each.grid);
        ExpectPlace(panel->Child(4), {each.fifth, each.fifth + Vec2(100, 100)});
        // The panel goes before the next case adds its own under the same canvas.
        panel->Destroy();
        RunFrames();
    }
}

TEST_F(LayoutTest, TheSafeAreaKeepsClearOfTheNotch) {
    Screen::SetWindow({750, 1334}, 0, {{0, 80}, {750, 1300}});
    Node* area = Node::Create("Safe", canvas);
    area->AddComponent<SafeArea>();
    RunFrames();
    // The safe rectangle counts pixels from the top down, so 80 are lost at the top and 1334 -
    // 1300 = 34 at the bottom. The window gives one pixel to a layout unit, with y = 0 in its
    // middle.
    EXPECT_NEAR(area->WorldRect().max.y, 667 - 80, 1e-3f);
    EXPECT_NEAR(area->WorldRect().min.y, -667 + 34, 1e-3f);
    EXPECT_NEAR(area->WorldRect().Width(), 750, 1e-3f);
}

} // namespace
} // namespace Velmora
