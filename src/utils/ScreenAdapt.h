#pragma once

#include "engine/core/Math.h"

// Fitting the 750 x 1334 portrait design to the real screen: the conversion into design units, the aspect tests,
// densities and banner heights, and the sizes that let backgrounds reach every edge. Sizes are in pixels unless they
// say design units; the safe area has its origin at the lower left. The safe-area figures belong to the SafeAdapt
// component (utils/scene/SafeAdapt.h), the fitting of a text to a width to TextLengthTool
// (utils/scene/TextLengthTool.h).
namespace Velmora {

namespace ScreenInfo {
inline constexpr int DESIGN_SCREEN_WIDTH = 750;
inline constexpr int DESIGN_SCREEN_HEIGHT = 1334;
inline constexpr int MAX_SCREEN_WIDTH = 1000;
inline constexpr float MIN_VALUE_FOR_SCREEN_ASPECT = 0.005f;
} // namespace ScreenInfo

namespace DPHelper {
inline constexpr float MIN_BANNER_HEIGHT = 105;
float DpToPx(float dp, float dpi);
bool IsPad(Vec2 screen, float dpi);
bool IsScreenMoreThinThanDesign(Vec2 screen);
float GetBannerHeightPixel(Vec2 screen, float dpi);
/// 126 on a pad, 105 elsewhere.
float GetBannerHeightPixelNew(Vec2 screen, float dpi);
/// 90 dp on a pad, 50 dp elsewhere, in pixels.
float GetBannerHeightPixelOriginal(Vec2 screen, float dpi);
float GetBannerHeightByPixel(float heightPixel, Vec2 screen);
float GetBannerWidthByPixel(float widthPixel, Vec2 screen);
float GetScreenHeightInLogic(Vec2 screen);
} // namespace DPHelper

namespace BackgroundAdapt {
/// A background as high as the design and a little more, widened with the screen.
Vec2 Fill(Vec2 reference, Vec2 screen, float imageWidth, float imageBaseWidth);
/// A background that covers the screen in both directions, keeping its picture's shape.
Vec2 Expand(Vec2 reference, Vec2 screen, Vec2 image);
} // namespace BackgroundAdapt

} // namespace Velmora
