#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace Velmora {

VELMORA_ENUM(GradientMode, Blend, Fixed);

/// A colour over a span from 0 to 1, as particles and trails use it over their lives. Colour and alpha have keys of
/// their own, so a fade can be laid over any run of colours. `Fixed` holds each key's colour until the next key.
///
/// In JSON: {"colors": [[0, "#ffffff"], [1, "#3080ff"]], "alphas": [[0, 1], [1, 0]], "mode": "Blend"}. A gradient
/// without colour keys is white, and one without alpha keys opaque.
class Gradient {
public:
    struct ColorKey {
        float time = 0;
        Color color;
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    Gradient() = default;
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas, GradientMode mode = GradientMode::Blend);
    /// From one colour to another, alpha included.
    static Gradient Between(Color from, Color to);

    /// `time` is clamped to 0 to 1.
    Color Evaluate(float time) const;

    const std::vector<ColorKey>& ColorKeys() const { return colors; }
    const std::vector<AlphaKey>& AlphaKeys() const { return alphas; }

    GradientMode mode = GradientMode::Blend;

private:
    std::vector<ColorKey> colors;
    std::vector<AlphaKey> alphas;
};

template <class T>
struct Codec;

template <>
struct Codec<Gradient> {
    static void Read(JsonReader reader, Gradient& gradient);
    static void Write(JsonWriter writer, const Gradient& gradient);
};

} // namespace Velmora
