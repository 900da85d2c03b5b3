#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "services/logic/AdTypes.h"

namespace Velmora {

VELMORA_ENUM(WaitUIType, PlayRV = 0, Wait = 1);
VELMORA_ENUM(HiRewardVideoStatus, Successed = 0, Failed, NotReady, OutTime, UserClose, NetError);

/// The plain wait dialog's record: in `Wait` mode it stays, buttons locked, until its opener closes it; in `PlayRV`
/// mode it tries to play a video every 2 s for up to 30 s.
struct WaitDialogUIData {
    Velmora::WaitUIType WaitUIType = Velmora::WaitUIType::Wait;
    bool IsHasCloseBtn = true;
    std::string Content;
    Action<> OutTimeAcation;
    Action<HiRewardVideoStatus> RvCallBack;
    /// The video's placement.
    RVAdsSourceType ViewType = RVAdsSourceType::none;
    /// Plays a video; its result callback hears Successful, Failed, NotReady or Cancel.
    Action<Action<RewardVideoStatus>, RVAdsSourceType> PlayRVAction;
    Callback<bool()> CanPlayRV;
    std::string AfterContent;
};

} // namespace Velmora
