#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace Velmora::LogMask {

inline constexpr std::string_view kMasked = "***";

/// The session members and members whose names mark a secret (keys, app secrets, codes, passwords, tokens).
bool IsSecretName(std::string_view name);

/// The value as JSON text for a log line, each secret member's value replaced by "***", at any depth.
std::string MaskedText(const Json& value);

} // namespace Velmora::LogMask
