#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Velmora {

class Object;

using Json = nlohmann::ordered_json;

/// Text that is not JSON, or a value that does not fit the field it is meant for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a document cannot say by itself: how forgiving to be, and which objects its names refer to. Templates supply
/// one; saves and tables need none.
class FieldContext {
public:
    virtual ~FieldContext() = default;

    /// Whether a member that matches no field is an error, as in our own content, or is passed over, as in saves.
    virtual bool IsStrict() const { return false; }
    /// The object at `path` that `fits`, or null.
    virtual Object* FindObject(std::string_view /*path*/, bool (* /*fits*/)(Object&)) { return nullptr; }
    /// A path under which FindObject finds the object again.
    virtual std::string PathOf(const Object&) { return {}; }
};

/// A view of one JSON value that spares its users the library's header. Table cells and YAML scalars arrive as text,
/// so every accessor also takes its value spelt as a string. A value that does not fit throws JsonError.
class JsonReader {
public:
    explicit JsonReader(const Json& value, FieldContext* context = nullptr) : value(&value), context(context) {}

    bool IsNull() const;
    /// Null, or a text of nothing but blanks: an empty table cell.
    bool IsBlank() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    double AsNumber() const;
    std::string AsString() const;

    /// The items of an array, or of a text such as "1,2,3" or "[1,2,3]". In content, a lone value is a list of one.
    void ForEachItem(const std::function<void(JsonReader item)>& visit) const;
    void ForEachMember(const std::function<void(const std::string& name, JsonReader member)>& visit) const;
    std::optional<JsonReader> Member(std::string_view name) const;

    /// Throws JsonError: "expected <what>, found <this value>".
    [[noreturn]] void Expected(std::string_view what) const;

    const Json& Value() const { return *value; }
    FieldContext* Context() const { return context; }

private:
    const Json* value;
    FieldContext* context;
};

/// Fills in one JSON value. The writer of an item or member must be finished with before its next sibling is begun.
class JsonWriter {
public:
    explicit JsonWriter(Json& value, FieldContext* context = nullptr) : value(&value), context(context) {}

    void SetBool(bool flag) const;
    void SetInteger(std::int64_t number) const;
    void SetNumber(double number) const;
    /// Writes the shortest decimal that reads back the same: 0.1, not 0.10000000149.
    void SetNumber(float number) const;
    void SetString(std::string_view text) const;

    void BeginArray() const;
    JsonWriter AddItem() const;
    void BeginObject() const;
    JsonWriter AddMember(std::string_view name) const;

    Json& Value() const { return *value; }
    FieldContext* Context() const { return context; }

private:
    Json* value;
    FieldContext* context;
};

/// Owns a JSON value; copies share it. A new document is null.
class JsonDocument {
public:
    JsonDocument();
    explicit JsonDocument(const Json& value);

    /// Throws JsonError.
    static JsonDocument Parse(std::string_view text);

    JsonReader Reader(FieldContext* context = nullptr) const { return JsonReader(*root, context); }
    JsonWriter Writer(FieldContext* context = nullptr) { return JsonWriter(*root, context); }
    /// Compact, unless given the spaces to indent by.
    std::string ToText(int indent = -1) const;

private:
    std::shared_ptr<Json> root;
};

} // namespace Velmora
