/*
 * Keeps the player's score and combo counts and their save records. Points earned in a level go to
 * the lifetime total at once but wait in a cache per mode; they join the spendable score only
 * after the cache is marked and UpdateCacheScore runs. Sending a reward folds the marked caches,
 * takes the stage's price and moves to the next stage. Combos are kept in two places: the saved
 * record for main levels played for the first time, and a temporary entry for everything else.
 */
#include "play/ScoreSysCtrl.h"

#include <algorithm>

#include "data/save/SaveModleName.h"

namespace Velmora {
namespace {

constexpr std::string_view kEmptyText = "\"\"";

bool IsMainRecord(SolitaireMode mode, bool isReplay) {
    return mode == SolitaireMode::Main && !isReplay;
}

// Returns a view into the given text, so it must not outlive that text. The casts to unsigned char
// are needed because std::isspace is undefined for negative values.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

void ScoreSysCtrl::Init(GameCtrl* gameController) {
    LoadConfig();
    BaseSaveCtrl::Init(gameController);
}

void ScoreSysCtrl::LoadConfig() {
    rewardStage.clear();
    rewardNumber.clear();
    LoadScoreForCollectTypeConfig();
}

void ScoreSysCtrl::LoadScoreForCollectTypeConfig() {
    ScoreForCollectTypeDict = {{ScoreCollectType::BonusWord, 0},
                               {ScoreCollectType::Combo, 1},
                               {ScoreCollectType::MainGameLevelComplete, 0},
                               {ScoreCollectType::DailyPuzzleComplete, 0},
                               {ScoreCollectType::KeyWord, 1}};
}

std::string ScoreSysCtrl::SaveContentKey() const {
    return std::string(SaveModleName::SCORE_SYS);
}

std::optional<std::string> ScoreSysCtrl::Load(std::string_view recordContent) {
    return SaveRecord::Normalize<ScoreSysSaveData>(SaveContentKey(), recordContent);
}

std::optional<std::string> ScoreSysCtrl::SaveProfile() {
    // Filled by position, so the order here must follow the fields of ScoreSysSaveData.
    ScoreSysSaveData data{CURRENT_VERSION, historyScore,        currentScore,
                          mainLevelCache,  dailyChallengeCache, currentRewardStage};
    return SaveRecord::Encode(SaveContentKey(), data);
}

bool ScoreSysCtrl::LoadProfile(std::string_view recordContent) {
    ScoreSysSaveData data;
    const SaveRecord::Outcome outcome = SaveRecord::Restore(SaveContentKey(), recordContent, data);
    // Copied whatever the outcome: after an unreadable record the members hold what data holds
    // then, not their former values, and only the result tells the caller.
    historyScore = data.HistoryScore;
    currentScore = data.CurrentScore;
    mainLevelCache = data.mainLevelCache;
    dailyChallengeCache = data.dailyPuzzleCache;
    currentRewardStage = data.CurrentRewardStage;
    return outcome != SaveRecord::Outcome::Unreadable;
}

// Ten points in a main level raise the history and the main cache by 10 and leave currentScore as
// it was. A replayed main level adds nothing, and a mode other than these two adds to the history
// alone.
void ScoreSysCtrl::AddScore(std::int32_t score, SolitaireMode playMode, bool isReplay) {
    if (!(playMode == SolitaireMode::Main && isReplay)) {
        historyScore += score;
        if (playMode == SolitaireMode::Main) {
            mainLevelCache.Score += score;
        } else if (playMode == SolitaireMode::DailyChallenge) {
            dailyChallengeCache.Score += score;
        }
    }
    SetIsNeedSave(true);
}

// With currentScore 100 and 30 in the main cache, a main level shows 130 and its replay 100. Modes
// other than main and daily give 0, not currentScore.
std::int32_t ScoreSysCtrl::CurrentScoreIncludeLevelCache(SolitaireMode playMode, bool isReplay) const {
    if (playMode == SolitaireMode::DailyChallenge) {
        return currentScore + dailyChallengeCache.Score;
    }
    if (playMode == SolitaireMode::Main) {
        return currentScore + (isReplay ? 0 : mainLevelCache.Score);
    }
    return 0;
}

std::int32_t ScoreSysCtrl::CurrentLevelScore(SolitaireMode playMode, bool isReplay) const {
    if (playMode == SolitaireMode::DailyChallenge) {
        return dailyChallengeCache.Score;
    }
    return IsMainRecord(playMode, isReplay) ? mainLevelCache.Score : 0;
}

bool ScoreSysCtrl::CurrentRewardState(SolitaireMode playMode, bool isReplay) const {
    return CurrentScoreIncludeLevelCache(playMode, isReplay) >= CurrentStageNeedScore();
}

std::int32_t ScoreSysCtrl::CurrentStageNeedScore() const {
    if (rewardStage.empty()) {
        return 0;
    }
    // The stage is held within the table: with three stages, 5 reads the last and -1 the first.
    // The max must come before the cast, since a negative number turned into size_t is huge and
    // would pick the last stage.
    return rewardStage[std::min<size_t>(static_cast<size_t>(std::max(currentRewardStage, 0)), rewardStage.size() - 1)];
}

std::int32_t ScoreSysCtrl::FindStageRewardNumber() const {
    if (rewardNumber.empty()) {
        return 0;
    }
    return rewardNumber[std::min<size_t>(static_cast<size_t>(std::max(currentRewardStage, 0)),
                                         rewardNumber.size() - 1)];
}

// Only marks the cache. Its points stay there until UpdateCacheScore, and points added in between
// are folded in with them.
void ScoreSysCtrl::SetCacheCleanTag(SolitaireMode playMode, bool isReplay) {
    if (playMode == SolitaireMode::DailyChallenge) {
        dailyChallengeCache.CleanCache = true;
    } else if (IsMainRecord(playMode, isReplay)) {
        mainLevelCache.CleanCache = true;
    }
    SetIsNeedSave(true);
}

// Discards the level's points without taking them off historyScore, and leaves a mark already set
// in place.
void ScoreSysCtrl::ForceCleanScore(SolitaireMode playMode) {
    if (playMode == SolitaireMode::DailyChallenge) {
        dailyChallengeCache.Score = 0;
    } else if (playMode == SolitaireMode::Main) {
        mainLevelCache.Score = 0;
    }
    SetIsNeedSave(true);
}

void ScoreSysCtrl::UpdateCacheScore() {
    for (ScoreLevelCache* cache : {&mainLevelCache, &dailyChallengeCache}) {
        // An unmarked cache belongs to a level not yet settled and is kept. Score and mark are
        // cleared together, so a second call adds nothing: 100 with 30 cached becomes 130 with 0,
        // and the sum shown for that mode does not change.
        if (cache->CleanCache) {
            currentScore += cache->Score;
            cache->Score = 0;
            cache->CleanCache = false;
        }
    }
    SetIsNeedSave(true);
}

void ScoreSysCtrl::UpdateDataAfterSendReward() {
    UpdateCacheScore();
    // The price is looked up by currentRewardStage, so it must be taken before the stage goes up.
    // With prices 25 and 40, a score of 30 at stage 0 leaves 5, and 40 is needed next.
    currentScore -= CurrentStageNeedScore();
    ++currentRewardStage;
    SetIsNeedSave(true);
}

std::int32_t ScoreSysCtrl::GetScoreFromCollectType(ScoreCollectType type) const {
    const auto found = ScoreForCollectTypeDict.find(type);
    // A type not in the table scores 0, just like one listed with 0.
    return found == ScoreForCollectTypeDict.end() ? 0 : found->second;
}

std::string ComboCtrl::SaveContentKey() const {
    return std::string(SaveModleName::COMBO);
}

std::optional<std::string> ComboCtrl::Load(std::string_view recordContent) {
    if (SaveRecord::IsBlank(recordContent)) {
        return std::nullopt;
    }
    // Earlier versions wrote `""`, which holds no record.
    if (Trimmed(recordContent) == kEmptyText) {
        return std::string(kEmptyText);
    }
    return SaveRecord::Normalize<ComboSaveData>(SaveContentKey(), recordContent);
}

std::optional<std::string> ComboCtrl::SaveProfile() {
    return SaveRecord::Encode(SaveContentKey(), saveData);
}

bool ComboCtrl::LoadProfile(std::string_view recordContent) {
    // `""`, which earlier versions wrote, holds no record: a new one, without any complaint.
    if (Trimmed(recordContent) == kEmptyText) {
        saveData = ComboSaveData{};
        comboDataInTempLeve = ComboInLevelData{};
        return true;
    }
    const bool usable =
        SaveRecord::Restore(SaveContentKey(), recordContent, saveData) != SaveRecord::Outcome::Unreadable;
    if (!usable) {
        // The temporary entry is not part of the record, so a successful load leaves it alone;
        // only an unreadable one clears it too.
        comboDataInTempLeve = ComboInLevelData{};
    }
    return usable;
}

// Daily deals and replayed main levels share the one temporary entry.
const ComboInLevelData& ComboCtrl::Entry(SolitaireMode mode, bool replay) const {
    return IsMainRecord(mode, replay) ? saveData.comboInTopLevel : comboDataInTempLeve;
}

void ComboCtrl::OnAnswerResult(AnswerResult answerResult, SolitaireMode curPlayMode, bool curIsReplay) {
    playMode = curPlayMode;
    isReplay = curIsReplay;
    // A wrong answer does not break the combo here; that takes ResetCombo. The mode and replay
    // flag are remembered either way.
    if (answerResult != AnswerResult::Correct) {
        return;
    }
    // Entry returns a const reference to this object's own member, which this non-const method may
    // change.
    ComboInLevelData& entry = const_cast<ComboInLevelData&>(Entry(curPlayMode, curIsReplay));
    // The first correct answer only arms the combo and counting starts with the second, so three
    // in a row give a comboCount of 2.
    if (!entry.isTriggered) {
        entry.isTriggered = true;
    } else {
        ++entry.comboCount;
    }
    if (IsMainRecord(curPlayMode, curIsReplay)) {
        SetIsNeedSave(true);
    }
}

// A main level's reset clears both saved entries and asks for a save; any other reset touches only
// the temporary entry, which is not saved.
void ComboCtrl::ResetCombo(SolitaireMode curPlayMode, bool replay) {
    if (IsMainRecord(curPlayMode, replay)) {
        saveData.comboInTopLevel = {};
        saveData.comboInDP = {};
        SetIsNeedSave(true);
    } else {
        comboDataInTempLeve = {};
    }
}

} // namespace Velmora
