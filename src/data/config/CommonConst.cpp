/*
 * Fetches the configuration key from the settings on each call.
 */
#include "data/config/CommonConst.h"

#include "engine/core/Settings.h"

namespace Velmora {

std::string CommonConst::PRIVATE_LEVEL_DATA_KEY_ENCRYPT() {
    return Settings::Text("configKey");
}

} // namespace Velmora
