/*
 * Runs the star tournament: the player against simulated opponents in timed rounds kept in a saved
 * record. CheckRankListActivity drives it, settling an unfinished round or starting the next when
 * the old one is done, the cool-down has passed and the time of day fits. A settlement credits the
 * opponents, then works out selfRank, then fills staticRankList, and each step reads the one
 * before. Opponents play in groups, with active periods of random length. AddSelfStarNum puts the
 * player's stars into the record, while rank and rows change when they are next computed.
 */
#include "events/logic/StarRankCtrl.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "home/logic/NameLibrary.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "utils/Debugger.h"
#include "utils/TextFormat.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

constexpr int kMinOpponents = StarRankCtrl::kRows - 1;
constexpr const char* kSaveKey = "RealStarRankProfileKey";

std::pair<int, int> PairOr(FeatureConfigEnum key, std::pair<int, int> fallback) {
    const std::vector<int> values = FeatureConfigMgr::GetValueListByKey<int>(key);
    return values.size() >= 2 ? std::pair{values[0], values[1]} : fallback;
}

std::vector<std::vector<int>> Sections(FeatureConfigEnum key) {
    std::vector<std::vector<int>> sections;
    for (std::vector<int>& section : FeatureConfigMgr::GetListValueListByKey<int>(key, ";", ",")) {
        // Sections with fewer than two numbers are dropped, so a rule can end as an empty list,
        // which TuningRunsARound rejects.
        if (section.size() >= 2) {
            sections.push_back(std::move(section));
        }
    }
    return sections;
}

} // namespace

// Ranks are set once here; UpdateStaticRankDataList rewrites rows in place without touching the
// rank.
StarRankCtrl::StarRankCtrl() : staticRankList(kRows) {
    for (int row = 0; row < kRows; ++row) {
        staticRankList[row].rank = row + 1;
    }
}

void StarRankCtrl::Init(GameCtrl* gameController) {
    enableLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::StarRank_EnableLevel);
    isDisabledTemporarily = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::StarRank_DisableTemporary) > 0;
    // Kept within the existing rows, since rankCapacity - 1 is the player's row when no better one
    // applies; outside the list the player would have no line.
    rankCapacity = std::clamp(FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::StarRank_Player_Num), 1, kRows);
    activityDuration = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::StarRank_Duration);
    activityCd = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::StarRank_CD);
    onePlayGainStarNum = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::StarRank_OnePlay_StarNum);
    std::tie(activityStartEarlistPoint, activityStartLatestPoint) =
        PairOr(FeatureConfigEnum::StarRank_TimeRange, {8, 20});
    rewardConfig = ReadStarRankRewardBands(
        FeatureConfigMgr::GetListValueListByKey<int>(FeatureConfigEnum::StarRank_ReawrdList, ";", ","));
    updateActiveAICD = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::StarRank_UpdateActivitAI_CD);
    allowSettlementTimeSection = PairOr(FeatureConfigEnum::StarRank_Settlement_TimeRange, {5, 24});
    activeAISelectRuleWhiteDay = Sections(FeatureConfigEnum::StarRank_ChoosActiveAI_Rule);
    activeAISelectRuleNight = Sections(FeatureConfigEnum::StarRank_ChoosActiveAI_Rule_Midnight);
    aiConfigData = ConfigManager::GetStarRankAIConfigData();
    aiActiveDurationRange = PairOr(FeatureConfigEnum::StarRank_AIActiveDurationRange, {600, 3600});
    // Comes last, because loading the record ranks the player with the capacity and rewards read
    // above.
    RecordSaveCtrl::Init(gameController);
}

std::string StarRankCtrl::SaveContentKey() const {
    return kSaveKey;
}

bool StarRankCtrl::TuningRunsARound() const {
    if (static_cast<int>(aiConfigData.size()) < kMinOpponents || activityDuration <= 0 ||
        activeAISelectRuleWhiteDay.empty() || activeAISelectRuleNight.empty() ||
        aiActiveDurationRange.second <= aiActiveDurationRange.first) {
        Debugger::LogDError(fmt::format("StarRank: {} opponents, duration {}, {} and {} choosing sections: no round",
                                        aiConfigData.size(), activityDuration, activeAISelectRuleWhiteDay.size(),
                                        activeAISelectRuleNight.size()));
        return false;
    }
    return true;
}

