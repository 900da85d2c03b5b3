#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace Velmora {

/// Records to JSON text and back, with one set of settings for the whole game: compact, fields in declared order,
/// nulls written as null.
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

} // namespace ToolJson

} // namespace Velmora
