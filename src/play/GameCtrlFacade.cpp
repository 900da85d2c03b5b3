// The small operations through which windows reach the controllers.

#include "aquarium/logic/AquariumController.h"
#include "data/app/AppServiceController.h"
#include "data/app/InitDataCtrl.h"
#include "data/config/FeatureConfigMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "home/logic/MainProgressCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/logic/UserSystemSettingsCtrl.h"
#include "play/GameCtrl.h"
#include "play/MainLevelPlayCtrl.h"
#include "services/logic/NotificationCtrl.h"
#include "utils/Debugger.h"

namespace Velmora {

// Passes calls on to controllers that GameCtrl holds as members, mostly after testing that the
// controller exists, and otherwise falls back to a neutral value or does nothing. Feature settings
// are read straight from FeatureConfigMgr and need no controller. A few methods decide something
// themselves: EnableModule compares progress with unlock levels, GetUserDataForSyncInServer
// gathers several answers into one record, and SetFocusType keeps the type and time of the last
// accepted focus change in focusLoseData. The fallbacks differ between similar getters, so a
// caller has to know which one it asks.
template <class T>
T GameCtrl::GetValueByKey(FeatureConfigEnum feature) {
    return FeatureConfigMgr::GetValueByKey<T>(feature);
}

// The template body lives in this source file, so other files can link only against the types
// instantiated here. A setting of another type needs its own line, or its callers fail at link
// time.
template std::string GameCtrl::GetValueByKey<std::string>(FeatureConfigEnum);
template int GameCtrl::GetValueByKey<int>(FeatureConfigEnum);
template float GameCtrl::GetValueByKey<float>(FeatureConfigEnum);
template bool GameCtrl::GetValueByKey<bool>(FeatureConfigEnum);

// Needs playerInfoCtrl to exist: the result is a reference into it, and there is no fallback
// object to return.
const PlayerInfoSaveData& GameCtrl::GetAllPlayInfo() const {
    return playerInfoCtrl->GetAllPlayInfo();
}

// The highest level counts as reached but not yet won, so with MainMaxLevel() at 8 this gives 7,
// and at 1 it gives 0 for nothing finished.
int GameCtrl::MainMaxFinishedLevelId() const {
    return MainMaxLevel() - 1;
}

int GameCtrl::MainCurLevel() const {
    return mainProgressCtrl ? mainProgressCtrl->CurLevelId : 1;
}

int GameCtrl::MainLastLevel() const {
    return mainProgressCtrl ? mainProgressCtrl->LastLevelId : 1;
}

int GameCtrl::LastPlayMaxLevelId() const {
    return mainProgressCtrl ? mainProgressCtrl->LastPlayMaxLevelId : 1;
}

bool GameCtrl::LastFinishAllLevelState() const {
    return mainProgressCtrl && mainProgressCtrl->LastFinishAllLevelState;
}

// Falls back to 0 and not to 1 as the getters above do, so without progress data no level counts
// as entered.
int GameCtrl::MaxEnteredLevelId() const {
    return mainProgressCtrl ? mainProgressCtrl->MaxEnteredLevelId : 0;
}

void GameCtrl::SetLastPlayMaxLevelId() {
    if (mainProgressCtrl) {
        mainProgressCtrl->SetLastPlayMaxLevelId();
    }
}

// Asks the running play controller, not the saved progress that MainCurLevel reads. A result of -1
// means that there is no such controller.
int GameCtrl::GetMainCurrentLevel() const {
    return mainLevelPlayCtrl ? mainLevelPlayCtrl->CurrentLevelID() : -1;
}

bool GameCtrl::HasNoAds() const {
    return playerPropertyCtrl && playerPropertyCtrl->GetItemCount(ItemConst::NoAds, true) > 0;
}

// Without constCtrl the answer is no, because MarkShowRate would then have nowhere to record that
// the prompt was shown.
bool GameCtrl::CanShowRateUs() const {
    return constCtrl && AllFinishedLevelCount() >= constCtrl->RateLevel && !constCtrl->HasShowRate();
}

void GameCtrl::MarkShowRate() {
    if (constCtrl) {
        constCtrl->MarkShowRate();
    }
}

bool GameCtrl::NeedShowNotificationTip() const {
    return constCtrl && !constCtrl->HasShowNotication();
}

void GameCtrl::MardShowNotication() {
    if (constCtrl) {
        constCtrl->MardShowNotification();
    }
}

bool GameCtrl::NeedShowPlayRVTip() const {
    return constCtrl && !constCtrl->HasShowRVTipInPlay();
}

void GameCtrl::MardShowPlayRVTip() {
    if (constCtrl) {
        constCtrl->MardShowPlayRVTip();
    }
}

bool GameCtrl::EnableModule(ModuleName moduleName) const {
    switch (moduleName) {
    case ModuleName::DailyChallenge:
        return playerInfoCtrl && playerInfoCtrl->GetPlayerLevel() >= FeatureConfigMgr::GetValueByKey<int>(
                                                                         FeatureConfigEnum::DailyChallenge_UnlockLevel);
    // Measured by the level reached, while CanShowRateUs measures by the count of finished levels.
    // With RateLevel at 10 this passes once MainMaxLevel() is 10, when MainMaxFinishedLevelId() is
    // still 9.
    case ModuleName::Rate: return constCtrl && MainMaxLevel() >= constCtrl->RateLevel && !constCtrl->HasShowRate();
    case ModuleName::CloseShopRV:
        // Entering the level is enough here; it need not be won.
        return MaxEnteredLevelId() >= FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::RVAds_HomeEnableDeal);
    case ModuleName::LevelCompleteBoxReward: return true;
    case ModuleName::PlayRVReward: return constCtrl && MainMaxLevel() >= constCtrl->PlayRVRewardLevel;
    // A module without a case above counts as disabled, so a new one stays off until it is added
    // to the switch.
    default: return false;
    }
}

