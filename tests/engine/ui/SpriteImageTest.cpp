/*
 * Draws a SpriteImage into a private DrawList and measures the result: vertex positions, texture
 * coordinates, covered area and batches. Drawn() empties and refills the list at each call, and
 * both Bounds() and AreaAndCentre() go through it. After any of the three, the list therefore
 * holds the latest drawing, which the tests go on to read directly. Settings stay on the image
 * from one step of a test to the next, so the order of the steps matters.
 */
#include <gmock/gmock.h>

#include "engine/ui/SpriteImage.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

/// An image on a node of 100 x 100 layout units centred on its pivot, drawn into a list of its own.
class SpriteImageTest : public EngineTest {
protected:
    SpriteImageTest() {
        Node* node = Node::Create("Image");
        node->SetSizeDelta({100, 100});
        image = node->AddComponent<SpriteImage>();
        auto art = std::make_shared<Sprite>();
        art->texture = Texture::Blank(64, 32);
        art->uv = {{0, 0}, {1, 1}};
        art->size = {64, 32};
        art->border = {8, 8, 8, 8};
        // Kept aside, not given to the image: a test that wants the sprite assigns it, and the
        // others draw without one.
        sprite = art;
    }

    const DrawList& Drawn() {
        // Without this the vertices of earlier draws would stay in the list and widen every later
        // measurement.
        list.Clear();
        // As the renderer does: the colour's alpha comes through the context.
        DrawContext context{list, image->GetNode().WorldTransform(), image->color.a, 0};
        image->Draw(context);
        return list;
    }

    Rect Bounds() {
        // Starts inside out, so that the first vertex replaces both corners. If nothing is drawn,
        // the bounds stay inside out.
        Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
        for (const Vertex& vertex : Drawn().Vertices()) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        return bounds;
    }

    /// The area the triangles cover, and where its middle lies.
    std::pair<float, Vec2> AreaAndCentre() {
        const DrawList& drawn = Drawn();
        float area = 0;
        Vec2 centre{0};
        const auto& indices = drawn.Indices();
        for (size_t index = 0; index + 2 < indices.size(); index += 3) {
            const Vec2 a = drawn.Vertices()[indices[index]].position;
            const Vec2 b = drawn.Vertices()[indices[index + 1]].position;
            const Vec2 c = drawn.Vertices()[indices[index + 2]].position;
            // Half the cross product of two edges; the absolute value makes the winding of the
            // triangle irrelevant.
            const float piece = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
            area += piece;
            // Each triangle's centroid counts by its area, so the division by the total below
            // gives the centre of the whole shape. An empty drawing skips that division.
            centre += (a + b + c) / 3.0f * piece;
        }
        return {area, area > 0 ? centre / area : centre};
    }

    DrawList list;
    SpriteImage* image = nullptr;
    SpriteRef sprite;
};

TEST_F(SpriteImageTest, LinearFillsCutTheRectangleAndTheSpriteAlike) {
    struct Case {
        FillMethod method;
        int origin;
        Rect rect;
        Rect uv;
    };
    // A quarter of 100 units is 25, so origin 0 keeps x from -50 to -25 and origin 1 keeps 25 to
    // 50. The v coordinate runs against y: the strip at the lowest y shows v from 0.75 to 1.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {{-50, -50}, {-25, 50}}, {{0, 0}, {0.25f, 1}}},
        {FillMethod::Horizontal, 1, {{25, -50}, {50, 50}}, {{0.75f, 0}, {1, 1}}},
        {FillMethod::Vertical, 0, {{-50, -50}, {50, -25}}, {{0, 0.75f}, {1, 1}}},
        {FillMethod::Vertical, 1, {{-50, 25}, {50, 50}}, {{0, 0}, {1, 0.25f}}},
    };
    image->sprite = sprite;
    image->type = ImageType::Filled;
    image->fillAmount = 0.25f;
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.method) + " from " + std::to_string(each.origin));
        image->fillMethod = each.method;
        image->fillOrigin = each.origin;
        EXPECT_EQ(Bounds(), each.rect);
        // Bounds() has just redrawn the list, so these are the vertices of the current case.
        // Corners 0 and 2 are diagonal opposites, which is enough to pin the whole uv rectangle.
        const auto& corners = list.Vertices();
        EXPECT_EQ(corners[0].uv, Vec2(each.uv.min.x, each.uv.max.y));
        EXPECT_EQ(corners[2].uv, Vec2(each.uv.max.x, each.uv.min.y));
    }
    // A fill of nothing must add no batch at all, not one with empty triangles.
    image->fillAmount = 0;
    EXPECT_TRUE(Drawn().Batches().empty());
}

