#pragma once

#include "economy/logic/ItemHelper.h"

namespace Velmora {

/// Where the store hands the grants that are not balances: experience to the player profile, fish, aquariums and
/// decorations to the aquarium side, characters to the character list. The logic root supplies it.
class IItemReceiver {
public:
    virtual ~IItemReceiver() = default;
    virtual void AddExperience(int count, bool isTemp) = 0;
    virtual void GetNewFishToAquariumOrBag(int fishId, ItemGotSourceType source) = 0;
    virtual void UnlockAquarium(int aquariumId, ItemGotSourceType source) = 0;
    virtual void GetNewDecoration(int decorationId, ItemGotSourceType source) = 0;
    virtual void UnlockCharacter(int characterId) = 0;
};

} // namespace Velmora
