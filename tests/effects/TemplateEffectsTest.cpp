/*
 * Checks a wide range of effect components against values worked out by hand, from mesh indices
 * and list rows to blur sizes and material properties. The fixture supplies a canvas of the
 * layout's size, a shared sprite that covers part of its texture, and helpers that build round
 * pictures and paged strips. Many short checks stand in one table of named functions that run in
 * turn on the same canvas; behaviour that needs more setting up has a test of its own. The
 * gradient and frosted blur tests also collect draw lists, since that is where their results
 * appear.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "effects/CircleImage.h"
#include "effects/CurveTextComponent.h"
#include "effects/FlashEffectController.h"
#include "effects/FrostedBlur.h"
#include "effects/LoopListAutoLoop.h"
#include "effects/LoopListFanYe.h"
#include "effects/LoopListMulType.h"
#include "effects/MyCanvasGroup.h"
#include "effects/NewTumbler.h"
#include "effects/ShinyEffect.h"
#include "effects/SpriteByTheme.h"
#include "effects/SpriteInStreamBind.h"
#include "effects/UVMoveAnimation.h"
#include "effects/UnMask.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawCollector.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SnapList.h"
#include "engine/ui/SpriteImage.h"
#include "support/engine/EngineTest.h"

namespace Velmora::Effect {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class TemplateEffectsTest : public EngineTest {
protected:
    TemplateEffectsTest() {
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->SetSize({750, 1334});
        picture->texture = Texture::Blank(64, 64);
        // The second quarter of the texture's width at full height. Written as corner and size
        // this is (0.25, 0, 0.25, 1), the form ShinyEffect::SpriteRect returns.
        picture->uv = {{0.25f, 0}, {0.5f, 1}};
        picture->size = {100, 100};
    }

    CircleImage* Circle(bool fill) {
        Node* node = Node::Create("Portrait", canvas);
        node->SetSizeDelta({100, 100});
        auto* circle = node->AddComponent<CircleImage>();
        circle->m_Sprite = picture;
        circle->fill = fill;
        // In a picture 100 across the ring runs from radius 30 to 50. The hit tests below use
        // these rims.
        circle->thickness = 20;
        return circle;
    }

    /// A strip 600 wide of pages 300 wide made from its child `pageName`, each page with a label "Number".
    SnapList* Strip(Node* parent, const std::string& pageName) {
        Node* strip = Node::Create("Pages", parent);
        strip->SetSizeDelta({600, 300});
        // The page must exist as a child of the strip under the given name before the list starts,
        // since the list makes its pages from it.
        Node* page = Node::Create(pageName, strip);
        page->SetSizeDelta({300, 300});
        Node::Create("Number", page)->AddComponent<Label>();
        return strip->AddComponent<SnapList>();
    }

    static Label* Number(Node& page) { return page.Find("Number")->GetComponent<Label>(); }

    /// What page `index` shows, or "none" when it is out of sight.
    static std::string Shows(const SnapList& list, int index) {
        // The list keeps nodes just for the pages in view, so an index out of sight has no node
        // and no label to read.
        Node* page = list.ShownItemOf(index);
        return page ? std::string(Number(*page)->text) : std::string("none");
    }

    /// A drag of `dx` within one frame, released at once.
    static void Fling(SnapList& list, float dx) {
        // One event serves the three calls. Its pixel is moved between begin and drag, and the end
        // sees the same place as the drag, so dx alone decides how fast the release is.
        PointerEvent event;
        list.OnBeginDrag(event);
        event.pixel.x = dx;
        list.OnDrag(event);
        list.OnEndDrag(event);
    }

    Node* canvas = nullptr;
    std::shared_ptr<Sprite> picture = std::make_shared<Sprite>();
};

TEST_F(TemplateEffectsTest, TheTemplateOnlyPartsGiveTheirWorkedValues) {
    // The functions capture the fixture by reference and run in the order listed, and the nodes
    // they make stay on the canvas for the later ones. A failed ASSERT inside one returns from
    // that function alone, so the rest of the table still runs.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"a disc of 20 segments is a fan of 21 vertices closing on (20, 0, 1)",
         [&] {
             std::vector<Vertex> vertices;
             std::vector<std::uint16_t> indices;
             Circle(true)->BuildMesh(vertices, indices);
             // One centre and 20 rim points. The 20 triangles take 60 indices, and the last joins
             // rim point 20 to rim point 1 through the centre, index 0, so the rim needs no
             // doubled vertex.
             EXPECT_EQ(vertices.size(), 21u);
             ASSERT_EQ(indices.size(), 60u);
             EXPECT_THAT(std::vector(indices.end() - 3, indices.end()), ElementsAre(20, 0, 1));
         }},
        {"a ring is 40 vertices and 40 triangles, hit between its rims only",
         [&] {
             CircleImage* ring = Circle(false);
             std::vector<Vertex> vertices;
             std::vector<std::uint16_t> indices;
             ring->BuildMesh(vertices, indices);
             // Each of the 20 segments adds two vertices and a quad of two triangles, hence 40
             // vertices and 120 indices. The last quad wraps round from 38 and 39 to 0 and 1.
             EXPECT_EQ(vertices.size(), 40u);
             ASSERT_EQ(indices.size(), 120u);
             EXPECT_THAT(std::vector(indices.end() - 6, indices.end()), ElementsAre(39, 38, 1, 38, 0, 1));
             // The centre lies in the hole. (40, 0.5) is between the radii 30 and 50, and (49, 49)
             // is about 69 from the centre, outside the ring.
             EXPECT_FALSE(ring->HitTest({0, 0}));
             EXPECT_TRUE(ring->HitTest({40, 0.5f}));
             EXPECT_FALSE(ring->HitTest({49, 49}));
             // Without a sprite the round shape no longer limits the hit, so the same corner is
             // taken.
             ring->m_Sprite = nullptr;
             EXPECT_TRUE(ring->HitTest({49, 49}));
         }},
        {"a 4x2 flip-book shows frame 5 from (0.25, 0)",
         [&] {
             Node* node = Node::Create("Sheet", canvas);
             auto* book = node->AddComponent<UVMoveAnimation>();
             book->HorizontalNumber = 4;
             book->VerticalNumber = 2;
             book->delay = 0.25f;
             book->begin = true;
             book->TargetRenderer = node->AddComponent<RawImage>();
             RunFrames(1);
             // Five steps of 0.25 s bring frame 5 at about 1.25 s, well inside the 3 s limit.
             EXPECT_TRUE(RunUntil([&] { return book->Frame() == 5; }, 3));
             EXPECT_EQ(book->Offset(), Vec2(0.25f, 0));
         }},
        {"blur level 3 of 1000x500 is 125x62, stepping 0.016 and 2/62",
         [] {
             // Level 3 halves the size three times with the fraction cut off: 1000 / 8 = 125 and
             // 500 / 8 = 62.5, which becomes 62. The step is two pixels as a share of the level's
             // own side, 2 / 125 = 0.016 across.
             const BlurLevel level = CommandBufferBlur::Levels({1000, 500})[3];
             EXPECT_EQ(level.size, Vec2Int(125, 62));
             EXPECT_FLOAT_EQ(level.horizontal.x, 0.016f);
             EXPECT_FLOAT_EQ(level.vertical.y, 2.0f / 62);
             EXPECT_EQ(CommandBufferBlur::Levels({1000, 500})[1].size, Vec2Int(500, 250));
         }},
        {"a tumbler at 90 degrees ends its first frame at -9.5, at 270 at 5.5",
         [&] {
             for (const auto& [angle, velocity] : {std::pair(90.0f, -9.5f), std::pair(270.0f, 5.5f)}) {
                 Node* node = Node::Create("Tumbler", canvas);
                 // The tilt is given before the component is added, so the first frame already
                 // works from it.
                 node->SetRotation(angle);
                 auto* tumbler = node->AddComponent<NewTumbler>();
                 RunFrames(1);
                 EXPECT_FLOAT_EQ(tumbler->angularVelocity, velocity) << angle;
             }
         }},
        {"list row 61 shows only 244, row 62 is the separator, row 125 ends at 374",
         [] {
             // The first section has four cells to a row, so row 61 starts at 61 * 4 = 244. That
             // is its last cell, and the other three places stay empty.
             EXPECT_EQ(LoopListMulType::CellOf(61, 0), 244);
             for (int k = 1; k < 4; ++k) {
                 EXPECT_EQ(LoopListMulType::CellOf(61, k), std::nullopt);
             }
             EXPECT_EQ(LoopListMulType::CellOf(62, 0), std::nullopt);
             EXPECT_EQ(LoopListMulType::CellOf(63, 0), 0);
             // The second section starts again from 0 at row 63 with six cells to a row: 62 rows
             // on, 62 * 6 + 2 = 374.
             EXPECT_EQ(LoopListMulType::CellOf(125, 2), 374);
             EXPECT_EQ(LoopListMulType::CellOf(125, 3), std::nullopt);
         }},
        {"the carousel starts on page 5000000 showing 0, a fast drag right brings 4999999 showing 9, and left "
         "alone it turns on by itself",
         [&] {
             Node* owner = Node::Create("Carousel", canvas);
             // The owner stays inactive until listView2 is set, since the component needs its list
             // when it starts.
             owner->SetActive(false);
             SnapList* list = Strip(owner, "Item4");
             Node* page = list->GetNode().Find("Item4");
             page->AddComponent<LoopListDemoItem4>()->text = Number(*page);
             owner->AddComponent<LoopListAutoLoop>()->listView2 = list;
             owner->SetActive(true);
             RunFrames(1);
             // Starting far from both ends leaves room to turn either way. The page number's last
             // digit is what is shown: 0 for 5000000 and 9 for 4999999.
             EXPECT_EQ(list->CurSnapNearestItemIndex(), 5000000);
             EXPECT_EQ(Shows(*list, 5000000), "0");
             Fling(*list, 120);
             EXPECT_TRUE(RunUntil([&] { return list->CurSnapNearestItemIndex() == 4999999; }, 2));
             EXPECT_EQ(Shows(*list, 4999999), "9");
             // Long enough for the page to come to rest and short enough to end before the
             // carousel turns by itself. With a longer wait the distance below would be measured
             // from a page already left.
             RunSeconds(2);
             EXPECT_FLOAT_EQ(list->DistanceWithViewPortSnapCenter(4999999), 0) << "it comes to rest on the page";
             EXPECT_TRUE(RunUntil([&] { return list->CurSnapNearestItemIndex() == 5000000; }, 6));
         }},
        {"the pager settles back after a slow release, goes on one after a fast one, turns by its arrows and the wheel "
         "and stands still with one page",
         [&] {
             Node* owner = Node::Create("Pager", canvas);
             owner->SetActive(false);
             SnapList* list = Strip(owner, "Item1");
             Node* page = list->GetNode().Find("Item1");
             page->AddComponent<LoopListDemoItem1>()->text = Number(*page);
             auto* pager = owner->AddComponent<LoopListFanYe>();
             pager->listView2 = list;
             owner->SetActive(true);
             RunFrames(1);
             EXPECT_EQ(list->CurSnapNearestItemIndex(), 0);
             EXPECT_EQ(Shows(*list, 1), "1");
             // Half a pixel is too slow a release to turn the page, so the list must return to
             // page 0 and stand exactly on it.
             Fling(*list, -0.5f);
             RunSeconds(1);
             EXPECT_EQ(list->CurSnapNearestItemIndex(), 0);
             EXPECT_FLOAT_EQ(list->DistanceWithViewPortSnapCenter(0), 0);
             Fling(*list, -120);
             RunSeconds(1);
             EXPECT_EQ(list->CurSnapNearestItemIndex(), 1);
             // One page on from where the fling left the list. The checks in this function follow
             // one another, so each expected page depends on the steps before.
             pager->RightPagingFun();
             RunSeconds(1);
             EXPECT_EQ(list->CurSnapNearestItemIndex(), 2);
             // The wheel turns a page a step: towards the player onwards, away back.
             PointerEvent wheel;
             wheel.scroll = -1;
             list->OnScroll(wheel);
             RunSeconds(1);
             EXPECT_EQ(list->CurSnapNearestItemIndex(), 3);
             wheel.scroll = 1;
             // Two steps in the same frame both count: from page 3 back to page 1.
             list->OnScroll(wheel);
             list->OnScroll(wheel);
             RunSeconds(1);
             EXPECT_EQ(list->CurSnapNearestItemIndex(), 1);
             EXPECT_TRUE(list->IsEnabled());
             pager->param->datas = {7};
             // The new data takes effect through InitUI. With a single entry there is nothing to
             // turn to, so the list is switched off.
             pager->InitUI();
             EXPECT_FALSE(list->IsEnabled());
         }},
        {"a panel covering its background is bounded by (0, 1, 0, 1), its left half by (0, 0.5, 0, 1)",
         [&] {
             // The order is least x, greatest x, least y, greatest y, each as a share of the
             // background.
             EXPECT_EQ(BlurBoundsOffsets::Bounds({{-50, -20}, {50, 20}}, {{-50, -20}, {50, 20}}), Vec4(0, 1, 0, 1));
             Node* background = Node::Create("Bg", canvas);
             background->SetSizeDelta({400, 200});
             Node* panel = Node::Create("Panel", background);
             // Anchors over the left half with no size delta make the panel 200 of the
             // background's 400 wide, so its greatest x is 0.5.
             panel->SetAnchors({0, 0}, {0.5f, 1});
             panel->SetSizeDelta({0, 0});
             auto* frost = Node::Create("Frost", canvas)->AddComponent<BlurBoundsOffsets>();
             frost->TargetBgImage = background;
             frost->TargetLittleRectTransform = panel;
             frost->SetImageSize();
             EXPECT_EQ(frost->_Material->GetVector("_Bounds"), Vec4(0, 0.5f, 0, 1));
         }},
        {"a rectangle blur takes the left half of the screen as (0.5, 1) from (0, 0), and makes nothing while locked",
         [&] {
             Node* half = Node::Create("Half", canvas);
             half->SetAnchors({0, 0}, {0.5f, 1});
             half->SetSizeDelta({0, 0});
             auto* blur = Node::Create("Eye", canvas)->AddComponent<TestBlurRender>();
             EXPECT_EQ(TestBlurRender::Instance(), blur);
             blur->SetImageSize(*half);
             EXPECT_EQ(blur->scaleInfo, Vec2(0.5f, 1));
             EXPECT_EQ(blur->offsetInfo, Vec2(0, 0));
             DrawList list;
             const std::shared_ptr<Texture> image = Texture::Blank(64, 32, {.mipmaps = false});
             // The blur begins locked: it has no work, hands back the picture it was given and
             // makes none of its own.
             EXPECT_FALSE(blur->HasWork());
             EXPECT_EQ(blur->OnRenderImage(list, image), image);
             EXPECT_FALSE(blur->HoldsWorkingPicture());
             // Unlocked, it still returns the source. The blurred rectangle is a separate picture,
             // fetched through TargetImage.
             blur->renderLock = false;
             EXPECT_EQ(blur->OnRenderImage(list, image), image) << "the camera's own picture is handed on";
             ASSERT_NE(blur->TargetImage(), nullptr);
             EXPECT_EQ(blur->TargetImage()->Size(), Vec2(16, 16)) << "the rectangle's own 32 x 32 pixels, halved";
             EXPECT_TRUE(blur->HoldsWorkingPicture());
             blur->renderLock = true;
             // The pictures are let go in the blur's own update, so setting the lock needs a frame
             // to show its effect.
             RunFrames(1);
             EXPECT_FALSE(blur->HoldsWorkingPicture()) << "a locked blur lets its pictures go";
             EXPECT_EQ(blur->TargetImage(), nullptr);
         }},
        {"a mask inside a mask stands one deep, still clips with its graphic hidden, and passes every tap when off",
         [&] {
             Node* outer = Node::Create("Outer", canvas);
             outer->SetSizeDelta({200, 200});
             outer->AddComponent<SpriteImage>();
             auto* outerMask = outer->AddComponent<UnMask>();
             Node* inner = Node::Create("Inner", outer);
             inner->SetSizeDelta({100, 100});
             inner->AddComponent<SpriteImage>();
             auto* innerMask = inner->AddComponent<UnMask>();
             Node* child = Node::Create("Child", inner);
             EXPECT_EQ(outerMask->StencilDepth(), 0);
             EXPECT_EQ(innerMask->StencilDepth(), 1);
             EXPECT_TRUE(innerMask->MaskEnabled());
             innerMask->showMaskGraphic = false;
             // 70 from the centre is outside the inner mask, which reaches 50, but inside the
             // outer one, which reaches 100. A clip there is the inner mask's doing, and it must
             // vanish once that mask is off.
             const Vec2 outside = inner->ToWorld({70, 0});
             EXPECT_TRUE(Mask::IsClippedAt(*child, outside));
             EXPECT_FALSE(innerMask->IsRaycastLocationValid(outside));
             innerMask->SetEnabled(false);
             EXPECT_TRUE(innerMask->IsRaycastLocationValid(outside));
             EXPECT_FALSE(innerMask->MaskEnabled());
             EXPECT_FALSE(Mask::IsClippedAt(*child, outside));
         }},
        {"curved text lifts its middle glyph 10 and keeps it level, tilts its ends, and misses a second key's change",
         [&] {
             Node* node = Node::Create("Title", canvas);
             node->SetSizeDelta({300, 60});
             auto* label = node->AddComponent<Label>();
             label->SetText("Curved");
             auto* curve = node->AddComponent<CurveTextComponent>();
             RunFrames(1);
             ASSERT_TRUE(label->glyphPose);
             // Centred on 0 and 200 wide, so x = 0 falls on the curve's middle key, and -90 and 90
             // lie near its ends, where the slope tilts the glyphs opposite ways.
             const Rect bounds{{-100, -10}, {100, 10}};
             const Affine middle = curve->Pose({0, 0}, bounds);
             EXPECT_THAT(middle.Point({0, 0}).y, FloatNear(10, 1e-3));
             EXPECT_THAT(middle.xAxis.y, FloatNear(0, 1e-3));
             EXPECT_GT(curve->Pose({-90, 0}, bounds).xAxis.y, 0.1f);
             EXPECT_LT(curve->Pose({90, 0}, bounds).xAxis.y, -0.1f);
             EXPECT_FALSE(curve->NeedsBend());
             // Keeps three keys and the first one's value, and raises the middle to 4. The
             // comparison sees no change, so Pose goes on using the curve it bent by before and
             // still answers 10.
             curve->VertexCurve = Curve({curve->VertexCurve.Keys()[0], {0.5f, 4, 0, 0}, curve->VertexCurve.Keys()[2]});
             EXPECT_FALSE(curve->NeedsBend()) << "only the count of keys and the first value are compared";
             EXPECT_THAT(curve->Pose({0, 0}, bounds).Point({0, 0}).y, FloatNear(10, 1e-3));
             // The scale is compared, so this does call for a new bend, and that bend also takes
             // up the middle key missed above: 4 * 2 * 10 = 80.
             curve->CurveScale = 2;
             EXPECT_TRUE(curve->NeedsBend());
             RunFrames(1);
             EXPECT_FALSE(curve->NeedsBend());
             EXPECT_THAT(curve->Pose({0, 0}, bounds).Point({0, 0}).y, FloatNear(80, 1e-3));
         }},
        {"a shine takes the sprite's part of its texture",
         [&] { EXPECT_EQ(ShinyEffect::SpriteRect(*picture), Vec4(0.25f, 0, 0.25f, 1)); }},
        {"the background fit keeps the design aspect and grows on taller screens",
         [&] {
             auto* fit = Node::Create("Bg", canvas)->AddComponent<ToolBackgroundAdpatForEffect>();
             EXPECT_EQ(fit->FitSize({750, 1334}), Vec2(1344, 1344));
             // The screen is twice as tall for its width as the design, so the side doubles from
             // 1344 to 2688. The wide screen below leaves it at 1344.
             EXPECT_EQ(fit->FitSize({750, 2668}), Vec2(2688, 2688));
             EXPECT_EQ(fit->FitSize({1500, 1334}), Vec2(1344, 1344));
         }},
    };
    for (const auto& [name, check] : cases) {
        // Puts the sentence from the table on failures inside the function, where the line alone
        // would not tell the case.
        SCOPED_TRACE(name);
        check();
    }
}

TEST_F(TemplateEffectsTest, AGradientColoursAcrossTheMeshLessItsOffset) {
    Node* node = Node::Create("Bar", canvas);
    node->SetSizeDelta({100, 20});
    auto* gradient = node->AddComponent<GradientUI>();
    gradient->GradientType = GradientUIType::Horizontal;
    gradient->gradient = Gradient::Between(Color::Black(), Color::White());
    std::vector<Vertex> vertices{{{-50, 0}, {}, {}}, {{0, 0}, {}, {}}, {{50, 0}, {}, {}}};
    // The mesh spans x from -50 to 50, so the vertices stand at 0, 0.5 and 1 of the gradient.
    gradient->ModifyMesh(vertices, 1);
    EXPECT_EQ(vertices[0].color, Color::Black());
    EXPECT_THAT(vertices[1].color.r, FloatNear(0.5f, 1e-4f));
    EXPECT_EQ(vertices[2].color, Color::White());
    // The offset is taken off the position: the right end reads the gradient at 1 - 0.25 = 0.75.
    gradient->Offset = 0.25f;
    gradient->ModifyMesh(vertices, 1);
    EXPECT_THAT(vertices[2].color.r, FloatNear(0.75f, 1e-4f));
    // Premultiplied by the graphic's alpha, as the draw list takes it.
    gradient->Offset = 0;
    gradient->ModifyMesh(vertices, 0.5f);
    // White at an alpha of 0.5. The 0.75 written by the call before is replaced, not multiplied
    // in.
    EXPECT_EQ(vertices[2].color, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

// Whatever graphic the node has, its drawn mesh comes out shaded from the gradient's start at the bottom to its end
// at the top; a disabled gradient leaves the graphic's own colour.
TEST_F(TemplateEffectsTest, AGradientShadesWhicheverGraphicItsNodeDraws) {
    const Color red(1, 0, 0, 1);
    const Color blue(0, 0, 1, 1);
    // The frame's list of the canvas, which holds only the graphic being looked at.
    const auto drawn = [] {
        // Nodes have changed since the last collecting without a frame in between, so the
        // remembered draw order has to be dropped first.
        DrawOrder::Invalidate();
        DrawList list;
        DrawCollector::Collect(list, Camera::Main(), 0);
        // The lambda returns a copy, so the vertices outlive the local list.
        return list.Vertices();
    };
    const std::vector<std::function<Node*()>> graphics{
        [&] {
            Node* node = Node::Create("Sprite", canvas);
            node->AddComponent<SpriteImage>()->sprite = picture;
            return node;
        },
        [&] {
            Node* node = Node::Create("Label", canvas);
            node->AddComponent<Label>()->text = "Gold";
            return node;
        },
        [&] { return &Circle(true)->GetNode(); },
    };
    for (const auto& make : graphics) {
        // Made here rather than up front, and switched off at the end of the round, so the draw
        // list holds one graphic at a time.
        Node* node = make();
        node->SetSizeDelta({100, 100});
        SCOPED_TRACE(node->Name());
        auto* gradient = node->AddComponent<GradientUI>();
        gradient->gradient = Gradient::Between(red, blue);
        // Kept in a named variable because low and high below are iterators into it.
        const std::vector<Vertex> vertices = drawn();
        ASSERT_FALSE(vertices.empty());
        const auto [low, high] =
            std::minmax_element(vertices.begin(), vertices.end(),
                                [](const Vertex& a, const Vertex& b) { return a.position.y < b.position.y; });
        EXPECT_EQ(low->color, red);
        EXPECT_EQ(high->color, blue);
        gradient->SetEnabled(false);
        for (const Vertex& vertex : drawn()) {
            EXPECT_NE(vertex.color, red);
        }
        node->SetActive(false);
    }
}

TEST_F(TemplateEffectsTest, AThemedPictureForABackgroundNoLongerChosenIsDropped) {
    Node* node = Node::Create("Frame", canvas);
    auto* themed = node->AddComponent<SpriteByTheme>();
    themed->normalImage = node->AddComponent<SpriteImage>();
    themed->resName = "frame";
    themed->Request({3, " ocean "}, true);
    themed->Request({4, "reef"}, true);
    auto older = std::make_shared<Sprite>();
    auto newer = std::make_shared<Sprite>();
    themed->OnSprite(4, newer, false);
    // The picture for background 3 arrives last, after 4 has been chosen and filled. Its id no
    // longer matches the latest request, so it must not replace the newer picture.
    themed->OnSprite(3, older, false);
    EXPECT_EQ(themed->normalImage->sprite, newer);
    // Blanks around the theme's name are trimmed before it is joined to the resource name.
    EXPECT_EQ(ThemeChoice::AssetName("frame", " ocean "), "frame_ocean");
}

// The blur on a camera records its passes once, keeps one set attached however often it is switched, publishes the
// four sizes of the screen for the panels, and records them anew for a new screen size.
TEST_F(TemplateEffectsTest, TheFrostedBlurPublishesFourSizesAndFollowsTheScreen) {
    Screen::SetWindow({600, 1000});
    Node* eye = Node::Create("Eye");
    Camera* camera = eye->AddComponent<Camera>();
    camera->depth = -1;
    auto* blur = eye->AddComponent<CommandBufferBlur>();
    EXPECT_TRUE(blur->Initialized());
    blur->SetEnabled(false);
    EXPECT_FALSE(blur->Initialized());
    // Switching off takes the recorded passes away from the camera. Switching on again must bring
    // back one set, not add a second.
    EXPECT_EQ(CommandBufferBlur::AttachedTo(*camera), 0);
    blur->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(CommandBufferBlur::AttachedTo(*camera), 1);
    EXPECT_EQ(blur->ScreenResolution(), Vec2(600, 1000));

    // A pane of frosted glass brings the blur's pictures into the collected draw list, and the
    // size checks read them after that.
    Node* pane = Node::Create("Pane", canvas);
    pane->SetSizeDelta({300, 200});
    pane->AddComponent<FrostedGlassImage>()->level = 1;
    const auto collect = [] {
        DrawOrder::Invalidate();
        DrawList list;
        DrawCollector::Collect(list, Camera::Main(), 0);
        return list.Batches().size();
    };
    EXPECT_GT(collect(), 0u);
    // Each level halves the one before: 600 x 1000 down to 75 x 125.
    const std::vector<Vec2> sizes{{600, 1000}, {300, 500}, {150, 250}, {75, 125}};
    for (int level = 0; level < 4; ++level) {
        const auto texture = CommandBufferBlur::GlobalTexture("_GrabBlurTexture_" + std::to_string(level));
        ASSERT_NE(texture, nullptr) << level;
        EXPECT_EQ(texture->Size(), sizes[level]);
    }

    Screen::SetWindow({300, 500});
    RunFrames(1);
    EXPECT_EQ(blur->ScreenResolution(), Vec2(300, 500));
    EXPECT_EQ(CommandBufferBlur::AttachedTo(*camera), 1);
    EXPECT_EQ(CommandBufferBlur::GlobalTexture("_GrabBlurTexture_0"), nullptr) << "withdrawn until it is drawn again";
    // Collecting again is what publishes the pictures at the new size. Level 3 of 300 x 500 is
    // 37.5 x 62.5, cut off to 37 x 62.
    collect();
    EXPECT_EQ(CommandBufferBlur::GlobalTexture("_GrabBlurTexture_3")->Size(), Vec2(37, 62));
    // The window size outlasts the test, so the layout's own size is put back.
    Screen::SetWindow({750, 1334});
}

TEST_F(TemplateEffectsTest, ABlurWithoutAMaterialShowsThePictureAsItIs) {
    auto* blur = Node::Create("Eye", canvas)->AddComponent<GaussianBlur>();
    const std::shared_ptr<Texture> image = Texture::Blank(64, 32, {.mipmaps = false});
    DrawList list;
    EXPECT_NE(blur->OnRenderImage(list, image), image);
    EXPECT_EQ(blur->Passes(), 2);
    blur->iteration = 0;
    // With no iterations the picture is still made smaller, to a quarter of each side: 64 x 32
    // becomes 16 x 8.
    EXPECT_EQ(blur->OnRenderImage(list, image)->Size(), Vec2(16, 8));
    blur->_Material = nullptr;
    // With the material gone the very same picture comes back, and the pass count drops to 0
    // rather than keeping its earlier value.
    EXPECT_EQ(blur->OnRenderImage(list, image), image);
    EXPECT_EQ(blur->Passes(), 0);
}

TEST_F(TemplateEffectsTest, AOnceSweepRunsAfterItsPauseThenStops) {
    Node* node = Node::Create("Logo", canvas);
    auto* image = node->AddComponent<SpriteImage>();
    image->material = std::make_shared<Material>(FlashEffectController::kShader);
    // Switched off while the controller is filled in, so that its pause is counted from the moment
    // the node is switched on.
    node->SetActive(false);
    auto* flash = node->AddComponent<FlashEffectController>();
    flash->TargetRender = image;
    flash->playMode = FlashEffectPlayMode::Once;
    flash->Interval = 1;
    flash->Speed = 0.5f;
    flash->alphaCurve = Curve::Linear(0, 0, 1, 1);
    node->SetActive(true);
    // The pause takes 1 s and the sweep 0.5 s, since Speed acts as a duration. 0.25 s into the
    // sweep the linear curve stands at 0.5.
    RunSeconds(1.25f);
    EXPECT_FALSE(flash->tempLock);
    EXPECT_THAT(image->material->GetFloat("_MoveValue"), FloatNear(0.5f, 0.1f));
    // A picture that arrives during the sweep, as a themed one does, is swept over its own part of the atlas.
    image->sprite = picture;
    RunFrames(1);
    EXPECT_EQ(image->material->GetVector("_SpriteText_Rect"), ShinyEffect::SpriteRect(*picture));
    RunSeconds(0.5f);
    // 1.75 s have passed and the sweep ended at about 1.5 s. A Once sweep locks itself and sets
    // the move value back to 0.
    EXPECT_TRUE(flash->tempLock);
    EXPECT_EQ(image->material->GetFloat("_MoveValue"), 0);
    flash->PlayFlashEffectOnce(nullptr);
    EXPECT_TRUE(flash->tempLock) << "ignored while it plays by itself";
}

TEST_F(TemplateEffectsTest, AGroupAlphaReachesItsImagesMaterialsAndAPictureNeedsARawImage) {
    Node* group = Node::Create("Group", canvas);
    group->AddComponent<CanvasGroup>()->alpha = 0.4f;
    auto* mine = group->AddComponent<MyCanvasGroup>();
    Node* child = Node::Create("Glass", group);
    auto* image = child->AddComponent<SpriteImage>();
    child->AddComponent<MyImage>();
    // Lets the component take over the group's alpha, which is then passed on through mine->Alpha.
    RunFrames(1);
    const auto shared = std::make_shared<Material>("UI/Default");
    mine->GetMyImages(shared, mine->Alpha);
    // The image gets a material of its own made from the shared one. Writing into the shared one
    // would change whatever else draws with it.
    EXPECT_FLOAT_EQ(image->material->GetFloat("_Alpha"), 0.4f);
    EXPECT_FALSE(shared->HasProperty("_Alpha")) << "the shared material stays as it was";

    auto* bind = Node::Create("Bg", canvas)->AddComponent<SpriteInStreamBind>();
    bind->SetPath("ui_background_02", "ui_background_02");
    // An optional tells a callback that was never called from one that reported failure: an empty
    // value does not equal false. No frame runs before the check, so the answer must come during
    // the call.
    std::optional<bool> shown;
    bind->LoadTextureFromSteamingAssets([&](bool ok) { shown = ok; });
    EXPECT_EQ(shown, false);
    EXPECT_TRUE(log.Contains("error in LoadTextureFromSteamingAssets"));
    EXPECT_EQ(bind->GetPath(), "ui_background_02/ui_background_02");
}

} // namespace
} // namespace Velmora::Effect
