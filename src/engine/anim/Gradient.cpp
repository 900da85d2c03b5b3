/*
 * Blends colour keys and alpha keys separately and joins the two results into one colour. Both
 * tracks go through the same Sample, ReadKeys and WriteKeys, told apart by a pointer to the member
 * that holds the value. Sampling searches by time and so needs sorted keys, which the constructor
 * ensures; reading from JSON ends in that constructor too.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>

#include "engine/core/Fields.h"

namespace Velmora {
namespace {

/// The value of sorted keys at `time`, blended between neighbours unless `fixed`.
template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, float time, bool fixed, Value empty, Value Key::*value) {
    if (keys.empty()) {
        return empty;
    }
    // Finds the first key later than `time`, so a key takes effect exactly at its own time. Of
    // several keys at one time the last one counts from there on, while the blend before it heads
    // for the first: two keys at 0.5 make a hard jump.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().*value;
    }
    if (next == keys.end()) {
        return keys.back().*value;
    }
    const Key& from = *(next - 1);
    if (fixed) {
        return from.*value;
    }
    const float span = next->time - from.time;
    // Between keys at 0.2 and 0.6, a time of 0.3 is a quarter of the way.
    return Lerp(from.*value, (*next).*value, span <= 0 ? 0 : (time - from.time) / span);
}

template <class Key, class Value>
void ReadKeys(JsonReader reader, std::vector<Key>& keys, Value Key::*value) {
    keys.clear();
    reader.ForEachItem([&](JsonReader item) {
        Key key;
        if (item.IsObject()) {
            FieldList fields;
            fields.Add("time", key.time);
            fields.Add(std::is_same_v<Value, Color> ? "color" : "alpha", key.*value);
            fields.Read(item);
        } else {
            std::vector<JsonDocument> parts;
            // Each part is held as a document of its own, so that the count can be checked before
            // either value is read.
            item.ForEachItem([&](JsonReader part) { parts.emplace_back(part.Value()); });
            if (parts.size() != 2) {
                item.Expected("[time, value]");
            }
            ReadValue(parts[0].Reader(), key.time);
            ReadValue(parts[1].Reader(), key.*value);
        }
        keys.push_back(key);
    });
    // The sort is stable because keys at equal times make a jump, and swapping them would turn it
    // round.
    std::ranges::stable_sort(keys, {}, &Key::time);
}

template <class Key, class Value>
void WriteKeys(JsonWriter writer, const std::vector<Key>& keys, Value Key::*value) {
    // Writes the short pair form, one of the two that ReadKeys takes.
    writer.BeginArray();
    for (const Key& key : keys) {
        const JsonWriter item = writer.AddItem();
        item.BeginArray();
        WriteValue(item.AddItem(), key.time);
        WriteValue(item.AddItem(), key.*value);
    }
}

} // namespace

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas, GradientMode mode)
    : mode(mode), colors(std::move(colors)), alphas(std::move(alphas)) {
    // `this->` matters: the plain names are the parameters, which have just been moved from.
    std::ranges::stable_sort(this->colors, {}, &ColorKey::time);
    std::ranges::stable_sort(this->alphas, {}, &AlphaKey::time);
}

Gradient Gradient::Between(Color from, Color to) {
    // The alphas need keys of their own, because Evaluate takes alpha from that track and not from
    // the colour keys.
    return Gradient({{0, from}, {1, to}}, {{0, from.a}, {1, to.a}});
}

Color Gradient::Evaluate(float time) const {
    // Only the time is clamped, not the keys. A key at -1 still pulls on the blend: with another
    // at 1, time 0 lies halfway between them.
    time = Clamp01(time);
    const bool fixed = mode == GradientMode::Fixed;
    const Color color = Sample(colors, time, fixed, Color::White(), &ColorKey::color);
    return color.WithAlpha(Sample(alphas, time, fixed, 1.0f, &AlphaKey::alpha));
}

void Codec<Gradient>::Read(JsonReader reader, Gradient& gradient) {
    // A blank value leaves the gradient as it was.
    if (reader.IsBlank()) {
        return;
    }
    // Everything starts from defaults, so a member left out of the JSON resets that part instead
    // of keeping what the gradient had before.
    std::vector<Gradient::ColorKey> colors;
    std::vector<Gradient::AlphaKey> alphas;
    GradientMode mode = GradientMode::Blend;
    if (const std::optional<JsonReader> member = reader.Member("colors")) {
        ReadKeys(*member, colors, &Gradient::ColorKey::color);
    }
    if (const std::optional<JsonReader> member = reader.Member("alphas")) {
        ReadKeys(*member, alphas, &Gradient::AlphaKey::alpha);
    }
    if (const std::optional<JsonReader> member = reader.Member("mode")) {
        ReadValue(*member, mode);
    }
    gradient = Gradient(std::move(colors), std::move(alphas), mode);
}

void Codec<Gradient>::Write(JsonWriter writer, const Gradient& gradient) {
    writer.BeginObject();
    WriteKeys(writer.AddMember("colors"), gradient.ColorKeys(), &Gradient::ColorKey::color);
    WriteKeys(writer.AddMember("alphas"), gradient.AlphaKeys(), &Gradient::AlphaKey::alpha);
    WriteValue(writer.AddMember("mode"), EnumName(gradient.mode));
}

} // namespace Velmora
