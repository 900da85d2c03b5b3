#pragma once

#include <memory>
#include <vector>

#include "data/app/OneOffEventCtrl.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/Callback.h"

namespace Velmora {

class AquariumController;
class MiniGamePuzzleCtrl;
struct MiniGamePuzzleDataInHome;

/// The puzzle window's record: the puzzle and the aquarium it pays into, and what its buttons do (play a level,
/// claim the picture's fish, show a chest's rewards), filled by the window controller.
struct MiniGamePuzzleUIData {
    MiniGamePuzzleCtrl* puzzleCtrl = nullptr;
    AquariumController* aquariumCtrl = nullptr;
    /// Set by no opener.
    std::shared_ptr<MiniGamePuzzleDataInHome> puzzleDataInHome;
    Action<> playAction;
    Action<int> claimFishAction;
    Action<std::vector<CommonRewardItemData>> showClaimUI;
    Callback<bool(OneOffEventType)> oneOffCheckTriggered;
    Action<OneOffEventType, bool> oneOffTriggerEvent;
};

/// The unlock window's record (also the race's pity window): whether it shows its close button, whether this is
/// the very first unlock (whose play button only closes), and what its two buttons do.
struct MiniGamePuzzleEnableUIData {
    bool isShowCloseBtn = true;
    bool isFirstEnable = false;
    Action<> OkBtnAction;
    Action<> CloseBtnAction;
};

} // namespace Velmora
