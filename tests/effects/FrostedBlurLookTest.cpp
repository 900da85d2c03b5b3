#include "effects/FrostedBlur.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "support/engine/GlTest.h"

namespace Velmora::Effect {
namespace {

class FrostedBlurLookTest : public GlTest {};

TEST_F(FrostedBlurLookTest, APanelBlursTheEdgeBetweenTwoColoursOnlyWithItsMaterial) {
    Node* eye = Node::Create("Eye");
    Camera* camera = eye->AddComponent<Camera>();
    camera->depth = -1;
    camera->clearColor = Color{0, 1, 0, 1};
    Node* world = Node::Create("World");
    world->AddComponent<Canvas>()->camera = camera;
    Node* left = Node::Create("Left", world);
    left->AddComponent<SpriteImage>()->color = Color{1, 0, 0, 1};
    left->SetSizeDelta({375, 2000});
    left->SetLocalPosition({-187.5f, 0});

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

} // namespace
} // namespace Velmora::Effect
