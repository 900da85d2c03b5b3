#include "effects/FrostedBlur.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "support/engine/GlTest.h"

namespace Velmora::Effect {
namespace {

class FrostedBlurLookTest : public GlTest {
protected:
    /// A camera under the canvases that clears to green over a world of one red rectangle of `size` centred at `at`.
    static Camera* GreenWorldWithRed(Vec2 size, Vec2 at) {
        Node* eye = Node::Create("Eye");
        Camera* camera = eye->AddComponent<Camera>();
        camera->depth = -1;
        camera->clearColor = Color{0, 1, 0, 1};
        Node* world = Node::Create("World");
        world->AddComponent<Canvas>()->camera = camera;
        Node* red = Node::Create("Red", world);
        red->AddComponent<SpriteImage>()->color = Color{1, 0, 0, 1};
        red->SetSizeDelta(size);
        red->SetLocalPosition(at);
        return camera;
    }
};

TEST_F(FrostedBlurLookTest, APanelBlursTheEdgeBetweenTwoColoursOnlyWithItsMaterial) {
    Camera* camera = GreenWorldWithRed({375, 2000}, {-187.5f, 0});

    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* glass = Node::Create("Glass", canvas);
    glass->SetSizeDelta({750, 1334});
    auto* blur = glass->AddComponent<GaussianBlur>();
    blur->source = camera;
    blur->BlurRadius = 1.5f;
    const auto frame = [&](const std::string& suffix) {
        RunFrames(2);
        GetRenderer().DrawFrame();
        const Image shot = Shot(suffix);
        const Vec2 pixel = Screen::LayoutToPixel({40, 0});
        return PixelOf(shot, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    const Rgba blurred = frame("blurred");
    EXPECT_GT(blurred.r, 30) << "red has spread over the edge";
    EXPECT_GT(blurred.g, 30);
    blur->_Material = nullptr;
    EXPECT_THAT(frame("plain"), LooksLike(Rgba{0, 255, 0, 255}));
}

TEST_F(FrostedBlurLookTest, AFrostedPaneAndABlurredCloseUpShowWhatLiesBehindThemTheRightWayUp) {
    Camera* camera = GreenWorldWithRed({2000, 667}, {0, 333.5f});

    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    camera->GetNode().AddComponent<CommandBufferBlur>();
    const auto pane = [&](float y) {
        Node* glass = Node::Create("Glass", canvas);
        glass->SetSizeDelta({300, 200});
        glass->SetLocalPosition({-150, y});
        glass->AddComponent<FrostedGlassImage>()->level = 1;
    };
    pane(450);
    pane(-450);
    // A close-up of the lower left quarter of the screen, shown at the upper right.
    Node* closeUp = Node::Create("CloseUp", canvas);
    closeUp->SetSizeDelta({300, 200});
    closeUp->SetLocalPosition({150, 450});
    auto* render = closeUp->AddComponent<TestBlurRender>();
    render->source = camera;
    render->renderLock = false;
    render->offsetInfo = {0, 0};
    render->scaleInfo = {0.5f, 0.25f};
    RunFrames(2);
    GetRenderer().DrawFrame();
    const Image shot = Shot("panes");
    const auto at = [&](Vec2 layout) {
        const Vec2 pixel = Screen::LayoutToPixel(layout);
        return PixelOf(shot, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    EXPECT_THAT(at({-150, 450}), LooksLike(Rgba{255, 0, 0, 255})) << "the upper pane stands over red";
    EXPECT_THAT(at({-150, -450}), LooksLike(Rgba{0, 255, 0, 255})) << "the lower pane over green";
    EXPECT_THAT(at({150, 450}), LooksLike(Rgba{0, 255, 0, 255})) << "the close-up shows the green below";
}

} // namespace
} // namespace Velmora::Effect