std::string GameCtrl::GetPrivateUrl() const {
    return FeatureConfigMgr::GetValueByKey<std::string>(FeatureConfigEnum::GDPR_PrivacyUrl);
}

bool GameCtrl::IsOpenGdpr() const {
    return FeatureConfigMgr::GetValueByKey<bool>(FeatureConfigEnum::GDPR_IsEnable);
}

int GameCtrl::GetPlayDay() const {
    // Days count from 1: a missing service, or a stored count of zero or less, is reported as day
    // 1.
    const int days = appService ? appService->PlayDay() : 0;
    return days > 0 ? days : 1;
}

SaveDataInServer GameCtrl::GetUserDataForSyncInServer() const {
    SaveDataInServer data;
    // Without the service the user id and the debug flag keep the defaults of the record, while
    // the progress and property fields below are still filled in.
    if (appService) {
        data._id = appService->UserID();
        data.isDebugUser = appService->GetAppServiceData().debugUser > 0;
    }
    data.maxFinishLevel = MainMaxFinishedLevelId();
    data.maxUnlockLevel = MainMaxLevel();
    data.goldCoinCount = playerPropertyCtrl ? playerPropertyCtrl->GetItemCount(ItemConst::GoldID, true) : 0;
    data.hasNoAds = HasNoAds();
    return data;
}

void GameCtrl::RecoverUserDataFromServer(const SaveDataInServer& data) {
    // The debug flag is the one field taken back from the server record; levels, coins and the
    // no-ads state are not applied here. The flag is only ever switched on, so a record without it
    // leaves the local setting alone.
    if (data.isDebugUser && appService) {
        appService->SetDebugUser(true);
    }
}

bool GameCtrl::NotificationState() const {
    return notificationCtrl && notificationCtrl->IsEnabled();
}

void GameCtrl::SetNotificationState(bool isEnable) {
    if (notificationCtrl) {
        notificationCtrl->SetNoticationState(isEnable);
    }
}

bool GameCtrl::IsNeedShowVersionUpgradeTips() const {
    return userSystemSettingsCtrl && userSystemSettingsCtrl->IsNeedShowVersionUpgradeTips();
}

void GameCtrl::ShowVersionUpgradeTipsNoAgree() {
    if (userSystemSettingsCtrl) {
        userSystemSettingsCtrl->ShowVersionUpgradeTipsNoAgree();
    }
}

void GameCtrl::HasShowVersionUpgradeTips() {
    if (userSystemSettingsCtrl) {
        userSystemSettingsCtrl->HasShowVersionUpgradeTips();
    }
}

std::optional<VersionUpgradeTipInfo> GameCtrl::GetTipInfo() const {
    // An empty optional stands for a missing settings controller, so callers must test the result
    // before they read it.
    return userSystemSettingsCtrl ? userSystemSettingsCtrl->GetTipInfo() : std::nullopt;
}

int GameCtrl::GetUserLevel() const {
    return playerInfoCtrl ? playerInfoCtrl->GetPlayerLevel() : 1;
}

std::string GameCtrl::GetUserNickName() const {
    return playerInfoCtrl ? playerInfoCtrl->GetPlayerNickName() : std::string();
}

int GameCtrl::GetUserHeadID() const {
    return playerInfoCtrl ? playerInfoCtrl->GetAllPlayInfo().PlayerProfilePictureId : 0;
}

void GameCtrl::SetNickNameAndIcon(const std::string& nickName, int headId) {
    if (playerInfoCtrl) {
        playerInfoCtrl->SetNickNameAndIcon(nickName, headId);
    }
}

bool GameCtrl::OneOffCheckTriggered(OneOffEventType type) const {
    return oneOffEventCtrl && oneOffEventCtrl->CheckEventTriggered(type);
}

int GameCtrl::OneOffGetEventState(OneOffEventType type) const {
    return oneOffEventCtrl ? oneOffEventCtrl->GetEventState(type) : 0;
}

void GameCtrl::OneOffTriggerEvent(OneOffEventType type, bool isTriggered) {
    if (oneOffEventCtrl) {
        oneOffEventCtrl->TriggerEvent(type, isTriggered);
    }
}

void GameCtrl::OneOffSetState(OneOffEventType type, int state) {
    if (oneOffEventCtrl) {
        oneOffEventCtrl->SetEventState(type, state);
    }
}

std::vector<int> GameCtrl::GetAllOwnedFishes(int aquariumId) const {
    return aquariumCtrl ? aquariumCtrl->GetAllOwnedFishes(aquariumId) : std::vector<int>{};
}

bool GameCtrl::IsDecoCanShow(int aquariumId, int decorationId) const {
    return aquariumCtrl && aquariumCtrl->IsCachedDeco(aquariumId, decorationId);
}

void GameCtrl::SetFocusType(FocusLoseType targetType) {
    Debugger::LogD(fmt::format("GameCtrl SetFocus: [{} ->{}]", EnumName(focusLoseData.loseType), EnumName(targetType)));
    const std::int64_t now = Clock::LocalNow().ToUnixMilliseconds();
    if (targetType == FocusLoseType::NoneAndInGame) {
        // A return to the game within a second of the last accepted change is dropped, and both
        // stored fields stay as they were. With a change stored at 5000 ms, a call at 5999 is
        // ignored and one at 6000 goes through.
        if (now - focusLoseData.loseFocusTime < 1000) {
            return;
        }
        // NoneAndInGame is only a request with a delay check; what gets stored is the plain None.
        targetType = FocusLoseType::None;
    }
    focusLoseData.loseType = targetType;
    focusLoseData.loseFocusTime = now;
}

} // namespace Velmora
