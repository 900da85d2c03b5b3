/*
 * Small scenes are drawn through the renderer, read back as an image and compared at chosen layout
 * points. Frame steps the scene, draws it and takes the shot, in that order, so changes made
 * before the call are in the picture. At turns a layout point into a pixel, and the draw call
 * count of the last frame shows what was batched. The fixture's canvas goes through the main
 * camera, while some tests add a second camera with a canvas of its own.
 */
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteImage.h"
#include "support/engine/GlTest.h"

namespace Velmora {
namespace {

/// Scenes drawn through the cameras, on a window that shows the layout at ten units a pixel.
class SceneDrawingTest : public GlTest {
protected:
    SceneDrawingTest() {
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // Points that nothing covers read as black, unless a test sets another colour.
        Camera::Main().clearColor = Color::Black();
    }

    // The rectangle is in the parent's units around its centre, y upwards. It works through the
    // size and the anchored position, so it relies on a new node having its anchors and pivot in
    // the middle.
    SpriteImage* Box(const char* name, Node* parent, Rect rect, Color color) {
        Node* node = Node::Create(name, parent);
        node->SetSizeDelta(rect.Size());
        node->SetAnchoredPosition(rect.Center());
        SpriteImage* image = node->AddComponent<SpriteImage>();
        image->color = color;
        return image;
    }

