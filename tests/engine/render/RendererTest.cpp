#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/render/PostChain.h"
#include "engine/render/Renderer.h"
#include "support/engine/GlTest.h"
#include "support/engine/TestPack.h"

#include <jpeglib.h>

namespace Velmora {
namespace {

const Rect kWholeUv{{0, 0}, {1, 1}};

/// Draws lists straight onto the window, one world unit a pixel, with y up from the bottom edge.
class RendererTest : public GlTest {
protected:
    const Rect view{{0, 0}, Vec2(kSize)};

    /// The pixel at a point of the world.
    Rgba At(const Image& shot, Vec2 world) const {
        return PixelOf(shot, static_cast<int>(world.x), kSize.y - 1 - static_cast<int>(world.y));
    }

    void Box(const Rect& rect, Color color, const Texture* texture = nullptr, const Material* material = nullptr) {
        list.AddQuad({}, rect, kWholeUv, color, texture, material);
    }

    Image DrawAndShoot(std::optional<Color> clear = Color::Black()) {
        GetRenderer().Draw(list, view, clear);
        list.Clear();
        return Shot();
    }

    static std::shared_ptr<Texture> Checker() {
        // Rows from the top: red, green / blue, white.
        Image image(2, 2);
        const std::uint8_t colours[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
        for (int index = 0; index < 4; ++index) {
            std::copy_n(colours[index], 4, image.Pixel(index % 2, index / 2));
        }
        return Texture::FromImage(std::move(image), {.filter = TextureFilter::Nearest, .mipmaps = false});
    }

    static std::shared_ptr<Texture> Disc(int size) {
        Image image(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Vec2 offset = Vec2(x + 0.5f, y + 0.5f) - Vec2(size / 2.0f);
                std::fill_n(image.Pixel(x, y), 4, glm::length(offset) < size / 2.0f ? 255 : 0);
            }
        }
        return Texture::FromImage(std::move(image));
    }

    DrawList list;
};

TEST_F(RendererTest, ColoursBlendPremultipliedOverWhatIsBelow) {
    Box({{10, 10}, {40, 40}}, Color{1, 0, 0, 1});
    Box({{25, 25}, {60, 60}}, Color{1, 1, 1, 0.5f});
    const Image shot = DrawAndShoot();
    EXPECT_EQ(shot.width, kSize.x);
    EXPECT_THAT(At(shot, {15, 15}), LooksLike(kRed));
    EXPECT_THAT(At(shot, {30, 30}), LooksLike((Rgba{255, 128, 128, 255})));
    EXPECT_THAT(At(shot, {50, 50}), LooksLike((Rgba{128, 128, 128, 255})));
    EXPECT_THAT(At(shot, {5, 5}), LooksLike(kBlack));
    EXPECT_THAT(At(shot, {70, 130}), LooksLike(kBlack));
}

TEST_F(RendererTest, TexturesShowTheirFirstRowAtTheTopAndBlendTheirAlpha) {
    const auto checker = Checker();
    Box({{0, 0}, {40, 40}}, Color::White(), checker.get());
    Image translucent(1, 1);
    const std::uint8_t halfGreen[4] = {0, 255, 0, 128};
    std::copy_n(halfGreen, 4, translucent.Pixel(0, 0));
    const auto faint = Texture::FromImage(std::move(translucent), {.mipmaps = false});
    Box({{50, 50}, {70, 70}}, Color::White(), faint.get());
    const Image shot = DrawAndShoot();
    EXPECT_THAT(At(shot, {10, 30}), LooksLike(kRed));
    EXPECT_THAT(At(shot, {30, 30}), LooksLike(kGreen));
    EXPECT_THAT(At(shot, {10, 10}), LooksLike(kBlue));
    EXPECT_THAT(At(shot, {30, 10}), LooksLike(kWhite));
    EXPECT_THAT(At(shot, {60, 60}), LooksLike((Rgba{0, 128, 0, 255})));
}

// The levels are made on the processor: drawn small, a picture shows the mean of its pixels, on sizes that do not
// halve evenly too; a missing level would leave the texture incomplete, and black. Levels made ahead, as a decoded
// atlas's are, give the same.
TEST_F(RendererTest, AMipmappedPictureDrawnSmallShowsTheMeanOfItsPixels) {
    for (const auto& [size, ahead] :
         {std::pair{Vec2Int(8, 8), false}, std::pair{Vec2Int(12, 6), false}, std::pair{Vec2Int(5, 3), false},
          std::pair{Vec2Int(8, 8), true}, std::pair{Vec2Int(5, 3), true}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << (ahead ? ", levels made ahead" : ""));
        Image image(size.x, size.y);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const std::uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
                std::copy_n((x + y) % 2 ? red : blue, 4, image.Pixel(x, y));
            }
        }
        const auto stripes = Texture::FromImage(std::move(image));
        if (ahead) {
            stripes->PrepareLevels();
        }
        Box({{0, 0}, {1, 1}}, Color::White(), stripes.get());
        Box({{10, 10}, {10 + 5.0f * size.x, 10 + 5.0f * size.y}}, Color::White(), stripes.get());
        const Image shot = DrawAndShoot();
        const Rgba mean = At(shot, {0, 0});
        EXPECT_NEAR(mean.r, 128, 40);
        EXPECT_NEAR(mean.b, 128, 40);
        EXPECT_EQ(mean.g, 0);
        // Drawn large, the picture is its own: the pixels at the centres of its first two, top left.
        EXPECT_THAT(At(shot, {12, 10 + 5.0f * size.y - 3}), LooksLike(kBlue));
        EXPECT_THAT(At(shot, {17, 10 + 5.0f * size.y - 3}), LooksLike(kRed));
    }
}

