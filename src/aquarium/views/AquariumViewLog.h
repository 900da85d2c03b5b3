#pragma once

#include <string>

namespace Velmora {

/// One analytics report of the aquarium's windows: the event name with a single property, as the selection window
/// and the album send them. Nothing is sent before the logic root exists.
void LogAquariumViewEvent(const std::string& eventName, const std::string& property, const std::string& value = {});

} // namespace Velmora
