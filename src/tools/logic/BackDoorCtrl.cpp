/*
 * Holds the debug flags and commands, and decides when the debug panel is set up. Init loads the
 * entry code; the end of loading or enough taps on the hidden button lead to InitDebugPanel, and
 * an accepted code returns through EnterCallBack, which records it for later starts. Saved flags
 * pass through SetSaved, which marks the record for saving and can broadcast the change, while
 * run-time flags are only kept or also handed to a controller. Commands reach their targets
 * through gameCtrl and are skipped where it or the target is null.
 */
#include "tools/logic/BackDoorCtrl.h"

#include <nlohmann/json.hpp>

#include "data/app/AppServiceController.h"
#include "data/app/InitDataCtrl.h"
#include "data/app/OneOffEventCtrl.h"
#include "data/config/ABTestController.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/DailyMissionCtrl.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "events/logic/StarRankCtrl.h"
#include "framework/BuildSettings.h"
#include "framework/Components.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/BasePlayCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/GameLogController.h"
#include "ui/data/BaseCompleteData.h"

namespace Velmora {

void BackDoorCtrl::Init(GameCtrl* gameController) {
    // The shipped table holds no code; a build gets its own from the setting "backDoorCode" (digits, as "7,1,7").
    // An empty one is not read, and so not logged.
    const std::string* code = FeatureConfigMgr::RawValue(EnumName(FeatureConfigEnum::BackDoor_Code));
    // Without this a second Init would append the setting's digits to those already read.
    bdCode.clear();
    if (code != nullptr && !code->empty()) {
        bdCode = FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::BackDoor_Code);
    } else {
        const std::string setting = Settings::Text("backDoorCode");
        for (std::string_view part : Split(setting, ',')) {
            part = Trim(part);
            // Parts that are not purely digits are dropped, not treated as an error: "4, 12,x,-1"
            // gives the two entries 4 and 12. The check also keeps std::stoi from throwing on text
            // that is no number.
            if (!part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos) {
                bdCode.push_back(std::stoi(std::string(part)));
            }
        }
    }
    RecordSaveCtrl::Init(gameController);
}

std::string BackDoorCtrl::SaveContentKey() const {
    return std::string(SaveModleName::BACK_DOOR);
}

void BackDoorCtrl::OnLoadingFinished() {
    if (BuildSettings::IsDebug() || record.isEverValidPWD) {
        // The result can be ignored: either condition above takes InitDebugPanel past its request
        // for the code, so it returns false here.
        InitDebugPanel();
    }
}

bool BackDoorCtrl::OnHiddenButtonTap() {
    // While the gate is closed each tap counts 1, so the thirtieth reaches the limit. Once it is
    // open a single tap adds 30 and passes at once.
    backdoorClickTimes += backDoorOpen ? CLICK_REQUIRED_TIMES : 1;
    // InitDebugPanel changes state, so it stands last: it runs only when the count is reached in a
    // build that is not a debug one.
    return backdoorClickTimes >= CLICK_REQUIRED_TIMES && !BuildSettings::IsDebug() && InitDebugPanel();
}

bool BackDoorCtrl::InitDebugPanel() {
    if (debugPanelInited) {
        // The panel is already set up, so there is no code to ask for.
        return false;
    }
    // The gate is open for the taps from here on, but only a debug build or an accepted code makes a debug user.
    backDoorOpen = true;
    if (!BuildSettings::IsDebug() && !record.isEverValidPWD) {
        // debugPanelInited stays false on this path, so if the code is refused or never entered, a
        // later tap can ask for it again.
        return true;
    }
    MarkDebugUser();
    debugPanelInited = true;
    return false;
}

void BackDoorCtrl::OpenDebugPanel() {
    // Sets this flag alone: the gate flag and the debug-user mark stay as they are, and
    // InitDebugPanel returns early from now on.
    debugPanelInited = true;
}

void BackDoorCtrl::SetBackDoorOpen(bool value) {
    backDoorOpen = value;
    // Only opening reaches the app service; closing the gate does not take the debug-user mark
    // back.
    if (value && gameCtrl != nullptr) {
        if (AppServiceController* app = gameCtrl->AppService()) {
            app->SetDebugUser(true);
        }
    }
}

bool BackDoorCtrl::IsCodeValid(const std::vector<int>& entered) const {
    // The whole sequence must match in length and order, so a correct beginning is not enough.
    return !bdCode.empty() && entered == bdCode;
}

void BackDoorCtrl::EnterCallBack(bool valid) {
    // A refused code changes nothing here, neither the record nor the gate.
    if (!valid) {
        return;
    }
    record.isEverValidPWD = true;
    SetIsNeedSave(true);
    MarkDebugUser();
    debugPanelInited = true;
}

// Tells the app service and the log about the debug user. The app service may be missing without
// stopping the log entry, but without gameCtrl neither is told.
void BackDoorCtrl::MarkDebugUser() {
    if (gameCtrl == nullptr) {
        return;
    }
    if (AppServiceController* app = gameCtrl->AppService()) {
        app->SetDebugUser(true);
    }
    gameCtrl->LogController().SetOnceProperty(EGTASetOnceKey::first_debug, true);
}

// The flag is a reference into the record and is written before the broadcast, so a listener that
// calls the getter sees the new value. The save and the broadcast happen even when the value has
// not changed; a null eventName means no broadcast.
void BackDoorCtrl::SetSaved(bool& flag, bool value, const char* eventName) {
    flag = value;
    SetIsNeedSave(true);
    if (eventName != nullptr) {
        if (EventComponent* bus = GameMain::Event()) {
            bus->Broadcast(eventName, value);
        }
    }
}

