/*
 * Draws small scenes with the real renderer and judges the blurs by the colours of pixels read
 * back from the picture. A camera of depth -1 clears to green and draws red sprites on a canvas of
 * its own, so a red or green pixel tells which part of the world shows there. The blur components
 * sit on that camera's node, and a second canvas holds the picture or the glass panes laid over
 * the world. After RunFrames and DrawFrame a shot is taken, and layout points are turned into
 * pixels with Screen::LayoutToPixel before they are looked up.
 */
#include <algorithm>

#include "effects/FrostedBlur.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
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
        // Binding the canvas to this camera puts the red rectangle into the picture the blurs work
        // on. The canvases the tests add later for their panes are left unbound.
        world->AddComponent<Canvas>()->camera = camera;
        Node* red = Node::Create("Red", world);
        red->AddComponent<SpriteImage>()->color = Color{1, 0, 0, 1};
        red->SetSizeDelta(size);
        red->SetLocalPosition(at);
        return camera;
    }
};

TEST_F(FrostedBlurLookTest, ACameraShowsItsPictureBlurredOnlyWithItsMaterial) {
    // A width of 375 centred at -187.5 spans x from -375 to 0, so the red fills the left half of
    // the layout and its edge runs down the middle.
    Camera* camera = GreenWorldWithRed({375, 2000}, {-187.5f, 0});
    // The camera draws into a picture that the screen shows whole, as the aquarium's does.
    const Vec2 pixels = Screen::Viewport().Size();
    camera->target = Texture::Blank(static_cast<int>(pixels.x), static_cast<int>(pixels.y), {.mipmaps = false});
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* shown = Node::Create("Shown", canvas);
    shown->SetSizeDelta({750, 1334});
    shown->AddComponent<RawImage>()->texture = camera->target;
    auto* blur = camera->GetNode().AddComponent<GaussianBlur>();
    blur->BlurRadius = 1.5f;
    // Renders the present state anew and returns the pixel 40 units right of the red edge. That
    // spot is pure green in the sharp picture, so red there can only have come across by blurring.
    // The suffix keeps the three shots apart.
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
    // Without a material the component stays enabled but hands the picture on unblurred, so this
    // must look the same as the disabled case below.
    blur->_Material = nullptr;
    EXPECT_THAT(frame("plain"), LooksLike(Rgba{0, 255, 0, 255}));
    blur->SetEnabled(false);
    EXPECT_THAT(frame("without"), LooksLike(Rgba{0, 255, 0, 255}));
}

TEST_F(FrostedBlurLookTest, FrostedPanesShowWhatLiesBehindThemTheRightWayUp) {
    // A height of 667 centred at 333.5 spans y from 0 to 667: red above the middle of the layout,
    // green below it.
    Camera* camera = GreenWorldWithRed({2000, 667}, {0, 333.5f});

    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    camera->GetNode().AddComponent<CommandBufferBlur>();
    auto* render = camera->GetNode().AddComponent<TestBlurRender>();
    render->iteration = 2;
    const auto pane = [&](float x, float y) {
        Node* glass = Node::Create("Glass", canvas);
        glass->SetSizeDelta({300, 200});
        glass->SetLocalPosition({x, y});
        return glass;
    };
    // The panes are 200 high and centred 450 from the middle, so they stay 350 units away from the
    // edge between the colours. Their centres should therefore keep a pure colour even when
    // blurred.
    pane(-150, 450)->AddComponent<FrostedGlassImage>()->level = 1;
    pane(-150, -450)->AddComponent<FrostedGlassImage>()->level = 1;
    // The rectangle blur's panel over the red half, which a picture read upside down would show green.
    auto* closeUp = pane(150, 450)->AddComponent<BlurRenderImage>();
    RunFrames(2);
    EXPECT_FALSE(render->renderLock) << "unlocked while its panel shows";
    GetRenderer().DrawFrame();
    const Image shot = Shot("panes");
    const auto at = [&](Vec2 layout) {
        const Vec2 pixel = Screen::LayoutToPixel(layout);
        return PixelOf(shot, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    EXPECT_THAT(at({-150, 450}), LooksLike(Rgba{255, 0, 0, 255})) << "the upper pane stands over red";
    EXPECT_THAT(at({-150, -450}), LooksLike(Rgba{0, 255, 0, 255})) << "the lower pane over green";
    EXPECT_THAT(at({150, 450}), LooksLike(Rgba{255, 0, 0, 255})) << "the blurred rectangle under its panel";

    // Hiding the panel is what locks the blur again. The frame that follows lets it notice and
    // give up its working picture.
    closeUp->GetNode().SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(render->renderLock);
    EXPECT_FALSE(render->HoldsWorkingPicture());
}

TEST_F(FrostedBlurLookTest, TheRectangleBlurBlendsThinStripesEvenlyAcrossThePanel) {
    // Green water with a thin red blade every fourth pixel, under a panel as wide as the screen: a blur made smaller
    // in one big step catches some blades and misses the next, leaving bands of red and green with hard edges.
    Node* eye = Node::Create("Eye");
    Camera* camera = eye->AddComponent<Camera>();
    camera->depth = -1;
    camera->clearColor = Color{0, 1, 0, 1};
    Node* world = Node::Create("World");
    world->AddComponent<Canvas>()->camera = camera;
    // The width of one screen pixel in layout units, so that a blade covers exactly one column of
    // pixels.
    const float pixel = 750.0f / static_cast<float>(kSize.x);
    for (int column = 0; column < kSize.x; column += 4) {
        Node* blade = Node::Create("Blade", world);
        blade->AddComponent<SpriteImage>()->color = Color{1, 0, 0, 1};
        blade->SetSizeDelta({pixel, 1334});
        // Layout x runs from -375 at the left edge. The added half places the blade's centre in
        // the middle of its pixel: column 0 is centred half a pixel in.
        blade->SetLocalPosition({-375 + (static_cast<float>(column) + 0.5f) * pixel, 0});
    }
    auto* render = eye->AddComponent<TestBlurRender>();
    render->downSample = 2;
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* glass = Node::Create("Glass", canvas);
    glass->SetSizeDelta({750, 300});
    glass->AddComponent<BlurRenderImage>();
    RunFrames(2);
    GetRenderer().DrawFrame();
    const Image shot = Shot("stripes");
    const int row = static_cast<int>(Screen::LayoutToPixel({0, 0}).y);
    // Started at the opposite ends of the range, so the first pixel read replaces both.
    int least = 255, most = 0;
    // Leaves out one blade spacing of four pixels at either side of the screen, and reads along
    // the middle row of the panel.
    for (int x = 4; x < kSize.x - 4; ++x) {
        const int red = PixelOf(shot, x, row).r;
        least = std::min(least, red);
        most = std::max(most, red);
    }
    // One red column in four averages to about 64 of 255. The bounds leave room around that but
    // rule out bands, where some pixels would hold hardly any red and others far more.
    EXPECT_GT(least, 30) << "every blade shows through the glass";
    EXPECT_LT(most - least, 40) << "as one even tint, from " << least << " to " << most;
}

} // namespace
} // namespace Velmora::Effect
