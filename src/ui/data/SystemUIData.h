#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

namespace Velmora {

class PlayerSettingCtrl;

/// The score explanation; its opener leaves the score at 0.
struct ScoreDescUIData {
    int Score = 0;
};

/// How the recovery service answered.
VELMORA_ENUM(RecoverState, SUCCESS = 0, INVALID = 1, NetERROE = 2);

/// What the recovery service brought back, and when the player last collected.
struct RecoverServiceUIData {
    RecoverState state = RecoverState::SUCCESS;
    std::string LastCollectTimeInfo;
    int coinCount = 0;
    int hintCount = 0;
    int telescopeCount = 0;
    int levelCount = 0;
    int noadsCount = 0;
};

/// The language picker's record; the picker opens without one and reaches the settings itself.
struct LocalizationSelectUIData {
    Velmora::PlayerSettingCtrl* PlayerSettingCtrl = nullptr;
    Action<> closeAllUIAction;
};

} // namespace Velmora