void StarRankCtrl::OnRecordLoaded() {
    // A saved list that no longer fits the opponent table cannot be ranked: that round ends now.
    for (const AIData& ai : record.allAIRankedList) {
        if (ai.config.onePlayTakeSeconds <= 0) {
            Debugger::LogDError(fmt::format("StarRank: saved opponent {} cannot play; the round ends", ai.id));
            record.allAIRankedList.clear();
            record.activeAIList.clear();
            record.activityEndTimePoint = Clock::LocalNow();
            break;
        }
    }
    if (IsActivityStarted()) {
        InitRuntimeDataAfterRecoverDdata();
    }
}

// Rebuilds what is kept outside the record: the longest planned period, the time since the last
// group started, the player's rank and the rows.
void StarRankCtrl::InitRuntimeDataAfterRecoverDdata() {
    maxAIExpectiveActiveTime = 0;
    for (const AIData& ai : record.allAIRankedList) {
        maxAIExpectiveActiveTime = std::max(maxAIExpectiveActiveTime, ai.expectiveActiveTime);
    }
    realTimeSinceLastStartActive = static_cast<int>(Clock::LocalNow().SecondsSince(record.lastActiveStartTimePoint));
    UpdateMyRankInfo();
    UpdateStaticRankDataList();
}

bool StarRankCtrl::IsActivityUnlocked() const {
    return gameCtrl != nullptr && gameCtrl->AllFinishedLevelCount() >= enableLevel;
}

// Stays true after the round is over; combine it with GetLeftActivityOpenTime to tell a running
// round.
bool StarRankCtrl::IsActivityStarted() const {
    return Clock::LocalNow() >= record.activityStartTimePoint;
}

// Negative once the round is over: with a duration of 7200 and 7500 seconds since the start it
// gives -300.
int StarRankCtrl::GetLeftActivityOpenTime() const {
    return static_cast<int>(activityDuration - Clock::LocalNow().SecondsSince(record.activityStartTimePoint));
}

double StarRankCtrl::GetStarRankLeftTime() const {
    return GetStarRankState() == StarRankState::eOpen ? record.activityEndTimePoint.SecondsSince(Clock::LocalNow())
                                                      : 0.0;
}

double StarRankCtrl::GetStarRankOpenLeftTime() const {
    return GetStarRankState() == StarRankState::eEndNormal ? GetNextOpenTime().SecondsSince(Clock::LocalNow()) : 0.0;
}

bool StarRankCtrl::CurrentActivityEnd() const {
    return IsActivityStarted() && GetLeftActivityOpenTime() <= 0;
}

// An ended round without stars has nothing to claim, so it counts as done by itself. One with
// stars is not done until claimed and holds back the next round.
bool StarRankCtrl::AllDone() const {
    return record.claimed || (CurrentActivityEnd() && record.selfStarNum <= 0);
}

bool StarRankCtrl::IsOnGoodTimeToStartNew(DateTime time) const {
    return StarRankGoodStartHour(time, activityStartEarlistPoint, activityStartLatestPoint);
}

bool StarRankCtrl::CanStartNewActivity() const {
    const DateTime now = Clock::LocalNow();
    // The first round has no earlier one to finish. The cool-down runs from the saved end: with
    // activityCd 3600 and an end at 10:00, no round starts before 11:00.
    return IsActivityUnlocked() && !isDisabledTemporarily && (record.roundID <= 0 || AllDone()) &&
           IsOnGoodTimeToStartNew(now) && now.SecondsSince(record.activityEndTimePoint) >= activityCd;
}

void StarRankCtrl::CheckRankListActivity() {
    if (record.roundID > 0 && IsActivityStarted() && !AllDone()) {
        // Read before settling, so the closing play-out runs only for a round that was already
        // over when this call began.
        const bool ended = CurrentActivityEnd();
        CheckProcessSettlement();
        if (ended) {
            ProcessSettlementBeforeEndActivity();
        }
        return;
    }
    if (CanStartNewActivity() && TuningRunsARound()) {
        GameLogController* log = gameCtrl != nullptr ? &gameCtrl->LogController() : nullptr;
        // A round without stars offers no claim, so its end is logged here, before ActivityStart
        // raises the round number and clears the scores.
        if (log != nullptr && record.roundID > 0 && CurrentActivityEnd() && record.selfStarNum <= 0) {
            log->LogStarRankEnd(CurrentRoundID(), GetSelfRank(), GetSelfStarNum(), GetRankTop1StarNum());
        }
        ActivityStart();
        if (log != nullptr) {
            log->LogStarRankStart(CurrentRoundID());
        }
    }
}

