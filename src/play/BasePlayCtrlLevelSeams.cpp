#include "play/BasePlayCtrl.h"

namespace Velmora {

SolitaireStep BasePlayCtrl::GetQuickPlayForCollectStep(const std::vector<int>& excludeCardIds) {
    if (!sdkPlayCtrl) {
        return {};
    }
    return sdkPlayCtrl->GetQuickPlayForCollectStep(lastCollectSuit, excludeCardIds);
}

} // namespace Velmora
