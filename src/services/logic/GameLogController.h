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
    /// An aquarium, a fish or a decoration joined the player's collection.
    virtual void AquariumGot(int /*aquariumId*/, ItemGotSourceType) {}
    virtual void FishGot(int /*fishId*/, ItemGotSourceType) {}
    virtual void DecoGot(int /*decoId*/, ItemGotSourceType) {}
    /// A settings switch was turned.
    virtual void SettingsBtn(const std::string& /*name*/, bool /*on*/) {}
    /// Starts a new source id, which ties the reports of one purchase together.
    virtual void CreateRandomSourceId() {}
};

} // namespace Velmora
