/*
 * Adds and reads the type name that lets JSON say which registered subclass an object holds, and
 * re-indents JSON text for reading.
 */
#include "utils/ToolJson.h"
#include "utils/Extensions.h"

#include <nlohmann/json.hpp>

namespace Velmora {

namespace JsonTypeNames {

void Prepend(JsonWriter writer, std::string_view name) {
    Json& object = writer.Value();
    Json typed = Json::object();
    typed[std::string(kMember)] = std::string(name);
    // The members move into a new object that already holds the name. An older "$type" is left
    // out, so the given name wins; a value that is no object is replaced by one holding just the
    // name.
    if (object.is_object()) {
        for (auto& [key, member] : object.items()) {
            if (key != kMember) {
                typed[key] = std::move(member);
            }
        }
    }
    object = std::move(typed);
}

std::string Of(JsonReader reader) {
    if (!reader.IsObject()) {
        return {};
    }
    const std::optional<JsonReader> member = reader.Member(kMember);
    // A "$type" that is not a string counts as none.
    return member && member->IsString() ? member->AsString() : std::string();
}

} // namespace JsonTypeNames

namespace ToolJson {

std::string Convert2PrettyPrint(std::string_view text) {
    if (!StringExtention::IsTrimNotNullAndEmpty(text)) {
        return std::string(text);
    }
    const JsonDocument document = JsonDocument::Parse(text);
    return document.Reader().IsNull() ? std::string(text) : document.ToText(4);
}

} // namespace ToolJson

} // namespace Velmora
