/*
 * Picks the tutorial event that may run at a given place, walks its steps and keeps one state per
 * step for the save. A GetEventTypeIn call names the event, GetFirstStepIDOfEventType its entry
 * step, and StartGuideStep and FinishGuideStep then move `currentStepID` along until a row ends
 * the event. GuideConfigMgr ties steps to events, so whether an event is finished is worked out
 * from its steps' states and not stored. Questions about the rest of the game go through `host`,
 * and choices that need it are skipped while it is null.
 */
#include "tools/logic/GuideCtrl.h"

#include <algorithm>

#include "data/save/SaveLoadMgr.h"
#include "data/save/SaveRecord.h"
#include "engine/core/PerRun.h"
#include "framework/Components.h"
#include "tools/logic/GuideConfigMgr.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

// The values of GuideStepStateData::state; the third, 0, is also what a step without a record
// reads as.
constexpr int kStarted = 1;
constexpr int kFinished = 2;
constexpr int kSecondAquarium = 41102;
constexpr int kFirstCoinFish = 40001;

int Value(GuideEventType eventType) {
    return static_cast<int>(eventType);
}

} // namespace

GuideCtrl& GuideCtrl::Instance() {
    return PerRun<GuideCtrl>();
}

// Works on the text alone and leaves `record` untouched; LoadProfile is what fills it.
std::optional<std::string> GuideCtrl::Load(std::string_view recordContent) {
    return SaveRecord::Normalize<GuideSaveData>(SaveContentKey(), recordContent);
}

bool GuideCtrl::LoadProfile(std::string_view recordContent) {
    const SaveRecord::Outcome outcome = SaveRecord::Restore(SaveContentKey(), recordContent, record);
    // While this is set SaveProfile hands out nothing, so the unreadable text is not replaced by a
    // nearly empty record.
    keepStoredText = outcome == SaveRecord::Outcome::Unreadable;
    if (outcome == SaveRecord::Outcome::Blank) {
        Debugger::LogDWarning("init the guide save data");
        return false;
    }
    if (outcome == SaveRecord::Outcome::Read) {
        ApplyFishShopRule();
    }
    return true;
}

// Visiting the fish shop only counts once a fish was bought. With EnterFishShop finished but the
// buy window or BuyFish still open, the first two events go back to state 0 and are offered again.
// For example, shop and buy window finished and BuyFish not: both are reset. BuyFish keeps its own
// states, and a save is asked for only when a state really changed.
void GuideCtrl::ApplyFishShopRule() {
    if (!CheckFinishedByEventType(GuideEventType::EnterFishShop) ||
        (CheckFinishedByEventType(GuideEventType::EnterFishShopBuyUI) &&
         CheckFinishedByEventType(GuideEventType::BuyFish))) {
        return;
    }
    GuideConfigMgr& table = GuideConfigMgr::Instance();
    for (const GuideEventType eventType : {GuideEventType::EnterFishShop, GuideEventType::EnterFishShopBuyUI}) {
        for (const int stepId : table.GetStepIDsByEventType(Value(eventType))) {
            for (GuideStepStateData& each : record.stepStates) {
                if (each.id == stepId && each.state != 0) {
                    each.state = 0;
                    SetIsNeedSave(true);
                }
            }
        }
    }
}

// Writes a filtered copy, leaving `record` with its half-done events for the running session. If
// an event has steps 7, 8 and 9 and only 7 and 8 are finished, none of the three is written.
std::optional<std::string> GuideCtrl::SaveProfile() {
    if (keepStoredText) {
        return std::nullopt;
    }
    GuideSaveData written;
    GuideConfigMgr& table = GuideConfigMgr::Instance();
    const std::vector<GuideConfig> rows = table.GetAllGuideConfigs();
    for (const GuideStepStateData& each : record.stepStates) {
        // A record without a row is carried as it stands: it may belong to a table this build does not ship.
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&each](const GuideConfig& r) { return r.ID == each.id; });
        if (row == rows.end() || CheckFinishedByEventType(static_cast<GuideEventType>(row->EventType))) {
            written.stepStates.push_back(each);
        }
    }
    written.Version = 1;
    std::optional<std::string> text = SaveRecord::Encode(SaveContentKey(), written);
    if (!text) {
        Debugger::LogDError("error in SaveContent : the guide record could not be written");
    }
    return text;
}

