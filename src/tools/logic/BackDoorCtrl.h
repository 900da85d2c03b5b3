#pragma once

#include <string>
#include <vector>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Fields.h"
#include "solitaire/SolitaireTypes.h"

namespace Velmora {

class GameCtrl;
using KlondikeSolitaireSDK::SolitaireHardLevel;

/// The debug flags that last from run to run, the record "BackDoor" (never sent to the server).
struct BackDoorSaveData {
    bool isRapidPass = false;
    bool isRapidStuck = false;
    bool isShowMagicStickInGame = false;
    bool isShowLevelSeedInfo = false;
    bool isDCRapidPass = false;
    bool isEverValidPWD = false;
    bool isIgnoreWhiteList = false;
    bool isUseReleaseAdsKeyInDebug = false;
    bool isTreatAsTestDevice = true;
    VELMORA_FIELDS(isRapidPass, isRapidStuck, isShowMagicStickInGame, isShowLevelSeedInfo, isDCRapidPass,
                   isEverValidPWD, isIgnoreWhiteList, isUseReleaseAdsKeyInDebug, isTreatAsTestDevice)
};

/// A debug command by name with its typed argument, as the options panel would send one.
struct BackdoorCommand {
    std::string Command;
    std::string InputValue;
    VELMORA_FIELDS(Command, InputValue)
};

/// The game's debug switchboard: the flags other controllers consult, a few debug commands, and the gate before
/// the options panel. Debug builds open the panel when loading ends; a release build asks for the entry code of
/// `BackDoor_Code` after thirty taps on the settings window's hidden button, and a device that once gave it is let
/// in at every later start. The player is marked a debug user (which the server hears of) only in a debug build or
/// once the code was accepted; an empty code accepts nothing.
class BackDoorCtrl : public RecordSaveCtrl<BackDoorSaveData> {
public:
    static constexpr int CLICK_REQUIRED_TIMES = 30;

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;
    /// Starts the record over with its defaults.
    void InitRecord() { record = {}; }

    /// At the end of loading: the panel is set up in a debug build or on a device whose code was once accepted.
    void OnLoadingFinished();
    /// One tap on the settings window's hidden button; true when the gate should now ask for the code.
    bool OnHiddenButtonTap();
    /// Opens the gate; true when the code pad must be shown (a release build whose device never gave the code).
    bool InitDebugPanel();
    /// Whether the entered digits are the code. An empty code matches nothing.
    bool IsCodeValid(const std::vector<int>& entered) const;
    /// The code pad's answer.
    void EnterCallBack(bool valid);
    bool IsDebugPanelInited() const { return debugPanelInited; }
    /// Sets the panel up without the gate.
    void OpenDebugPanel();
    bool BackDoorOpen() const { return backDoorOpen; }
    /// Setting it marks the player a debug user.
    void SetBackDoorOpen(bool value);
    /// The entry code's digits.
    const std::vector<int>& BdCode() const { return bdCode; }
    int HiddenTapCount() const { return backdoorClickTimes; }

    // Saved flags; each set saves and the first four tell the level screens.
    bool GetIsRapidPass() const { return record.isRapidPass; }
    void SetIsRapidPass(bool value);
    bool GetIsRapidStuck() const { return record.isRapidStuck; }
    void SetIsRapidStuck(bool value);
    bool GetIsShowMagicStickInGame() const { return record.isShowMagicStickInGame; }
    void SetIsShowMagicStickInGame(bool value);
    bool GetIsShowLevelSeedInfo() const { return record.isShowLevelSeedInfo; }
    void SetIsShowLevelSeedInfo(bool value);
    bool GetIsDCRapidPass() const { return record.isDCRapidPass; }
    void SetIsDCRapidPass(bool value);
    bool IgnoreDeviceWhiteList() const { return record.isIgnoreWhiteList; }
    void SetIgnoreDeviceWhiteList(bool value);
    bool IsTreatAsTestDevice() const { return record.isTreatAsTestDevice; }
    void SetIsTreatAsTestDevice(bool value);
    bool IsUseReleaseAdsKeyInDebug() const { return record.isUseReleaseAdsKeyInDebug; }
    void SetIsUseReleaseAdsKeyInDebug(bool value);