TEST_F(RendererTest, BuiltInShadersTintAddAndGreyOut) {
    Material tinted("UI/Default");
    tinted.SetColor("_TintColor", Color{0, 1, 1, 1});
    const Material additive("UI/Additive");
    const Material grey("UI/Grey");
    Box({{0, 0}, {75, 134}}, Color{0, 0.5f, 0, 1});
    Box({{0, 0}, {20, 20}}, Color::White(), nullptr, &tinted);
    Box({{30, 0}, {50, 20}}, Color{1, 0, 0, 1}, nullptr, &additive);
    Box({{0, 30}, {20, 50}}, Color{1, 0, 0, 1}, nullptr, &grey);
    const Image shot = DrawAndShoot();
    EXPECT_THAT(At(shot, {10, 10}), LooksLike((Rgba{0, 255, 255, 255})));
    EXPECT_THAT(At(shot, {40, 10}), LooksLike((Rgba{255, 128, 0, 255})));
    EXPECT_THAT(At(shot, {10, 40}), LooksLike((Rgba{76, 76, 76, 255})));
}

TEST_F(RendererTest, AnUnknownShaderDrawsAsTheDefaultAndIsReportedOnce) {
    const Material missing("No/Such");
    Box({{0, 0}, {20, 20}}, Color{0, 0, 1, 1}, nullptr, &missing);
    Box({{30, 0}, {50, 20}}, Color{0, 0, 1, 1}, nullptr, &missing);
    const Image shot = DrawAndShoot();
    EXPECT_THAT(At(shot, {10, 10}), LooksLike(kBlue));
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(RendererTest, AddedShadersReadTheirMaterialsProperties) {
    Renderer::AddShader("Test/Mix", R"(uniform vec4 _Other;
uniform float _Amount;
void main() { fragColor = mix(texture(_MainTex, vUv) * vColor, _Other, _Amount); }
)");
    Material mix("Test/Mix");
    mix.SetColor("_Other", Color{0, 0, 1, 1});
    mix.SetFloat("_Amount", 1);
    Box({{0, 0}, {20, 20}}, Color{1, 0, 0, 1}, nullptr, &mix);
    EXPECT_THAT(At(DrawAndShoot(), {10, 10}), LooksLike(kBlue));

    mix.SetFloat("_Amount", 0);
    Box({{0, 0}, {20, 20}}, Color{1, 0, 0, 1}, nullptr, &mix);
    EXPECT_THAT(At(DrawAndShoot(), {10, 10}), LooksLike(kRed));
}

TEST_F(RendererTest, ARectangleMaskClipsAndNestedMasksClipToBoth) {
    list.BeginMask();
    Box({{10, 10}, {50, 50}}, Color::White());
    list.EndMaskShape();
    list.BeginMask();
    Box({{30, 0}, {75, 40}}, Color::White());
    list.EndMaskShape();
    Box({{0, 0}, {75, 134}}, Color{1, 0, 0, 1});
    list.PopMask();
    Box({{0, 60}, {75, 134}}, Color{0, 1, 0, 1});
    list.PopMask();
    Box({{0, 100}, {75, 134}}, Color{0, 0, 1, 1});
    const Image drawn = DrawAndShoot();
    EXPECT_THAT(At(drawn, {35, 35}), LooksLike(kRed));
    EXPECT_THAT(At(drawn, {20, 20}), LooksLike(kBlack));
    EXPECT_THAT(At(drawn, {60, 20}), LooksLike(kBlack));
    EXPECT_THAT(At(drawn, {20, 70}), LooksLike(kBlack));
    EXPECT_THAT(At(drawn, {20, 120}), LooksLike(kBlue));
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 3);
}

