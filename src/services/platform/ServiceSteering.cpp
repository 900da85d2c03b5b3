/*
 * Looks up settings by service name in a JSON file that is read and parsed again on each call.
 * Callers first fetch a service's section, then pass it to the typed readers, which check the kind
 * before converting. No read or parse result is cached, only the last rejected text.
 */
#include "services/platform/ServiceSteering.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Velmora {

Json ServiceSteering::Section(const std::string& service) const {
    const auto text = Files::Read(file);
    if (!text) {
        return Json::object();
    }
    // With exceptions off, broken JSON parses to a discarded value, which is no object, so syntax
    // errors and a top-level array share the branch below.
    const Json document = Json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        // The same bad text is not logged again at each request, while a new bad edit is.
        if (*text != lastBadText) {
            lastBadText = *text;
            Log::Warning("The stand-ins' steering file is not a JSON object, so every service takes its defaults: " +
                         file.string());
        }
        return Json::object();
    }
    const auto found = document.find(service);
    return found != document.end() && found->is_object() ? *found : Json::object();
}

bool SteeredBool(const Json& section, const std::string& name, bool fallback) {
    const auto found = section.find(name);
    return found != section.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

double SteeredNumber(const Json& section, const std::string& name, double fallback) {
    const auto found = section.find(name);
    // Integers count as numbers too: 3 reads as 3.0, but the string "3" gives the fallback.
    return found != section.end() && found->is_number() ? found->get<double>() : fallback;
}

std::string SteeredText(const Json& section, const std::string& name, const std::string& fallback) {
    const auto found = section.find(name);
    return found != section.end() && found->is_string() ? found->get<std::string>() : fallback;
}

bool SteeredListHas(const Json& section, const std::string& name, const std::string& item) {
    const auto found = section.find(name);
    if (found == section.end() || !found->is_array()) {
        return false;
    }
    for (const auto& each : *found) {
        // The kind is tested first because get would throw on an item that is not a string.
        if (each.is_string() && each.get<std::string>() == item) {
            return true;
        }
    }
    return false;
}

} // namespace Velmora
