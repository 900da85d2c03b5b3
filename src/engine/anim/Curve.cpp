/*
 * Evaluates a value over time from keys joined by cubic pieces, and reads and writes such curves
 * as JSON. The keys stay sorted by time: the constructor sorts them and AddKey inserts in place,
 * which the binary search in Evaluate depends on. Evaluate first maps the time into the range of
 * the keys, then blends the two keys around it using their tangents. Tangents are slopes in value
 * per unit of time, and an infinite one makes a step.
 */
#include "engine/anim/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"

namespace Velmora {

Curve::Curve(std::vector<Key> keys, CurveWrap before, CurveWrap after)
    : before(before), after(after), keys(std::move(keys)) {
    // The sort is stable, so keys with equal times keep their given order; the codec's indices
    // count on that.
    std::ranges::stable_sort(this->keys, {}, &Key::time);
}

Curve Curve::Smooth(std::vector<std::pair<float, float>> points) {
    std::vector<Key> keys;
    std::vector<size_t> indices;
    // Each key is smoothed, so the indices stay right even if the constructor reorders the points.
    for (const auto& [time, value] : points) {
        indices.push_back(keys.size());
        keys.push_back({time, value});
    }
    Curve curve(std::move(keys));
    curve.SmoothKeys(indices);
    return curve;
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::Constant(float value) {
    return Curve({{0, value}});
}

void Curve::AddKey(Key key) {
    // A key goes after those already at its time. Indices of later keys move up by one.
    const auto place = std::ranges::upper_bound(keys, key.time, {}, &Key::time);
    keys.insert(place, key);
}

// Sets both tangents to the slope between the neighbouring keys. For (0,0), (1,2), (3,3) the
// middle key gets (3-0)/(3-0) = 1. An end key stands in for its missing neighbour, so the first
// gets 2 and the last 0.5. Only times and values are read, so the order of the indices does not
// matter.
void Curve::SmoothKeys(const std::vector<size_t>& indices) {
    for (const size_t index : indices) {
        if (index >= keys.size() || keys.size() < 2) {
            continue;
        }
        const Key& previous = keys[index == 0 ? 0 : index - 1];
        const Key& next = keys[std::min(index + 1, keys.size() - 1)];
        const float span = next.time - previous.time;
        const float slope = span <= 0 ? 0 : (next.value - previous.value) / span;
        keys[index].inTangent = slope;
        keys[index].outTangent = slope;
    }
}

// Needs at least one key, which Evaluate checks first. The end time counts as inside the range, so
// a looping curve still shows its last key there. With keys from 0 to 2, time 5 loops to 1.
float Curve::WrapTime(float time) const {
    const float start = StartTime();
    const float length = EndTime() - start;
    const CurveWrap wrap = time < start ? before : after;
    if (length <= 0 || wrap == CurveWrap::Clamp || (time >= start && time <= start + length)) {
        return std::clamp(time, start, start + length);
    }
    if (wrap == CurveWrap::Loop) {
        return start + Repeat(time - start, length);
    }
    // One round trip takes twice the length, and its second half runs backwards: over 0 to 2, time
    // 3 becomes 4 - 3 = 1.
    const float bounced = Repeat(time - start, 2 * length);
    return start + (bounced > length ? 2 * length - bounced : bounced);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    time = WrapTime(time);
    // Finds the first key strictly later than the time, so exactly on a key that key is already
    // the left one. Where keys share a time, the last of them wins, which gives a clean jump.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const Key& from = *(next - 1);
    const Key& to = *next;
    const float span = to.time - from.time;
    // A step holds the left value until the next key's time is reached. It must be caught before
    // the formula, where an infinite tangent would give infinity or NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent) || span <= 0) {
        return from.value;
    }
    const float t = (time - from.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Cubic Hermite form. The tangents are multiplied by the span because t runs from 0 to 1
    // instead of in time units. From (0,0) to (2,4) with flat tangents, time 1 gives t = 0.5 and
    // the value 0.5 * 4 = 2.
    return (2 * t3 - 3 * t2 + 1) * from.value + (t3 - 2 * t2 + t) * span * from.outTangent +
           (-2 * t3 + 3 * t2) * to.value + (t3 - t2) * span * to.inTangent;
}

namespace {

float ReadTangent(JsonReader reader) {
    if (reader.IsString() && reader.AsString() == "step") {
        return Curve::kStep;
    }
    return static_cast<float>(reader.AsNumber());
}

void WriteTangent(JsonWriter writer, float tangent) {
    // JSON has no number for infinity, so the word stands in for it, whatever its sign.
    if (std::isinf(tangent)) {
        writer.SetString("step");
    } else {
        writer.SetNumber(tangent);
    }
}

} // namespace

void Codec<Curve>::Read(JsonReader reader, Curve& curve) {
    if (reader.IsBlank()) {
        return;
    }
    CurveWrap before = CurveWrap::Clamp;
    CurveWrap after = CurveWrap::Clamp;
    // A bare array is itself the key list, and both ends then clamp.
    JsonReader keyList = reader;
    if (reader.IsObject()) {
        const std::optional<JsonReader> keys = reader.Member("keys");
        if (!keys) {
            reader.Expected("a curve's \"keys\"");
        }
        keyList = *keys;
        if (const std::optional<JsonReader> member = reader.Member("before")) {
            ReadValue(*member, before);
        }
        if (const std::optional<JsonReader> member = reader.Member("after")) {
            ReadValue(*member, after);
        }
    }
    std::vector<Curve::Key> keys;
    std::vector<bool> smooth;
    keyList.ForEachItem([&](JsonReader item) {
        Curve::Key key;
        bool hasTangents = false;
        if (item.IsObject()) {
            for (const auto& [name, target] : {std::pair{"time", &key.time}, std::pair{"value", &key.value}}) {
                const std::optional<JsonReader> member = item.Member(name);
                if (!member) {
                    item.Expected(std::string("a key's \"") + name + "\"");
                }
                *target = static_cast<float>(member->AsNumber());
            }
            const std::optional<JsonReader> in = item.Member("in");
            const std::optional<JsonReader> out = item.Member("out");
            // Giving one tangent is enough to turn smoothing off; the one left out becomes 0.
            hasTangents = in || out;
            key.inTangent = in ? ReadTangent(*in) : 0;
            key.outTangent = out ? ReadTangent(*out) : 0;
        } else {
            std::vector<JsonDocument> held;
            item.ForEachItem([&](JsonReader part) { held.emplace_back(part.Value()); });
            if (held.size() != 2 && held.size() != 4) {
                item.Expected("[time, value] or [time, value, in, out]");
            }
            key.time = static_cast<float>(held[0].Reader().AsNumber());
            key.value = static_cast<float>(held[1].Reader().AsNumber());
            hasTangents = held.size() == 4;
            if (hasTangents) {
                key.inTangent = ReadTangent(held[2].Reader());
                key.outTangent = ReadTangent(held[3].Reader());
            }
        }
        keys.push_back(key);
        smooth.push_back(!hasTangents);
    });
    // The smoothing flags follow the order of reading, but SmoothKeys needs positions in the
    // sorted curve. Keys read at times 2 and 0, with only the first to be smoothed, give the order
    // 1, 0 and the position 1.
    std::vector<size_t> order(keys.size());
    for (size_t index = 0; index < order.size(); ++index) {
        order[index] = index;
    }
    std::ranges::stable_sort(order, {}, [&](size_t index) { return keys[index].time; });
    std::vector<Curve::Key> sorted;
    std::vector<size_t> toSmooth;
    for (const size_t index : order) {
        if (smooth[index]) {
            toSmooth.push_back(sorted.size());
        }
        sorted.push_back(keys[index]);
    }
    curve = Curve(std::move(sorted), before, after);
    curve.SmoothKeys(toSmooth);
}

void Codec<Curve>::Write(JsonWriter writer, const Curve& curve) {
    const auto writeKeys = [&](JsonWriter list) {
        list.BeginArray();
        // Both tangents are written even for smoothed keys, so reading back keeps these slopes
        // instead of working them out again.
        for (const Curve::Key& key : curve.Keys()) {
            const JsonWriter item = list.AddItem();
            item.BeginArray();
            item.AddItem().SetNumber(key.time);
            item.AddItem().SetNumber(key.value);
            WriteTangent(item.AddItem(), key.inTangent);
            WriteTangent(item.AddItem(), key.outTangent);
        }
    };
    // The short form is enough here, since Read assumes clamping when no wrap is given.
    if (curve.before == CurveWrap::Clamp && curve.after == CurveWrap::Clamp) {
        writeKeys(writer);
        return;
    }
    writer.BeginObject();
    writeKeys(writer.AddMember("keys"));
    WriteValue(writer.AddMember("before"), EnumName(curve.before));
    WriteValue(writer.AddMember("after"), EnumName(curve.after));
}

} // namespace Velmora
