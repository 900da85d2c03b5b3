/*
 * Picks the sound for a card landing on a foundation, climbing through numbered sounds while hits
 * follow each other quickly enough.
 */
#include "table/logic/FinalAreaComboData.h"

#include <fmt/format.h>

namespace Velmora {

FinalAreaComboData::HitSound FinalAreaComboData::OnHit(DateTime now, GameLevelLifeState lifeState) {
    if (now.Ticks() - lastHitTime.Ticks() > COMBO_DURATION_TIME * DateTime::kTicksPerSecond) {
        comboCount = 0;
    }
    lastHitTime = now;
    const int combo = comboCount++;
    // Hits during these animations are silent but have already extended the combo.
    if (lifeState == GameLevelLifeState::BreakRecordOrFirstWinTodayAni ||
        lifeState == GameLevelLifeState::WinAnimation) {
        return {};
    }
    HitSound sound{fmt::format("au_game_Collect{}", 1 + combo % MAX_SOUND_COUNT), false};
    if (lifeState == GameLevelLifeState::AutoComplete) {
        if (isInAutoComplete) {
            return {};
        }
        // Combo 0 is a multiple too, so the second test keeps the first hit from starting the
        // auto-collect sound.
        if (combo % MAX_SOUND_COUNT == 0 && combo >= MAX_SOUND_COUNT) {
            isInAutoComplete = true;
            return {"au_game_autoCollect", true};
        }
    }
    return sound;
}

} // namespace Velmora