int StarRankCtrl::GetRankListValidNum() const {
    return static_cast<int>(std::count_if(staticRankList.begin(), staticRankList.end(),
                                          [](const UserRankData& row) { return row.score > 0; }));
}

// The first hour is included and the second is not: the fallback 5 and 24 makes 5:00 to 23:59 day
// and leaves 0:00 to 4:59 as night.
bool StarRankCtrl::IsWhiteDayTime() const {
    const int hour = Clock::LocalNow().Hour();
    return allowSettlementTimeSection.first <= hour && hour < allowSettlementTimeSection.second;
}

std::string StarRankCtrl::StartTipKey() const {
    return StarRankStartTipKey(record.roundID, Clock::LocalNow());
}

// Having stars counts as having seen the tip. Otherwise the stored key has to match the present
// one, which depends on the round and the current time.
bool StarRankCtrl::StarRankStartTipPoped() const {
    return record.selfStarNum > 0 || record.startTipPopStateDes == StartTipKey();
}

void StarRankCtrl::SetStartHintPopState(int /*state*/) {
    record.startTipPopStateDes = StartTipKey();
    SetIsNeedSave(true);
}

int StarRankCtrl::GetNextOpenCheckEarliestSeconds() const {
    const DateTime now = Clock::LocalNow();
    // Whole seconds to the opening, as the look's timer counts them.
    const int toOpen =
        GetStarRankState() == StarRankState::eEndNormal ? static_cast<int>(GetNextOpenTime().SecondsSince(now)) : 0;
    return static_cast<int>(
        StarRankNextOpenCheckSeconds(now, toOpen, activityStartEarlistPoint, activityStartLatestPoint));
}

// Locked also covers the time before the first round. The switch matters only after the round's
// time is up, so a running round stays open when switched off.
StarRankState StarRankCtrl::GetStarRankState() const {
    if (!IsActivityUnlocked() || record.roundID <= 0) {
        return StarRankState::eLocked;
    }
    if (GetLeftActivityOpenTime() > 0 && IsActivityStarted()) {
        return StarRankState::eOpen;
    }
    return isDisabledTemporarily ? StarRankState::eEndAndDisableTemporary : StarRankState::eEndNormal;
}

// Credits the running group first, and chooses a new one only when no opponent is active and
// updateActiveAICD seconds have passed since the last group started. With 1800 and a group begun
// at 10:00 that fell idle at 10:20, the next is chosen at the first check from 10:30.
void StarRankCtrl::CheckProcessSettlement() {
    if (GetStarRankState() != StarRankState::eOpen) {
        return;
    }
    const DateTime now = Clock::LocalNow();
    record.lastSettlementTimePoint = now;
    ++record.currentSetlementTimes;
    realTimeSinceLastStartActive = static_cast<int>(now.SecondsSince(record.lastActiveStartTimePoint));
    ProcessSettlement(now);
    if (IsAnyAIActive()) {
        TryProcessSettlementWhenAlone();
    } else if (realTimeSinceLastStartActive >= updateActiveAICD) {
        UpdateActiveAIs(now);
        // Settles the new group at zero elapsed seconds, so their period counts restart from 0 and
        // later gains are measured from there.
        ProcessSettlement(now);
    }
}

