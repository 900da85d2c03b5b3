/*
 * Keeps the player's privacy choice in a record marked for saving at each change, and reads the
 * notice's switch and address from the feature configuration.
 */
#include "services/logic/GDPRCtrl.h"

#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"

namespace Velmora {

void GDPRCtrl::SetPrivacyState(GDPRPrivacyState state) {
    record.state = state;
    SetIsNeedSave(true);
}

void GDPRCtrl::Init(GameCtrl* gameController) {
    RecordSaveCtrl::Init(gameController);
    if (SaveLoadMgr::Instance().WasKeptAside(kRecordKey)) {
        SetIsNeedSave(true);
    }
}

bool GDPRCtrl::IsOpenGdpr() {
    // Any value but 0 turns the notice on.
    return FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::GDPR_IsEnable) != 0;
}

std::string GDPRCtrl::GetPrivateUrl() {
    return FeatureConfigMgr::GetValueByKey<std::string>(FeatureConfigEnum::GDPR_PrivacyUrl);
}

} // namespace Velmora
