#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "economy/logic/ItemHelper.h"

namespace Velmora {

class AquariumController;
class GameCtrl;
class FishBehaviour;

/// What the live aquarium of one aquarium needs of the logic: fish rows, the fish it holds, which decorations show,
/// and what to do when a new fish lands or a decoration appears. `FromGame` binds it to the
/// logic root and its aquarium store.
struct AquariumUIData {
    /// The row of a fish id, or null.
    std::function<const FishConfig*(int fishId)> getFishConfig;
    std::function<bool(int fishId, int aquariumId)> isFishOwned;
    std::function<void(int fishId, ItemGotSourceType source, int aquariumId)> onBuyFish;
    /// A fresh copy of the aquarium's fish ids.
    std::function<std::vector<int>(int aquariumId)> getAllOwnedFishes;
    std::function<bool(int aquariumId, int decoId)> getIsDecoUnlocked;
    std::function<bool(int aquariumId, int decoId)> getIsCahedDeco;
    std::function<void(FishBehaviour* fish)> onDropOver;
    std::function<void(int decoId)> onDecoretionsAppeared;
    int aquariumID = 0;

    /// Bound to the logic root, which must hold its aquarium store; a decoration that appears is reported as
    /// "fish_after_deco_appear".
    static std::shared_ptr<AquariumUIData> FromGame(const GameCtrl& game, int aquariumId);
};

} // namespace Velmora
