#include "aquarium/views/AquariumUIData.h"

#include "aquarium/logic/AquariumController.h"
#include "framework/Components.h"

namespace Velmora {

std::shared_ptr<AquariumUIData> AquariumUIData::FromController(const AquariumController& controller, int aquariumId) {
    auto data = std::make_shared<AquariumUIData>();
    const AquariumController* store = &controller;
    data->aquariumID = aquariumId;
    data->getFishConfig = [store](int fishId) { return store->GetFishConfig(fishId); };
    data->isFishOwned = [store](int fishId, int aquarium) { return store->IsFishOwn(fishId, aquarium); };
    data->getAllOwnedFishes = [store](int aquarium) { return store->GetAllOwnedFishes(aquarium); };
    data->getIsDecoUnlocked = [store](int aquarium, int decoId) { return store->IsCachedDeco(aquarium, decoId); };
    data->getIsCahedDeco = data->getIsDecoUnlocked;
    data->onDecoretionsAppeared = [](int /*decoId*/) {
        if (EventComponent* events = GameMain::Event()) {
            events->Broadcast("fish_after_deco_appear");
        }
    };
    return data;
}

} // namespace Velmora
