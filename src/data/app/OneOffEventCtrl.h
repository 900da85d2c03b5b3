#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

namespace Velmora {

VELMORA_ENUM(OneOffEventType, None = 0, SendInitCoin = 1, FirstFinishedLoading = 2, FirstUndo = 3,
             SendInitBetTicket = 4, SendInitDiamond = 5, InitQuickPlayValue = 6, FreeCoin = 10, EnterMainLevel = 11,
             EnterDailyChallenge = 12, ExchangeNewAquarium = 13, EnterFishCycleDesUI = 14, TutorNoAdsTip = 20,
             RemoveAdsPop = 21, InsertVideoShow = 30, UnlockFirstTheme = 40, EnterThemeUI = 50,
             GuideOpenHomeStarChest = 61, GuideDrawCard = 71, GuideShowBackpackHelp = 81, ShowBackpackArrowTip = 82,
             GuideShowDailyChallengeHelp = 91, GuideBuy2ndFish = 100, GuideShowDiamondDesUI = 110,
             CollectMissionShowBarInHome = 120, MiniGamePuzzleShowEnableUI = 130, MiniGamePuzzleShowDesUI = 131);

struct OneOffEventSaveData {
    std::int32_t Version = 1;
    std::map<std::string, std::int32_t> eventDictionary;
    VELMORA_FIELDS(Version, eventDictionary)
};

/// The once-only flags of the game in one saved map, "OneOffSave": things granted once per install, tutorial steps
/// shown once, funnel steps and set-once analytics properties logged once. A name that is absent reads as 0. The
/// funnel and property flags take their prefixes ("newbie_", "gta_") before the member names the callers give.
class OneOffEventCtrl : public RecordSaveCtrl<OneOffEventSaveData> {
public:
    static constexpr std::int32_t CURRENT_VERSION = 1;
    static constexpr std::string_view PrefixForNewbie = "newbie_";
    static constexpr std::string_view PrefixForGTA = "gta_";

    std::string SaveContentKey() const override;

    bool CheckEventTriggered(OneOffEventType type) const;
    bool CheckNewbieStepTrigger(std::string_view step) const;
    bool CheckGTAUserPropertySetTrigger(std::string_view key) const;
    void TriggerEvent(OneOffEventType type, bool isTriggered);
    void TriggerNewbieStep(std::string_view step, bool isTriggered);
    void TriggerGTAUserSetOnceEvent(std::string_view key, bool isTriggered);
    std::int32_t GetEventState(OneOffEventType type) const;
    void SetEventState(OneOffEventType type, std::int32_t state);
    /// Removes four flags without marking the module dirty.
    void BD_ClearAllMark();

protected:
    std::optional<std::string> SaveProfile() override;

private:
    std::int32_t StateOf(const std::string& name) const;
    void Store(std::string name, std::int32_t state);
};

} // namespace Velmora
