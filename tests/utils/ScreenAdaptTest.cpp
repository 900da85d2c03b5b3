#include "utils/ScreenAdapt.h"

#include <gmock/gmock.h>

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "support/engine/EngineTest.h"
#include "utils/scene/SafeAdapt.h"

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
    EXPECT_FLOAT_EQ(DPHelper::GetBannerHeightPixelNew({750, 1334}, 320), 105);
    EXPECT_FLOAT_EQ(DPHelper::GetBannerHeightPixelNew({750, 1334}, 160), 126);
    EXPECT_FLOAT_EQ(DPHelper::GetBannerHeightPixelOriginal({750, 1334}, 320), 150);
    EXPECT_FLOAT_EQ(DPHelper::GetBannerHeightPixelOriginal({750, 1334}, 160), 135);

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

class SafeAdaptTest : public EngineTest {};

// A 1080 x 2340 phone with a 100-pixel notch band: a panel in a canvas drops its top by 100 pixels in design units,
// and its bottom stays even though the bottom is unsafe too.
TEST_F(SafeAdaptTest, APanelInACanvasKeepsItsTopClearOfTheNotch) {
    Screen::SetWindow({1080, 2340}, 400, Rect{{0, 100}, {1080, 2240}});
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* panel = Node::Create("Panel", canvas);
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetOffsets({0, 0}, {0, 0});
    Node* loose = Node::Create("Loose");
    loose->SetOffsets({0, 0}, {0, 0});
    EXPECT_FLOAT_EQ(SafeAdapt::ScreenAdaptValue(), 1);
    panel->AddComponent<SafeAdapt>();
    loose->AddComponent<SafeAdapt>();
    RunFrames(2);

    const float value = 750.0f / 1080;
    EXPECT_FLOAT_EQ(SafeAdapt::ScreenAdaptValue(), value);
    EXPECT_NEAR(panel->OffsetMax().y, -100 * value, 1e-3);
    EXPECT_NEAR(panel->OffsetMin().y, 0, 1e-3);
    EXPECT_NEAR(loose->OffsetMax().y, 0, 1e-3) << "nothing to adapt to outside a canvas";
    EXPECT_NEAR(SafeAdapt::GetSafeAreaSize().x, 750, 1e-2);
    EXPECT_NEAR(SafeAdapt::GetSafeAreaSize().y, 100 * value, 1e-3);
    EXPECT_NEAR(SafeAdapt::GetSafeAreaHeightFromBottom(), 100 * value, 1e-3);
    EXPECT_TRUE(log.Contains("ScreenInfo Screen<1080,2340>, SafeArea<0,100,1080,2240> Screen.dpi:400"))
        << testing::PrintToString(log.lines);
}

} // namespace
} // namespace Velmora