void BackDoorCtrl::SetIsRapidPass(bool value) {
    SetSaved(record.isRapidPass, value, "bd_rapid_pass");
}

void BackDoorCtrl::SetIsRapidStuck(bool value) {
    SetSaved(record.isRapidStuck, value, "bd_rapid_game_stuck");
}

void BackDoorCtrl::SetIsShowMagicStickInGame(bool value) {
    SetSaved(record.isShowMagicStickInGame, value, "show_magic_stick");
}

void BackDoorCtrl::SetIsShowLevelSeedInfo(bool value) {
    SetSaved(record.isShowLevelSeedInfo, value, "show_level_seed_info");
}

void BackDoorCtrl::SetIsDCRapidPass(bool value) {
    // With no event name given, this flag and the ones set below in the same way are saved without
    // telling listeners.
    SetSaved(record.isDCRapidPass, value);
}

void BackDoorCtrl::SetIgnoreDeviceWhiteList(bool value) {
    SetSaved(record.isIgnoreWhiteList, value);
}

void BackDoorCtrl::SetIsTreatAsTestDevice(bool value) {
    SetSaved(record.isTreatAsTestDevice, value);
}

void BackDoorCtrl::SetIsUseReleaseAdsKeyInDebug(bool value) {
    SetSaved(record.isUseReleaseAdsKeyInDebug, value);
}

void BackDoorCtrl::SetIsBannerForceHide(bool value) {
    // Stored before the ads controller is called, so the getter already gives the new value during
    // that call, and it is kept even when there is no controller.
    isBannerForceHide = value;
    AdsCtrl* ads = gameCtrl != nullptr ? gameCtrl->Ads() : nullptr;
    if (ads == nullptr) {
        return;
    }
    if (value) {
        ads->HideBannerAds();
    } else {
        ads->ShowBannerAds();
    }
}

void BackDoorCtrl::SetIsRapidLevelUp(bool value) {
    // Kept even when there is no profile to tell; in that case this method does not pass it on
    // later.
    isRapidLevelUp = value;
    if (gameCtrl != nullptr && gameCtrl->PlayerInfo() != nullptr) {
        gameCtrl->PlayerInfo()->SetRapidLevelUp(value);
    }
}

void BackDoorCtrl::SetGroupId(int groupId) {
    if (gameCtrl != nullptr && gameCtrl->AbTestCtrl() != nullptr) {
        gameCtrl->AbTestCtrl()->BD_SetDeviceGroupId(groupId);
    }
}

// The two controllers are checked independently, so a missing one does not keep the other from
// being cleared.
void BackDoorCtrl::ClearAllMark() {
    if (gameCtrl != nullptr && gameCtrl->ConstCtrl() != nullptr) {
        gameCtrl->ConstCtrl()->BD_ClearAllMark();
    }
    if (gameCtrl != nullptr && gameCtrl->OneOffEvents() != nullptr) {
        gameCtrl->OneOffEvents()->BD_ClearAllMark();
    }
}

bool BackDoorCtrl::AddCardBack(int id) {
    // Gives false when the property controller cannot be reached, and otherwise that controller's
    // own answer.
    return gameCtrl != nullptr && gameCtrl->PlayerProperty() != nullptr && gameCtrl->PlayerProperty()->AddCardBack(id);
}

bool BackDoorCtrl::ClearAllCardDeck() {
    return gameCtrl != nullptr && gameCtrl->PlayerProperty() != nullptr &&
           gameCtrl->PlayerProperty()->BD_ClearAllCardDeck();
}

// Returns true whether or not the star rank controller was there, so the result does not tell that
// stars were added. AddMissionPoint and AddMissionProgress answer the same way.
bool BackDoorCtrl::AddStarRankStar(int count) {
    if (gameCtrl != nullptr && gameCtrl->StarRank() != nullptr) {
        gameCtrl->StarRank()->AddSelfStarNum(count);
    }
    return true;
}

bool BackDoorCtrl::AddMissionPoint(int count) {
    if (gameCtrl != nullptr && gameCtrl->DailyMisisonCtrl() != nullptr) {
        gameCtrl->DailyMisisonCtrl()->AddDailyMissionPoint(count);
    }
    return true;
}

bool BackDoorCtrl::AddMissionProgress(int missionId, int count) {
    if (gameCtrl != nullptr && gameCtrl->DailyMisisonCtrl() != nullptr) {
        gameCtrl->DailyMisisonCtrl()->AddMissionProgress(missionId, count);
    }
    return true;
}

void BackDoorCtrl::BD_EndMainGame(int levelId) {
    if (gameCtrl == nullptr) {
        return;
    }
    // The start is reported before the pass, in the order of a played level, and the profile gets
    // the same levelId last. The pass carries empty arguments because no deal was played.
    gameCtrl->MainLevelProgressStart(levelId, false);
    gameCtrl->MainLevelPassLevel({}, {}, {});
    if (PlayerInfoCtrl* profile = gameCtrl->PlayerInfo()) {
        profile->BD_GotoLevel_MainLevel(levelId);
    }
}

void BackDoorCtrl::BD_AddMainGameLevelDraw3Count(int count) {
    if (gameCtrl != nullptr && gameCtrl->PlayerInfo() != nullptr) {
        gameCtrl->PlayerInfo()->BD_AddMainGameLevelDraw3Count(count);
    }
}

} // namespace Velmora
