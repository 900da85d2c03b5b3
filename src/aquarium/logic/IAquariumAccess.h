#pragma once

#include <vector>

#include "data/config/ConfigRecords.h"
#include "economy/logic/ItemHelper.h"

namespace Velmora {

/// What the two coin draws need of the aquarium store: the current aquarium, the fish and aquarium rows, ownership
/// and room, and the grant of a caught fish. The aquarium controller implements it; the logic root hands it to the
/// fishing and ball controllers after making both.
class IAquariumAccess {
public:
    virtual ~IAquariumAccess() = default;

    virtual int CurrentAquariumId() const = 0;
    /// Every fish row, in table order.
    virtual const std::vector<FishConfig>& AllFishConfigs() const = 0;
    /// The row, or null when the id has none.
    virtual const FishConfig* GetFishConfig(int fishId) const = 0;
    virtual const AquariumsConfig* GetAquariumConfig(int aquariumId) const = 0;
    /// Whether the player has ever had the fish, in any aquarium or the bag.
    virtual bool IsHaveFish(int fishId) const = 0;
    /// Whether one more of the fish fits in the aquarium rather than going to the bag.
    virtual bool CanAddFishInAquarium(int fishId, int aquariumId) const = 0;
    /// Puts the fish into the aquarium when it fits, else into the bag, and reports `fish_got` with the source.
    virtual void GetNewFishToAquariumOrBag(int fishId, ItemGotSourceType source, int aquariumId) = 0;
};

/// The fishing character's lines, which the current character's row supplies.
class IFishingCharacter {
public:
    virtual ~IFishingCharacter() = default;
    /// The current character's row, or null.
    virtual const CharacterConfig* CurrentCharacter() const = 0;
};

} // namespace Velmora