void StarRankCtrl::ActivityStart() {
    const DateTime now = Clock::LocalNow();
    record.claimed = false;
    GenerateAIs();
    record.selfStarNum = 0;
    record.lastStarNumUpdateTimeStamp = 0;
    record.lastSettlementTimePoint = now;
    record.startTipPopStateDes.clear();
    record.thisRoundPopedRankList = false;
    record.allAIRankedList.clear();
    record.activeAIList.clear();
    selfRank = 0;
    record.oldStar = record.oldRankForEntryPoint = record.oldRankForRankList = 0;
    for (UserRankData& row : staticRankList) {
        row.score = 0;
    }
    for (const AIProperty& property : aiProperties) {
        AIData ai;
        ai.config = property;
        ai.id = property.id;
        ai.SetInactive();
        record.allAIRankedList.push_back(ai);
    }
    // Zero tells UpdateActiveAIs to start all opponents; CheckProcessSettlement then raises it, so
    // later groups come from the rank sections.
    record.currentSetlementTimes = 0;
    record.currentChooseActiveTimes = 0;
    // Start time and round number have to be set before the settlement below, which returns at
    // once unless the state is open.
    record.activityStartTimePoint = now;
    ++record.roundID;
    record.activityEndTimePoint = now.AddSeconds(activityDuration);
    UpdateActiveAIs(now);
    CheckProcessSettlement();
    SetIsNeedSave(true);
    if (gameCtrl != nullptr) {
        Debugger::LogD(fmt::format("StarRank round {} starts", record.roundID));
    }
}

// Draws a new profile per table row. A range with fewer than two numbers becomes 150 to 360
// seconds a play, and opponents beyond the names supplied get a blank name and gender 0.
void StarRankCtrl::GenerateAIs() {
    aiProperties.clear();
    const std::vector<RobotNameConfig> names = NameLibraryMgr::GetNoRepeatNames(static_cast<int>(aiConfigData.size()));
    for (std::size_t i = 0; i < aiConfigData.size(); ++i) {
        const std::vector<int> range = ToolString::SplitStringToIntList(aiConfigData[i].WinTimeRange, ",");
        const int least = range.size() >= 2 ? range[0] : 150;
        const int most = range.size() >= 2 ? range[1] : 360;
        AIProperty property;
        property.id = aiConfigData[i].ID;
        property.onePlayGainStarNum = onePlayGainStarNum;
        // At least 1, since ProcessSettlement gives no stars for 0 or less and OnRecordLoaded
        // drops a round that holds such an opponent.
        property.onePlayTakeSeconds = std::max(1, Random::Range(least, most + 1));
        const int gender = i < names.size() ? names[i].Gender : 0;
        const std::vector<PlayerHeadImgConfig> heads = HeadLibraryMgr::GetFilteredHeadConfig(1, gender, true);
        property.headIconId = heads.empty() ? 0 : heads.front().ID;
        property.userName = i < names.size() ? names[i].Name : std::string();
        aiProperties.push_back(property);
    }
}

const std::vector<std::vector<int>>& StarRankCtrl::ChooseRankSections() const {
    return IsWhiteDayTime() ? activeAISelectRuleWhiteDay : activeAISelectRuleNight;
}

// Searches by id because settlements reorder the list, so neither an index nor the returned
// pointer should be kept across one.
AIData* StarRankCtrl::FindAI(int id) {
    for (AIData& ai : record.allAIRankedList) {
        if (ai.id == id) {
            return &ai;
        }
    }
    return nullptr;
}

void StarRankCtrl::UpdateActiveAIs(DateTime time) {
    record.activeAIList.clear();
    for (AIData& ai : record.allAIRankedList) {
        ai.SetInactive();
    }
    if (record.currentSetlementTimes != 0) {
        for (const std::vector<int>& section : ChooseRankSections()) {
            for (const int id : GetRandomAIsFromRankSection(record.allAIRankedList, section)) {
                record.activeAIList.push_back(id);
            }
        }
    } else {
        for (const AIData& ai : record.allAIRankedList) {
            record.activeAIList.push_back(ai.id);
        }
    }
    // Has to precede the maximum below, which reads the durations drawn here.
    SetActiveDuration(time);
    record.lastActiveStartTimePoint = time;
    maxAIExpectiveActiveTime = 0;
    for (const AIData& ai : record.allAIRankedList) {
        maxAIExpectiveActiveTime = std::max(maxAIExpectiveActiveTime, ai.expectiveActiveTime);
    }
    realTimeSinceLastStartActive = 0;
    ++record.currentChooseActiveTimes;
}

