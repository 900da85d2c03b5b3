#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "home/logic/BetProgressCtrl.h"
#include "tools/logic/GuideTypes.h"
#include "ui/data/GameViewConfigEnum.h"

namespace Velmora {

class GameCtrl;
class GameUITopInfo;

/// The record of the bet mode's opening tip.
struct BetEnableTipUIData {
    Action<> enterAction;
};

/// The record of the bet map: the cycle's progress and rewards from the bet controller, and what its buttons do.
struct BetMapUIData {
    int betTimes = 1;
    int finishedLevelCount = 0;
    bool isFinishJustNow = false;
    /// No bet level was ever played.
    bool isCurTheFirstLevelInAllCycle = false;
    std::vector<BetMapRewardConfigData> mapRewardDatas;
    std::vector<int> GotRewardLevelIds;

    Action<> OnClickCoinBar;
    /// Item id and whether the temporary balance counts.
    Callback<int(int, bool)> GetItemCount;
    Action<> ShowSettingUI;
    /// The next multiplier, as the bet controller moves to it.
    Callback<int()> NextBetTimes;
    Action<> StartBetLevelGame;
    /// The level position of the reward.
    Action<int> ClaimMapReward;
    Action<> ShowGuideBlockLayer;
    Callback<bool(GameViewConfigEnum, bool)> TryShowGuideUI;
    Action<GuideFinishResultType> CloseGuide;
};

/// The record of the window that asks before leaving a bet level: the stake at risk and the level's top bar, whose
/// safe box flies in.
struct BetQuitConfirmUIData {
    int goldValue = 0;
    int starValue = 0;
    Action<> quitAction;
    Action<> resumeAction;
    Handle<GameUITopInfo> gameUITopInfo;
};

/// The bet map's values from the bet controller: multiplier, progress, rewards and the claimed ones. The opener binds
/// the actions.
BetMapUIData GetBetMapUIData(GameCtrl& gameCtrl);

} // namespace Velmora
