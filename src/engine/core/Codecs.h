/*
 * Turns everyday types into JSON and back, with one Codec specialization for each type or family
 * of types, chosen at compile time. Containers, optionals and pointers hand their parts to
 * ReadValue and WriteValue, so nested types are built from the same pieces. Read fills a value
 * that already exists, and several codecs leave it untouched on blank or null input, so a default
 * set beforehand survives; null empties optionals and pointers instead.
 */
#pragma once

// The codecs of the everyday types. Include "engine/core/Fields.h", which brings this in.

#include "engine/core/Fields.h"

namespace Velmora {

template <HasFields T>
struct Codec<T> {
    static void Read(JsonReader reader, T& value) { FieldsOf(value).Read(reader); }
    // FieldsOf is given a mutable object for both directions, hence the cast.
    static void Write(JsonWriter writer, const T& value) { FieldsOf(const_cast<T&>(value)).Write(writer); }
};

template <class T>
requires std::is_arithmetic_v<T>
struct Codec<T> {
    static void Read(JsonReader reader, T& value) {
        // A blank keeps the value the caller had.
        if (reader.IsBlank()) {
            return;
        }
        if constexpr (std::is_same_v<T, bool>) {
            value = reader.AsBool();
        } else if constexpr (std::is_integral_v<T>) {
            // The upper bound must fit a signed 64-bit integer: for uint8_t it stays 255, for
            // uint64_t it is lowered to INT64_MAX.
            constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
            value = static_cast<T>(reader.AsInteger(std::numeric_limits<T>::min(), kMax));
        } else {
            value = static_cast<T>(reader.AsNumber());
        }
    }

    static void Write(JsonWriter writer, T value) {
        if constexpr (std::is_same_v<T, bool>) {
            writer.SetBool(value);
        } else if constexpr (std::is_integral_v<T>) {
            writer.SetInteger(static_cast<std::int64_t>(value));
        } else {
            writer.SetNumber(value);
        }
    }
};

/// Reads a member's name or a number. `table` is null for an enumeration without names.
int ReadEnumValue(JsonReader reader, const EnumTable* table);

/// Written as its number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(JsonReader reader, T& value) {
        const EnumTable* table = nullptr;
        // Decided at compile time, so that EnumTable::Of is not instantiated for an enumeration
        // without names.
        if constexpr (NamedEnum<T>) {
            table = &EnumTable::Of<T>();
        }
        if (!reader.IsBlank()) {
            value = static_cast<T>(ReadEnumValue(reader, table));
        }
    }

    static void Write(JsonWriter writer, T value) { writer.SetInteger(static_cast<int>(value)); }
};

template <>
struct Codec<std::string> {
    static void Read(JsonReader reader, std::string& value);
    static void Write(JsonWriter writer, const std::string& value) { writer.SetString(value); }
};

/// "#rrggbb", "#rrggbbaa", or three or four channels from 0 to 1.
template <>
struct Codec<Color> {
    static void Read(JsonReader reader, Color& value);
    static void Write(JsonWriter writer, const Color& value) { writer.SetString(value.ToHex()); }
};

/// Any value, kept as it stands.
template <>
struct Codec<JsonDocument> {
    static void Read(JsonReader reader, JsonDocument& value) { value = JsonDocument(reader.Value()); }
    static void Write(JsonWriter writer, const JsonDocument& value);
};

/// Reads {"x": 1, "y": 2}, [1, 2], or one number for every coordinate.
void ReadCoordinates(JsonReader reader, int count, const std::function<void(int index, JsonReader coordinate)>& read);

template <int Length, class T>
struct Codec<glm::vec<Length, T>> {
    static void Read(JsonReader reader, glm::vec<Length, T>& value) {
        // Each coordinate is read on its own into its place in the vector; nothing resets the
        // vector first.
        ReadCoordinates(reader, Length, [&](int index, JsonReader coordinate) { ReadValue(coordinate, value[index]); });
    }

    static void Write(JsonWriter writer, const glm::vec<Length, T>& value) {
        writer.BeginObject();
        for (int index = 0; index < Length; ++index) {
            // The index picks one letter as the member name, so a vec2 writes "x" and "y".
            WriteValue(writer.AddMember(std::string_view("xyzw").substr(index, 1)), value[index]);
        }
    }
};

template <class T>
concept MapLike = requires {
    typename T::key_type;
    typename T::mapped_type;
};

// Maps and types with fields are excluded because they have codecs of their own, and two matching
// ones would be ambiguous. std::string fits too, but its full specialization takes precedence.
// std::array has no insert, so it needs a separate codec.
template <class T>
concept ListLike = !MapLike<T> && !HasFields<T> && requires(T list, typename T::value_type item) {
    list.insert(list.end(), item);
};