TEST_F(SpriteImageTest, ARadialFillCoversItsShareOfTheTurnFromItsOrigin) {
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = 2;
    // On a square, a share of the turn in eighths is the same share of the area.
    for (const float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f}) {
        SCOPED_TRACE(amount);
        image->fillAmount = amount;
        // The full square is 100 x 100 = 10000, so an eighth covers 1250 and five eighths 6250.
        EXPECT_NEAR(AreaAndCentre().first, amount * 10000, 1);
    }
    image->fillAmount = 0.25f;
    // Origin 2 starts at the +y side. A clockwise quarter is the square from 0 to 50 on both axes,
    // centred near (25, 25); the other direction mirrors x, and origin 0 moves the start to -y.
    const Vec2 clockwise = AreaAndCentre().second;
    EXPECT_GT(clockwise.x, 10);
    EXPECT_GT(clockwise.y, 10);
    image->fillClockwise = false;
    const Vec2 anticlockwise = AreaAndCentre().second;
    EXPECT_LT(anticlockwise.x, -10);
    EXPECT_GT(anticlockwise.y, 10);
    image->fillOrigin = 0;
    EXPECT_LT(AreaAndCentre().second.y, -10);
}

TEST_F(SpriteImageTest, SimpleSlicedAndTiledDrawTheSpriteTheirWays) {
    image->sprite = sprite;
    EXPECT_EQ(Drawn().Vertices().size(), 4u);
    image->preserveAspect = true;
    // The sprite is 2:1, so at a width of 100 it is 50 tall, from -25 to 25 around the centred
    // pivot.
    EXPECT_EQ(Bounds(), (Rect{{-50, -25}, {50, 25}}));
    // With the pivot at the bottom the node spans y from 0 to 100, and the fitted sprite rests at
    // the pivot, 0 to 50, instead of in the middle.
    image->GetNode().SetPivot({0.5f, 0});
    EXPECT_EQ(Bounds(), (Rect{{-50, 0}, {50, 50}}));
    // Put back because the positions expected below count from a centred pivot.
    image->GetNode().SetPivot(Vec2(0.5f));

    image->type = ImageType::Sliced;
    // Sixteen vertices are a 4 x 4 grid shared by the nine pieces. The second lies one border in
    // from the left: -50 + 8 = -42.
    EXPECT_EQ(Drawn().Vertices().size(), 16u);
    EXPECT_EQ(list.Vertices()[1].position.x, -42);

    image->type = ImageType::Tiled;
    // Two tiles across (the second cut to 36 units) and four up (the last cut to 4).
    EXPECT_EQ(Drawn().Vertices().size(), 2u * 4u * 4u);
    // The aspect switch is still on here, yet tiles fill the whole rectangle.
    EXPECT_EQ(Bounds(), (Rect{{-50, -50}, {50, 50}}));
    // Each tile has four vertices of its own, so 4 + 2 is the far corner of the second tile, whose
    // u stops at 36 of the 64 units.
    EXPECT_NEAR(list.Vertices()[4 + 2].uv.x, 36.0f / 64, 1e-5f);

    image->SetNativeSize();
    EXPECT_EQ(image->GetNode().Size(), Vec2(64, 32));
    EXPECT_EQ(image->PreferredSize(), Vec2(64, 32));
}

TEST_F(SpriteImageTest, WithoutASpriteItIsAPlainRectangleOfItsColour) {
    image->color = Color{1, 0, 0, 0.5f};
    const DrawList& drawn = Drawn();
    ASSERT_EQ(drawn.Batches().size(), 1u);
    EXPECT_EQ(drawn.Batches()[0].texture, Texture::White().get());
    // The vertex colour is premultiplied: red 1 times alpha 0.5 gives 0.5.
    EXPECT_EQ(drawn.Vertices()[0].color, (Color{0.5f, 0, 0, 0.5f}));
    EXPECT_EQ(image->PreferredSize(), Vec2(-1, -1));
}

} // namespace
} // namespace Velmora
