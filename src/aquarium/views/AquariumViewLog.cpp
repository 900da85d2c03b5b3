/*
 * Wraps a single name and value in a JSON object for the game's log sink; an omitted value is
 * still sent, as an empty string.
 */
#include "aquarium/views/AquariumViewLog.h"

#include <nlohmann/json.hpp>

#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"

namespace Velmora {

void LogAquariumViewEvent(const std::string& eventName, const std::string& property, const std::string& value) {
    GameCtrl* game = GameCtrl::Instance();
    if (!game) {
        return;
    }
    nlohmann::json properties = nlohmann::json::object();
    properties[property] = value;
    game->LogController().Sink().LogEvent(eventName, properties);
}

} // namespace Velmora
