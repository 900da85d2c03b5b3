/*
 * Fits interface panels around the unsafe strips of a screen, either by moving a top edge or by
 * scaling a whole panel. SafeAdapt stores its pixel-to-design factor and whether it found a canvas
 * in one shared record, which SafeReverseAdapt and the static getters read later. They therefore
 * depend on a SafeAdapt having started first. SafeAdaptForScale stands apart: it takes its factor
 * from the layout size, measures in Refresh and then places the panel in Apply.
 */
#include "utils/scene/SafeAdapt.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "utils/Debugger.h"
#include "utils/ScreenAdapt.h"
#include "utils/scene/ToolTransform.h"

namespace Velmora {
namespace {

struct Adaptation {
    float screenAdaptValue = 1;
    bool canvasFound = false;
};

Adaptation& Shared() {
    return PerRun<Adaptation>();
}

const Vec2 kDesign(ScreenInfo::DESIGN_SCREEN_WIDTH, ScreenInfo::DESIGN_SCREEN_HEIGHT);

Handle<SafeAdaptForScale>& sInstance() {
    return PerRun<Handle<SafeAdaptForScale>>();
}

} // namespace

Vec2 SafeAdapt::ScreenPixels() {
    return Screen::Viewport().Size();
}

// In whole pixels of the drawn area, as the platform reports it.
Rect SafeAdapt::SafeAreaPixels() {
    // The layout has its origin in the centre, so half its size is added to move the origin to the
    // lower left. With a layout 1600 high and 0.5 units per pixel, a top edge at 700 becomes (700
    // + 800) / 0.5 = 3000 pixels.
    const Rect layout = Screen::SafeArea();
    const Vec2 half = Screen::LayoutSize() / 2.0f;
    const float perPixel = Screen::LayoutPerPixel();
    return {glm::round((layout.min + half) / perPixel), glm::round((layout.max + half) / perPixel)};
}

void SafeAdapt::OnStart() {
    const Vec2 screen = ScreenPixels();
    const Rect safe = SafeAreaPixels();
    Debugger::LogDWarning(fmt::format(
        "ScreenInfo Screen<{},{}>, SafeArea<{},{},{},{}> Screen.dpi:{} SafeArea:<{},{},{},{}>", screen.x, screen.y,
        safe.min.x, safe.min.y, safe.max.x, safe.max.y, Screen::Dpi(), safe.min.x, safe.min.y, screen.x, screen.y));
    Adaptation& shared = Shared();
    shared.canvasFound = GetNode().GetComponentInParents<Canvas>() != nullptr;
    // A size of zero would end up as a divisor in ScreenAdaptValue. The shared factor then keeps
    // its previous value.
    if (!shared.canvasFound || screen.x <= 0 || screen.y <= 0) {
        return;
    }
    shared.screenAdaptValue = ScreenAdaptValue(kDesign, screen);
    // The shared figures are refreshed on each start, but the offsets of this panel are set once.
    if (adapted) {
        return;
    }
    adapted = true;
    Node& node = GetNode();
    const Vec2 lower = IsIPhonePlayer() ? Vec2{0, BottomUnsafeHeight(safe, shared.screenAdaptValue)} : node.OffsetMin();
    // The offset is replaced, not added to. It is negative because the top edge has to come down
    // from the parent's edge.
    node.SetOffsets(lower, {node.OffsetMax().x, -TopUnsafeHeight(screen, safe, shared.screenAdaptValue)});
}

float SafeAdapt::ScreenAdaptValue() {
    return Shared().screenAdaptValue;
}

Vec2 SafeAdapt::GetSafeAreaSize() {
    const Vec2 screen = ScreenPixels();
    const float value = ScreenAdaptValue();
    return {screen.x * value, TopUnsafeHeight(screen, SafeAreaPixels(), value)};
}

float SafeAdapt::GetSafeAreaHeightFromBottom() {
    return BottomUnsafeHeight(SafeAreaPixels(), ScreenAdaptValue());
}

float SafeAdapt::GetDeviceCanvasHeight() {
    // A top-level canvas is as large as the visible layout.
    return Shared().canvasFound ? Screen::LayoutSize().y : DeviceCanvasHeight(ScreenPixels());
}

float SafeAdapt::GetDeviceCanvasWidth() {
    return Shared().canvasFound ? Screen::LayoutSize().x : DeviceCanvasWidth(ScreenPixels());
}

// Picks the larger of the two ratios, so the canvas is never smaller than the reference in either
// direction. For 750x1334 on 1125x2436 the aspect 2.17 exceeds 1.78, which gives 750 / 1125 =
// 0.667 and a canvas of 750x1624.
float SafeAdapt::ScreenAdaptValue(Vec2 reference, Vec2 screen) {
    return screen.y / screen.x > reference.y / reference.x ? reference.x / screen.x : reference.y / screen.y;
}

// A screen whose aspect differs from the reference by less than the margin counts as neither
// thinner nor thicker.
bool SafeAdapt::IsScreenMoreThinThanDesign(Vec2 reference, Vec2 screen) {
    return screen.y / screen.x > reference.y / reference.x + ScreenInfo::MIN_VALUE_FOR_SCREEN_ASPECT;
}

bool SafeAdapt::IsScreenMoreThickThanDesign(Vec2 reference, Vec2 screen) {
    return screen.y / screen.x < reference.y / reference.x - ScreenInfo::MIN_VALUE_FOR_SCREEN_ASPECT;
}

// With a screen 2436 high, a safe area ending at 2304 and a factor of 0.667, the strip is 132
// pixels or 88 design units.
float SafeAdapt::TopUnsafeHeight(Vec2 screen, Rect safeArea, float adaptValue) {
    return (screen.y - safeArea.max.y) * adaptValue;
}

float SafeAdapt::BottomUnsafeHeight(Rect safeArea, float adaptValue) {
    return safeArea.min.y * adaptValue;
}

// 1334 / 1.7786666 is 750, so a thin screen gets 750 times its aspect: 1125x2436 gives 1624. These
// literals don't follow the ScreenInfo constants and have to be changed along with them.
float SafeAdapt::DeviceCanvasHeight(Vec2 screen) {
    const Vec2 design(ScreenInfo::DESIGN_SCREEN_WIDTH, ScreenInfo::DESIGN_SCREEN_HEIGHT);
    return IsScreenMoreThinThanDesign(design, screen) ? screen.y / screen.x * 1334 / 1.7786666f : 1334;
}

float SafeAdapt::DeviceCanvasWidth(Vec2 screen) {
    const Vec2 design(ScreenInfo::DESIGN_SCREEN_WIDTH, ScreenInfo::DESIGN_SCREEN_HEIGHT);
    return IsScreenMoreThickThanDesign(design, screen) ? screen.x / screen.y * 750 / 0.5622189f : 750;
}

void SafeReverseAdapt::OnStart() {
    const Vec2 screen = SafeAdapt::ScreenPixels();
    if (adapted || !GetNode().GetComponentInParents<Canvas>() || screen.x <= 0 || screen.y <= 0) {
        return;
    }
    adapted = true;
    Node& node = GetNode();
    // The factor is still 1 before any SafeAdapt has started, and this offset is set only once.
    const float top = SafeAdapt::TopUnsafeHeight(screen, SafeAdapt::SafeAreaPixels(), SafeAdapt::ScreenAdaptValue());
    node.SetOffsets(node.OffsetMin(), {node.OffsetMax().x, top});
}

SafeAdaptForScale* SafeAdaptForScale::Instance() {
    return sInstance().Get();
}

void SafeAdaptForScale::OnCreate() {
    sInstance() = this;
}

// Clears the banner, so a RefreshUI call made before the start has no lasting effect.
void SafeAdaptForScale::OnStart() {
    topBanner = false;
    bannerUnSafeArea = 0;
    Refresh();
    Apply();
}

void SafeAdaptForScale::RefreshUI(bool top, float bannerHeight) {
    topBanner = top;
    bannerUnSafeArea = bannerHeight;
    Refresh();
    Apply();
}

void SafeAdaptForScale::Refresh() {
    const Vec2 screen = SafeAdapt::ScreenPixels();
    if (screen.x <= 0 || screen.y <= 0) {
        return;
    }
    const Vec2 canvas = Screen::LayoutSize();
    const Rect safe = SafeAdapt::SafeAreaPixels();
    const float perPixel = canvas.y / screen.y;
    // Both strips are measured afresh before the banner is added, so repeated calls don't pile up
    // its height, and a height of 0 takes it away again. The banner height is in layout units,
    // like the strips.
    topUnSafeArea = (screen.y - safe.max.y) * perPixel;
    bottomUnSafeArea = safe.min.y * perPixel;
    (topBanner ? topUnSafeArea : bottomUnSafeArea) += bannerUnSafeArea;
    unSafeArea = topUnSafeArea + bottomUnSafeArea;
    safeAreaSize = {(safe.max.x - safe.min.x) * canvas.x / screen.x, (safe.max.y - safe.min.y) * perPixel};
    scaleValue = std::min(safeAreaSize.x / targetUISize.x, safeAreaSize.y / targetUISize.y);
}

void SafeAdaptForScale::Apply() {
    if (scaleValue <= 0) {
        return;
    }
    Node& node = GetNode();
    // Dividing by the scale cancels it out on screen. A safe area of 600x1334 with a target of
    // 750x1334 has the scale 0.8: the panel becomes 750x1667.5 and is drawn as 600x1334.
    const Vec2 size = safeAreaSize / scaleValue;
    ToolTransform::SetRectTransformSize(&node, size.x, size.y);
    node.SetScale(scaleValue);
    // Half the difference centres the panel between the strips: 88 at the top and 68 at the bottom
    // move it by -10.
    node.SetAnchoredPosition({0, (bottomUnSafeArea - topUnSafeArea) * 0.5f});
}

VELMORA_COMPONENT(SafeAdapt);
VELMORA_COMPONENT(SafeReverseAdapt);
VELMORA_COMPONENT(SafeAdaptForScale);

} // namespace Velmora
