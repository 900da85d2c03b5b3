#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "events/logic/StarRankCtrl.h"
#include "ui/data/GameStartType.h"

namespace Velmora {

/// The star tournament's rank list: its rows, when the round ends, the player's stars and the buttons' actions.
struct RankListUIData {
    Callback<std::vector<UserRankData>()> GetRankListUIData;
    Action<> onShow;
    Action<> onOver;
    DateTime endTimePoint;
    int starNum = 0;
    Action<> onClick;
    Action<> clickHelp;
    Callback<std::string()> getUserName;
    Callback<int()> getUserHeadID;
    Callback<std::pair<int, int>()> getMyOldRankDataForRankList;
    Action<> onChangeAnimComplete;
};

/// The tournament's start window: the level it plays and its play action.
struct RankListStartUIData {
    int playLevelId = 0;
    Action<GameStartType, bool> onPlay;
    Action<> onShow;
};

/// The end-of-round reward window: the final place, coins and stars, and the claim.
struct RankListRewardUIData {
    Action<> onClaim;
    /// Set by no opener.
    Callback<bool()> onClose;
    Callback<int()> GetPlayerRankReward;
    int finalRank = 0;
    int finalRewards = 0;
    int finalStarNum = 0;
};

} // namespace Velmora