template <class List>
void WriteItems(JsonWriter writer, const List& list) {
    writer.BeginArray();
    for (const auto& item : list) {
        WriteValue<typename List::value_type>(writer.AddItem(), item);
    }
}

/// Vectors, deques, lists and sets.
template <ListLike T>
struct Codec<T> {
    static void Read(JsonReader reader, T& list) {
        // Null keeps the old items, while an empty array removes them.
        if (reader.IsNull()) {
            return;
        }
        list.clear();
        reader.ForEachItem([&](JsonReader itemReader) {
            typename T::value_type item{};
            ReadValue(itemReader, item);
            // Inserting at the end works for sequences and sets alike: a vector keeps the order of
            // the input, a std::set sorts and drops duplicates.
            list.insert(list.end(), std::move(item));
        });
    }

    static void Write(JsonWriter writer, const T& list) { WriteItems(writer, list); }
};

/// Items beyond the array's length are dropped.
template <class T, size_t Length>
struct Codec<std::array<T, Length>> {
    static void Read(JsonReader reader, std::array<T, Length>& array) {
        size_t index = 0;
        reader.ForEachItem([&](JsonReader item) {
            // A shorter input leaves the rest of the array as it was: two items read into an array
            // of three do not touch the third.
            if (index < Length) {
                ReadValue(item, array[index++]);
            }
        });
    }

    static void Write(JsonWriter writer, const std::array<T, Length>& array) { WriteItems(writer, array); }
};

/// An object whose member names are the keys: texts, numbers, or the names of an enumeration.
template <MapLike T>
struct Codec<T> {
    using Key = typename T::key_type;

    static void Read(JsonReader reader, T& map) {
        if (reader.IsBlank()) {
            return;
        }
        map.clear();
        reader.ForEachMember([&](const std::string& name, JsonReader member) {
            // The member name is wrapped as a JSON string, so that the key is read like any other
            // value and one path serves texts, numbers and enumerations.
            JsonDocument keyText;
            keyText.Writer().SetString(name);
            Key key{};
            ReadValue(keyText.Reader(), key);
            // When two names give the same key, the second is read over the value left by the
            // first.
            ReadValue(member, map[key]);
        });
    }

    static void Write(JsonWriter writer, const T& map) {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            WriteValue(writer.AddMember(NameOf(key)), value);
        }
    }

private:
    // Must give a text that Read can turn back into the same key. An enumeration without names is
    // written as its number, like an integer key.
    static std::string NameOf(const Key& key) {
        if constexpr (NamedEnum<Key>) {
            return EnumName(key);
        } else if constexpr (std::is_same_v<Key, std::string>) {
            return key;
        } else {
            return std::to_string(static_cast<std::int64_t>(key));
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(JsonReader reader, std::optional<T>& value) {
        if (reader.IsNull()) {
            value.reset();
        } else {
            // emplace replaces any old value with a new default one before reading, so nothing of
            // the old value shows through where the input says nothing.
            ReadValue(reader, value.emplace());
        }
    }

    static void Write(JsonWriter writer, const std::optional<T>& value) {
        // An empty optional writes nothing, and the writer's place stays as it was handed over.
        if (value) {
            WriteValue(writer, *value);
        }
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(JsonReader reader, std::shared_ptr<T>& value) {
        // A new object is made on each read, so others who share the old one do not see it change.
        // Sharing is not recorded either: an object held by two pointers is written twice.
        value = reader.IsNull() ? nullptr : std::make_shared<T>();
        if (value) {
            ReadValue(reader, *value);
        }
    }

    static void Write(JsonWriter writer, const std::shared_ptr<T>& value) {
        if (value) {
            WriteValue(writer, *value);
        }
    }
};

/// The object that the reader's context finds under the path it holds; null for a blank. Throws when there is none.
Object* ReadObjectPath(JsonReader reader, bool (*fits)(Object&));

/// The path of a node, which must be a T or carry one.
template <class T>
struct Codec<Handle<T>> {
    static void Read(JsonReader reader, Handle<T>& value) {
        // Only this template knows T, so the test goes to ReadObjectPath as a plain function
        // pointer; the lambda must capture nothing to convert to one.
        const auto fits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        value = dynamic_cast<T*>(ReadObjectPath(reader, fits));
    }

    static void Write(JsonWriter writer, const Handle<T>& value) {
        // A path only has meaning within a context, so nothing is written without one, nor for an
        // empty handle.
        if (value && writer.Context()) {
            writer.SetString(writer.Context()->PathOf(*value));
        }
    }
};

} // namespace Velmora
