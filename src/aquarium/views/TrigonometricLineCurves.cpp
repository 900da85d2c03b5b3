/*
 * Evaluates a sine wave laid over a sloped line, together with its derivative, and draws random
 * curves between two limit curves.
 */
#include "aquarium/views/TrigonometricLineCurves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace Velmora {

namespace {

// The clamp keeps each interpolation between its two ends.
float Draw() {
    return std::clamp(Random::Value(), 0.0f, 1.0f);
}

float Lerp(float from, float to, float at) {
    return from + (to - from) * at;
}

} // namespace

float TrigonometricLineCurves::CalCulateY(float x) const {
    return tan * x + A * std::sin(F * x + w);
}

float TrigonometricLineCurves::GetTan(float x) const {
    return tan + A * F * std::cos(F * x + w);
}

TrigonometricLineCurves TrigonometricLineCurves::GetRandomBetween(const TrigonometricLineCurves& min,
                                                                  const TrigonometricLineCurves& max, int swimType) {
    TrigonometricLineCurves path;
    path.A = Lerp(min.A, max.A, Draw());
    path.F = Lerp(min.F, max.F, Draw());
    path.w = Lerp(0, 2 * std::numbers::pi_v<float>, Draw());
    if (swimType == 3) {
        // Replaces the amplitude drawn above, which costs this type one more draw. Its slope
        // ignores both limits.
        path.A = Lerp(min.A, 2 * max.A, Draw());
        path.tan = Lerp(0.5f, 0.9f, Draw());
    } else if (swimType == 2) {
        path.tan = Lerp(min.tan, 2 * max.tan, Draw());
    } else {
        // With max.tan at 0.23 the draw gives 0 to 0.46, and the shift makes that -0.23 to 0.23.
        path.tan = Lerp(0, 2 * max.tan, Draw()) - max.tan;
    }
    path.xRange = min.xRange;
    return path;
}

} // namespace Velmora
