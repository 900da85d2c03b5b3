#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "engine/core/Enum.h"

namespace Velmora {

/// The keys of the art table: timings, distances and debug switches of the card table.
VELMORA_ENUM(SolitaireArtConfigEnum, Design_EasyMaxSteps = 0, Design_NormalMaxSteps, Design_HardMaxSteps,
             Design_DebugLookThrough, Design_DebugForceSeed, Design_DebugForceSeedList, Design_MaxHintSteps,
             Common_VisibleCardIntervalV_Max, Common_VisibleCardIntervalV_Min, Common_InvisibleCardIntervalV,
             Common_OpenAreaIntervalH, Common_ScoreEffectOffsetV, Common_CardMoveDuration, Common_UndoCardMoveDuration,
             Common_HintFadeInDuration, Common_HintMoveDuration, Common_HintFadeOutDuration, Common_HintTimeInterval,
             Common_AutoCompleteMoveDuration, Common_AutoCompleteMoveInterval, Common_AutoHintFadeInDuration,
             Common_AutoHintFadeOutDuration, Common_AutoHintFadeInOutInterval, Common_QuickPlayMoveInterval,
             Common_QuickPlayMoveDuration, Common_CardMoveScale, Init_CardMoveCD, Init_CardMoveDuration,
             Init_MoveEndToFlipCD, Init_CardFlipCD, Deal_CardFlipCDDraw3, Deal_CardMoveDuration, Deal_CardFlipBackCD,
             Deal_CardMoveBackDuration, Win_ScoreForTimeProgressDuration, Ani_DelayAfterCoinAppear,
             Ani_DelayAfterDiamondAppear, Ani_DelayBeforeCollectMissionItemAppear,
             Ani_DelayBeforeCollectMissionNextRewardAppear, HitFinalAreaEffect);

/// The art table by key, copied once at start. A missing key reads as the type's default; a value that does not
/// parse as the asked type is logged and reads as the default too.
class SolitaireArtConfigMgr {
public:
    static void LoadDictData(bool forceReload);
    /// The same from a JSON array of rows ([{"Key": ..., "Value": ..., "Curve": ...}]); a text that is not one is
    /// logged and changes nothing.
    static bool LoadConfigByContent(std::string_view content, bool forceReload);
    /// T is bool, int, float or std::string. A bool is an integer above 0.
    template <class T>
    static T GetValueByKey(SolitaireArtConfigEnum key);
    /// The value split at ","; T is int, float or std::string. Empty for a missing key.
    template <class T>
    static std::vector<T> GetValueListByKey(SolitaireArtConfigEnum key);
    /// Replaces one value for the rest of the run, as an edit of the table would; false for a key it lacks.
    static bool OverrideValue(std::string_view key, std::string value);

private:
    static std::map<std::string, SolitaireArtConfig, std::less<>>& featureDict();
    /// A row whose key is known already replaces the stored one only with `forceReload`.
    static void LoadRows(const std::vector<SolitaireArtConfig>& rows, bool forceReload);
};

} // namespace Velmora
