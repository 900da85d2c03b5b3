/*
 * Works out banner and background sizes from the screen's pixel size and density, against a 750 by
 * 1334 design. The banner methods choose by IsPad and convert with DpToPx, while the background
 * methods compare the aspect ratios of the screen and a reference. The results depend on the
 * arguments alone.
 */
#include "utils/ScreenAdapt.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Velmora {

float DPHelper::DpToPx(float dp, float dpi) {
    // Density falls into steps whose upper bounds are exclusive: 50 dp at 320 dpi gives 150
    // pixels.
    if (dpi < 120)
        return dp * 0.75f;
    if (dpi < 160)
        return dp;
    if (dpi < 240)
        return dp * 1.5f;
    if (dpi < 320)
        return dp * 2;
    if (dpi < 480)
        return dp * 3;
    return dp * 4;
}

bool DPHelper::IsPad(Vec2 screen, float dpi) {
    const float diagonal = std::sqrt(screen.x * screen.x + screen.y * screen.y);
    // An unknown density counts as a pad, and testing it first avoids dividing by zero.
    return dpi <= 0 || diagonal / dpi >= 7;
}

bool DPHelper::IsScreenMoreThinThanDesign(Vec2 screen) {
    return screen.x / screen.y < 0.5572189f;
}

float DPHelper::GetBannerHeightPixel(Vec2 screen, float dpi) {
    if (IsPad(screen, dpi)) {
        return 126;
    }
    // Dividing by the smaller screen-to-design scale turns pixels into design units: 1080 by 1920
    // at 420 dpi gives 150 / 1.439, about 104.
    return DpToPx(50, dpi) / std::min(screen.x / 750, screen.y / 1334);
}

float DPHelper::GetBannerHeightPixelNew(Vec2 screen, float dpi) {
    return IsPad(screen, dpi) ? 126 : 105;
}

float DPHelper::GetBannerHeightPixelOriginal(Vec2 screen, float dpi) {
    return DpToPx(IsPad(screen, dpi) ? 90 : 50, dpi);
}

float DPHelper::GetBannerHeightByPixel(float heightPixel, Vec2 screen) {
    return 1334 / screen.y * heightPixel;
}

float DPHelper::GetBannerWidthByPixel(float widthPixel, Vec2 screen) {
    return 750 / screen.x * widthPixel;
}

float DPHelper::GetScreenHeightInLogic(Vec2 screen) {
    const int width = static_cast<int>(screen.x);
    const int height = static_cast<int>(screen.y);
    // Integer division makes this a test for a height of at least twice the width: 1080 by 2159
    // gives 1334, while 1080 by 2160 gives 1500.
    if (width == 0 || height / width < 2) {
        return 1334;
    }
    return screen.y * 750 / screen.x;
}

Vec2 BackgroundAdapt::Fill(Vec2 reference, Vec2 screen, float imageWidth, float imageBaseWidth) {
    const float r = (reference.x * screen.y) / (reference.y * screen.x);
    // r exceeds 1 when the screen is taller in proportion than the reference; clamping it stops
    // wider screens from shrinking the height.
    const float height = (reference.y + 10) * std::max(r, 1.0f);
    return {height * imageWidth / imageBaseWidth, height};
}

Vec2 BackgroundAdapt::Expand(Vec2 reference, Vec2 screen, Vec2 image) {
    const float r = (reference.x * screen.y) / (reference.y * screen.x);
    // With equal proportions the reference is returned without the extra margin, and the image's
    // own ratio is ignored.
    if (std::abs(r - 1) < 0.00001f) {
        return reference;
    }
    if (r > 1) {
        const float height = (reference.y + 2) * r;
        return {height * image.x / image.y, height};
    }
    // On a wider screen the width is stretched by 1/r and the height follows the image's ratio, so
    // the picture is not distorted.
    const float width = (reference.x + 2) * (reference.y * screen.x) / (reference.x * screen.y);
    return {width, width * image.y / image.x};
}

} // namespace Velmora
