#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "utils/Debugger.h"
#include "utils/ToolJson.h"

namespace Velmora {

/// The one way every save module reads and writes its record. A blank text is a new record. Text that is not JSON,
/// is null, or does not fit the record is logged, and the module starts from a new record; members the text does
/// not mention, or gives as null, keep the record's defaults. A record that cannot be written gives nothing, so the
/// text stored before stays.
namespace SaveRecord {

enum class Outcome { Blank, Read, Unreadable };

bool IsBlank(std::string_view text);
void LogUnreadable(std::string_view key, std::string_view reason);
void LogUnwritable(std::string_view key, std::string_view reason);

/// The record the text holds; nothing for a blank or unreadable text, the latter logged.
template <class Record>
std::optional<Record> Decode(std::string_view key, std::string_view text) {
    if (IsBlank(text)) {
        return std::nullopt;
    }
    try {
        return FromJsonText<Record>(text);
    } catch (const std::exception& error) {
        LogUnreadable(key, error.what());
        return std::nullopt;
    }
}

/// Replaces the record with the one the text holds, or with a new one.
template <class Record>
Outcome Restore(std::string_view key, std::string_view text, Record& record) {
    std::optional<Record> decoded = Decode<Record>(key, text);
    record = decoded ? std::move(*decoded) : Record{};
    return decoded ? Outcome::Read : IsBlank(text) ? Outcome::Blank : Outcome::Unreadable;
}

template <class Record>
std::optional<std::string> Encode(std::string_view key, const Record& record) {
    try {
        return ToolJson::SerializeObject(record);
    } catch (const std::exception& error) {
        LogUnwritable(key, error.what());
        return std::nullopt;
    }
}

/// A decoded text as its record would be written again.
template <class Record>
std::optional<std::string> Normalize(std::string_view key, std::string_view text) {
    const std::optional<Record> decoded = Decode<Record>(key, text);
    return decoded ? Encode(key, *decoded) : std::nullopt;
}

} // namespace SaveRecord

} // namespace Velmora
