/*
 * Applies the player's settings to the running game: most setters change the loaded record and
 * mark it for saving, while the sound and music switches also act on the players at once. Loading
 * a record may first fill in the system's language, then Init brings the mute state in line with
 * the record. Music setup, the support chat and the one-time quick-play value wait for
 * UpdateOnFinishedLoading.
 */
#include "home/logic/PlayerSettingCtrl.h"

#include <cstdlib>

#include "assets/sound/AABGMusicMgr.h"
#include "assets/sound/AASoundMgr.h"
#include "data/app/AppServiceController.h"
#include "data/app/OneOffEventCtrl.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/ShopCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/PlatformManager.h"
#include "utils/TimeUtil.h"

namespace Velmora {
namespace {

// Follows the POSIX order of precedence. A variable that is set but empty counts as unset, so
// LC_ALL="" with LANG="de_DE.UTF-8" gives the LANG value.
std::string HostLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

// Held in a function so that it is built on first use, whatever the order in which other statics
// are initialised.
std::function<std::string()>& LanguageSource() {
    static std::function<std::string()> source = HostLanguage;
    return source;
}

} // namespace

// An empty function brings back HostLanguage, because calling an empty std::function in
// SystemLanguage would throw.
void PlayerSettingCtrl::SetSystemLanguageSource(std::function<std::string()> source) {
    LanguageSource() = source ? std::move(source) : HostLanguage;
}

LocalizationType PlayerSettingCtrl::SystemLanguage() {
    return TextConfigManager::GetDefaultLocalizationType(LanguageSource()());
}

void PlayerSettingCtrl::Init(GameCtrl* gameController) {
    RecordSaveCtrl::Init(gameController);
    ApplySoundState();
}

std::string PlayerSettingCtrl::SaveContentKey() const {
    return std::string(SaveModleName::PLAYER_SETTING);
}

void PlayerSettingCtrl::OnRecordLoaded() {
    // A new record, or one saved before the language could be chosen, takes the system's language.
    if (record.Version <= 11) {
        record.localizationType = SystemLanguage();
        // Raising the version keeps this from running again: a record at 11 takes the system's
        // language and becomes 12, after which the player's own choice stays.
        record.Version = CURRENT_VERSION;
        SetIsNeedSave(true);
    }
}

void PlayerSettingCtrl::UpdateOnFinishedLoading() {
    InitMusic();
    InitSupport();
    // Without a group source the event stays untriggered, so a later call can still set the value.
    if (gameCtrl == nullptr || gameCtrl->OneOffEvents() == nullptr || !quickPlayGroup ||
        gameCtrl->OneOffCheckTriggered(OneOffEventType::InitQuickPlayValue)) {
        return;
    }
    // Group 1 turns quick play on and any other group turns it off, replacing what the record
    // held.
    record.IsQuickPlayForCollect = quickPlayGroup() == 1;
    SetIsNeedSave(true);
    gameCtrl->OneOffTriggerEvent(OneOffEventType::InitQuickPlayValue, true);
}

void PlayerSettingCtrl::InitSupport() {
    // The chat starts once a run; a soft restart finishes loading again but keeps the chat it has.
    if (supportStarted || gameCtrl == nullptr || !PlatformManager::HasInstance()) {
        return;
    }
    // Set only once the platform manager exists, so an earlier call without it does not use up the
    // single start.
    supportStarted = true;
    SupportUserDefineData data;
    if (const AppServiceController* app = gameCtrl->AppService()) {
        data.visitorId = app->GetVisitorId();
        data.createTime = TimeUtil::GetDateTimeStringForGTA(app->FristInstallTime());
        data.lastLoginTime = TimeUtil::GetDateTimeStringForGTA(app->LastOpenTime());
    }
    data.UDID = data.visitorId;
    if (const PlayerInfoCtrl* info = gameCtrl->PlayerInfo()) {
        data.level = info->GetPlayerLevel();
    }
    if (ShopCtrl* shop = gameCtrl->Shop()) {
        data.Totallap = shop->GetTotalPayedMoney();
    }
    PlatformManager::Instance().InitSupport(data);
}

// Checks for an instance first, so that stopping never creates a music manager just to silence it.
void PlayerSettingCtrl::StopMusic() {
    if (AABGMusicMgr::HasInstance()) {
        AABGMusicMgr::Instance().Stop();
    }
}

void PlayerSettingCtrl::InitMusic() {
    // Makes the music manager and gives it its player, which stays silent until a track is asked for.
    AABGMusicMgr::Instance().Init();
    if (!record.MusicState) {
        StopMusic();
    }
}

// With music switched off the request is dropped, not remembered; the caller has to ask again
// after switching it on.
void PlayerSettingCtrl::SetMusic(int musicType) {
    if (record.MusicState && AABGMusicMgr::HasInstance()) {
        AABGMusicMgr::Instance().Play(
            SoundConfigManager::Instance().GetSoundName(static_cast<SoundConfigEnum>(musicType)));
    }
}

void PlayerSettingCtrl::ApplySoundState() {
    AASoundMgr::Instance().SetMute(!record.SoundState);
    AABGMusicMgr::Instance().SetMute(!record.SoundState);
    // Muting also stops the track, and unmuting here does not start one again.
    if (AABGMusicMgr::Instance().IsMute()) {
        StopMusic();
    }
}

void PlayerSettingCtrl::SetSoundState(bool on) {
    SetIsNeedSave(true);
    record.SoundState = on;
    if (gameCtrl != nullptr) {
        gameCtrl->LogController().SettingsBtn("sound", on);
    }
    // Has to follow the assignment above, since it reads the new state from the record.
    ApplySoundState();
}

// Switching on only records the choice; a track starts with the next SetMusic. Unlike the sound
// switch, setting the same value again logs nothing.
void PlayerSettingCtrl::SetMusicState(bool on) {
    if (on != record.MusicState) {
        record.MusicState = on;
        if (!on) {
            StopMusic();
        }
        if (gameCtrl != nullptr) {
            gameCtrl->LogController().SettingsBtn("music", on);
        }
    }
    SetIsNeedSave(true);
}

void PlayerSettingCtrl::SetVibrationState(bool on) {
    Set(record.VibrationState, on);
}

void PlayerSettingCtrl::SetGravityState(bool on) {
    Set(record.GravityState, on);
}

void PlayerSettingCtrl::SetLocalizationType(LocalizationType value) {
    record.localizationType = value;
    SetIsNeedSave(true);
}

} // namespace Velmora