// Adds a record in state 0 when the step has none. The reference points into the vector, so a
// later call that adds another record can leave it dangling: use it at once. Reading goes through
// StepState, which adds nothing.
GuideStepStateData& GuideCtrl::StateOf(int stepId) {
    for (GuideStepStateData& each : record.stepStates) {
        if (each.id == stepId) {
            return each;
        }
    }
    return record.stepStates.emplace_back(GuideStepStateData{.id = stepId, .state = 0});
}

const GuideStepStateData* GuideCtrl::FindState(int stepId) const {
    for (const GuideStepStateData& each : record.stepStates) {
        if (each.id == stepId) {
            return &each;
        }
    }
    return nullptr;
}

int GuideCtrl::StepState(int stepId) const {
    const GuideStepStateData* found = FindState(stepId);
    return found ? found->state : 0;
}

void GuideCtrl::Broadcast(const char* name, GuideEventType eventType) {
    if (EventComponent* bus = GameMain::Event()) {
        bus->Broadcast(name, Value(eventType));
    }
}

// Sets the step to started whatever it was before, so its event counts as unfinished until the
// step is finished again. The state is in place before "guide_start" goes out. No save is asked
// for, as SaveProfile would leave out an unfinished event anyway.
void GuideCtrl::StartGuideStep(int stepId) {
    Debugger::LogDWarning("StartGuideStep guideStepID: " + std::to_string(stepId));
    isGuiding = true;
    currentStepID = stepId;
    StateOf(stepId).state = kStarted;
    Broadcast("guide_start", static_cast<GuideEventType>(GuideConfigMgr::Instance().GetGuideEventType(stepId)));
}

GuideFinishResultType GuideCtrl::FinishGuideStep() {
    // With no step running there is nothing to finish: no state changes, no save and no broadcast.
    if (currentStepID <= 0) {
        return GuideFinishResultType::WholeEventWithoutNext;
    }
    StateOf(currentStepID).state = kFinished;
    const GuideConfig* row = GuideConfigMgr::Instance().GetGuideConfigData(currentStepID);
    // A step without a row cannot go on: it ends its event.
    const auto result =
        row ? static_cast<GuideFinishResultType>(row->FinishResultType) : GuideFinishResultType::WholeEventWithoutNext;
    // Inside an event the next step is simply the next id, 7 after 6, so the table must number an
    // event's steps without gaps. `isGuiding` stays true, and the new step is not marked started
    // until StartGuideStep is called for it.
    if (result == GuideFinishResultType::JustOneStep) {
        ++currentStepID;
        return result;
    }
    const auto eventType = row ? static_cast<GuideEventType>(row->EventType) : GuideEventType::None;
    // The running step is cleared before the host and the listeners are told, so they find no
    // guide running and may start the next one. The event type was read above because
    // CurrentEventType gives None from here on.
    isGuiding = false;
    currentStepID = 0;
    // Must come before the save request below, since SaveProfile returns nothing while the flag is
    // set.
    keepStoredText = false;
    SetIsNeedSave(true);
    // The end of an event is written at once, as a paid reward is: nothing else may write soon, and a player who
    // quits now must not be led through the event again.
    if (SaveLoadMgr::HasInstance()) {
        SaveLoadMgr::Instance().HighPrioritySave();
    }
    if (host) {
        host->ReportGuideFinish(eventType);
    }
    // Reset ahead of the broadcast, so a delay that a "guide_finish" listener sets is not wiped.
    delayBeforeShowGuide = 0;
    Broadcast("guide_finish", eventType);
    return result;
}

