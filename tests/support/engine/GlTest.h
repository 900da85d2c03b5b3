#pragma once

#include <memory>
#include <string>

#include "engine/host/HeadlessDisplay.h"
#include "engine/render/Image.h"
#include "support/engine/EngineTest.h"

namespace Velmora {

/// A running engine with a GL context and renderer, made once for the test program, on a window of `kSize` pixels
/// that shows the layout at one unit a pixel.
class GlTest : public EngineTest {
protected:
    static constexpr Vec2Int kSize{75, 134};

    GlTest();

    static HeadlessDisplay& Display();
    Renderer& GetRenderer() { return Display().GetRenderer(); }
    /// What is on screen now, also written to $VELMORA_TEST_SHOTS/<test name>.png when that is set, to look at.
    Image Shot(const std::string& suffix = "");
};

/// A pixel as bytes, for comparing with a tolerance.
struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

/// The plain colours that drawing tests paint with and look for.
inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};

Rgba PixelOf(const Image& image, int x, int y);
void PrintTo(const Rgba& colour, std::ostream* out);

/// Within a few steps in each channel.
MATCHER_P(LooksLike, expected, "") {
    const Rgba& colour = arg;
    const Rgba& wanted = expected;
    return std::abs(colour.r - wanted.r) <= 3 && std::abs(colour.g - wanted.g) <= 3 &&
           std::abs(colour.b - wanted.b) <= 3 && std::abs(colour.a - wanted.a) <= 3;
}

} // namespace Velmora