void StarRankCtrl::SetActiveDuration(DateTime time) {
    // Members get separate random lengths, so they can fall idle at different times; ids without
    // an opponent are passed over.
    for (const int id : record.activeAIList) {
        if (AIData* ai = FindAI(id)) {
            ai->expectiveActiveTime = Random::Range(aiActiveDurationRange.first, aiActiveDurationRange.second);
            ai->StartActive(time);
        }
    }
}

void StarRankCtrl::ProcessSettlement(DateTime time) {
    SettleStarRankOpponents(record.allAIRankedList, record.activeAIList, time);
    UpdateMyRankInfo();
    UpdateStaticRankDataList();
    SetIsNeedSave(true);
}

void StarRankCtrl::ForceProcessSettlement(DateTime time) {
    ProcessSettlement(time);
}

// Helps when at most one row has a score: the start of drawn opponents moves back by one play
// length, as if they had played one game more. At 9 stars per 200 seconds, 30 elapsed seconds
// become 230 and the count goes from 1 to 10, provided the planned period is that long.
void StarRankCtrl::TryProcessSettlementWhenAlone() {
    const auto scored = std::count_if(staticRankList.begin(), staticRankList.end(),
                                      [](const UserRankData& row) { return row.score > 0; });
    if (scored > 1) {
        return;
    }
    std::vector<int> picks;
    for (const std::vector<int>& section : ChooseRankSections()) {
        for (const int id : GetRandomAIsFromRankSection(record.allAIRankedList, section)) {
            picks.push_back(id);
        }
    }
    for (const int id : picks) {
        if (AIData* ai = FindAI(id)) {
            ai->activeStartTimePoint = ai->activeStartTimePoint.AddSeconds(-ai->config.onePlayTakeSeconds);
        }
    }
    SettleStarRankOpponents(record.allAIRankedList, picks, Clock::LocalNow());
    UpdateMyRankInfo();
    UpdateStaticRankDataList();
    SetIsNeedSave(true);
}

void StarRankCtrl::ProcessSettlementBeforeEndActivity() {
    // The opponents chosen only at the start play out the days the player stayed away.
    if (record.currentChooseActiveTimes != 1) {
        return;
    }
    // Whole days only: 216000 seconds away is 2.5 days and gives two passes, one and two days
    // after the last settlement.
    const int days = static_cast<int>(Clock::LocalNow().SecondsSince(record.lastSettlementTimePoint) / 86400);
    DateTime at = record.lastSettlementTimePoint;
    for (int day = 0; day < days; ++day) {
        at = at.AddDays(1);
        // Also raises currentChooseActiveTimes, so a later call in this round stops at the check
        // above.
        UpdateActiveAIs(at);
        // Settling after the longest period lets the chosen opponents reach their full planned
        // time.
        ForceProcessSettlement(at.AddSeconds(maxAIExpectiveActiveTime));
    }
}

void StarRankCtrl::RankAgainstStoredStandings() {
    if (record.roundID > 0) {
        UpdateMyRankInfo();
        UpdateStaticRankDataList();
    }
}

void StarRankCtrl::UpdateMyRankInfo() {
    selfRank =
        StarRankPlayerRank(record.allAIRankedList, record.selfStarNum, record.lastStarNumUpdateTimeStamp, rankCapacity);
}

void StarRankCtrl::UpdateStaticRankDataList() {
    const int opponents = static_cast<int>(record.allAIRankedList.size());
    // Rank 1 is row 0. A player without a rank, or behind all listed opponents, is placed in the
    // last row of the capacity.
    const int selfRow = selfRank - 1 < opponents && selfRank > 0 ? selfRank - 1 : rankCapacity - 1;
    PlayerInfoCtrl* profile = gameCtrl != nullptr ? gameCtrl->PlayerInfo() : nullptr;
    for (int row = 0; row < kRows; ++row) {
        UserRankData& line = staticRankList[row];
        if (row == selfRow) {
            line.userName = profile != nullptr ? profile->GetPlayerNickName() : std::string();
            line.score = record.selfStarNum;
            line.isAI = false;
            line.rewardNum = GetRankReward(selfRank);
            line.isActive = false;
            line.expectiveActiveTime = line.realActiveTime = 0;
            line.headID = profile != nullptr ? profile->GetAllPlayInfo().PlayerProfilePictureId : 0;
            continue;
        }
        // Opponents below the player's row shift by one: with selfRank 3, rows 0 and 1 show
        // opponents 0 and 1, row 2 the player, and row 3 opponent 2.
        const int index = row < selfRow ? row : row - 1;
        // A zero score is enough to hide the row, since GetUserRankData skips it; its other fields
        // keep their old values.
        if (index < 0 || index >= opponents) {
            line.score = 0;
            continue;
        }
        const AIData& ai = record.allAIRankedList[index];
        line.userName = ai.config.userName;
        line.score = ai.currentActivityTotalStarCount;
        line.isAI = true;
        line.rewardNum = GetRankReward(row + 1);
        line.isActive = ai.expectiveActiveTime > 0;
        line.expectiveActiveTime = ai.expectiveActiveTime;
        line.realActiveTime = ai.realActiveTime;
        line.headID = ai.config.headIconId;
    }
}

