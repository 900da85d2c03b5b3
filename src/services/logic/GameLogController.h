#pragma once

#include <string>

#include "economy/logic/ItemHelper.h"

namespace Velmora {

class GameCtrl;

/// The analytics facade: every controller reports through the one the logic root holds. This base sends nothing,
/// so the game plays with no analytics at all; a sender derives from it and overrides the reports it delivers.
class GameLogController {
public:
    virtual ~GameLogController() = default;

    virtual void Init(GameCtrl*) {}
    /// Start-up's first wave is over.
    virtual void AfterInit() {}
    virtual void AppLaunch() {}
    virtual void FakeReboot() {}

    /// A currency (coins, diamonds, bet tickets) was granted; `balance` is permanent plus temporary afterwards.
    virtual void CurrencyAdd(int /*itemId*/, int /*count*/, int /*balance*/, ItemGotSourceType) {}
    /// A currency was spent; `balance` is permanent plus temporary afterwards.
    virtual void CurrencyUse(int /*itemId*/, int /*count*/, int /*balance*/, SpendCoinTargetType) {}
    /// Any other item was granted.
    virtual void ItemAdd(int /*itemId*/, int /*count*/, ItemGotSourceType) {}
    /// A settings switch was turned.
    virtual void SettingsBtn(const std::string& /*name*/, bool /*on*/) {}
    /// Starts a new source id, which ties the reports of one purchase together.
    virtual void CreateRandomSourceId() {}

    /// A race started; `round` counts the races of the install.
    virtual void MiniGameRaceStart(int /*round*/) {}
    /// A won deal moved the player in a race; `otherProgress` lists the racers' scores as "3,5,0,2".
    virtual void MiniGameRaceProgress(int /*mineProgress*/, int /*mineRank*/, const std::string& /*otherProgress*/) {}
    /// A race ended: type 2 when someone reached the target early, 1 when its time ran out.
    virtual void MiniGameRaceEnd(int /*endType*/, int /*playerRank*/, int /*rewardId*/) {}
    /// A pass season started (level 1) or the pass rose a level.
    virtual void Logpass_levelup(int /*season*/, int /*level*/) {}
    /// A wheel reward was collected; `rewardCount` counts today's.
    virtual void DailyWheelCollectReward(int /*rewardCount*/) {}
};

} // namespace Velmora
