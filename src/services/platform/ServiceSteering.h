#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Json.h"

namespace Velmora {

/// The optional file that steers the stand-ins, read afresh at every request so that it can be changed while the game
/// runs. Each service has a member of its own; whatever is missing takes the default, the happy path. A file that is
/// not JSON is logged once and counts as empty.
class ServiceSteering {
public:
    explicit ServiceSteering(std::filesystem::path file) : file(std::move(file)) {}

    /// The service's member, an object (empty when absent).
    Json Section(const std::string& service) const;

    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
    mutable std::string lastBadText;
};

// Readers of one setting, with its default when it is absent or of the wrong kind.
bool SteeredBool(const Json& section, const std::string& name, bool fallback);
double SteeredNumber(const Json& section, const std::string& name, double fallback);
std::string SteeredText(const Json& section, const std::string& name, const std::string& fallback);
bool SteeredListHas(const Json& section, const std::string& name, const std::string& item);

} // namespace Velmora