void StarRankCtrl::OnPlay() {
    if (!IsActivityUnlocked() && IsActivityStarted() && GetLeftActivityOpenTime() > 0) {
        entered = true;
    }
}

void StarRankCtrl::AddSelfStarNum(int delta) {
    if (!entered &&
        !(IsActivityUnlocked() && record.roundID > 0 && IsActivityStarted() && GetLeftActivityOpenTime() > 0)) {
        return;
    }
    entered = false;
    record.selfStarNum = std::max(0, record.selfStarNum + delta);
    // A loss leaves the time stamp at its earlier value, which the ranking receives together with
    // the stars.
    if (delta > 0) {
        record.lastStarNumUpdateTimeStamp = Clock::LocalNow().Ticks();
    }
    SetIsNeedSave(true);
}

void StarRankCtrl::SetStarNumBD(int value) {
    record.selfStarNum = value;
    record.lastStarNumUpdateTimeStamp = Clock::LocalNow().Ticks();
    SetIsNeedSave(true);
}

// -1 stands for a player without stars. Outside an open round nothing is settled and the last
// computed rank is returned.
int StarRankCtrl::ProcessSettlementAndGetStarRank() {
    CheckProcessSettlement();
    return record.selfStarNum <= 0 ? -1 : selfRank;
}

// The returned list is a member refilled on each call, GetSelfRankReward's included, so a held
// reference changes with it.
const std::vector<UserRankData>& StarRankCtrl::GetUserRankData() {
    rankListToShow.clear();
    for (const UserRankData& row : staticRankList) {
        if (row.score > 0) {
            rankListToShow.push_back(row);
        }
    }
    return rankListToShow;
}

// 0 when the player's row has no stars, because the list built for showing leaves it out.
int StarRankCtrl::GetSelfRankReward() {
    for (const UserRankData& row : GetUserRankData()) {
        if (!row.isAI) {
            return row.rewardNum;
        }
    }
    return 0;
}

int StarRankCtrl::GetRankTop1StarNum() const {
    int top = 0;
    for (const UserRankData& row : staticRankList) {
        top = std::max(top, row.score);
    }
    return top;
}

bool StarRankCtrl::CanPopStarRankEndReward() const {
    return record.roundID > 0 && CurrentActivityEnd() && !record.claimed && record.selfStarNum > 0;
}

// Only marks the claim and grants nothing itself. AllDone turns true with it, which lets the next
// round start once the other conditions hold.
void StarRankCtrl::ClaimActivityEndReward() {
    record.claimed = true;
    record.startTipPopStateDes.clear();
    SetIsNeedSave(true);
}

// Takes the present stars and rank as the old state. The entry point and the rank list have
// separate copies, so CleanEntryPointOldState can update one and leave the other.
void StarRankCtrl::BackupRankInfo() {
    record.oldStar = record.selfStarNum;
    record.oldRankForEntryPoint = record.oldRankForRankList = selfRank;
    SetIsNeedSave(true);
}

void StarRankCtrl::OnThisRoundFirstPopedRankList() {
    record.thisRoundPopedRankList = true;
    SetIsNeedSave(true);
}

void StarRankCtrl::CleanEntryPointOldState() {
    record.oldRankForEntryPoint = selfRank;
    SetIsNeedSave(true);
}

} // namespace Velmora
