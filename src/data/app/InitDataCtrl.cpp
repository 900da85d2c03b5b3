/*
 * Takes the level thresholds from FeatureLink at start-up and keeps the marks of prompts already
 * shown. Each Mark method sets its mark and then asks for a save, so the change reaches the stored
 * record.
 */
#include "data/app/InitDataCtrl.h"

#include "data/FeatureLink.h"
#include "data/save/SaveModleName.h"
#include "framework/BuildSettings.h"

namespace Velmora {

void InitDataCtrl::Init(GameCtrl* gameController) {
    ThemeLevel = 1;
    RateLevel = FeatureLink::GetInt(BuildSettings::GetDistChannel() == DistChannel::Apple ? "RateUs_EnableLevel_Apple"
                                                                                          : "RateUs_EnableLevel");
    ShopRVLevel = FeatureLink::GetInt("RVAds_HomeEnableDeal");
    // Copies the value read just above, so this line has to stay after it.
    PlayRVRewardLevel = ShopRVLevel;
    LevelCompleteShowNoAdsLevelBegin = FeatureLink::GetInt("InterstitialAds_EnableLevel");
    LevelCompleteShowRVRewardLevel = 99999;
    RecordSaveCtrl::Init(gameController);
}

std::string InitDataCtrl::SaveContentKey() const {
    return std::string(SaveModleName::INIT_DATA);
}

std::optional<std::string> InitDataCtrl::SaveProfile() {
    // Stamps the version on each save, so a record loaded with another number is written back with
    // the current one.
    record.Version = CURRENT_VERSION;
    return RecordSaveCtrl::SaveProfile();
}

void InitDataCtrl::MarkShowRate() {
    record.HasShowRate = true;
    SetIsNeedSave(true);
}

void InitDataCtrl::MardShowNotification() {
    record.HasShowNotication = true;
    SetIsNeedSave(true);
}

void InitDataCtrl::MardShowPlayRVTip() {
    record.HasShowRVTipInPlay = true;
    SetIsNeedSave(true);
}

void InitDataCtrl::BD_ClearAllMark() {
    record.HasShowRate = false;
    record.HasShowRVTipInPlay = false;
    record.HasShowNotication = false;
}

} // namespace Velmora
