#pragma once

#include "engine/core/Callback.h"
#include "solitaire/SolitaireTypes.h"

namespace Velmora {

/// The pause window's record: what the level is and the three ways out, which the window controller runs behind an
/// interstitial and 0.4 s after the window closes.
struct GamePauseUIData {
    KlondikeSolitaireSDK::SolitaireMode gameMode = KlondikeSolitaireSDK::SolitaireMode::Main;
    bool isFromGameStuck = false;
    bool isTutorialLevel = false;
    /// Main levels only: false for players in the test group that plays without a replay.
    bool isShowReplayInMainLevel = false;
    Action<> backHomeAction;
    Action<> replayThisLevelAction;
    Action<> newLevelAction;
};

} // namespace Velmora
