#pragma once

#include <limits>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Json.h"

namespace Velmora {

/// What a curve gives before its first key and after its last.
VELMORA_ENUM(CurveWrap, Clamp, Loop, PingPong);

/// A value over time through keys, each with the slope at which the curve arrives and leaves. Between two keys it is
/// a cubic Hermite spline, so it may overshoot the keys' values. An infinite slope holds the value until the next key:
/// a step, which is how clips switch flags. Clips animate fields with it, and tweens use it as an ease.
///
/// In JSON a curve is a list of keys, or {"keys": [...], "before": "Clamp", "after": "Loop"}. A key is [time, value],
/// [time, value, in, out] or {"time", "value", "in", "out"}; "step" for a slope means infinite. A key without slopes
/// gets smooth ones from its neighbours.
class Curve {
public:
    static constexpr float kStep = std::numeric_limits<float>::infinity();

    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys, CurveWrap before = CurveWrap::Clamp, CurveWrap after = CurveWrap::Clamp);

    /// Keys at these times and values, with smooth slopes.
    static Curve Smooth(std::vector<std::pair<float, float>> points);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve Constant(float value);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Key>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }
    float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    /// The key's slopes are left as given. Keys are kept in order of time.
    void AddKey(Key key);
    /// Gives smooth slopes to the keys at these indices.
    void SmoothKeys(const std::vector<size_t>& indices);

    CurveWrap before = CurveWrap::Clamp;
    CurveWrap after = CurveWrap::Clamp;

private:
    float WrapTime(float time) const;

    std::vector<Key> keys;
};

template <class T>
struct Codec;

template <>
struct Codec<Curve> {
    static void Read(JsonReader reader, Curve& curve);
    static void Write(JsonWriter writer, const Curve& curve);
};

} // namespace Velmora
