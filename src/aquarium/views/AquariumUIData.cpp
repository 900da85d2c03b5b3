/*
 * Adapts the logic root and its aquarium store to the callbacks the live aquarium calls, so the
 * view itself never touches either. The lambdas hold raw pointers, so both must outlive the
 * returned data. `onBuyFish` and `onDropOver` stay empty here and have to be tested before a call.
 */
#include "aquarium/views/AquariumUIData.h"

#include "aquarium/logic/AquariumController.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"

namespace Velmora {

std::shared_ptr<AquariumUIData> AquariumUIData::FromGame(const GameCtrl& game, int aquariumId) {
    auto data = std::make_shared<AquariumUIData>();
    const GameCtrl* logic = &game;
    // Fetched once, so these callbacks keep using this store even if the game later holds another.
    const AquariumController* store = game.Aquarium();
    data->aquariumID = aquariumId;
    data->getFishConfig = [store](int fishId) { return store->GetFishConfig(fishId); };
    data->isFishOwned = [store](int fishId, int aquarium) { return store->IsFishOwn(fishId, aquarium); };
    data->getAllOwnedFishes = [logic](int aquarium) { return logic->GetAllOwnedFishes(aquarium); };
    data->getIsDecoUnlocked = [logic](int aquarium, int decoId) { return logic->IsDecoCanShow(aquarium, decoId); };
    data->getIsCahedDeco = [store](int aquarium, int decoId) { return store->IsCachedDeco(aquarium, decoId); };
    data->onDecoretionsAppeared = [](int /*decoId*/) {
        if (EventComponent* events = GameMain::Event()) {
            events->Broadcast("fish_after_deco_appear");
        }
    };
    return data;
}

} // namespace Velmora
