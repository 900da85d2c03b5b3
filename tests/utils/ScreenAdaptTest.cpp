/*
 * Tests how screen pixels become design units and how interface parts use the result. The first
 * tests call the pure functions with explicit sizes and need no engine. The fixture tests set a
 * window with a safe area, build nodes under a canvas, add the adapting components and run two
 * frames before reading the layout. Expected values are mostly pixel lengths multiplied by 750 /
 * 1080, about 0.694.
 */
#include "utils/ScreenAdapt.h"

#include <gmock/gmock.h>

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "support/engine/EngineTest.h"
#include "utils/scene/SafeAdapt.h"
#include "utils/scene/TextLengthTool.h"
#include "utils/scene/ToolBackgroundAdpat.h"

namespace Velmora {
namespace {

// The reference size of 750 by 1334 design units, with a height-to-width ratio of about 1.78.
const Vec2 kDesign(750, 1334);

TEST(ScreenAdaptTest, ConvertsIntoDesignUnitsByTheNarrowerSide) {
    // The larger of the two side ratios wins. Here 750 / 1080 is 0.694 against 1334 / 2340 at
    // 0.570; on the wider screen below, the height wins with 0.651 against 0.488.
    EXPECT_FLOAT_EQ(SafeAdapt::ScreenAdaptValue(kDesign, {1080, 2340}), 750.0f / 1080);
    EXPECT_FLOAT_EQ(SafeAdapt::ScreenAdaptValue(kDesign, {1536, 2048}), 1334.0f / 2048);
    EXPECT_TRUE(SafeAdapt::IsScreenMoreThinThanDesign(kDesign, {1080, 2340}));
    EXPECT_TRUE(SafeAdapt::IsScreenMoreThickThanDesign(kDesign, {1536, 2048}));
    // The rectangle is given by two corners. It leaves 100 pixels at each end, since 2340 - 2240
    // is also 100, and the factor 0.5 makes 50 of each.
    const Rect safe{{0, 100}, {1080, 2240}};
    EXPECT_FLOAT_EQ(SafeAdapt::TopUnsafeHeight({1080, 2340}, safe, 0.5f), 50);
    EXPECT_FLOAT_EQ(SafeAdapt::BottomUnsafeHeight(safe, 0.5f), 50);
    // The logical height switches at a ratio of exactly 2: 2160 / 1080 reaches it and gives 1500,
    // one pixel less gives 1334.
    EXPECT_FLOAT_EQ(DPHelper::GetScreenHeightInLogic({1080, 2160}), 1500);
    EXPECT_FLOAT_EQ(DPHelper::GetScreenHeightInLogic({1080, 2159}), 1334);
}

TEST(ScreenAdaptTest, DensitiesBannersAndBackgrounds) {
    // The density selects a factor rather than scaling evenly: 50 becomes 75 at 160 (times 1.5),
    // 200 at 480 (times 4) and 37.5 at 0 (times 0.75).
    EXPECT_FLOAT_EQ(DPHelper::DpToPx(50, 160), 75);
    EXPECT_FLOAT_EQ(DPHelper::DpToPx(50, 480), 200);
    EXPECT_FLOAT_EQ(DPHelper::DpToPx(50, 0), 37.5f);
    // With a density of 0 the screen counts as a pad. At 440 the diagonal of about 2203 pixels is
    // 5 inches, a phone.
    EXPECT_TRUE(DPHelper::IsPad({1080, 1920}, 0));
    EXPECT_FALSE(DPHelper::IsPad({1080, 1920}, 440));
    // One pixel size at two densities: the diagonal of about 1530 pixels is 4.8 inches at 320 and
    // 9.6 at 160. The three banner functions use different heights, so each is checked on both
    // sides of the pad limit.
    EXPECT_FLOAT_EQ(DPHelper::GetBannerHeightPixel({750, 1334}, 320), 150);
    EXPECT_FLOAT_EQ(DPHelper::GetBannerHeightPixel({750, 1334}, 160), 126) << "9.6 inches across is a pad";
    EXPECT_FLOAT_EQ(DPHelper::GetBannerHeightPixelNew({750, 1334}, 320), 105);
    EXPECT_FLOAT_EQ(DPHelper::GetBannerHeightPixelNew({750, 1334}, 160), 126);
    EXPECT_FLOAT_EQ(DPHelper::GetBannerHeightPixelOriginal({750, 1334}, 320), 150);
    EXPECT_FLOAT_EQ(DPHelper::GetBannerHeightPixelOriginal({750, 1334}, 160), 135);

    // The design's own shape: the reference size, or the design height and ten more.
    EXPECT_EQ(BackgroundAdapt::Expand(kDesign, {1500, 2668}, {1024, 1024}), kDesign);
    EXPECT_EQ(BackgroundAdapt::Fill(kDesign, {1500, 2668}, 1024, 1024), Vec2(1344, 1344));
    // This screen's ratio of 2.17 is above the design's 1.78, so the background has to grow past
    // the design height while keeping the picture's 1 to 2 shape.
    const Vec2 taller = BackgroundAdapt::Expand(kDesign, {1080, 2340}, {1024, 2048});
    EXPECT_GT(taller.y, kDesign.y);
    EXPECT_FLOAT_EQ(taller.x * 2, taller.y);
}

TEST(ScreenAdaptTest, TextShrinksToFitDownToTwenty) {
    // A made-up measure of 10 units for each point of size, so a width of 250 fits size 25
    // exactly.
    const auto width = [](int size) { return size * 10.0f; };
    EXPECT_EQ(TextLengthTool::GetTextScale(30, 250, width), 25);
    // Nothing fits into 10, so the search gives up at 19, the first size below twenty. A text that
    // starts under twenty, like the 12 below, is returned unchanged.
    EXPECT_EQ(TextLengthTool::GetTextScale(30, 10, width), 19);
    EXPECT_EQ(TextLengthTool::GetTextScale(12, 10, width), 12);
}

class SafeAdaptTest : public EngineTest {};

TEST_F(SafeAdaptTest, TheMeasuringLabelGivesTheWidthOfTheTextAtTheSize) {
    Node* holder = Node::Create("TextLength");
    auto* tool = holder->AddComponent<TextLengthTool>();
    EXPECT_EQ(tool->GetTextLength("Daily reward", 30), 0) << "no label";
    EXPECT_EQ(tool->GetTextScale("Daily reward", 30, 1), 30) << "no label, no measure";
    tool->TargetLabel = holder->AddComponent<Label>();
    const float small = tool->GetTextLength("Daily reward", 30);
    EXPECT_GT(small, 0);
    // Twice the size should give about twice the width; the tolerance of a tenth allows for font
    // measures that do not scale exactly.
    EXPECT_NEAR(tool->GetTextLength("Daily reward", 60), 2 * small, small * 0.1f);
    EXPECT_GT(tool->GetTextLength("Daily reward claimed", 30), small);
    // The limit is the width measured at size 30, so shrinking from 40 has to stop there.
    EXPECT_EQ(tool->GetTextScale("Daily reward", 40, small), 30) << "the largest size that fits";
}

// A 1080 x 2340 phone with a 100-pixel notch band: a panel in a canvas drops its top by 100 pixels in design units,
// and its bottom stays even though the bottom is unsafe too.
TEST_F(SafeAdaptTest, APanelInACanvasKeepsItsTopClearOfTheNotch) {
    Screen::SetWindow({1080, 2340}, 400, Rect{{0, 100}, {1080, 2240}});
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* panel = Node::Create("Panel", canvas);
    // Stretched over the whole canvas with zero offsets, so the offsets read later are exactly the
    // insets the component applied.
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetOffsets({0, 0}, {0, 0});
    Node* loose = Node::Create("Loose");
    loose->SetOffsets({0, 0}, {0, 0});
    // The shared value is still 1 here; it becomes 750 / 1080 only once the components have run,
    // so the order of these checks matters.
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

// A notch of 500 pixels and a bottom strip of 100 on a 1080 x 2340 phone: a panel scaled into the safe area keeps the
// design's shape, shrinks to the safe height and sits between the strips; a bottom banner lifts it by half its
// height. A background inside an adapted panel reaches back up to the screen's edge.
TEST_F(SafeAdaptTest, APanelScalesIntoTheSafeAreaAndABackgroundReachesBackOutOfIt) {
    Screen::SetWindow({1080, 2340}, 400, Rect{{0, 500}, {1080, 2240}});
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* panel = Node::Create("Panel", canvas);
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetOffsets({0, 0}, {0, 0});
    Node* back = Node::Create("Back", panel);
    back->SetAnchors({0, 0}, {1, 1});
    back->SetOffsets({0, 0}, {0, 0});
    Node* scaled = Node::Create("Scaled", canvas);
    scaled->SetSize({750, 1334});
    panel->AddComponent<SafeAdapt>();
    back->AddComponent<SafeReverseAdapt>();
    auto* fit = scaled->AddComponent<SafeAdaptForScale>();
    // The instance is available as soon as the component is added, before a frame runs.
    EXPECT_EQ(SafeAdaptForScale::Instance(), fit);
    RunFrames(2);

    const float value = 750.0f / 1080;
    EXPECT_NEAR(panel->OffsetMax().y, -500 * value, 1e-2);
    // The panel's top went down by 500 pixels in design units. The child goes up by the same
    // amount, about 347, so its top is back at the screen's edge.
    EXPECT_NEAR(back->OffsetMax().y, 500 * value, 1e-2);
    // The safe height is 2240 - 500 = 1740 pixels, about 1208 design units, and divided by 1334
    // this gives a scale of about 0.906.
    const float scale = 1740 * value / 1334;
    EXPECT_NEAR(fit->ScaleValue(), scale, 1e-4);
    EXPECT_NEAR(scaled->Scale().x, scale, 1e-4);
    EXPECT_NEAR(scaled->Size().y, 1334, 1e-2);
    // The width is divided by the scale, about 828, so that after scaling the panel still spans
    // the full 750 units.
    EXPECT_NEAR(scaled->Size().x, 750 / scale, 1e-2);
    // The centre moves by half the difference between the strips: (100 - 500) * 0.694 / 2 is about
    // -139, so downward.
    EXPECT_NEAR(scaled->AnchoredPosition().y, (100 - 500) * value / 2, 1e-2);

    // The banner's 50 units add to the bottom strip, about 69 + 50 = 119, and raise the centre by
    // 25, from about -139 to -114.
    fit->RefreshUI(false, 50);
    EXPECT_NEAR(fit->BottomUnSafeArea(), 100 * value + 50, 1e-2);
    EXPECT_NEAR(scaled->AnchoredPosition().y, ((100 - 500) * value + 50) / 2, 1e-2);
}

// The background components size their node from the screen, a sliced picture moves its scale into its size, and a
// canvas draws the set number of orders above its parent canvas.
TEST_F(SafeAdaptTest, BackgroundsSlicedPicturesAndCanvasOrdersFollowTheirSettings) {
    // The safe area covers the whole window, so no strips influence these sizes.
    Screen::SetWindow({1080, 2340}, 400, Rect{{0, 0}, {1080, 2340}});
    Node* canvas = Node::Create("Canvas");
    auto* parentCanvas = canvas->AddComponent<Canvas>();
    parentCanvas->sortingOrder = 20;
    Node* fill = Node::Create("Fill", canvas);
    fill->AddComponent<ToolBackgroundAdpat>()->imageWidth = 2048;
    Node* expand = Node::Create("Expand", canvas);
    expand->AddComponent<ToolBackgroundAdpatExpand>();
    Node* inner = Node::Create("Inner", canvas);
    inner->AddComponent<Canvas>();
    auto* order = inner->AddComponent<CanvasLayerSet>();
    // The parent canvas and the added layers are set before the first frame, so that the order
    // comes out as 20 + 3 = 23.
    order->parentCanvas = parentCanvas;
    order->AddLayer = 3;
    RunFrames(2);

    // Only the width was set, so the expected 1024 is the component's own default height.
    EXPECT_EQ(fill->Size(), BackgroundAdapt::Fill(kDesign, {1080, 2340}, 2048, 1024));
    EXPECT_GT(fill->Size().x, fill->Size().y) << "twice as wide as a square picture";
    EXPECT_EQ(expand->Size(), BackgroundAdapt::Expand(kDesign, {1080, 2340}, {1024, 1024}));
    EXPECT_TRUE(inner->GetComponent<Canvas>()->overrideSorting);
    EXPECT_EQ(inner->GetComponent<Canvas>()->sortingOrder, 23);

    Node* sliced = Node::Create("Sliced", canvas);
    sliced->SetSize({100, 40});
    sliced->SetScale(2);
    auto* slices = sliced->AddComponent<SlicedImageSizeSet>();
    // The size is multiplied by the scale of 2, from 100 x 40 to 200 x 80, and the scale becomes
    // 0.5.
    slices->ResetImageSize();
    EXPECT_EQ(sliced->Size(), Vec2(200, 80));
    EXPECT_EQ(sliced->Scale(), Vec2(0.5f));
    sliced->SetAnchors({0, 0}, {1, 1});
    sliced->SetOffsets({5, 7}, {-5, -9});
    // The stretch keeps the side offsets 5 and -5 and clears the vertical ones, 7 and -9, so the
    // picture fills its parent's height.
    slices->SetImageStretch();
    EXPECT_EQ(sliced->OffsetMin(), Vec2(5, 0));
    EXPECT_EQ(sliced->OffsetMax(), Vec2(-5, 0));
}

} // namespace
} // namespace Velmora
