/*
 * Turns a time from 0 to 1 into eased progress, with a closed formula behind each named shape. Out
 * and InOut derive the other two forms of a shape from its ease-in by mirroring and halving, so a
 * change to a shared formula reaches those forms too. The EvaluateEase without a strength picks a
 * default one and hands over to the other, which clamps the time and chooses the formula. Nothing
 * is kept between calls.
 */
#include "engine/anim/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace Velmora {
namespace {

// Four parabolas with the same scale, each meeting the next at 1, the floor. The first hits it at
// t = 1 / 2.75, as 7.5625 / 2.75² is 1; the next swings to 0.75, then 0.9375, then 0.984375.
// Scale, step and offsets belong together: changing one alone opens gaps between the arcs.
float OutBounce(float t) {
    constexpr float kScale = 7.5625f;
    constexpr float kStep = 2.75f;
    if (t < 1 / kStep) {
        return kScale * t * t;
    }
    if (t < 2 / kStep) {
        t -= 1.5f / kStep;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / kStep) {
        t -= 2.25f / kStep;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / kStep;
    return kScale * t * t + 0.984375f;
}

float InElastic(float t) {
    constexpr float kPeriod = 0.3f;
    // At 0 the formula would give about -0.0005 instead of 0, so both ends are set outright.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    const float shift = kPeriod / 4;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * kPi / kPeriod);
}

// Below 0 while t is less than overshoot / (overshoot + 1), about 0.63 at the default strength,
// and exactly 1 at t = 1.
float InBack(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// Blinks between nothing and the straight-line progress, `count` times, weighted by `weight` at each moment:
/// 1 is a full blink and 0 no blink at all.
template <class Weight>
float Blinks(float t, float overshoot, Weight weight) {
    if (t >= 1) {
        return 1;
    }
    // Rounds up to an odd number, at least 1: 3 stays 3 and 4 becomes 5. An odd count makes the
    // last stretch a rising one, ending at 1.
    const float count = std::max(1.0f, 2 * std::ceil((overshoot - 1) / 2) + 1);
    const float phase = t * count;
    const float part = phase - std::floor(phase);
    // Even stretches rise and odd ones fall. With a count of 3, t = 0.4 gives phase 1.2, in a
    // falling stretch, so the wave is 0.8.
    const float wave = static_cast<int>(std::floor(phase)) % 2 == 0 ? part : 1 - part;
    return Lerp(t, wave, weight(t));
}

/// An ease-in turned into its ease-out and its in-out forms.
template <class In>
float Out(In in, float t) {
    return 1 - in(1 - t);
}

template <class In>
float InOut(In in, float t) {
    // The halves meet at 0.5, since in(1) is 1. With a square, 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float EvaluateEase(Ease ease, float t) {
    const bool flash =
        ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
    return EvaluateEase(ease, t, flash ? kFlashCount : kBackOvershoot);
}

float EvaluateEase(Ease ease, float t, float overshoot) {
    t = Clamp01(t);
    const auto power = [](float exponent) { return [exponent](float x) { return std::pow(x, exponent); }; };
    const auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    const auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); };
    const auto circ = [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); };
    const auto back = [overshoot](float x) { return InBack(x, overshoot); };
    const auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
    switch (ease) {
    // The fallback is not None, so this goes one call deep.
    case Ease::None: return EvaluateEase(kFallbackEase, t, overshoot);
    case Ease::Linear: return t;
    // Rounding can leave the cosine slightly off 0, so the end is returned as exactly 1. Tweens
    // compare progress with 1 to decide when to write their exact end value.
    case Ease::InSine: return t >= 1 ? 1 : sine(t);
    case Ease::OutSine: return t >= 1 ? 1 : Out(sine, t);
    case Ease::InOutSine: return t >= 1 ? 1 : InOut(sine, t);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return Out(power(2), t);
    case Ease::InOutQuad: return InOut(power(2), t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return Out(power(3), t);
    case Ease::InOutCubic: return InOut(power(3), t);
    case Ease::InQuart: return power(4)(t);
    case Ease::OutQuart: return Out(power(4), t);
    case Ease::InOutQuart: return InOut(power(4), t);
    case Ease::InQuint: return power(5)(t);
    case Ease::OutQuint: return Out(power(5), t);
    case Ease::InOutQuint: return InOut(power(5), t);
    case Ease::InExpo: return t >= 1 ? 1 : expo(t);
    case Ease::OutExpo: return t >= 1 ? 1 : Out(expo, t);
    case Ease::InOutExpo: return t >= 1 ? 1 : InOut(expo, t);
    case Ease::InCirc: return circ(t);
    case Ease::OutCirc: return Out(circ, t);
    case Ease::InOutCirc: return InOut(circ, t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return Out(InElastic, t);
    case Ease::InOutElastic: return InOut(InElastic, t);
    case Ease::InBack: return back(t);
    case Ease::OutBack: return Out(back, t);
    case Ease::InOutBack: return InOut(back, t);
    case Ease::InBounce: return bounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(bounce, t);
    case Ease::Flash: return Blinks(t, overshoot, [](float) { return 1.0f; });
    case Ease::InFlash: return Blinks(t, overshoot, [](float x) { return x; });
    case Ease::OutFlash: return Blinks(t, overshoot, [](float x) { return 1 - x; });
    case Ease::InOutFlash: return Blinks(t, overshoot, [](float x) { return std::sin(x * kPi); });
    }
    return t;
}

} // namespace Velmora
