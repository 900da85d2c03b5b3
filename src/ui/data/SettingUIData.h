#pragma once

#include <optional>
#include <string>

#include "assets/localization/TextLocalizaionMgr.h"
#include "data/config/FeatureConfigOtaMgr.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "solitaire/SolitaireTypes.h"

namespace Velmora {

/// The look a settings switch shows.
enum class SettingToggleState { Close = 0, Open = 1, DoNothing = 2 };

/// The record of the settings window. The window keeps no settings of its own: it reads each switch through a
/// getter and changes it through an action, both bound by the window controller to the player settings.
struct SettingUIData {
    /// The support chat holds a message not yet read.
    bool MessageState = false;
    KlondikeSolitaireSDK::SolitaireMode gameMode = KlondikeSolitaireSDK::SolitaireMode::None;
    /// The first main level: the draw switch is hidden.
    bool isTutorialLevel = false;
    /// The quit row shows: on the home screen of a platform that quits.
    bool ShowQuitGame = false;
    /// The consent row shows: the ad network places the player where ads need consent first.
    bool ShowCmp = false;
    /// The privacy button shows: the privacy address is a web address that can be opened.
    bool ShowPrivacy = false;
    SettingToggleState NotificationsState = SettingToggleState::Open;
    std::string VersionInfo;
    /// The remote feature file's state, shown at the window's foot.
    FeatureOtaStateData otaState;
    Action<> RefreshUI;

    Callback<bool()> GetSoundState;
    Action<> OnClickSound;
    Callback<bool()> GetDrawOptionState;
    Action<> OnClickDrawOptioin;
    Callback<bool()> GetCardFontBoldState;
    Action<> OnClickCardFontBold;
    Callback<bool()> GetHandDirectionState;
    Action<> OnClickHandDirection;
    Callback<bool()> GetShowTimerState;
    Action<> OnClickShowTimer;
    Callback<bool()> GetWinAnimationState;
    Action<> OnClickWinAnimation;
    Callback<bool()> GetBottomBarStayState;
    Action<> OnClickBottomBarStay;
    Callback<bool()> GetAutoHintEnable;
    Action<> OnClickBAutoHint;
    Callback<bool()> GetIsQuickPlayForCollect;
    Action<> OnClickQuickPlayForCollect;
    Action<> OnClickShowHelp;
    Callback<LocalizationType()> GetLocalizationState;
    /// Set by no opener: the language window opens by its id.
    Action<> OnClickLocalization;
    /// Toggles notifications and tells the new state.
    Action<Action<bool>> OnClickNotifications;
    Action<> OnClickSaveProgress;
    Action<> OnClickShare;
    Action<> OnClickHelp;
    Action<> OnClickPrivacy;
    Action<> OnClickStatistics;
    Action<> OnClickHighScore;
    Action<> OnClickContactUs;
    /// The ad network's consent form, for a player who already answered it once.
    Action<> OnClickCmp;
    /// One counted tap on the hidden button that leads to the debug panel.
    Action<> OnClickBackdoor;
    Action<> OnClickQuit;
    Action<> onClickHeadIcon;
    Action<> CloseAction;
    Callback<std::string()> getUserName;
    Callback<int()> getUserHeadIconID;
    /// Shows a floating tip with a text already looked up, at `tipPosition` when the window has set one.
    Action<std::string> ShowTip;
    /// Where the open window keeps room for its tips, in world space, clear of its rows.
    std::optional<Vec2> tipPosition;
};

} // namespace Velmora
