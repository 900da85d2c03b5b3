#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

/// Lists a type's fields, once, for JSON (in this order), table rows, templates and clips. They may be private.
///     struct Reward { int id = 0; int count = 0; VELMORA_FIELDS(id, count) };
#define VELMORA_FIELDS(...) VELMORA_FIELDS_AFTER(void, __VA_ARGS__)

/// The same for a type whose base class has fields too; those come first.
#define VELMORA_FIELDS_AFTER(Base, ...)                                                                                \
    friend struct ::Velmora::FieldAccess;                                                                              \
    template <class FieldListType>                                                                                     \
    void ListFields(FieldListType& fieldList) {                                                                        \
        ::Velmora::FieldAccess::ListBase<Base>(*this, fieldList);                                                      \
        fieldList.AddAll(#__VA_ARGS__, __VA_ARGS__);                                                                   \
    }

namespace Velmora {

/// How one type is read from and written to JSON. A new kind of value specialises it, with
///     static void Read(JsonReader reader, T& value);
///     static void Write(JsonWriter writer, const T& value);
/// A null, or a blank cell, leaves a value as it was, unless the value can itself be null.
template <class T>
struct Codec;

template <class T>
void ReadValue(JsonReader reader, T& value) {
    Codec<T>::Read(reader, value);
}

template <class T>
void WriteValue(JsonWriter writer, const T& value) {
    Codec<T>::Write(writer, value);
}

template <class T>
inline constexpr bool kIsHandle = false;
template <class T>
inline constexpr bool kIsHandle<Handle<T>> = true;

/// One field of one object, with its type erased.
struct Field {
    std::string_view name;
    void* address;
    const std::type_info* type;
    bool isHandle;
    void (*read)(JsonReader reader, void* address);
    void (*write)(JsonWriter writer, const void* address);

    void Read(JsonReader reader) const { read(reader, address); }
    void Write(JsonWriter writer) const { write(writer, address); }

    /// Null unless the field is of exactly that type.
    template <class T>
    T* As() const {
        return *type == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

/// The fields of one object. A type whose JSON names are not its C++ names writes its own
/// `void ListFields(FieldList& list)` and calls Add.
class FieldList {
public:
    template <class T>
    void Add(std::string_view name, T& value) {
        fields.push_back({name, &value, &typeid(T), kIsHandle<T>, &ReadErased<T>, &WriteErased<T>});
    }

    template <class... T>
    void AddAll(std::string_view names, T&... values) {
        (Add(TakeName(names), values), ...);
    }

    const Field* Find(std::string_view name) const;
    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }

    /// Fields that the object does not mention keep their values.
    void Read(JsonReader object) const;
    void Write(JsonWriter object) const;

private:
    static std::string_view TakeName(std::string_view& names);

    template <class T>
    static void ReadErased(JsonReader reader, void* address) {
        Codec<T>::Read(reader, *static_cast<T*>(address));
    }

    template <class T>
    static void WriteErased(JsonWriter writer, const void* address) {
        Codec<T>::Write(writer, *static_cast<const T*>(address));
    }

    std::vector<Field> fields;
};

/// The friend through which private fields are listed.
struct FieldAccess {
    /// Any list type with AddAll may walk the fields, typed, as FieldList does.
    template <class T, class ListType>
    static auto List(T& object, ListType& list) -> decltype(object.ListFields(list)) {
        object.ListFields(list);
    }

    template <class Base, class T, class ListType>
    static void ListBase(T& object, ListType& list) {
        if constexpr (!std::is_void_v<Base>) {
            List(static_cast<Base&>(object), list);
        }
    }
};

template <class T>
concept HasFields = requires(T& object, FieldList& list) {
    FieldAccess::List(object, list);
};

template <HasFields T>
FieldList FieldsOf(T& object) {
    FieldList list;
    FieldAccess::List(object, list);
    return list;
}

/// Compact JSON, unless given the spaces to indent by.
template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
    JsonDocument document;
    WriteValue(document.Writer(), value);
    return document.ToText(indent);
}

/// Throws JsonError, also for the text "null".
template <class T>
T FromJsonText(std::string_view text) {
    const JsonDocument document = JsonDocument::Parse(text);
    if (document.Reader().IsNull()) {
        document.Reader().Expected("a value");
    }
    T value{};
    ReadValue(document.Reader(), value);
    return value;
}

} // namespace Velmora

#include "engine/core/Codecs.h"
