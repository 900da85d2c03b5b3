/*
 * Carries values between JSON and C++ objects by way of a list of type-erased fields. FieldList
 * matches JSON members to fields by name and hands each to its codec; the functions below are the
 * codecs and helpers for enums, strings, colours, coordinates and object paths. Blank or null
 * input mostly leaves the target untouched, and input of the wrong shape is reported through the
 * reader.
 */
#include "engine/core/Fields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace Velmora {
namespace {

// Gathers the items first, so that the callers can check how many there are before they read by
// index.
std::vector<JsonDocument> ItemsOf(JsonReader reader) {
    std::vector<JsonDocument> items;
    reader.ForEachItem([&](JsonReader item) { items.emplace_back(item.Value()); });
    return items;
}

} // namespace

std::string_view FieldList::TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // One more than the name takes the comma too. The last name has none, and the minimum keeps
    // the prefix from running past the end.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}

const Field* FieldList::Find(std::string_view name) const {
    const auto field = std::ranges::find(fields, name, &Field::name);
    return field == fields.end() ? nullptr : &*field;
}

void FieldList::Read(JsonReader object) const {
    if (object.IsNull()) {
        return;
    }
    object.ForEachMember([this](const std::string& name, JsonReader member) {
        if (const Field* field = Find(name)) {
            // An unknown name is an error only in a strict context; elsewhere it is skipped
            // without a word.
            field->Read(member);
        } else if (member.Context() && member.Context()->IsStrict()) {
            throw JsonError("no such field");
        }
    });
}

void FieldList::Write(JsonWriter object) const {
    object.BeginObject();
    for (const Field& field : fields) {
        field.Write(object.AddMember(field.name));
    }
}

int ReadEnumValue(JsonReader reader, const EnumTable* table) {
    if (table && reader.IsString()) {
        const std::string name = reader.AsString();
        if (const std::optional<int> value = table->ValueOf(name)) {
            return *value;
        }
        // Text that holds a number is left to AsInteger below. Other text is answered with the
        // member names, cut to 200 characters.
        if (!ParseNumber<int>(name)) {
            std::vector<std::string_view> names;
            for (const EnumTable::Member& member : table->Members()) {
                names.push_back(member.name);
            }
            reader.Expected(fmt::format("one of {:.200}", fmt::to_string(fmt::join(names, ", "))));
        }
    }
    return static_cast<int>(reader.AsInteger(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Codec<std::string>::Read(JsonReader reader, std::string& value) {
    if (!reader.IsNull()) {
        value = reader.AsString();
    }
}

void Codec<Color>::Read(JsonReader reader, Color& value) {
    if (reader.IsBlank()) {
        return;
    }
    if (const std::optional<Color> color = reader.IsString() ? Color::Parse(reader.AsString()) : std::nullopt) {
        value = *color;
        return;
    }
    const std::vector<JsonDocument> channels = ItemsOf(reader);
    if (channels.size() != 3 && channels.size() != 4) {
        reader.Expected("a colour");
    }
    const auto channel = [&](size_t index) { return static_cast<float>(channels[index].Reader().AsNumber()); };
    // With three channels the alpha is 1, that is, opaque.
    value = {channel(0), channel(1), channel(2), channels.size() == 4 ? channel(3) : 1};
}

void Codec<JsonDocument>::Write(JsonWriter writer, const JsonDocument& value) {
    writer.Value() = value.Reader().Value();
}

void ReadCoordinates(JsonReader reader, int count, const std::function<void(int, JsonReader)>& read) {
    if (reader.IsBlank()) {
        return;
    }
    if (reader.IsObject()) {
        for (int index = 0; index < count; ++index) {
            // The letters allow a count of at most 4. A letter that the object lacks is not read,
            // so that coordinate keeps its value.
            if (const std::optional<JsonReader> member = reader.Member(std::string_view("xyzw").substr(index, 1))) {
                read(index, *member);
            }
        }
        return;
    }
    // A bare number counts as a list of one, and a single item serves every coordinate: 2 for a
    // count of 3 reads as 2, 2, 2.
    const std::vector<JsonDocument> items =
        reader.Value().is_number() ? std::vector{JsonDocument(reader.Value())} : ItemsOf(reader);
    if (items.size() != 1 && std::ssize(items) != count) {
        reader.Expected(fmt::format("{} coordinates", count));
    }
    for (int index = 0; index < count; ++index) {
        read(index, items[items.size() == 1 ? 0 : index].Reader());
    }
}

Object* ReadObjectPath(JsonReader reader, bool (*fits)(Object&)) {
    if (reader.IsBlank()) {
        return nullptr;
    }
    // Paths can only be resolved through a context; without one, any path that is not blank is
    // reported as unfit.
    Object* object = reader.Context() ? reader.Context()->FindObject(reader.AsString(), fits) : nullptr;
    if (!object) {
        reader.Expected("the path of a node that carries the field's type");
    }
    return object;
}

} // namespace Velmora
