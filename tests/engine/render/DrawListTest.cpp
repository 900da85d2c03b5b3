/*
 * Records quads, masks and targets into a draw list and checks the batches, vertices and indices
 * that come out, without drawing them. The tests follow a list through its stages: adding quads
 * joins neighbours and drops covered ones, Merge moves batches together where the picture allows
 * it, FirstSeen finds where drawing may begin and TrimHidden cuts away what later layers cover.
 * Expected values are small enough to count by hand, at 4 vertices and 6 indices a quad. Tables of
 * cases change one condition at a time, so a failing case names the condition that broke.
 */
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "engine/render/PostChain.h"
#include "support/engine/LogCapture.h"

namespace Velmora {
namespace {

// The whole of a texture, as texture coordinates.
const Rect kUnit{{0, 0}, {1, 1}};

// A list with two textures to tell batches apart. The textures live as long as the list, which
// refers to them by plain pointer.
struct Shapes {
    DrawList list;
    std::shared_ptr<Texture> atlas = Texture::Blank(64, 64);
    std::shared_ptr<Texture> other = Texture::Blank(8, 8);

    // A square of 10 units with its lower corner at the given place, showing the whole texture.
    void Quad(const Texture* texture, Vec2 at = {0, 0}, const Material* material = nullptr) {
        list.AddQuad(Affine::From(at, 0, Vec2(1)), {{0, 0}, {10, 10}}, kUnit, Color::White(), texture, material);
    }
    // Plain white and without a material. Used as a mask, such a shape can become a scissor when
    // upright; turned, it needs the stencil.
    void RectShape(const Rect& rect, float degrees = 0) {
        list.AddQuad(Affine::From({0, 0}, degrees, Vec2(1)), rect, kUnit, Color::White(), Texture::White().get());
    }
};

TEST(DrawListTest, NeighboursOfOneTextureAndMaterialShareABatch) {
    Shapes shapes;
    const Material glow("UI/Additive");
    for (int index = 0; index < 1000; ++index) {
        shapes.Quad(shapes.atlas.get(), {index, 0});
    }
    ASSERT_EQ(shapes.list.Batches().size(), 1u);
    // 1000 quads at 6 indices and 4 vertices each.
    EXPECT_EQ(shapes.list.Batches()[0].indexCount, 6000u);
    EXPECT_EQ(shapes.list.Vertices().size(), 4000u);

    // The other texture opens a second batch and the material a third, which the next quad shares.
    // The last quad opens a fourth: adding looks only at the latest batch and does not reach back
    // to the first.
    shapes.Quad(shapes.other.get());
    shapes.Quad(shapes.other.get(), {}, &glow);
    shapes.Quad(shapes.other.get(), {}, &glow);
    shapes.Quad(shapes.atlas.get());
    EXPECT_EQ(shapes.list.Batches().size(), 4u);
}

TEST(DrawListTest, MergingMovesABatchBackOnlyPastWhatItDoesNotTouch) {
    // Quads of 10 x 10 from the atlas (A) and another texture (O), placed along x; what each case merges to.
    struct Case {
        const char* name;
        // Texture and x of each quad, in the order drawn; below it, the texture and number of
        // quads of each merged batch.
        std::vector<std::pair<char, float>> quads;
        std::vector<std::pair<char, int>> batches;
    };
    // In the second case the last quad spans 25 to 35 and lies over the other texture's 20 to 30,
    // so it has to stay above it. In the third, the quad at 205 overlaps the one at 200 and stays
    // behind it; the last quad at 0 then simply joins its neighbour.
    const std::vector<Case> cases = {
        {"apart, like labels between sprites", {{'A', 0}, {'O', 20}, {'A', 40}, {'O', 60}}, {{'A', 2}, {'O', 2}}},
        {"over what it would pass", {{'A', 0}, {'O', 20}, {'A', 25}}, {{'A', 1}, {'O', 1}, {'A', 1}}},
        {"past one apart, not past one over",
         {{'A', 0}, {'O', 50}, {'O', 200}, {'A', 205}, {'A', 0}},
         {{'A', 1}, {'O', 2}, {'A', 2}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Shapes shapes;
        for (const auto& [texture, x] : each.quads) {
            shapes.Quad(texture == 'A' ? shapes.atlas.get() : shapes.other.get(), {x, 0});
        }
        std::vector<DrawList::Batch> merged;
        std::vector<std::uint32_t> indices;
        shapes.list.Merge(merged, indices);
        ASSERT_EQ(merged.size(), each.batches.size());
        // Merging reorders quads but neither adds nor loses one.
        EXPECT_EQ(indices.size(), shapes.list.Indices().size());
        for (size_t index = 0; index < merged.size(); ++index) {
            const Texture* texture = each.batches[index].first == 'A' ? shapes.atlas.get() : shapes.other.get();
            EXPECT_EQ(merged[index].texture, texture) << index;
            EXPECT_EQ(merged[index].indexCount, 6u * each.batches[index].second) << index;
        }
    }
}

TEST(DrawListTest, NothingMergesAcrossAMask) {
    Shapes shapes;
    shapes.Quad(shapes.atlas.get(), {0, 0});
    shapes.list.BeginMask();
    // Turned by 30 degrees, the mask cannot be a scissor and takes batches of its own.
    shapes.RectShape({{500, 0}, {600, 50}}, 30);
    shapes.list.EndMaskShape();
    shapes.Quad(shapes.other.get(), {500, 0});
    shapes.list.PopMask();
    // It touches nothing drawn since the first quad and has the same texture, so only the mask
    // keeps the two apart.
    shapes.Quad(shapes.atlas.get(), {300, 0});
    std::vector<DrawList::Batch> merged;
    std::vector<std::uint32_t> indices;
    shapes.list.Merge(merged, indices);
    EXPECT_EQ(merged.size(), shapes.list.Batches().size());
}

/// For each quad in the list's indices, whether it still has area.
std::vector<bool> QuadsWithArea(const DrawList& list) {
    // A quad that was replaced keeps its place in the indices, but its triangles collapse to one
    // vertex. So a quad has area if its first three indices are not all the same, and positions in
    // the result match the order of adding.
    std::vector<bool> drawn;
    const auto& indices = list.Indices();
    for (size_t first = 0; first + 6 <= indices.size(); first += 6) {
        drawn.push_back(indices[first] != indices[first + 1] || indices[first] != indices[first + 2]);
    }
    return drawn;
}

TEST(DrawListTest, AQuadOverOneJustLikeItTakesItsPlace) {
    // A pile of cards at one spot: only the top one fills pixels, whatever lies between them.
    Shapes pile;
    // Drawn as A, O, A, O, A, O at two spots. Each new quad takes the place of the one with its
    // texture below it, so only the last two keep their area.
    for (int card = 0; card < 3; ++card) {
        pile.Quad(pile.atlas.get(), {5, 5});
        pile.Quad(pile.other.get(), {40, 0});
    }
    EXPECT_THAT(QuadsWithArea(pile.list), testing::ElementsAre(false, false, false, false, true, true));

    // What differs in anything, is partly see-through or has a material keeps the one beneath.
    const Material glow("UI/Additive");
    struct Case {
        const char* name;
        // Draws over a quad of the atlas at (5, 5) that is already in the list.
        std::function<void(Shapes&)> over;
    };
    const std::vector<Case> cases = {
        {"moved by a hair",
         [](Shapes& s) {
             s.Quad(s.atlas.get(), {5.001f, 5});
         }},
        {"another texture",
         [](Shapes& s) {
             s.Quad(s.other.get(), {5, 5});
         }},
        {"another part of the texture",
         [](Shapes& s) {
             s.list.AddQuad(Affine::From({5, 5}, 0, Vec2(1)), {{0, 0}, {10, 10}}, {{0, 0}, {0.5f, 1}}, Color::White(),
                            s.atlas.get());
         }},
        {"faded",
         [](Shapes& s) {
             s.list.AddQuad(Affine::From({5, 5}, 0, Vec2(1)), {{0, 0}, {10, 10}}, kUnit, Color::White().WithAlpha(0.5f),
                            s.atlas.get());
         }},
        {"under a material",
         [&glow](Shapes& s) {
             s.Quad(s.atlas.get(), {5, 5}, &glow);
         }},
        {"within a clip",
         [](Shapes& s) {
             s.list.BeginMask();
             s.RectShape({{0, 0}, {8, 8}});
             s.list.EndMaskShape();
             s.Quad(s.atlas.get(), {5, 5});
             s.list.PopMask();
         }},
        {"into a target",
         [](Shapes& s) {
             s.list.PushTarget(Texture::Blank(16, 16));
             s.Quad(s.atlas.get(), {5, 5});
             s.list.PopTarget();
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Shapes shapes;
        shapes.Quad(shapes.atlas.get(), {5, 5});
        each.over(shapes);
        const std::vector<bool> drawn = QuadsWithArea(shapes.list);
        ASSERT_FALSE(drawn.empty());
        // The first quad is the one beneath, and it must still be drawn.
        EXPECT_TRUE(drawn[0]);
    }
}

TEST(DrawListTest, QuadsCarryPremultipliedColourAndTheTexturesRowsTopDown) {
    DrawList list;
    // Half transparent, so the colour is stored multiplied by 0.5: (1, 0.5, 0) becomes (0.5, 0.25,
    // 0).
    list.AddQuad({}, {{0, 0}, {2, 1}}, {{0.25f, 0.5f}, {0.75f, 1}}, Color{1, 0.5f, 0, 0.5f}, nullptr);
    const auto& corners = list.Vertices();
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[0].position, Vec2(0, 0));
    // The lower left corner takes the larger v, because rows are counted from the top of the
    // texture while y points up.
    EXPECT_EQ(corners[0].uv, Vec2(0.25f, 1));
    EXPECT_EQ(corners[2].position, Vec2(2, 1));
    EXPECT_EQ(corners[2].uv, Vec2(0.75f, 0.5f));
    EXPECT_EQ(corners[0].color, (Color{0.5f, 0.25f, 0, 0.5f}));
    // A quad without a texture is drawn with the shared white one, so it can batch with other
    // plain shapes.
    EXPECT_EQ(list.Batches()[0].texture, Texture::White().get());
}

TEST(DrawListTest, SlicedEdgesKeepTheirSizeAndShrinkTogetherWhenThereIsNoRoom) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::Blank(40, 40);
    sprite->uv = kUnit;
    sprite->size = {40, 40};
    sprite->border = {10, 10, 10, 10};
    DrawList list;
    list.AddSliced({}, {{0, 0}, {200, 100}}, *sprite, Color::White());
    std::vector<float> xs;
    for (const Vertex& vertex : list.Vertices()) {
        // Picks the bottom row of the grid of vertices, which shows where the columns lie.
        if (vertex.position.y == 0) {
            xs.push_back(vertex.position.x);
        }
    }
    EXPECT_THAT(xs, testing::ElementsAre(0, 10, 190, 200));
    // The border is 10 of 40 texels, a quarter of the picture, even though the rectangle is 200
    // wide.
    EXPECT_EQ(list.Vertices()[1].uv, Vec2(0.25f, 1));
    // Three by three cells with 6 indices each.
    EXPECT_EQ(list.Indices().size(), 54u);

    list.Clear();
    list.AddSliced({}, {{0, 0}, {10, 100}}, *sprite, Color::White());
    // Two borders of 10 do not fit into a width of 10, so each shrinks to 5 and the middle column
    // has no width left.
    EXPECT_EQ(list.Vertices()[1].position.x, 5);
    EXPECT_EQ(list.Vertices()[2].position.x, 5);

    // An empty bar's fill: its insets leave it narrower than nothing, or flat; neither may draw.
    for (const Rect& insideOut : {Rect{{5, 5}, {-5, 33}}, Rect{{0, 0}, {0, 100}}, Rect{{0, 10}, {50, 0}}}) {
        list.Clear();
        list.AddSliced({}, insideOut, *sprite, Color::White());
        EXPECT_TRUE(list.Vertices().empty()) << insideOut.min.x << " " << insideOut.max.x;
    }
}

TEST(DrawListTest, AnUprightRectangleMaskIsAScissorAndCostsNoBatch) {
    Shapes shapes;
    shapes.Quad(shapes.atlas.get());
    shapes.list.BeginMask();
    shapes.RectShape({{0, 0}, {100, 50}});
    shapes.list.EndMaskShape();
    shapes.Quad(shapes.atlas.get());
    shapes.list.BeginMask();
    shapes.RectShape({{50, -10}, {200, 20}});
    shapes.list.EndMaskShape();
    shapes.Quad(shapes.atlas.get());
    shapes.list.PopMask();
    shapes.list.PopMask();
    shapes.Quad(shapes.atlas.get());

    const auto& batches = shapes.list.Batches();
    ASSERT_EQ(batches.size(), 4u);
    // Four quads at 4 vertices each: the mask shapes leave no geometry behind.
    EXPECT_EQ(shapes.list.Vertices().size(), 16u);
    EXPECT_FALSE(batches[0].scissor);
    EXPECT_EQ(batches[1].scissor, (Rect{{0, 0}, {100, 50}}));
    // Nested scissors intersect. From 50 to 200 within 0 to 100 leaves 50 to 100, and from -10 to
    // 20 within 0 to 50 leaves 0 to 20.
    EXPECT_EQ(batches[2].scissor, (Rect{{50, 0}, {100, 20}}));
    EXPECT_FALSE(batches[3].scissor);
    for (const auto& batch : batches) {
        EXPECT_EQ(batch.maskDepth, 0);
        EXPECT_FALSE(batch.writesMask);
    }
}

TEST(DrawListTest, OtherShapesTakeAStencilLevelThatIsDrawnAgainToPop) {
    Shapes shapes;
    shapes.list.BeginMask();
    shapes.RectShape({{0, 0}, {100, 50}}, 30);
    shapes.list.EndMaskShape();
    shapes.Quad(shapes.atlas.get());
    shapes.Quad(shapes.atlas.get());
    shapes.list.BeginMask();
    // A textured quad as a mask needs the stencil even when it is upright.
    shapes.Quad(shapes.other.get());
    shapes.list.EndMaskShape();
    shapes.Quad(shapes.atlas.get());
    shapes.list.PopMask();
    shapes.list.PopMask();
    shapes.Quad(shapes.atlas.get());
    EXPECT_EQ(shapes.list.MaskDepth(), 0);

    struct Expected {
        int depth;
        bool writes;
        bool pops;
    };
    // In order: the outer shape, its two quads in one batch, the inner shape, its quad, the inner
    // shape again to pop, the outer shape again to pop, and the quad after both. The depth of a
    // popping batch is the level it removes.
    const std::vector<Expected> expected = {{1, true, false}, {1, false, false}, {2, true, false}, {2, false, false},
                                            {2, true, true},  {1, true, true},   {0, false, false}};
    const auto& batches = shapes.list.Batches();
    ASSERT_EQ(batches.size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(batches[index].maskDepth, expected[index].depth);
        EXPECT_EQ(batches[index].writesMask, expected[index].writes);
        EXPECT_EQ(batches[index].popsMask, expected[index].pops);
    }
    EXPECT_EQ(batches[1].indexCount, 12u);
    // Popping draws the very same shape again.
    EXPECT_EQ(batches[4].firstIndex, batches[2].firstIndex);
    EXPECT_EQ(batches[5].indexCount, batches[0].indexCount);
}

TEST(DrawListTest, StencilMasksPastEightClipNothingAndSaySoOnce) {
    LogCapture log;
    Shapes shapes;
    for (int level = 0; level < 10; ++level) {
        shapes.list.BeginMask();
        shapes.Quad(shapes.other.get());
        shapes.list.EndMaskShape();
    }
    shapes.Quad(shapes.atlas.get());
    EXPECT_EQ(shapes.list.Batches().back().maskDepth, DrawList::kMaxStencilDepth);
    // Ten masks go two past the limit, yet there is one warning. The depth stays at the limit for
    // the levels beyond it.
    EXPECT_EQ(log.warnings.size(), 1u);
    // Every BeginMask needs its PopMask, also those past the limit, or the depth would not come
    // back to 0.
    for (int level = 0; level < 10; ++level) {
        shapes.list.PopMask();
    }
    shapes.Quad(shapes.atlas.get());
    EXPECT_EQ(shapes.list.Batches().back().maskDepth, 0);
}

TEST(DrawListTest, TargetsShutOutTheMasksAroundThem) {
    Shapes shapes;
    const auto target = Texture::Blank(32, 32);
    shapes.list.BeginMask();
    shapes.RectShape({{0, 0}, {5, 5}});
    shapes.list.EndMaskShape();
    // The scissor is in the coordinates of the outer view and means nothing inside the target, so
    // it is set aside until the target is popped.
    shapes.list.PushTarget(target, Color::Black(), Rect{{-1, -1}, {1, 1}});
    shapes.Quad(shapes.atlas.get());
    shapes.Quad(shapes.atlas.get());
    shapes.list.PopTarget();
    shapes.Quad(shapes.atlas.get());
    shapes.list.PopMask();

    const auto& batches = shapes.list.Batches();
    // The two quads drawn into the target, the batch that pops it, and the quad after it, which
    // has the outer scissor back.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].target, target.get());
    EXPECT_EQ(batches[0].indexCount, 12u);
    EXPECT_FALSE(batches[0].scissor);
    EXPECT_TRUE(batches[1].popsTarget);
    EXPECT_TRUE(batches[2].scissor);
}

TEST(DrawListTest, APostChainDrawsEachPassIntoItsOwnTargetFromTheLastOne) {
    LogCapture log;
    DrawList list;
    PostChain chain;
    for (int pass = 0; pass < PostChain::kMostPasses; ++pass) {
        EXPECT_TRUE(chain.Add(std::make_shared<Material>("UI/Grey")));
    }
    // The chain is full; the pass is turned down and the caller is told so by the result.
    EXPECT_FALSE(chain.Add(std::make_shared<Material>("UI/Grey")));
    const auto source = Texture::Blank(20, 10);
    const auto output = chain.Record(list, source);
    ASSERT_TRUE(output);
    EXPECT_EQ(output->Size(), Vec2(20, 10));

    // What each batch that draws into a target reads from. The source is read first and the last
    // target is the one handed out.
    std::vector<const Texture*> reads;
    const Texture* lastTarget = nullptr;
    for (const auto& batch : list.Batches()) {
        if (batch.target) {
            lastTarget = batch.target;
            reads.push_back(batch.texture);
        }
    }
    ASSERT_EQ(reads.size(), 5u);
    EXPECT_EQ(reads[0], source.get());
    EXPECT_EQ(lastTarget, output.get());
    // The last pass reads what an earlier one drew, not the source again.
    EXPECT_NE(reads[4], source.get());
    // Drawn again, the chain reuses its textures.
    list.Clear();
    // The same texture comes back for a source of the same size, so recording each frame does not
    // allocate a new output.
    EXPECT_EQ(chain.Record(list, source), output);
}

// Fills colour and alpha alike with one value: 255 gives opaque white, 0 a wholly clear picture
// and 254 one that just misses being opaque.
std::shared_ptr<Texture> Filled(std::uint8_t alpha) {
    Image image(4, 4);
    std::fill(image.pixels.begin(), image.pixels.end(), alpha);
    return Texture::FromImage(std::move(image));
}

TEST(DrawListTest, OnlyAnOpaquePictureOverTheWholeViewHidesWhatCameBefore) {
    const Rect view{{-50, -100}, {50, 100}};
    const Rect whole{{-50, -100}, {50, 100}};
    const auto opaque = Filled(255);
    const auto seeThrough = Filled(254);
    const Material plain("UI/Default");
    struct Case {
        const char* name;
        const Texture* texture;
        Rect rect;
        float degrees;
        float alpha;
        const Material* material;
        bool masked;
        // Whether what was drawn before the picture may be skipped.
        bool hides;
    };
    const Case cases[] = {
        {"an opaque picture over the view", opaque.get(), whole, 0, 1, nullptr, false, true},
        {"larger than the view", opaque.get(), {{-60, -110}, {60, 110}}, 0, 1, nullptr, false, true},
        {"one clear pixel in it", seeThrough.get(), whole, 0, 1, nullptr, false, false},
        {"faded", opaque.get(), whole, 0, 0.99f, nullptr, false, false},
        {"under a material", opaque.get(), whole, 0, 1, &plain, false, false},
        {"a row short", opaque.get(), {{-50, -99}, {50, 100}}, 0, 1, nullptr, false, false},
        // Its box holds the view, its corners do not.
        {"turned", opaque.get(), {{-120, -120}, {120, 120}}, 45, 1, nullptr, false, false},
        {"masked", opaque.get(), whole, 0, 1, nullptr, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Shapes shapes;
        shapes.Quad(shapes.atlas.get());
        if (each.masked) {
            shapes.list.BeginMask();
            shapes.RectShape({{-40, -40}, {0, 0}}, 30);
            shapes.list.EndMaskShape();
        }
        // Lies between a quad of the atlas and one of the other texture, so the three make
        // separate batches.
        shapes.list.AddQuad(Affine::From({0, 0}, each.degrees, Vec2(1)), each.rect, kUnit, {1, 1, 1, each.alpha},
                            each.texture, each.material);
        if (each.masked) {
            shapes.list.PopMask();
        }
        shapes.Quad(shapes.other.get());
        const std::optional<size_t> seen = shapes.list.FirstSeen(view);
        if (each.hides) {
            // Batch 0 is the quad beneath and batch 1 the picture, so drawing can begin at 1.
            // Where nothing is hidden there is no value, and the list has to be drawn whole.
            EXPECT_EQ(seen, 1u);
        } else {
            EXPECT_FALSE(seen);
        }
    }
}

TEST(DrawListTest, AnAtlasHidesWhatCameBeforeOnlyWithASpriteFromItsOpaquePart) {
    const Rect view{{-50, -100}, {50, 100}};
    const auto atlas = Filled(0);
    // The pixels are all clear, so the marked left half is the only part that counts as opaque.
    atlas->MarkOpaque({{0, 0}, {0.5f, 1}});
    // The first two sprites lie within the marked half. The third reaches to 0.6, past its edge at
    // 0.5, and must not hide anything.
    for (const auto& [uv, hides] :
         {std::pair(Rect{{0, 0}, {0.5f, 1}}, true), std::pair(Rect{{0.1f, 0.2f}, {0.4f, 0.9f}}, true),
          std::pair(Rect{{0, 0}, {0.6f, 1}}, false)}) {
        Shapes shapes;
        shapes.Quad(shapes.atlas.get());
        shapes.list.AddQuad(Affine::From({0, 0}, 0, Vec2(1)), view, uv, Color::White(), atlas.get());
        EXPECT_EQ(shapes.list.FirstSeen(view).has_value(), hides) << uv.max.x;
    }
}

TEST(DrawListTest, UnderAnOpaquePictureOnlyTheTargetsThatAreStillReadAreDrawn) {
    Shapes shapes;
    const Rect view{{-50, -100}, {50, 100}};
    const auto background = Filled(255);
    const auto read = Texture::Blank(8, 8);
    const auto unread = Texture::Blank(8, 8);
    shapes.Quad(shapes.atlas.get());
    shapes.list.PushTarget(unread);
    shapes.Quad(shapes.other.get());
    shapes.list.PopTarget();
    shapes.list.PushTarget(read);
    shapes.Quad(shapes.other.get());
    shapes.list.PopTarget();
    // The only reader of this target is itself covered by the background, so the target need not
    // be drawn.
    shapes.Quad(unread.get(), {20, 20});
    shapes.list.AddQuad(Affine::From({0, 0}, 0, Vec2(1)), view, kUnit, Color::White(), background.get());
    shapes.Quad(read.get());

    const std::optional<size_t> seen = shapes.list.FirstSeen(view);
    ASSERT_TRUE(seen);
    std::vector<DrawList::Batch> merged;
    std::vector<std::uint32_t> indices;
    shapes.list.Merge(merged, indices, *seen);
    std::vector<const Texture*> drawn;
    for (const DrawList::Batch& batch : merged) {
        // A batch into a target is named by the target, others by the texture they read. A batch
        // that pops a target has neither and gives the null in the list below.
        drawn.push_back(batch.target ? batch.target : batch.texture);
    }
    // The target still needed is drawn first although it was recorded before the background; the
    // quad after the background reads it.
    EXPECT_THAT(drawn, testing::ElementsAre(read.get(), nullptr, background.get(), read.get()));

    // Drawn from the start, nothing is left out.
    shapes.list.Merge(merged, indices);
    EXPECT_EQ(merged.size(), shapes.list.Batches().size());
}

TEST(DrawListTest, AQuadIsCutBackToWhatTheOpaqueBandsDrawnAfterItLeaveShowing) {
    // The sea over a view of 100 x 200, then layers over its lower part: a skyline whose picture is solid in its
    // lower half only (128 x 100 texels), and a floor of plain colour.
    const Rect view{{0, 0}, {100, 200}};
    const auto water = Filled(0);
    // Marks v from 0.5 to 1 as opaque, which is the lower half, as rows count down from the top.
    const auto skylinePicture = [] {
        Image image(128, 100);
        auto texture = Texture::FromImage(std::move(image));
        texture->MarkOpaque({{0, 0.5f}, {1, 1}});
        return texture;
    }();
    const Material plain("UI/Default");
    struct Case {
        const char* name;
        std::function<void(DrawList&)> layers;
        float pixelsPerUnit;
        /// Where the sea's bottom edge ends up; none when it is left whole, NaN when it is hidden whole.
        std::optional<float> bottom;
    };
    // Makes a layer from the skyline at a given height, 100 units tall, with its solid half below.
    // The texture goes in as a plain pointer, so the picture has to outlive the cases. By default
    // it reaches 10 past both sides of the view; a left edge at 10 leaves a strip uncovered.
    const auto sky = [&](float y, Color color = Color::White(), float degrees = 0, const Material* material = nullptr,
                         float left = -10) {
        return [=, texture = skylinePicture.get()](DrawList& list) {
            list.AddQuad(Affine::From({0, y}, degrees, Vec2(1)), {{left, 0}, {110, 100}}, kUnit, color, texture,
                         material);
        };
    };
    const auto floor = [](DrawList& list) {
        list.AddQuad({}, {{-5, -5}, {105, 30}}, kUnit, Color::White(), Texture::White().get());
    };
    // The skyline at -40 is solid from -40 to 10; at 20, from 20 to 70. Drawn at about a texel a pixel, the filtering
    // may read the next level, and the band loses two texels at each edge; magnified, half of one; and a pixel more,
    // but where it passes the view's edge.
    const float hidden = std::numeric_limits<float>::quiet_NaN();
    // At one pixel a unit a texel is a unit high, so the band ending at 10 loses two texels and a
    // pixel, which leaves 7. At two pixels a unit it loses half a texel and a pixel of half a
    // unit, which leaves 9. A band across the middle cuts nothing, since the sea still shows on
    // both sides of it. The floor reaches up to 30 and the skyline starts at 20, so even narrowed
    // they overlap and together hide up to 67.
    const std::vector<Case> cases = {
        {"a band across its foot", sky(-40), 1, 10 - 3},
        {"magnified, the band is narrowed less", sky(-40), 2, 10 - 1},
        {"a band across its middle alone", sky(20), 1, std::nullopt},
        {"two bands that meet",
         [&](DrawList& list) {
             floor(list);
             sky(20)(list);
         },
         1, 70 - 3},
        {"narrower than the view", sky(-40, Color::White(), 0, nullptr, 10), 1, std::nullopt},
        {"faded", sky(-40, {1, 1, 1, 0.99f}), 1, std::nullopt},
        {"under a material", sky(-40, Color::White(), 0, &plain), 1, std::nullopt},
        {"turned", sky(-40, Color::White(), 30), 1, std::nullopt},
        {"clipped",
         [&](DrawList& list) {
             list.BeginMask();
             list.AddQuad({}, {{-50, -50}, {150, 250}}, kUnit, Color::White(), Texture::White().get());
             list.EndMaskShape();
             sky(-40)(list);
             list.PopMask();
         },
         1, std::nullopt},
        {"over all of it",
         [](DrawList& list) {
             list.AddQuad({}, {{-5, -5}, {105, 205}}, kUnit, Color::White(), Texture::White().get());
         },
         1, hidden},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        DrawList list;
        // The sea is the first quad, so its corners are the first four vertices below.
        list.AddQuad({}, view, kUnit, Color::White(), water.get());
        each.layers(list);
        std::vector<Vertex> trimmed;
        const bool cut = list.TrimHidden(view, each.pixelsPerUnit, trimmed);
        // The result says whether anything was cut; without a cut there are no trimmed vertices to
        // look at.
        ASSERT_EQ(cut, each.bottom.has_value());
        if (!cut) {
            continue;
        }
        const std::span<const Vertex> sea(trimmed.data(), 4);
        // NaN does not equal itself, so it needs this test. A quad hidden whole is folded into a
        // single point and keeps its four vertices, so the indices stay right.
        if (std::isnan(*each.bottom)) {
            EXPECT_TRUE(std::ranges::all_of(sea, [&](const Vertex& v) { return v.position == sea[0].position; }));
            continue;
        }
        // Its lower corners rise to the band's edge and take the texture's row there; the upper ones stay.
        for (const Vertex& corner : sea) {
            // v is 0 along the top of the picture, and cutting from below leaves that edge alone.
            const bool upper = corner.uv.y == 0;
            EXPECT_NEAR(corner.position.y, upper ? 200 : *each.bottom, 0.01f);
            // The picture must not shift or stretch when it is cut. With the edge at 7 of 200, v
            // there is 1 - 0.035 = 0.965.
            EXPECT_NEAR(corner.uv.y, upper ? 0 : 1 - *each.bottom / 200, 1e-4f);
        }
        // The top layer is as it was.
        EXPECT_TRUE(
            std::equal(trimmed.end() - 4, trimmed.end(), list.Vertices().end() - 4,
                       [](const Vertex& a, const Vertex& b) { return a.position == b.position && a.uv == b.uv; }));
    }

    // A band drawn before the sea hides nothing of it.
    DrawList list;
    // The same band would cut the sea if it came after it; here only the order differs.
    floor(list);
    list.AddQuad({}, view, kUnit, Color::White(), water.get());
    std::vector<Vertex> trimmed;
    EXPECT_FALSE(list.TrimHidden(view, 1, trimmed));
}

} // namespace
} // namespace Velmora