TEST_F(RendererTest, AShapedMaskClipsToTheOpaquePartOfItsTextureAndLetsGoWhenPopped) {
    const auto disc = Disc(64);
    list.BeginMask();
    Box({{0, 0}, {64, 64}}, Color::White(), disc.get());
    list.EndMaskShape();
    Box({{0, 0}, {75, 134}}, Color{1, 0, 0, 1});
    // A mask inside a mask keeps only what both let through: a bar from the top left to the bottom right.
    list.BeginMask();
    list.AddQuad(Affine::From({32, 32}, 45, Vec2(1)), {{-5, -60}, {5, 60}}, kWholeUv, Color::White(), nullptr);
    list.EndMaskShape();
    Box({{0, 0}, {75, 134}}, Color{0, 1, 0, 1});
    list.PopMask();
    list.PopMask();
    Box({{0, 100}, {75, 134}}, Color{0, 0, 1, 1});
    const Image shot = DrawAndShoot();
    EXPECT_THAT(At(shot, {32, 32}), LooksLike(kGreen));
    EXPECT_THAT(At(shot, {20, 44}), LooksLike(kGreen));
    EXPECT_THAT(At(shot, {44, 44}), LooksLike(kRed));
    EXPECT_THAT(At(shot, {2, 2}), LooksLike(kBlack));
    EXPECT_THAT(At(shot, {2, 62}), LooksLike(kBlack));
    EXPECT_THAT(At(shot, {40, 110}), LooksLike(kBlue));
}

TEST_F(RendererTest, ChainedPassesReadTheTargetDrawnBeforeThem) {
    Renderer::AddShader("Test/Invert", R"(void main() {
    vec4 colour = texture(_MainTex, vUv);
    fragColor = vec4(colour.a - colour.rgb, colour.a);
}
)");
    const auto scene = Texture::Blank(32, 32, {.mipmaps = false});
    list.PushTarget(scene, Color::Black(), Rect{{0, 0}, {32, 32}});
    Box({{0, 16}, {32, 32}}, Color{1, 0, 0, 1});
    list.PopTarget();
    PostChain chain;
    chain.Add(std::make_shared<Material>("Test/Invert"));
    chain.Add(std::make_shared<Material>("UI/Default"));
    chain.Add(std::make_shared<Material>("Test/Invert"));
    chain.Add(std::make_shared<Material>("Test/Invert"));
    const auto result = chain.Record(list, scene);
    Box({{0, 0}, {32, 32}}, Color::White(), scene.get());
    Box({{40, 0}, {72, 32}}, Color::White(), result.get());
    const Image shot = DrawAndShoot();
    EXPECT_THAT(At(shot, {16, 28}), LooksLike(kRed));
    EXPECT_THAT(At(shot, {16, 4}), LooksLike(kBlack));
    // Three inversions, and the picture the right way up.
    EXPECT_THAT(At(shot, {56, 28}), LooksLike((Rgba{0, 255, 255, 255})));
    EXPECT_THAT(At(shot, {56, 4}), LooksLike(kWhite));
}

