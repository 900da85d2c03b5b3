/*
 * Builds small trees of canvases and graphics and checks the list of entries that gives their
 * drawing order, then checks how window pixels map to layout units. An entry carries what its
 * canvas and groups add up to, namely its place, its opacity and whether it takes input, so
 * nothing has to be painted.
 */
#include <gmock/gmock.h>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

// Draws nothing, since it only has to hold a place in the list.
class Swatch : public Graphic {
public:
    void Draw(DrawContext&) override {}
};

class DrawOrderTest : public EngineTest {
protected:
    Node* Layer(const char* name, int order, Node* parent = nullptr) {
        Node* node = Node::Create(name, parent);
        Canvas* canvas = node->AddComponent<Canvas>();
        canvas->sortingOrder = order;
        // A nested canvas needs this for its order to count against the whole list instead of
        // staying within its parent's place.
        canvas->overrideSorting = parent != nullptr;
        return node;
    }

    Swatch* Piece(const char* name, Node* parent) {
        Node* node = Node::Create(name, parent);
        node->SetSizeDelta({100, 100});
        return node->AddComponent<Swatch>();
    }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const DrawOrder::Entry& entry : DrawOrder::Current()) {
            names.push_back(entry.graphic->GetNode().Name());
        }
        return names;
    }
};

TEST_F(DrawOrderTest, LayersSortByOrderAndOtherwiseKeepTreeOrder) {
    Node* back = Layer("Back", 5);
    Node* front = Layer("Front", 1);
    Piece("a", back);
    Node* nested = Layer("Nested", 10, front);
    Piece("b", front);
    Piece("c", nested);
    Piece("d", front);
    Node* free = Node::Create("Free");
    Piece("outside any canvas", free);

    // Front has order 1, so b and d come first, then a at 5 and c at 10. The piece without a
    // canvas above it is not listed at all.
    EXPECT_THAT(Names(), testing::ElementsAre("b", "d", "a", "c"));

    nested->SetActive(false);
    back->GetComponent<Canvas>()->sortingOrder = 0;
    // The list is kept between reads and sortingOrder is a plain field, so the change has to be
    // announced. Back at 0 now comes before Front at 1, and c is gone with its inactive layer.
    DrawOrder::Invalidate();
    EXPECT_THAT(Names(), testing::ElementsAre("a", "b", "d"));
}

TEST_F(DrawOrderTest, GroupsFadeAndStopTapsUnlessIgnored) {
    Node* root = Layer("Root", 0);
    Node* faded = Node::Create("Faded", root);
    CanvasGroup* group = faded->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    group->blocksRaycasts = false;
    Piece("inner", faded);
    Node* fresh = Node::Create("Fresh", faded);
    CanvasGroup* own = fresh->AddComponent<CanvasGroup>();
    // The opacity would be 0 with or without the outer group, so it is takesInput below that shows
    // the outer group was ignored.
    own->ignoreParentGroups = true;
    own->alpha = 0;
    Piece("fresh", fresh)->raycastTarget = true;

    const auto& entries = DrawOrder::Current();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FLOAT_EQ(entries[0].groupAlpha, 0.5f);
    EXPECT_FALSE(entries[0].takesInput);
    // Invisible, yet it still takes taps.
    EXPECT_FLOAT_EQ(entries[1].groupAlpha, 0);
    EXPECT_TRUE(entries[1].takesInput);
    // No size was set on the root: a canvas at the top of the tree takes the size of the layout.
    EXPECT_EQ(root->Size(), Screen::LayoutSize());
}

TEST(ScreenTest, TheLayoutFitsTheDesignAndAWindowWiderThanATabletIsLetterboxed) {
    struct Case {
        Vec2Int window;
        Vec2 layout;
        Rect viewport;
    };
    // A narrow window keeps the width of 750 and grows taller: 750 * 2532 / 1170 is about 1623. A
    // wider one keeps the height of 1334, and 3 to 4 gives 1000.5. The square window stops at that
    // same width, which leaves 333.5 pixels for the bars.
    const Case cases[] = {
        {{750, 1334}, {750, 1334}, {{0, 0}, {750, 1334}}},
        {{1170, 2532}, {750, 750.0f * 2532 / 1170}, {{0, 0}, {1170, 2532}}},
        {{1536, 2048}, {1334.0f * 1536 / 2048, 1334}, {{0, 0}, {1536, 2048}}},
        {{1334, 1334}, {1000.5f, 1334}, {{166, 0}, {166 + 1000.5f, 1334}}},
    };
    for (const Case& each : cases) {
        Screen::SetWindow(each.window);
        EXPECT_NEAR(Screen::LayoutSize().x, each.layout.x, 0.01f);
        EXPECT_NEAR(Screen::LayoutSize().y, each.layout.y, 0.01f);
        EXPECT_NEAR(Screen::Viewport().min.x, each.viewport.min.x, 0.5f);
        EXPECT_NEAR(Screen::Viewport().Width(), each.viewport.Width(), 0.5f);
        // Pixels count down from the top left, while layout units count up from the centre, so the
        // viewport's first pixel maps to minus half the width and plus half the height.
        const Vec2 corner = Screen::PixelToLayout(each.viewport.min);
        EXPECT_NEAR(corner.x, -each.layout.x / 2, 0.01f);
        EXPECT_NEAR(corner.y, each.layout.y / 2, 0.01f);
        const Vec2 back = Screen::LayoutToPixel({10, 20});
        EXPECT_NEAR(Screen::PixelToLayout(back).x, 10, 0.01f);
        EXPECT_NEAR(Screen::PixelToLayout(back).y, 20, 0.01f);
    }
    // The window size is shared by the whole process and this test has no fixture to restore it,
    // so later tests would otherwise start with the square window.
    Screen::SetWindow({750, 1334});
}

} // namespace
} // namespace Velmora