// The step's record stays at started, which keeps its event unfinished and open to be offered
// again. Unlike FinishGuideStep it neither saves nor broadcasts.
void GuideCtrl::CancelGuide() {
    currentStepID = 0;
    isGuiding = false;
}

GuideEventType GuideCtrl::CurrentEventType() const {
    if (currentStepID <= 0) {
        return GuideEventType::None;
    }
    for (const GuideConfig& row : GuideConfigMgr::Instance().GetAllGuideConfigs()) {
        if (row.ID == currentStepID) {
            return static_cast<GuideEventType>(row.EventType);
        }
    }
    return GuideEventType::None;
}

std::optional<GuideStepData> GuideCtrl::GetGuideStepData(int stepId) const {
    GuideConfigMgr& table = GuideConfigMgr::Instance();
    const std::vector<GuideConfig> rows = table.GetAllGuideConfigs();
    const auto row = std::find_if(rows.begin(), rows.end(), [stepId](const GuideConfig& r) { return r.ID == stepId; });
    if (row == rows.end()) {
        // Id 0 is the normal "no current step" and returns nothing quietly; only a positive id
        // without a row is logged.
        if (stepId > 0) {
            Debugger::LogDError("error in GetGuideStepData. stepID:" + std::to_string(stepId));
        }
        return std::nullopt;
    }
    return GuideStepData{.configData = *row, .stepFinishAction = {}};
}

// Gives 0 for an event without rows, the same value `currentStepID` has when no step runs.
int GuideCtrl::GetFirstStepIDOfEventType(GuideEventType eventType) const {
    const std::vector<int> ids = GuideConfigMgr::Instance().GetStepIDsByEventType(Value(eventType));
    return ids.empty() ? 0 : ids.front();
}

// Every step must be finished. An event without rows in the table counts as finished too, because
// all_of is true for an empty list, and so it is not offered.
bool GuideCtrl::CheckFinishedByEventType(GuideEventType eventType) const {
    const std::vector<int> ids = GuideConfigMgr::Instance().GetStepIDsByEventType(Value(eventType));
    return std::all_of(ids.begin(), ids.end(), [this](int id) { return CheckGuideFinished(id); });
}

bool GuideCtrl::CheckGuideFinished(int stepId) const {
    return StepState(stepId) == kFinished;
}

// The order is the priority: fishing first, then the second aquarium, then bingo. This is more
// than a query: each call that lands on one of the first two reports its funnel step again, and
// the second also enables the tank entry.
GuideEventType GuideCtrl::GetEventTypeInHome() {
    if (!CheckFinishedByEventType(GuideEventType::EnterFishing)) {
        if (host) {
            host->ReportGuideStep("GuideStep_1");
        }
        return GuideEventType::EnterFishing;
    }
    if (!CheckFinishedByEventType(GuideEventType::ChangeTank) && host && host->AquariumIsUnLock(kSecondAquarium)) {
        host->ReportGuideStep("GuideStep_5");
        host->EnableHomeTankEntry();
        return GuideEventType::ChangeTank;
    }
    // Bingo is left out while it is the event already running, so asking again in the middle of it
    // does not offer it twice.
    if (host && host->BingoInActivity() && CurrentEventType() != GuideEventType::EnterMiniGameBingoUI &&
        !CheckFinishedByEventType(GuideEventType::EnterMiniGameBingoUI)) {
        return GuideEventType::EnterMiniGameBingoUI;
    }
    return GuideEventType::None;
}

GuideEventType GuideCtrl::GetEventTypeInFishing(GuideEventType targetEventType) const {
    if (targetEventType == GuideEventType::None || CheckFinishedByEventType(targetEventType)) {
        return GuideEventType::None;
    }
    return targetEventType;
}

