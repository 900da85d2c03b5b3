/*
 * Converts between JSON values and plain C++ types, leniently on the way in. A JsonDocument owns
 * the tree; its readers and writers are bare pointers into it and must not outlive the value they
 * point at. Accessors lean on one another, AsBool on AsNumber and AsInteger on AsString and then
 * AsNumber, and a value that fits none of them ends in Expected. Child readers and writers inherit
 * their parent's context.
 */
#include "engine/core/Json.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace Velmora {
namespace {

/// Copying and writing a value recurse, so text from outside must not choose how deep.
constexpr int kDeepestNesting = 128;

// Invalid UTF-8 is replaced, where the library would by default throw, so even an error message
// quoting broken text can be built.
std::string Dump(const Json& value, int indent = -1) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Call only on a string: on other types get_ref throws the library's own exception, not JsonError.
const std::string& TextOf(const Json& value) {
    return value.get_ref<const std::string&>();
}

} // namespace

bool JsonReader::IsNull() const {
    return value->is_null();
}

bool JsonReader::IsBlank() const {
    return IsNull() || (IsString() && Trim(TextOf(*value)).empty());
}

bool JsonReader::IsString() const {
    return value->is_string();
}

bool JsonReader::IsArray() const {
    return value->is_array();
}

bool JsonReader::IsObject() const {
    return value->is_object();
}

bool JsonReader::AsBool() const {
    if (value->is_boolean()) {
        return value->get<bool>();
    }
    if (*value == "true" || *value == "True") {
        return true;
    }
    if (*value == "false" || *value == "False") {
        return false;
    }
    // Other numbers than 0 are true, also when spelt as text such as "2"; null throws.
    return AsNumber() != 0;
}

std::int64_t JsonReader::AsInteger(std::int64_t min, std::int64_t max) const {
    // Going through the text keeps all 64 bits, which a double would not.
    std::optional<std::int64_t> number = ParseNumber<std::int64_t>(AsString());
    if (!number) {
        // Lets a real such as 5.0 count as 5. The bound lies below 2^63, about 9.22e18, so the
        // cast cannot overflow, and infinity is shut out.
        if (const double real = AsNumber(); real == std::trunc(real) && std::abs(real) < 9e18) {
            number = static_cast<std::int64_t>(real);
        }
    }
    if (!number || *number < min || *number > max) {
        Expected(fmt::format("a whole number from {} to {}", min, max));
    }
    return *number;
}

double JsonReader::AsNumber() const {
    if (value->is_number()) {
        return value->get<double>();
    }
    const std::optional<double> number = IsString() ? ParseNumber<double>(TextOf(*value)) : std::nullopt;
    if (!number || std::isnan(*number)) {
        Expected("a number");
    }
    return *number;
}

std::string JsonReader::AsString() const {
    if (IsString()) {
        return TextOf(*value);
    }
    if (value->is_number_integer()) {
        // Read as unsigned where stored so, since values above the signed maximum would come out
        // negative.
        return value->is_number_unsigned() ? std::to_string(value->get<std::uint64_t>())
                                           : std::to_string(value->get<std::int64_t>());
    }
    if (value->is_structured()) {
        Expected("a single value");
    }
    return IsNull() ? std::string() : Dump(*value);
}

void JsonReader::ForEachItem(const std::function<void(JsonReader)>& visit) const {
    if (IsArray()) {
        for (const Json& item : *value) {
            visit(JsonReader(item, context));
        }
    } else if (IsString()) {
        std::string_view list = Trim(TextOf(*value));
        if (list.starts_with('[') && list.ends_with(']')) {
            list = list.substr(1, list.size() - 2);
        }
        for (const std::string_view item : SplitList(list)) {
            // This value lives for one turn of the loop, so the visitor must not keep its reader.
            const Json text(item);
            visit(JsonReader(text, context));
        }
    } else if (context && context->IsStrict() && !IsNull()) {
        visit(*this);
    } else if (!IsNull()) {
        Expected("a list");
    }
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, JsonReader)>& visit) const {
    if (!IsObject()) {
        Expected("an object");
    }
    for (const auto& [name, member] : value->get_ref<const Json::object_t&>()) {
        try {
            visit(name, JsonReader(member, context));
        } catch (const JsonError& error) {
            // Each level puts its name in front, so a bad b inside a reads "a: b: expected a
            // number, found ...".
            throw JsonError(fmt::format("{}: {}", name, error.what()));
        }
    }
}

// Also empty when this value is not an object, since find then gives the end. A member that holds
// null is still returned.
std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
    const auto member = value->find(std::string(name));
    return member == value->end() ? std::nullopt : std::optional(JsonReader(*member, context));
}

void JsonReader::Expected(std::string_view what) const {
    throw JsonError(
        fmt::format("expected {}, found {}", what,
                    value->is_structured() ? fmt::format("an {}", value->type_name()) : Dump(*value).substr(0, 60)));
}

void JsonWriter::SetBool(bool flag) const {
    *value = flag;
}

void JsonWriter::SetInteger(std::int64_t number) const {
    *value = number;
}

void JsonWriter::SetNumber(double number) const {
    *value = number;
}

void JsonWriter::SetNumber(float number) const {
    *value = ParseNumber<double>(fmt::to_string(number)).value_or(number);
}

void JsonWriter::SetString(std::string_view text) const {
    *value = text;
}

void JsonWriter::BeginArray() const {
    *value = Json::array();
}

// A null value becomes an array first. Growth may move the earlier items, which leaves their
// writers dangling.
JsonWriter JsonWriter::AddItem() const {
    return JsonWriter(value->emplace_back(), context);
}

void JsonWriter::BeginObject() const {
    *value = Json::object();
}

// A name already present gives its existing value, so setting it overwrites instead of adding a
// duplicate.
JsonWriter JsonWriter::AddMember(std::string_view name) const {
    return JsonWriter((*value)[std::string(name)], context);
}

JsonDocument::JsonDocument() : root(std::make_shared<Json>()) {}

JsonDocument::JsonDocument(const Json& value) : root(std::make_shared<Json>(value)) {}

JsonDocument JsonDocument::Parse(std::string_view text) {
    // Called while parsing, so text nested too deeply is refused before its whole tree is built.
    // JsonError is not a library exception and passes the catch below unchanged.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        return depth <= kDeepestNesting ? true : throw JsonError("nested too deeply");
    };
    JsonDocument document;
    try {
        *document.root = Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
    return document;
}

std::string JsonDocument::ToText(int indent) const {
    return Dump(*root, indent);
}

} // namespace Velmora
