/*
 * Exercises the ToolTransform helpers on small node trees built inside each test, with the engine
 * fixture as common base. Each test sets up nodes, calls a helper, then reads back size,
 * rectangle, position or components. Expected values are exact, so they also pin down the axis
 * directions and search order callers rely on.
 */
#include <gmock/gmock.h>

#include "engine/render/Screen.h"
#include "support/engine/EngineTest.h"
#include "utils/scene/ToolTransform.h"

namespace Velmora {
namespace {

class Marker : public Component {};

class Transforms : public EngineTest {};

TEST_F(Transforms, WindowsFillTheirParentOrKeepTheirCentredSize) {
    Node* parent = Node::Create("parent");
    parent->SetSize({750, 1334});
    Node* stretched = Node::Create("stretched");
    stretched->SetAnchors({0, 0}, {1, 1});
    // With full-stretch anchors the delta adds to the parent size, giving 730 x 1374 here; the 750
    // x 1334 expected below holds only if the delta is cleared.
    stretched->SetSizeDelta({-20, 40});
    stretched->SetScale(2);
    ToolTransform::SetHiParentResetZero(stretched, parent);
    EXPECT_EQ(stretched->Parent(), parent);
    EXPECT_EQ(stretched->Size(), Vec2(750, 1334));
    EXPECT_EQ(stretched->Scale(), Vec2(1, 1));

    Node* centred = Node::Create("centred");
    centred->SetSize({200, 100});
    centred->SetAnchoredPosition({30, 40});
    ToolTransform::SetHiParentResetZero(centred, parent);
    EXPECT_EQ(centred->Size(), Vec2(200, 100));
    EXPECT_EQ(centred->AnchoredPosition(), Vec2(0, 0));
}

TEST_F(Transforms, ResizingKeepsThePivotInPlace) {
    Node* corner = Node::Create("corner");
    corner->SetSize({100, 100});
    corner->SetPivot({0, 0});
    const Rect before = corner->WorldRect();
    ToolTransform::SetRectTransformSize(corner, 150, 120);
    // With the pivot at the minimum corner, all growth goes towards the maximum.
    EXPECT_EQ(corner->WorldRect().min, before.min);
    EXPECT_EQ(corner->Size(), Vec2(150, 120));

    Node* middle = Node::Create("middle");
    middle->SetSize({100, 100});
    ToolTransform::SetRectTransformSize(middle, 200);
    // The single-number overload changes height only: width stays 100, and 200 splits evenly
    // around the central pivot.
    EXPECT_EQ(middle->WorldRect().min, Vec2(-50, -100));
    EXPECT_EQ(middle->WorldRect().max, Vec2(50, 100));
    ToolTransform::SetRectTransformSize(nullptr, 1, 1);
}

TEST_F(Transforms, PixelsMeetTheWorldAndARectanglesFrame) {
    Screen::SetWindow({375, 667});
    // Two world units per pixel, with y flipped: (0 - 187.5) * 2 = -375 and (333.5 - 0) * 2 = 667.
    EXPECT_EQ(ToolTransform::screen2world({0, 0, 0}), Vec2(-375, 667));
    EXPECT_EQ(ToolTransform::world2screen({0, 0, 0}), Vec2(187.5f, 333.5f));
    Node* box = Node::Create("box");
    box->SetLocalPosition({100, 0});
    Vec2 local;
    EXPECT_TRUE(ToolTransform::ScreenPointToLocalPointInRectangle(*box, {187.5f, 333.5f}, local));
    EXPECT_EQ(local, Vec2(-100, 0));
    // x becomes 100 - 100 = 0, and the input z of 9 is dropped.
    EXPECT_EQ(ToolTransform::World2LocalPosition(*box, {100, 5, 9}), Vec3(0, 5, 0));
}

TEST_F(Transforms, ComponentsAreFoundDownAndUpTheTree) {
    Node* root = Node::Create("root");
    root->AddComponent<Marker>();
    Node* a = Node::Create("a", root);
    Node* a1 = Node::Create("a1", a);
    Node* b = Node::Create("b", root);
    Marker* onA1 = a1->AddComponent<Marker>();
    Marker* onB = b->AddComponent<Marker>();
    std::vector<Marker*> found;
    ToolTransform::FindInChild(*root, found);
    // Root's own marker is left out, and the deeper a1 precedes b, so the order is depth-first.
    EXPECT_THAT(found, testing::ElementsAre(onA1, onB));
    EXPECT_EQ(ToolTransform::FindInParent<Marker>(*a1), onA1);
    // The upward search starts at the node itself, then climbs; a has no marker, so root's is
    // returned.
    EXPECT_EQ(ToolTransform::FindInParent<Marker>(*a), root->GetComponent<Marker>());
    // A node without the component keeps a null slot, so results line up with the input by index.
    EXPECT_THAT(ToolTransform::GetTypeArray<Marker>({a, b}), testing::ElementsAre(nullptr, onB));
}

} // namespace
} // namespace Velmora