TEST_F(RendererTest, UpdatedBlocksOfATextureShowInTheNextDraw) {
    const auto atlas = Texture::Blank(4, 4, {.filter = TextureFilter::Nearest, .mipmaps = false});
    Box({{0, 0}, {40, 40}}, Color::White(), atlas.get());
    EXPECT_THAT(At(DrawAndShoot(), {5, 35}), LooksLike(kBlack));

    Image block(2, 2);
    std::fill(block.pixels.begin(), block.pixels.end(), 255);
    atlas->Update(0, 0, block);
    // Past the edge: clipped, not written out of bounds.
    atlas->Update(3, 3, block);
    Box({{0, 0}, {40, 40}}, Color::White(), atlas.get());
    const Image shot = DrawAndShoot();
    EXPECT_THAT(At(shot, {5, 35}), LooksLike(kWhite));
    EXPECT_THAT(At(shot, {25, 35}), LooksLike(kBlack));
    EXPECT_THAT(At(shot, {35, 5}), LooksLike(kWhite));
    EXPECT_THAT(At(shot, {25, 5}), LooksLike(kBlack));
}

// A glyph atlas that starts afresh blanks its texture whole and then writes glyphs into it over the next draws; the
// blocks uploaded later span the glyphs written before them, which must survive.
TEST_F(RendererTest, PiecesWrittenAfterAWholeBlankKeepThoseBeforeThem) {
    const auto atlas = Texture::Blank(4, 4, {.filter = TextureFilter::Nearest, .mipmaps = false});
    Image white(1, 1);
    std::fill(white.pixels.begin(), white.pixels.end(), 255);
    atlas->Update(1, 1, white);
    Box({{0, 0}, {40, 40}}, Color::White(), atlas.get());
    DrawAndShoot();

    atlas->Update(0, 0, Image(4, 4));
    atlas->Update(0, 0, white);
    Box({{0, 0}, {40, 40}}, Color::White(), atlas.get());
    DrawAndShoot();
    // Two corners a draw later: the block sent up covers the whole texture again.
    atlas->Update(3, 0, white);
    atlas->Update(0, 3, white);
    Box({{0, 0}, {40, 40}}, Color::White(), atlas.get());
    const Image shot = DrawAndShoot();
    EXPECT_THAT(At(shot, {5, 35}), LooksLike(kWhite));
    EXPECT_THAT(At(shot, {35, 35}), LooksLike(kWhite));
    EXPECT_THAT(At(shot, {5, 5}), LooksLike(kWhite));
    EXPECT_THAT(At(shot, {15, 25}), LooksLike(kBlack));
}

