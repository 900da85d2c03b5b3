/*
 * Tells whether a ball roll is affordable: the coin count must be at least the current aquarium's
 * `UnlockCoin`; without game, property or row the answer is false.
 */
#include "aquarium/logic/AquariumController.h"

#include "economy/logic/PlayerPropertyCtrl.h"
#include "play/GameCtrl.h"

namespace Velmora {

bool AquariumController::CanRollBall() const {
    const AquariumsConfig* row = GetAquariumConfig(CurrentAquariumID());
    const PlayerPropertyCtrl* property = gameCtrl != nullptr ? gameCtrl->PlayerProperty() : nullptr;
    return row != nullptr && property != nullptr && property->GetItemCount(ItemHelper::Coin, true) >= row->UnlockCoin;
}

} // namespace Velmora
