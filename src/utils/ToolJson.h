#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Fields.h"

namespace Velmora {

/// A record class whose members may hold subclasses says so with `static constexpr bool kJsonPolymorphic = true;`
/// and registers each subclass that JSON may name with VELMORA_JSON_SUBTYPE.
template <class T>
concept JsonPolymorphic = std::is_polymorphic_v<T> && requires {
    T::kJsonPolymorphic;
};

/// The subclasses of Base that a "$type" member may name. Only these are ever made from a text: a name of anything
/// else, in a save or a server answer, is refused.
template <class Base>
class JsonSubtypes {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::shared_ptr<Base>()> create;
        std::function<void(JsonWriter, const Base&)> write;
        std::function<void(JsonReader, Base&)> read;
    };

    template <class Derived>
    static bool Register(std::string name) {
        static_assert(std::is_base_of_v<Base, Derived>);
        Entries().push_back(
            {std::move(name), typeid(Derived), [] { return std::make_shared<Derived>(); },
             [](JsonWriter writer, const Base& value) { WriteValue(writer, static_cast<const Derived&>(value)); },
             [](JsonReader reader, Base& value) { ReadValue(reader, static_cast<Derived&>(value)); }});
        return true;
    }

    static const Entry* Find(std::type_index type) {
        for (const Entry& entry : Entries()) {
            if (entry.type == type) {
                return &entry;
            }
        }
        return nullptr;
    }

    static const Entry* Find(std::string_view name) {
        for (const Entry& entry : Entries()) {
            if (entry.name == name) {
                return &entry;
            }
        }
        return nullptr;
    }

private:
    // Filled while the program starts.
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

namespace JsonTypeNames {

inline constexpr std::string_view kMember = "$type";
/// Puts "$type" first in the object that `writer` has just written.
void Prepend(JsonWriter writer, std::string_view name);
/// The "$type" member's text, or "" when there is none.
std::string Of(JsonReader reader);

} // namespace JsonTypeNames

/// A value of the declared type carries no type name; one of a registered subclass is written with "$type" first.
template <JsonPolymorphic T>
struct Codec<std::shared_ptr<T>> {
    static void Read(JsonReader reader, std::shared_ptr<T>& value) {
        if (reader.IsNull()) {
            value = nullptr;
            return;
        }
        const std::string name = JsonTypeNames::Of(reader);
        if (!name.empty()) {
            const auto* entry = JsonSubtypes<T>::Find(name);
            if (!entry) {
                reader.Expected("a \"$type\" that names a registered kind");
            }
            value = entry->create();
            entry->read(reader, *value);
            return;
        }
        if constexpr (std::is_abstract_v<T>) {
            reader.Expected("a \"$type\"");
        } else {
            value = std::make_shared<T>();
            ReadValue(reader, *value);
        }
    }

    static void Write(JsonWriter writer, const std::shared_ptr<T>& value) {
        if (!value) {
            return;
        }
        if (typeid(*value) == typeid(T)) {
            if constexpr (!std::is_abstract_v<T>) {
                WriteValue(writer, *value);
            }
            return;
        }
        const auto* entry = JsonSubtypes<T>::Find(typeid(*value));
        if (!entry) {
            throw JsonError("a value of a kind that is not registered for JSON");
        }
        entry->write(writer, *value);
        JsonTypeNames::Prepend(writer, entry->name);
    }
};

/// Records to JSON text and back, with one set of settings for the whole game: compact, fields in declared order,
/// nulls written as null, and "$type" only where a member holds a registered subclass of its declared type.
namespace ToolJson {

template <class T>
std::string SerializeObject(const T& value) {
    return ToJsonText(value);
}

/// Throws JsonError for text that is not JSON or does not fit T.
template <class T>
T DeserializeObject(std::string_view text) {
    return FromJsonText<T>(text);
}

/// Indented by four spaces; text that reads as nothing (empty or null) comes back unchanged.
std::string Convert2PrettyPrint(std::string_view text);

/// The same reader and writer: there is one JSON form of a record.
template <class T>
T JsonToClass(std::string_view text) {
    return FromJsonText<T>(text);
}

template <class T>
std::string classToJson(const T& value) {
    return ToJsonText(value);
}

/// There is no second reader: always none.
template <class T>
std::vector<T> JsonToClasses(std::string_view) {
    return {};
}

} // namespace ToolJson

} // namespace Velmora

/// Lets JSON name Derived, a subclass of Base, by `name`. Goes in a source file.
#define VELMORA_JSON_SUBTYPE(Base, Derived, name)                                                                      \
    [[maybe_unused]] static const bool kJsonSubtype##Derived = ::Velmora::JsonSubtypes<Base>::Register<Derived>(name)