TEST_F(RendererTest, WhatAnOpaqueBandHidesIsLeftOutWithTheSamePicture) {
    // A sea of stripes under a skyline whose picture has a thin, ragged top and is solid from row 27 (between the
    // texels of coarser levels), drawn at sizes that magnify it and that read it from coarser levels, and with its foot
    // below the view or on its edge. The layers in one list, where the sea is cut back, must look as they do drawn in
    // two lists, where nothing is cut.
    Image seaPixels(16, 64), skyPixels(128, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 16; ++x) {
            const std::uint8_t water[4] = {static_cast<std::uint8_t>(y * 4), static_cast<std::uint8_t>(x * 16),
                                           static_cast<std::uint8_t>(255 - y * 4), 255};
            std::copy_n(water, 4, seaPixels.Pixel(x, y));
        }
        for (int x = 0; x < 128; ++x) {
            // Thin and ragged above the solid rows, so that a sample reaching across the edge shows.
            const auto alpha = static_cast<std::uint8_t>(y >= 27 ? 255 : (x * 7 + y) % 5 * 30);
            const std::uint8_t ground[4] = {static_cast<std::uint8_t>((x * 37 + y * 11) % 256),
                                            static_cast<std::uint8_t>(y * 4), 90, alpha};
            std::copy_n(ground, 4, skyPixels.Pixel(x, y));
        }
    }
    const auto sea = Texture::FromImage(std::move(seaPixels));
    const auto sky = Texture::FromImage(std::move(skyPixels));
    sky->MarkOpaque({{0, 27 / 64.0f}, {1, 1}});
    // The sprite leaves out the last row, which repeats the one above it as an atlas's edges do. Wide enough that
    // the band, narrowed for the filtering, still spans the view.
    const Rect uv{{0, 0}, {1, 63 / 64.0f}};
    const Rect wide{{-40, 0}, {120, 0}};
    for (const auto& [height, foot] :
         {std::pair(130.0f, -26.0f), std::pair(90.0f, -18.0f), std::pair(48.0f, -9.9f), std::pair(40.0f, -8.0f),
          std::pair(32.0f, -8.0f), std::pair(63.0f, 0.0f), std::pair(130.0f, 0.0f)}) {
        SCOPED_TRACE(testing::Message() << "the skyline " << height << " high from " << foot);
        const auto layers = [&](bool seaLayer, bool skyLayer) {
            if (seaLayer) {
                Box(view, Color::White(), sea.get());
            }
            if (skyLayer) {
                // Its solid part reaches the view's foot, where the sea starts, or passes it.
                list.AddQuad({}, {{wide.min.x, foot}, {wide.max.x, foot + height}}, uv, Color::White(), sky.get());
            }
        };
        layers(true, true);
        std::vector<Vertex> trimmed;
        EXPECT_TRUE(list.TrimHidden(view, 1, trimmed));
        const Image cut = DrawAndShoot();
        layers(true, false);
        GetRenderer().Draw(list, view, Color::Black());
        list.Clear();
        layers(false, true);
        const Image whole = DrawAndShoot(std::nullopt);
        ASSERT_EQ(cut.pixels.size(), whole.pixels.size());
        int differing = 0;
        for (size_t index = 0; index < cut.pixels.size(); ++index) {
            differing += cut.pixels[index] != whole.pixels[index] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(RendererTest, ManySpritesOfOneAtlasAreOneDrawCall) {
    const auto atlas = Checker();
    for (int index = 0; index < 500; ++index) {
        list.AddQuad(Affine::From({index % 70, index / 70 * 10}, float(index), Vec2(1)), {{0, 0}, {4, 4}},
                     {{0, 0}, {0.5f, 0.5f}}, Color::White(), atlas.get());
    }
    const Image shot = DrawAndShoot();
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 1);
    EXPECT_EQ(GetRenderer().LastFrame().vertices, 2000);
}

TEST(ImageFileTest, AJpegDecodesToItsColour) {
    // Eight by eight pixels of pure red.
    const std::string hex = "ffd8ffe000104a46494600010100000100010000ffdb0043000201010101010201010102020202020403020202"
                            "0205040403040605060606"
                            "05060606070908060709070606080b08090a0a0a0a0a06080b0c0b0a0c090a0a0affdb00430102020202020205"
                            "0303050a0706070a0a0a0a"
                            "0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a"
                            "0affc00011080008000803"
                            "011100021101031101ffc40014000100000000000000000000000000000008ffc4001410010000000000000000"
                            "0000000000000000ffc400"
                            "1501010100000000000000000000000000000809ffc40014110100000000000000000000000000000000ffda00"
                            "0c03010002110311003f00"
                            "178a6bf8ffd9";
    std::string bytes;
    for (size_t index = 0; index < hex.size(); index += 2) {
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(index, 2), nullptr, 16)));
    }
    const std::optional<Image> image = Image::Decode(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 8);
    EXPECT_EQ(image->height, 8);
    EXPECT_THAT(PixelOf(*image, 5, 5), LooksLike(kRed));
}