GuideEventType GuideCtrl::GetEventTypeInMinigameBingo() const {
    return CheckFinishedByEventType(GuideEventType::MiniGameBingoNewBall) ? GuideEventType::None
                                                                          : GuideEventType::MiniGameBingoNewBall;
}

GuideEventType GuideCtrl::GetEventTypeInMainLevel(int levelId) const {
    if (levelId <= 0) {
        Debugger::LogDError("error in GetEventTypeByLevel");
        return GuideEventType::None;
    }
    // Level 15 gets no guide, even if a row names it as its unlock level.
    if (levelId == 15) {
        return GuideEventType::None;
    }
    // Table order decides when several rows name the same level: the first whose event is
    // unfinished wins.
    for (const GuideConfig& row : GuideConfigMgr::Instance().GetAllGuideConfigs()) {
        const auto eventType = static_cast<GuideEventType>(row.EventType);
        if (row.UnlockLevelId == levelId && !CheckFinishedByEventType(eventType)) {
            return eventType;
        }
    }
    return GuideEventType::None;
}

// Here single step ids are checked, not whole events, so renumbering steps 51 or 12 in the table
// changes these answers. The diamond tab goes before the buy window when both are open.
GuideEventType GuideCtrl::GetEventTypeInFishShop() const {
    if (!host) {
        return GuideEventType::None;
    }
    if (!CheckGuideFinished(51) && host->DiamondFishEnabled()) {
        return GuideEventType::EnterDiamondFishTab;
    }
    if (!CheckGuideFinished(12) && host->UnlockedCoinFishCount() > 0) {
        return GuideEventType::EnterFishShopBuyUI;
    }
    return GuideEventType::None;
}

// Offered only when the purchase can succeed: with a cheapest price of 500, 500 coins are enough
// and 499 are not. Owning the first coin fish already rules it out.
GuideEventType GuideCtrl::GetEventTypeInFishShopBuyUI() const {
    if (host && host->CoinCount() >= host->CheapestFishPrice() && !CheckGuideFinished(13) &&
        !host->FishOwned(kFirstCoinFish)) {
        return GuideEventType::BuyFish;
    }
    return GuideEventType::None;
}

// Only reads the one-off mark; nothing here sets it, so the answer stays true until the mark is
// set or one of the counts moves on.
bool GuideCtrl::CheckWillShowFishCycleUIOnDropFish() const {
    return host && host->HistoryMaxFishNum() <= 1 && !host->OneOffCheckTriggered("EnterFishCycleDesUI") &&
           host->AllFinishedLevelCount() == 1;
}

void GuideCtrl::MarkGuideStepFinishedByEventType(GuideEventType eventType) {
    for (const int stepId : GuideConfigMgr::Instance().GetStepIDsByEventType(Value(eventType))) {
        for (GuideStepStateData& each : record.stepStates) {
            if (each.id == stepId) {
                each.state = kFinished;
            }
        }
    }
}

// StateOf adds the missing records, so steps that were never started count as finished as well.
void GuideCtrl::BD_FinishAllGuides() {
    for (const GuideConfig& row : GuideConfigMgr::Instance().GetAllGuideConfigs()) {
        StateOf(row.ID).state = kFinished;
    }
    SetIsNeedSave(true);
}

// Removing the records equals state 0 for each step, as a missing record reads as not started.
void GuideCtrl::BDResetGuideByEventType(GuideEventType eventType) {
    const std::vector<int> ids = GuideConfigMgr::Instance().GetStepIDsByEventType(Value(eventType));
    const size_t erased = std::erase_if(record.stepStates, [&ids](const GuideStepStateData& each) {
        return std::find(ids.begin(), ids.end(), each.id) != ids.end();
    });
    // Forgotten in the file too, so the event stays unseen after a restart.
    if (erased > 0) {
        SetIsNeedSave(true);
    }
}

} // namespace Velmora
