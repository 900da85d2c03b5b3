#pragma once

#include "engine/core/Fields.h"

namespace Velmora {

/// A fish's swim path: y = tan·x + A·sin(F·x + w) over a width of `xRange`, in world units (100 layout units) of
/// travelled distance. Each depth layer of an aquarium holds two of them as limits, and a crossing draws its own path
/// between them (`GetRandomBetween`).
struct TrigonometricLineCurves {
    float A = 0.5f;
    float F = 1.5f;
    float w = 0;
    float tan = 0.23f;
    float xRange = 10;
    VELMORA_FIELDS(A, F, w, tan, xRange)

    float CalCulateY(float x) const;
    /// The slope at x.
    float GetTan(float x) const;

    /// A path between two limits: amplitude, frequency and phase by one draw each, and the slope by the swim type
    /// (3 climbs steeply with up to twice the wave, 2 climbs, others are level on average). The width is `min`'s.
    static TrigonometricLineCurves GetRandomBetween(const TrigonometricLineCurves& min,
                                                    const TrigonometricLineCurves& max, int swimType);
};

} // namespace Velmora