/// A `width` x `height` JPEG, red on the left half and blue on the right.
std::string RedBlueJpeg(int width, int height) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &out, &size);
    encoder.image_width = static_cast<JDIMENSION>(width);
    encoder.image_height = static_cast<JDIMENSION>(height);
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 95, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[x * 3] = x < width / 2 ? 255 : 0;
        row[x * 3 + 2] = x < width / 2 ? 0 : 255;
    }
    while (encoder.next_scanline < encoder.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&encoder, &line, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

TEST(ImageFileTest, AJpegShrinksWhileDecodingOnlyAsFarAsTheWindowAllows) {
    // The square splash photograph on the game's windows, and the limits at either end.
    struct Case {
        int pictureWidth, pictureHeight, width, height, shrink;
    };
    for (const Case& each : {Case{2668, 2668, 750, 1334, 2}, Case{2668, 2668, 1170, 2532, 1},
                             Case{2668, 2668, 1536, 2048, 1}, Case{2668, 2668, 600, 660, 4},
                             Case{4000, 4000, 10, 10, 8}, Case{100, 100, 0, 0, 1}, Case{100, 100, 200, 200, 1}}) {
        EXPECT_EQ(Image::CoverShrink(each.pictureWidth, each.pictureHeight, each.width, each.height), each.shrink)
            << each.pictureWidth << "x" << each.pictureHeight << " over " << each.width << "x" << each.height;
    }

    const std::string bytes = RedBlueJpeg(64, 32);
    struct Window {
        int width, height, decodedWidth, decodedHeight;
    };
    for (const Window& window :
         {Window{16, 8, 16, 8}, Window{20, 8, 32, 16}, Window{64, 32, 64, 32}, Window{500, 500, 64, 32}}) {
        const std::optional<Image> image = Image::DecodeToCover(bytes, window.width, window.height);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, window.decodedWidth);
        EXPECT_EQ(image->height, window.decodedHeight);
        // Straight RGBA, the right way round: red on the left, blue on the right, opaque.
        EXPECT_THAT(PixelOf(*image, 1, image->height / 2), LooksLike(kRed));
        EXPECT_THAT(PixelOf(*image, image->width - 2, image->height / 2), LooksLike(kBlue));
    }
    // A PNG goes through the ordinary decoder, at its size; a broken JPEG is none, and says nothing on the way.
    Image small(3, 2);
    const Files::TemporaryDirectory scratch;
    const auto file = scratch.Path() / "cover-test.png";
    ASSERT_TRUE(small.SavePng(file));
    std::ifstream in(file, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    const std::optional<Image> decodedPng = Image::DecodeToCover(png, 1, 1);
    ASSERT_TRUE(decodedPng);
    EXPECT_EQ(decodedPng->width, 3);
    EXPECT_FALSE(Image::DecodeToCover(std::string("\xFF\xD8\xFF") + "not the rest of a picture", 1, 1));
    EXPECT_FALSE(Image::DecodeToCover(bytes.substr(0, 40), 1, 1));
}

TEST(ImageFileTest, APictureSurvivesAPngRoundTripAndOtherBytesAreNone) {
    Image image(3, 2);
    for (size_t index = 0; index < image.pixels.size(); ++index) {
        image.pixels[index] = static_cast<std::uint8_t>(index * 20);
    }
    const Files::TemporaryDirectory scratch;
    const auto file = scratch.Path() / "image-test.png";
    ASSERT_TRUE(image.SavePng(file));
    const std::optional<Image> loaded = Image::Load(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 3);
    EXPECT_EQ(loaded->height, 2);
    EXPECT_EQ(loaded->pixels, image.pixels);

    EXPECT_FALSE(Image::Decode("not a picture"));
    EXPECT_FALSE(Image::Decode(""));
    EXPECT_FALSE(Image::Load("/no/such/file.png"));
    LogCapture log;
    EXPECT_FALSE(image.SavePng("/no/such/folder/out.png"));
    EXPECT_EQ(log.errors.size(), 1u);
}

// An atlas decoded ahead goes up on the graphics device in a frame of its own once the thread has it, with no
// sprite of it asked for; one decoded when first asked for goes up then, not in the frame that first draws it.
TEST_F(RendererTest, AtlasesGoUpAsTheyAreTakenOverNotWhenFirstDrawn) {
    const TestPack pack;
    ASSERT_TRUE(Assets::Mount(pack.Directory()));
    const std::string_view keys[] = {"Shop/Coin"};
    Assets::DecodeAhead(keys);
    ASSERT_TRUE(RunUntilReal([] { return !Assets::LoadedAtlases().empty(); }, 5));
    const SpriteRef coin = Assets::Sprite("Shop/Coin");
    ASSERT_TRUE(coin);
    EXPECT_NE(coin->texture->GpuName(), 0u);

    ASSERT_TRUE(Assets::Mount(pack.Directory()));
    const SpriteRef again = Assets::Sprite("Shop/Panel");
    ASSERT_TRUE(again);
    EXPECT_NE(again->texture->GpuName(), 0u);
}

} // namespace
} // namespace Velmora
