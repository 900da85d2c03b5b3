#include "utils/ScreenAdapt.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

const Vec2 kDesign(750, 1334);

TEST(ScreenAdaptTest, ConvertsIntoDesignUnitsByTheNarrowerSide) {
    EXPECT_FLOAT_EQ(SafeAdapt::ScreenAdaptValue(kDesign, {1080, 2340}), 750.0f / 1080);
    EXPECT_FLOAT_EQ(SafeAdapt::ScreenAdaptValue(kDesign, {1536, 2048}), 1334.0f / 2048);
    EXPECT_TRUE(SafeAdapt::IsScreenMoreThinThanDesign(kDesign, {1080, 2340}));
    EXPECT_TRUE(SafeAdapt::IsScreenMoreThickThanDesign(kDesign, {1536, 2048}));
    const Rect safe{{0, 100}, {1080, 2240}};
    EXPECT_FLOAT_EQ(SafeAdapt::TopUnsafeHeight({1080, 2340}, safe, 0.5f), 50);
    EXPECT_FLOAT_EQ(SafeAdapt::BottomUnsafeHeight(safe, 0.5f), 50);
    EXPECT_FLOAT_EQ(DPHelper::GetScreenHeightInLogic({1080, 2160}), 1500);
    EXPECT_FLOAT_EQ(DPHelper::GetScreenHeightInLogic({1080, 2159}), 1334);
}

TEST(ScreenAdaptTest, DensitiesBannersAndBackgrounds) {
    EXPECT_FLOAT_EQ(DPHelper::DpToPx(50, 160), 75);
    EXPECT_FLOAT_EQ(DPHelper::DpToPx(50, 480), 200);
    EXPECT_FLOAT_EQ(DPHelper::DpToPx(50, 0), 37.5f);
    EXPECT_TRUE(DPHelper::IsPad({1080, 1920}, 0));
    EXPECT_FALSE(DPHelper::IsPad({1080, 1920}, 440));
    EXPECT_FLOAT_EQ(DPHelper::GetBannerHeightPixel({750, 1334}, 320), 150);
    EXPECT_FLOAT_EQ(DPHelper::GetBannerHeightPixel({750, 1334}, 160), 126) << "9.6 inches across is a pad";

    // The design's own shape: the reference size, or the design height and ten more.
    EXPECT_EQ(BackgroundAdapt::Expand(kDesign, {1500, 2668}, {1024, 1024}), kDesign);
    EXPECT_EQ(BackgroundAdapt::Fill(kDesign, {1500, 2668}, 1024, 1024), Vec2(1344, 1344));
    const Vec2 taller = BackgroundAdapt::Expand(kDesign, {1080, 2340}, {1024, 2048});
    EXPECT_GT(taller.y, kDesign.y);
    EXPECT_FLOAT_EQ(taller.x * 2, taller.y);
}

TEST(ScreenAdaptTest, TextShrinksToFitDownToTwenty) {
    const auto width = [](int size) { return size * 10.0f; };
    EXPECT_EQ(TextLengthTool::GetTextScale(30, 250, width), 25);
    EXPECT_EQ(TextLengthTool::GetTextScale(30, 10, width), 19);
    EXPECT_EQ(TextLengthTool::GetTextScale(12, 10, width), 12);
}

} // namespace
} // namespace Velmora
