// The settings window's opener: every switch bound to the player settings.
#include "data/config/FeatureConfigMgr.h"
#include "data/config/FeatureConfigOtaMgr.h"
#include "data/config/TextConfigManager.h"
#include "home/logic/PlayerSettingCtrl.h"
#include "home/views/CommonTipMgr.h"
#include "play/GameCtrl.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/CustomerService.h"
#include "services/logic/PlatformManager.h"
#include "tools/views/debug/DebugPanel.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/GetUIData.h"
#include "ui/data/SettingUIData.h"
#include "utils/Debugger.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireMode;

// Fills one shared record and hands it to the settings window. Values assigned directly, such as
// ShowCmp and MessageState, are fixed at opening, while the getters ask the settings again at each
// call and so see a switch that was just flipped. A new switch needs both halves: a getter and a
// click handler on the same setting.
void GameViewController::ShowSettingUI() {
    // Read once and kept by the draw option's handler below, which decides by the mode the window
    // was opened in.
    const SolitaireMode mode = gameCtrl ? gameCtrl->CurGameMode() : SolitaireMode::None;
    // A permission the player took away in the system's settings switches the game's own notifications off.
    if (gameCtrl) {
        gameCtrl->RefreshSystemNotificationState();
    }
    // The argument is true when no game mode is current, which includes the case of a null
    // gameCtrl.
    auto record = std::make_shared<SettingUIData>(Records().GetSettingUIData(mode == SolitaireMode::None));
    PlayerSettingCtrl* settings = gameCtrl ? gameCtrl->PlayerSetting() : nullptr;
    record->ShowCmp = MediationIsGDPR();
    // The privacy entry shows only when there is an address to open and it passes the web address
    // check.
    record->ShowPrivacy = gameCtrl && IsWebAddress(gameCtrl->GetPrivateUrl());
    record->MessageState = gameCtrl && gameCtrl->ChatService() && gameCtrl->ChatService()->IsHasNewMessage();
    // Overrides the record's value in one direction only: a system refusal forces the switch to
    // Close, while a permission leaves the value the record was built with.
    if (!PlatformManager::CheckNotificationState()) {
        record->NotificationsState = SettingToggleState::Close;
    }
    // The redraw is put off by two frames instead of running inside the caller.
    record->RefreshUI = {this, [this] { AfterFrames(2, {this, &GameViewController::RefreshSettingUI}); }};
    // Wraps a getter of the settings, given as a member pointer, into a callback for the record.
    // Without settings each switch bound this way reads as off.
    const auto flag = [this, settings](bool (PlayerSettingCtrl::*get)() const) -> Callback<bool()> {
        return {this, [settings, get] { return settings && (settings->*get)(); }};
    };
    // Makes a click handler from a getter and setter pair. The present value is read at the tap,
    // so repeated taps alternate; the two pointers must name the same setting, or the tap would
    // write the opposite of something else.
    const auto flip = [this, settings](bool (PlayerSettingCtrl::*get)() const,
                                       void (PlayerSettingCtrl::*set)(bool)) -> Action<> {
        return {this, [settings, get, set] {
                    if (settings) {
                        (settings->*set)(!(settings->*get)());
                    }
                }};
    };
    record->GetSoundState = flag(&PlayerSettingCtrl::SoundState);
    // One switch drives both: the music follows the sound.
    record->OnClickSound = {this, [settings] {
                                if (settings) {
                                    // The sound is flipped first and the music then copies the
                                    // result, so the two end up equal even if they differed: sound
                                    // on with music off becomes both off.
                                    settings->SetSoundState(!settings->SoundState());
                                    settings->SetMusicState(settings->SoundState());
                                }
                            }};
    record->GetDrawOptionState = flag(&PlayerSettingCtrl::IsDraw3);
    // The handler has three outcomes by mode: a main game asks for confirmation, other games
    // refuse with a tip, and outside a game the option changes at once.
    record->OnClickDrawOptioin = {
        // The record holds this call, so the call holds the record only weakly.
        this, [this, settings, mode, weakRecord = std::weak_ptr<SettingUIData>(record)] {
            const std::shared_ptr<SettingUIData> record = weakRecord.lock();
            // The lock fails once the last owner has let the record go; a tap arriving then is
            // ignored.
            if (!settings || !record) {
                return;
            }
            if (mode == SolitaireMode::Main) {
                // The setting is not touched here. The confirmation is given the wanted value, for
                // example true while draw three is off, and the settings window closes.
                ShowDrawConfirmUI(!settings->IsDraw3());
                CloseView(GameViewConfigEnum::SettingUI);
            } else if (mode != SolitaireMode::None) {
                record->ShowTip(TextConfigManager::Instance().GetText("Setting_DrawConfirm_Tip_CanNotChange"));
            } else {
                record->ShowTip(TextConfigManager::Instance().GetText("Setting_DrawConfirm_Tip_Home"));
                settings->SetIsDraw3(!settings->IsDraw3());
            }
        }};
    record->GetCardFontBoldState = flag(&PlayerSettingCtrl::IsCardBoldFaced);
    record->OnClickCardFontBold = flip(&PlayerSettingCtrl::IsCardBoldFaced, &PlayerSettingCtrl::SetIsCardBoldFaced);
    record->GetWinAnimationState = flag(&PlayerSettingCtrl::NeedWinAnimation);
    record->OnClickWinAnimation = flip(&PlayerSettingCtrl::NeedWinAnimation, &PlayerSettingCtrl::SetNeedWinAnimation);
    record->GetBottomBarStayState = flag(&PlayerSettingCtrl::IsBottomToolBarStayInGame);
    record->OnClickBottomBarStay =
        flip(&PlayerSettingCtrl::IsBottomToolBarStayInGame, &PlayerSettingCtrl::SetIsBottomToolBarStayInGame);
    // English stands in when there are no settings to ask.
    record->GetLocalizationState = {
        this, [settings] { return settings ? settings->GetLocalizationType() : LocalizationType::en; }};
    // The game's switch flips only while the system allows the notifications; otherwise the player is sent to the
    // system's settings, and the game's switch is left on for when they come back allowed.
    record->OnClickNotifications = {
        this, [this](Action<bool> /*result*/) {
            // Asked again at each tap, because the system's permission can change while this
            // window is open.
            if (PlatformManager::CheckNotificationState()) {
                Debugger::LogDWarning("notification is enable in system, jump exchange state in app");
                MenuTrySetInGameNotificationState(!NotificationState());
                return;
            }
            Debugger::LogDWarning("notification is disabled in system, jump to system setting");
            PlatformManager::TryToNotificationSettings();
            if (gameCtrl) {
                gameCtrl->SetNotificationState(true);
            }
            RefreshSettingUI();
        }};
    // The name and the head below are read through gameCtrl at each call, so a change confirmed in
    // the profile editor can show up here without building a new record.
    record->getUserName = {this, [this] { return gameCtrl ? gameCtrl->GetUserNickName() : std::string(); }};
    record->getUserHeadIconID = {this, [this] { return gameCtrl ? gameCtrl->GetUserHeadID() : 0; }};
    record->GetHandDirectionState = flag(&PlayerSettingCtrl::IsRightHanded);
    record->OnClickHandDirection = flip(&PlayerSettingCtrl::IsRightHanded, &PlayerSettingCtrl::SetIsRightHanded);
    record->GetShowTimerState = flag(&PlayerSettingCtrl::IsShowTimer);
    record->OnClickShowTimer = flip(&PlayerSettingCtrl::IsShowTimer, &PlayerSettingCtrl::SetIsShowTimer);
    record->GetAutoHintEnable = flag(&PlayerSettingCtrl::IsAutoHintEnable);
    record->OnClickBAutoHint = flip(&PlayerSettingCtrl::IsAutoHintEnable, &PlayerSettingCtrl::SetIsAutoHintEnable);
    record->GetIsQuickPlayForCollect = flag(&PlayerSettingCtrl::IsQuickPlayForCollect);
    record->OnClickQuickPlayForCollect =
        flip(&PlayerSettingCtrl::IsQuickPlayForCollect, &PlayerSettingCtrl::SetIsQuickPlayForCollect);
    record->OnClickShowHelp = {
        this, [this] { ShowHelpContentUI(HelpContentType::HowToPlay, 0, ShowHelpContentType::Normal); }};
    record->OnClickPrivacy = {this, [this] {
                                  if (gameCtrl) {
                                      OpenWebAddress(gameCtrl->GetPrivateUrl());
                                  }
                              }};
    record->OnClickStatistics = {this, &GameViewController::ShowPersonalCenter};
    record->OnClickHighScore = {this, &GameViewController::ShowHighScoreRankUI};
    record->OnClickContactUs = {this, [] {
                                    // The instance is touched only after this test, so a tap
                                    // without a platform manager does nothing.
                                    if (PlatformManager::HasInstance()) {
                                        PlatformManager::Instance().ShowConversation();
                                    }
                                }};
    record->OnClickCmp = {this, &GameViewController::LoadAndShowCmpFlow};
    record->OnClickBackdoor = {this, [this] { DebugPanel::OnHiddenButtonTap(gameCtrl); }};
    record->OnClickHelp = {this, &GameViewController::ShowHelpMenuUI};
    record->OnClickQuit = {this, &GameViewController::ShowQuitGame};
    record->onClickHeadIcon = {this, &GameViewController::ShowEditPlayerInfoUI};
    // The record holds this call, so the call reads the record through a plain pointer.
    record->ShowTip = {this, [place = record.get()](std::string text) {
                           CommonTipMgr* tips = CommonTipMgr::Instance();
                           if (!tips) {
                               return;
                           }
                           // A position set on the record places the tip there, with the default
                           // closing delay spelled out because the longer call needs it; otherwise
                           // the shorter call decides the place. It is read at each tip, so the
                           // window may set it after opening.
                           if (place->tipPosition) {
                               tips->ShowTip(CommonTipType::Normal, text, *place->tipPosition,
                                             CommonTipUI::DEFAULT_DELAY_CLOSE_TIME, nullptr, nullptr);
                           } else {
                               tips->ShowTip(CommonTipType::Normal, text);
                           }
                       }};
    ShowView(GameViewConfigEnum::SettingUI, std::move(record));
}

// Answers false when there is no ads controller, which keeps the consent entry out of the settings
// window.
bool GameViewController::MediationIsGDPR() const {
    const AdsCtrl* ads = Ads();
    return ads && ads->MediationIsGDPR();
}

// Bound to the settings window's consent entry; without an ads controller the tap has no effect.
void GameViewController::LoadAndShowCmpFlow() {
    if (AdsCtrl* ads = Ads()) {
        ads->LoadAndShowCmpFlow();
    }
}

} // namespace Velmora