    // Run-time flags, not saved.
    int GetForceSeed() const { return forceSeed; }
    void SetForceSeed(int value) { forceSeed = value; }
    /// Difficulty forced on main-level deals when not `None`.
    SolitaireHardLevel HardLevel() const { return hardLevel; }
    void SetHardLevel(SolitaireHardLevel value) { hardLevel = value; }
    bool GetIsRapidFinishCollectMission() const { return isRapidFinishCollectMission; }
    void SetIsRapidFinishCollectMission(bool value) { isRapidFinishCollectMission = value; }
    /// Banners are hidden and kept hidden while set; the set hides the banner now or asks for it again.
    bool GetIsBannerForceHide() const { return isBannerForceHide; }
    void SetIsBannerForceHide(bool value);
    bool GetIsGreenBgForVideoRecord() const { return isGreenBgForVideoRecord; }
    void SetIsGreenBgForVideoRecord(bool value) { isGreenBgForVideoRecord = value; }
    bool GetIsRapidLevelUp() const { return isRapidLevelUp; }
    /// Every level pass then gives a player level; the profile is told at once.
    void SetIsRapidLevelUp(bool value);
    bool IsRapidRvInLevel() const { return isRapidRvInLevel; }
    void SetIsRapidRvInLevel(bool value) { isRapidRvInLevel = value; }
    bool IsRapidPuzzleInLevel() const { return isRapidPuzzleInLevel; }
    void SetIsRapidPuzzleInLevel(bool value) { isRapidPuzzleInLevel = value; }
    /// Multiplier on every reported ad revenue when above 1.
    int AdsRevenueTimes() const { return adsRevenueTimes; }
    void SetAdsRevenueTimes(int value) { adsRevenueTimes = value; }
    bool ShowHotArea() const { return showHotArea; }
    void SetShowHotArea(bool value) { showHotArea = value; }
    bool SkipRvAd() const { return skipRvAd; }
    void SetSkipRvAd(bool value) { skipRvAd = value; }
    bool SkipInsertAd() const { return skipInsertAd; }
    void SetSkipInsertAd(bool value) { skipInsertAd = value; }
    bool ShowDebugLayer() const { return showDebugLayer; }
    void SetShowDebugLayer(bool value) { showDebugLayer = value; }
    bool RapidLoadLevel() const { return rapidLoadLevel; }
    void SetRapidLoadLevel(bool value) { rapidLoadLevel = value; }
    bool SkipLevelComplete() const { return skipLevelComplete; }
    void SetSkipLevelComplete(bool value) { skipLevelComplete = value; }

    // Commands.
    void SetGroupId(int groupId);
    void ClearAllMark();
    bool AddCardBack(int id);
    /// Resets the owned card decks to the default ones.
    bool ClearAllCardDeck();
    bool AddStarRankStar(int count);
    /// Adds points to the daily missions' point cache and to their current total.
    bool AddMissionPoint(int count);
    bool AddMissionProgress(int missionId, int count);
    /// Counts main level `levelId` as started and won through the normal pass handling.
    void BD_EndMainGame(int levelId);
    void BD_AddMainGameLevelDraw3Count(int count);

private:
    void MarkDebugUser();
    void SetSaved(bool& flag, bool value, const char* eventName = nullptr);

    std::vector<int> bdCode;
    bool debugPanelInited = false;
    bool backDoorOpen = false;
    int backdoorClickTimes = 0;

    int forceSeed = 0;
    SolitaireHardLevel hardLevel = SolitaireHardLevel::None;
    bool isRapidFinishCollectMission = false;
    bool isBannerForceHide = false;
    bool isGreenBgForVideoRecord = false;
    bool isRapidLevelUp = false;
    bool isRapidRvInLevel = false;
    bool isRapidPuzzleInLevel = false;
    int adsRevenueTimes = 1;
    bool showHotArea = false;
    bool skipRvAd = false;
    bool skipInsertAd = false;
    bool showDebugLayer = false;
    bool rapidLoadLevel = false;
    bool skipLevelComplete = false;
};

} // namespace Velmora