    /// The pixel at a point of the layout.
    static Rgba At(const Image& shot, Vec2 layout) {
        const Vec2 pixel = Screen::LayoutToPixel(layout);
        return PixelOf(shot, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    Image Frame() {
        RunFrames();
        GetRenderer().DrawFrame();
        return Shot();
    }

    Node* canvas = nullptr;
};

TEST_F(SceneDrawingTest, LaterSiblingsDrawOverEarlierOnesAndGroupsFadeThem) {
    Box("Back", canvas, {{-300, -300}, {300, 300}}, Color{1, 0, 0, 1});
    Box("Front", canvas, {{0, 0}, {300, 300}}, Color{0, 0, 1, 1});
    Box("Faded", canvas, {{-300, -300}, {0, 0}}, Color{0, 1, 0, 1})->GetNode().AddComponent<CanvasGroup>()->alpha =
        0.5f;
    const Image shot = Frame();
    EXPECT_THAT(At(shot, {-150, 150}), LooksLike(kRed));
    EXPECT_THAT(At(shot, {150, 150}), LooksLike(kBlue));
    // Green at half alpha over opaque red leaves half of each, about 128 and 128.
    EXPECT_THAT(At(shot, {-150, -150}), LooksLike((Rgba{128, 128, 0, 255})));
    EXPECT_THAT(At(shot, {0, 500}), LooksLike(kBlack));
}

TEST_F(SceneDrawingTest, AMaskClipsItsSubtreeAndNotItsOwnGraphic) {
    SpriteImage* frame = Box("Frame", canvas, {{-200, -200}, {200, 200}}, Color{0, 0, 1, 1});
    frame->GetNode().SetRotation(45);
    frame->GetNode().AddComponent<Mask>();
    // Turning the child back by 45 degrees leaves it an upright square of 800, larger than the
    // mask, so what is cut off is the mask's doing.
    Box("Inside", &frame->GetNode(), {{-400, -400}, {400, 400}}, Color{1, 0, 0, 1})->GetNode().SetRotation(-45);
    const Image shot = Frame();
    EXPECT_THAT(At(shot, {0, 0}), LooksLike(kRed));
    // The turned square of 400 reaches about 283 along the axes, so this point is inside it. It
    // would be outside the upright square, which ends at 200.
    EXPECT_THAT(At(shot, {0, 250}), LooksLike(kRed));
    // The child covers this point, but it lies beyond the diamond's slanted edge: 250 + 250 is
    // more than 283.
    EXPECT_THAT(At(shot, {250, 250}), LooksLike(kBlack));
    EXPECT_THAT(At(shot, {-350, 0}), LooksLike(kBlack));

    // Hidden, the mask's graphic still shapes the mask; taps outside it are clipped too.
    frame->GetComponent<Mask>()->showMaskGraphic = false;
    frame->GetNode().SetRotation(0);
    canvas->Find("Frame/Inside")->SetRotation(0);
    SpriteImage* inside = canvas->Find<SpriteImage>("Frame/Inside");
    inside->color = Color{0, 1, 0, 0.5f};
    const Image hidden = Frame();
    // Half green over the black background gives 128. A mask graphic that was still drawn would
    // add blue.
    EXPECT_THAT(At(hidden, {0, 0}), LooksLike((Rgba{0, 128, 0, 255})));
    EXPECT_THAT(At(hidden, {250, 0}), LooksLike(kBlack));
    EXPECT_TRUE(Mask::IsClippedAt(inside->GetNode(), {250, 0}));
    EXPECT_FALSE(Mask::IsClippedAt(inside->GetNode(), {150, 0}));
}

TEST_F(SceneDrawingTest, SpritesOfOneAtlasAreOneCallAndAnUprightRectMaskAddsNone) {
    Image pixels(4, 4);
    std::fill(pixels.pixels.begin(), pixels.pixels.end(), 255);
    const auto atlas = Texture::FromImage(std::move(pixels));
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = atlas;
    sprite->uv = {{0, 0}, {0.5f, 0.5f}};
    sprite->size = {20, 20};
    Node* list = Node::Create("List", canvas);
    list->SetSizeDelta({400, 400});
    list->AddComponent<RectMask>();
    for (int index = 0; index < 200; ++index) {
        SpriteImage* icon = Box("Icon", list, {{-300, -300}, {-280, -280}}, Color::White());
        icon->sprite = sprite;
        // Twenty columns and ten rows, 30 apart, run from -300 to 270 across and from -150 to 120
        // up, so the outer columns fall outside the list's 200 either side.
        icon->GetNode().SetAnchoredPosition({index % 20 * 30 - 300, index / 20 * 30 - 150});
    }
    const Image shot = Frame();
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 1);
    // The icon centred at (-180, -150) covers this point and is inside the mask.
    EXPECT_THAT(At(shot, {-190, -145}), LooksLike((Rgba{255, 255, 255, 255})));
    // An icon centred at (-240, -150) covers this point too, but the mask ends at -200.
    EXPECT_THAT(At(shot, {-250, -145}), LooksLike(kBlack));

    // A mask that is turned needs the stencil: its shape, the content, and the shape again.
    list->SetRotation(10);
    Frame();
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 3);
}

TEST_F(SceneDrawingTest, CamerasDrawByDepthEachWithItsOwnCanvasesAndScale) {
    Node* back = Node::Create("Background Camera");
    Camera* background = back->AddComponent<Camera>();
    background->depth = -10;
    background->clearColor = Color{0, 0, 1, 1};
    // Small world units: two of them a layout unit.
    background->halfHeight = kDesignHeight / 4;
    back->SetLocalPosition({100, 0});
    // The main camera draws later, as its depth is greater, and a clear would wipe out the
    // background camera's picture.
    Camera::Main().clear = CameraClear::Nothing;

    Node* world = Node::Create("World");
    world->AddComponent<Canvas>()->camera = background;
    Node* fish = Node::Create("Fish", world);
    fish->AddComponent<SpriteImage>()->color = Color{1, 0, 0, 1};
    fish->SetSizeDelta({50, 50});
    // The fish is where the background camera looks, so it shows in the middle of the screen.
    fish->SetLocalPosition({100, 0});
    Box("Label", canvas, {{-100, 200}, {100, 300}}, Color{0, 1, 0, 1});

    const Image shot = Frame();
    EXPECT_THAT(At(shot, {0, 0}), LooksLike(kRed));
    // The view is half as high in world units as the layout, so the fish's 25 either side of its
    // centre show as 50: 40 is inside and 60 is not.
    EXPECT_THAT(At(shot, {40, 40}), LooksLike(kRed));
    EXPECT_THAT(At(shot, {60, 0}), LooksLike(kBlue));
    EXPECT_THAT(At(shot, {0, 250}), LooksLike(kGreen));
    EXPECT_EQ(background->WorldToScreen({100, 0}), Screen::LayoutToPixel({0, 0}));
    // The layout offset (100, 50) is halved and added to the camera's position: 100 + 50 across
    // and 0 + 25 up.
    EXPECT_EQ(background->ScreenToWorld(Screen::LayoutToPixel({100, 50})), Vec2(150, 25));
}

TEST_F(SceneDrawingTest, AWideWindowIsLetterboxedAndNothingIsDrawnBesideIt) {
    Display().Resize({200, 134});
    Camera::Main().clearColor = Color{0, 0, 1, 1};
    // Far wider than the layout, so it would run into the side bars if drawing were not held to
    // the viewport.
    Box("Wide", canvas, {{-2000, -100}, {2000, 100}}, Color{1, 0, 0, 1});
    const Image shot = Frame();
    ASSERT_EQ(shot.width, 200);
    const int left = static_cast<int>(Screen::Viewport().min.x);
    EXPECT_GT(left, 40);
    // Two pixels either side of the viewport's edge keep the samples clear of rounding at the edge
    // itself.
    EXPECT_THAT(PixelOf(shot, left - 2, 67), LooksLike(kBlack));
    EXPECT_THAT(PixelOf(shot, left + 2, 67), LooksLike(kRed));
    EXPECT_THAT(PixelOf(shot, left + 2, 10), LooksLike(kBlue));
    EXPECT_THAT(PixelOf(shot, 199, 67), LooksLike(kBlack));
}

TEST_F(SceneDrawingTest, ACameraCanDrawIntoATextureThatARawImageShows) {
    Node* eye = Node::Create("Eye");
    Camera* camera = eye->AddComponent<Camera>();
    // A lower depth than the main camera's fills the texture before the raw image reads it in the
    // same frame.
    camera->depth = -1;
    camera->clearColor = Color{0, 1, 0, 1};
    camera->target = Texture::Blank(32, 64, {.mipmaps = false});
    Node* world = Node::Create("World");
    world->AddComponent<Canvas>()->camera = camera;
    Node* top = Node::Create("Top", world);
    top->AddComponent<SpriteImage>()->color = Color{1, 0, 0, 1};
    top->SetSizeDelta({2000, 600});
    // The sprite covers y from 100 to 700, the upper part of the view alone, so a picture shown
    // upside down would swap the red and the green below.
    top->SetLocalPosition({0, 400});

    Node* screen = Node::Create("Screen", canvas);
    screen->SetSizeDelta({300, 600});
    screen->AddComponent<RawImage>()->texture = camera->target;
    const Image shot = Frame();
    EXPECT_THAT(At(shot, {0, 250}), LooksLike(kRed));
    EXPECT_THAT(At(shot, {0, -250}), LooksLike(kGreen));
    // The raw image ends at 300, so this is the main camera's own background.
    EXPECT_THAT(At(shot, {0, 400}), LooksLike(kBlack));
}

TEST_F(SceneDrawingTest, ATargetShownWholeOverTheScreenIsDrawnStraightOntoItUnlessSomethingElseReadsIt) {
    Node* eye = Node::Create("Eye");
    Camera* camera = eye->AddComponent<Camera>();
    camera->depth = -1;
    camera->clearColor = Color{0, 1, 0, 1};
    camera->target = Texture::Blank(kSize.x, kSize.y, {.mipmaps = false});
    Node* world = Node::Create("World");
    world->AddComponent<Canvas>()->camera = camera;
    Node* fish = Node::Create("Fish", world);
    fish->AddComponent<SpriteImage>()->color = Color{1, 0, 0, 1};
    fish->SetSizeDelta({200, 200});
    Node* haze = Node::Create("Haze", world);
    haze->AddComponent<SpriteImage>()->color = Color{0, 0, 1, 0.5f};
    haze->SetSizeDelta({200, 200});
    haze->SetLocalPosition({0, -400});

    Node* backdrop = Node::Create("Backdrop", canvas);
    backdrop->Stretch();
    backdrop->AddComponent<RawImage>()->texture = camera->target;
    Box("Label", canvas, {{-100, 400}, {100, 500}}, Color{1, 1, 1, 1});
    // This colour is expected nowhere: it would show if the backdrop left part of the screen
    // uncovered.
    Camera::Main().clearColor = Color{1, 0, 1, 1};

    const auto expectPicture = [&](const Image& shot) {
        EXPECT_THAT(At(shot, {0, 0}), LooksLike(kRed));
        // The haze is half blue over the target camera's green, so the blend must come out the
        // same whether it is drawn into the texture or straight onto the screen.
        EXPECT_THAT(At(shot, {0, -400}), LooksLike((Rgba{0, 128, 128, 255})));
        EXPECT_THAT(At(shot, {300, -200}), LooksLike(kGreen));
        EXPECT_THAT(At(shot, {0, 450}), LooksLike((Rgba{255, 255, 255, 255})));
    };
    // The camera's two sprites and the label: the target is never filled and shown.
    expectPicture(Frame());
    // The fish and the haze share one call and the label takes the other.
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 2);

    // A small copy of it in a corner reads the target, which is then filled and shown as before; the copy joins the
    // backdrop's call.
    Node* corner = Node::Create("Corner", canvas);
    corner->SetSizeDelta({100, 100});
    // The copy covers -350 to -250 across and 550 to 650 up, clear of the label and of the sampled
    // points, so the same picture is expected again.
    corner->SetAnchoredPosition({-300, 600});
    corner->AddComponent<RawImage>()->texture = camera->target;
    expectPicture(Frame());
    // One call fills the target, one shows the backdrop with the copy, and one draws the label.
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 3);
}

} // namespace
} // namespace Velmora
