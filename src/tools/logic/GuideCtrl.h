#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "tools/logic/GuideTypes.h"

namespace Velmora {

class BasePlayCtrl;

struct GuideStepStateData {
    int id = 0;
    /// 0 not started, 1 started, 2 finished.
    int state = 0;
    VELMORA_FIELDS(id, state)
};

struct GuideSaveData {
    int Version = 1;
    std::vector<GuideStepStateData> stepStates;
    VELMORA_FIELDS(Version, stepStates)
};

/// What the overlay receives for one step.
struct GuideStepData {
    GuideConfig configData;
    std::function<void(GuideEventType)> stepFinishAction;
};

/// What the guide asks of the rest of the game when it picks an event: the aquarium, the bingo, the shop's fish,
/// the home window's tank entry and the funnel reports. The game's logic root provides it.
class IGuideHost {
public:
    virtual ~IGuideHost() = default;
    virtual bool AquariumIsUnLock(int aquariumId) const = 0;
    virtual bool BingoInActivity() const = 0;
    virtual bool DiamondFishEnabled() const = 0;
    virtual int UnlockedCoinFishCount() const = 0;
    virtual long long CoinCount() const = 0;
    virtual long long CheapestFishPrice() const = 0;
    virtual bool FishOwned(int fishId) const = 0;
    /// Lets the home window's tank entry be tapped, when the home window is open.
    virtual void EnableHomeTankEntry() = 0;
    /// Event "Guide" with one empty property of this name.
    virtual void ReportGuideStep(const std::string& step) = 0;
    virtual void ReportGuideFinish(GuideEventType eventType) = 0;
    virtual int HistoryMaxFishNum() const = 0;
    virtual bool OneOffCheckTriggered(const std::string& name) const = 0;
    virtual int AllFinishedLevelCount() const = 0;
};

/// The tutorial of the meta game: decides which guide event may run where, starts and finishes its steps, and keeps
/// the finished events in save module "Guide". Only whole finished events are written, each as soon as it ends,
/// so an event left between its steps runs again from its first step and a finished one never does. The overlay and the
/// windows' launcher drive it through these calls.
class GuideCtrl : public BaseSaveCtrl {
public:
    static GuideCtrl& Instance();

    void SetHost(IGuideHost* guideHost) { host = guideHost; }
    /// The play controller of the level on screen, handed over as its table is ready.
    void SetPlayCtrl(BasePlayCtrl* ctrl) { playCtrl = ctrl; }
    BasePlayCtrl* PlayCtrl() const { return playCtrl; }

    std::string SaveContentKey() const override { return "Guide"; }
    std::optional<std::string> Load(std::string_view recordContent) override;

    void StartGuideStep(int stepId);
    GuideFinishResultType FinishGuideStep();
    /// Forgets the current step and lets input go: the flag clears with it.
    void CancelGuide();
    /// The notification switch has no guide of its own; its prompts show themselves.
    void ShowEnableNotificationGuide() {}

    int CurrentStepID() const { return currentStepID; }
    GuideEventType CurrentEventType() const;
    bool IsGuidingNow() const { return isGuiding; }
    float DelayBeforeShowGuide() const { return delayBeforeShowGuide; }
    void DelayBeforeShowGuide(float seconds) { delayBeforeShowGuide = seconds; }
    void ClearDelayBeforeShowGuide() { delayBeforeShowGuide = 0; }

    /// Nothing for an id without a row or not among its event's steps (so nothing when no step is current).
    std::optional<GuideStepData> GetGuideStepData(int stepId) const;
    int GetFirstStepIDOfEventType(GuideEventType eventType) const;
    bool CheckFinishedByEventType(GuideEventType eventType) const;
    bool CheckGuideFinished(int stepId) const;
    int StepState(int stepId) const;

    GuideEventType GetEventTypeInHome();
    GuideEventType GetEventTypeInFishing(GuideEventType targetEventType) const;
    GuideEventType GetEventTypeInMinigameBingo() const;
    GuideEventType GetEventTypeInMainLevel(int levelId) const;
    GuideEventType GetEventTypeInDailyPuzzle() const { return GuideEventType::None; }
    bool CheckGuideInGamePlay(GuideEventType) const { return false; }
    GuideEventType GetEventTypeInFishShop() const;
    GuideEventType GetEventTypeInFishShopBuyUI() const;
    GuideEventType GetGuideEventOnGotNewFish() const { return GuideEventType::None; }
    GuideEventType GetEventTypeInDrawCard() const { return GuideEventType::None; }
    GuideEventType GetEventTypeInCollect() const { return GuideEventType::None; }
    GuideEventType GetEventTypeInTheme() const { return GuideEventType::None; }
    GuideEventType GetEventTypeInCalendar() const { return GuideEventType::None; }
    GuideEventType GetEventTypeInBetMap() const { return GuideEventType::None; }
    bool IsRemoveThreeBallTutorEnable() const { return false; }
    /// The analytics guide type of an event; no event has one of its own yet.
    static GameLogGuideType GetGameLogGuideTypeByEventType(GuideEventType /*eventType*/) {
        return GameLogGuideType::none;
    }
    /// True once, on the first won deal while the aquarium has held at most one fish.
    bool CheckWillShowFishCycleUIOnDropFish() const;

    void MarkGuideStepFinishedByEventType(GuideEventType eventType);
    void BDResetGuideByEventType(GuideEventType eventType);
    /// Every step of the table stored as finished, as a player who has seen the whole tutorial; for testers.
    void BD_FinishAllGuides();

    const GuideSaveData& GetRecord() const { return record; }

protected:
    std::optional<std::string> SaveProfile() override;
    bool LoadProfile(std::string_view recordContent) override;

private:
    GuideStepStateData& StateOf(int stepId);
    const GuideStepStateData* FindState(int stepId) const;
    void ApplyFishShopRule();
    static void Broadcast(const char* name, GuideEventType eventType);

    GuideSaveData record;
    IGuideHost* host = nullptr;
    BasePlayCtrl* playCtrl = nullptr;
    int currentStepID = 0;
    bool isGuiding = false;
    float delayBeforeShowGuide = 0;
    /// The stored text could not be read: it is kept until an event ends, so progress is not lost to a bad read.
    bool keepStoredText = false;
};

} // namespace Velmora
