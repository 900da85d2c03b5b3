#include "ui/window/WindowScreenFit.h"

#include <gmock/gmock.h>

#include "engine/ui/UiFixture.h"

namespace Velmora {
namespace {

class WindowScreenFitTest : public UiTest {
protected:
    /// A window root over the screen with a backdrop, and a panel of that size at the middle with a button at its
    /// top-right corner; a panel of no size stretches with the screen.
    Node* Window(Vec2 panel) {
        Node* root = Node::Create("Root", canvas);
        root->Stretch();
        Node::Create("Backdrop", root)->Stretch();
        Node* window = Node::Create("Window", root);
        if (panel == Vec2(0)) {
            window->Stretch();
        } else {
            window->SetSizeDelta(panel);
        }
        Node* corner = Area("Corner", window, {0, 0}, {80, 80});
        corner->SetAnchors(Vec2(1), Vec2(1));
        corner->AddComponent<Recorder>(&heard);
        root->AddComponent<WindowScreenFit>();
        return root;
    }

    std::vector<std::string> heard;
};

TEST_F(WindowScreenFitTest, ADialogGrowsOnATabletWithinTheScreenAndStillCoversItAndTakesTaps) {
    struct Case {
        Vec2Int window;
        Vec2 panel;
        float scale;
    };
    const Case cases[] = {
        {{750, 1334}, {620, 540}, 1},                     // a phone: as designed
        {{1170, 2532}, {620, 540}, 1},                    // a tall phone is as wide as the design
        {{1536, 2048}, {620, 540}, 1.25f},                // a tablet: up to the cap
        {{1536, 2048}, {620, 1200}, 1},                   // a panel as tall as the screen
        {{1536, 2048}, {620, 1100}, (667 - 40) / 590.0f}, // as far as the height lets it, with the corner button
        {{1536, 2048}, {0, 0}, 1},                        // a full-screen window
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.window.x << "x" << each.window.y << " panel " << each.panel.y);
        Screen::SetWindow(each.window);
        heard.clear();
        Node* root = Window(each.panel);
        RunFrames();
        EXPECT_NEAR(root->Scale().x, each.scale, 1e-3f);
        const Vec2 screen = Screen::LayoutSize();
        const Rect backdrop = root->Find("Backdrop")->WorldRect();
        EXPECT_NEAR(backdrop.Width(), screen.x, 1e-2f);
        EXPECT_NEAR(backdrop.Height(), screen.y, 1e-2f);
        const Rect corner = root->Find("Window/Corner")->WorldRect();
        if (each.panel != Vec2(0)) {
            EXPECT_NEAR(root->Find("Window")->WorldRect().Width(), each.panel.x * each.scale, 1e-2f);
            EXPECT_LE(corner.max.y, screen.y / 2);
            EXPECT_LE(corner.max.x, screen.x / 2);
        }
        Tap(corner.Center());
        EXPECT_THAT(heard, testing::Contains("Corner:click"));
        root->Destroy();
        RunFrames();
    }
}

TEST_F(WindowScreenFitTest, TheRoomKeptForTheBannerStaysBelowTheGrownWindow) {
    Screen::SetWindow({1536, 2048});
    Node* root = Window({620, 540});
    RunFrames();
    root->SetOffsets({0, 100}, {0, 0});
    root->GetComponent<WindowScreenFit>()->Rebase();
    RunFrames();
    const Rect backdrop = root->Find("Backdrop")->WorldRect();
    EXPECT_NEAR(backdrop.min.y, -667 + 100, 1e-2f);
    EXPECT_NEAR(backdrop.max.y, 667, 1e-2f);
    EXPECT_NEAR(backdrop.Width(), Screen::LayoutSize().x, 1e-2f);
    EXPECT_GT(root->Scale().x, 1.2f);
}

} // namespace
} // namespace Velmora
