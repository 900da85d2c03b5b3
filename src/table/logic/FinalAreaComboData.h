#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "play/BasePlayCtrl.h"

namespace Velmora {

/// The combo of foundation hits on one table: hits less than ten seconds apart climb through the fifteen collect
/// sounds and wrap; during auto-complete a long combo switches once to the one long collecting sound, and the rest
/// of the auto-complete is silent.
class FinalAreaComboData {
public:
    static constexpr int MAX_SOUND_COUNT = 15;
    static constexpr int COMBO_DURATION_TIME = 10;

    struct HitSound {
        /// Empty for silence.
        std::string name;
        bool isLong = false;
    };

    /// Counts a hit at `now` and says what it sounds like in that life state of the level.
    HitSound OnHit(DateTime now, GameLevelLifeState lifeState);

    int comboCount = 0;
    DateTime lastHitTime;
    bool isInAutoComplete = false;
};

} // namespace Velmora
