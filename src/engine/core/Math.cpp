/*
 * Turns colours into hex text and back, and builds, measures and inverts 2D transforms.
 */
#include "engine/core/Math.h"

#include <charconv>

#include <fmt/format.h>

namespace Velmora {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    unsigned bits = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), bits, 16);
    // Parsing must reach the end of the text: "#12g" stops at the g and is refused.
    if (error != std::errc() || end != text.end()) {
        return std::nullopt;
    }
    const auto part = [bits](int shift, unsigned mask) { return static_cast<int>(bits >> shift & mask); };
    switch (text.size()) {
    // Times 17 doubles a hex digit: f becomes ff (15 * 17 = 255) and 8 becomes 88 (136).
    case 3: return FromBytes(part(8, 15) * 17, part(4, 15) * 17, part(0, 15) * 17);
    case 6: return FromBytes(part(16, 255), part(8, 255), part(0, 255));
    case 8: return FromBytes(part(24, 255), part(16, 255), part(8, 255), part(0, 255));
    default: return std::nullopt;
    }
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Point(rect.Center());
    // Half the box's size. Absolute values let both sides add to it whichever way they point: a 4
    // by 2 rectangle turned 90 degrees reaches 1 across and 2 up.
    const Vec2 reach = (glm::abs(xAxis * rect.Width()) + glm::abs(yAxis * rect.Height())) * 0.5f;
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    Affine inverse;
    if (const float determinant = Determinant(); std::abs(determinant) > 1e-12f) {
        inverse.xAxis = Vec2(yAxis.y, -xAxis.y) / determinant;
        inverse.yAxis = Vec2(-yAxis.x, xAxis.x) / determinant;
    }
    // Must follow the axes, which it uses. When the determinant is near 0 they are still the
    // identity, so the origin is merely negated.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

} // namespace Velmora
