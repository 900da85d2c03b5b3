#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "solitaire/SolitaireTypes.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireMode;

VELMORA_ENUM(ScoreCollectType, None = 0, BonusWord = 10, Combo = 20, MainGameLevelComplete = 30,
             DailyPuzzleComplete = 40, KeyWord = 50, BackDoor = 100);

/// Score of one mode's current level, not yet folded into the total.
struct ScoreLevelCache {
    std::int32_t Score = 0;
    bool CleanCache = false;
    VELMORA_FIELDS(Score, CleanCache)
};

/// The saved record "ScoreSysModleSave".
struct ScoreSysSaveData {
    int Version = 1;
    std::int32_t HistoryScore = 0;
    std::int32_t CurrentScore = 0;
    ScoreLevelCache mainLevelCache;
    ScoreLevelCache dailyPuzzleCache;
    std::int32_t CurrentRewardStage = 0;
    VELMORA_FIELDS(Version, HistoryScore, CurrentScore, mainLevelCache, dailyPuzzleCache, CurrentRewardStage)
};

/// A staged score total beside the rules engine's per-deal score: each mode keeps its level's score apart until the
/// level is passed, when the level-pass handling folds it into the total. Replays of main levels add nothing.
class ScoreSysCtrl : public BaseSaveCtrl {
public:
    static constexpr int CURRENT_VERSION = 1;

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;
    std::optional<std::string> Load(std::string_view recordContent) override;

    void AddScore(std::int32_t score, SolitaireMode playMode, bool isReplay);
    std::int32_t CurrentScoreOld() const { return currentScore; }
    std::int32_t CurrentScoreIncludeLevelCache(SolitaireMode playMode, bool isReplay) const;
    std::int32_t CurrentLevelScore(SolitaireMode playMode, bool isReplay) const;
    bool CurrentRewardState(SolitaireMode playMode, bool isReplay) const;
    std::int32_t CurrentStageNeedScore() const;
    std::int32_t FindStageRewardNumber() const;
    void SetCacheCleanTag(SolitaireMode playMode, bool isReplay);
    void ForceCleanScore(SolitaireMode playMode);
    void UpdateCacheScore();
    void UpdateDataAfterSendReward();
    std::int32_t GetScoreFromCollectType(ScoreCollectType type) const;

    std::int32_t HistoryScore() const { return historyScore; }
    const ScoreLevelCache& MainLevelCache() const { return mainLevelCache; }
    const ScoreLevelCache& DailyChallengeCache() const { return dailyChallengeCache; }

protected:
    std::optional<std::string> SaveProfile() override;
    bool LoadProfile(std::string_view recordContent) override;

private:
    void LoadConfig();
    /// The points each kind of collection is worth.
    void LoadScoreForCollectTypeConfig();

    std::vector<std::int32_t> rewardStage;
    std::vector<std::int32_t> rewardNumber;
    std::map<ScoreCollectType, std::int32_t> ScoreForCollectTypeDict;
    std::int32_t historyScore = 0;
    std::int32_t currentScore = 0;
    ScoreLevelCache mainLevelCache;
    ScoreLevelCache dailyChallengeCache;
    std::int32_t currentRewardStage = 0;
};

VELMORA_ENUM(AnswerResult, None = 0, Correct = 1, InCorrect = 2);

struct ComboInLevelData {
    bool isTriggered = false;
    std::int32_t comboCount = 0;
    VELMORA_FIELDS(isTriggered, comboCount)
};

struct ComboSaveData {
    ComboInLevelData comboInTopLevel;
    ComboInLevelData comboInDP;
    VELMORA_FIELDS(comboInTopLevel, comboInDP)
};

/// Counts consecutive correct answers per mode; main levels keep theirs in the saved record, other modes and
/// replays in an unsaved one. Its module "ComboModelSave" keeps the main record, so a combo outlives a restart; the
/// empty JSON text `""` that earlier versions wrote reads as a new record.
class ComboCtrl : public BaseSaveCtrl {
public:
    std::string SaveContentKey() const override;
    std::optional<std::string> Load(std::string_view recordContent) override;

    void OnAnswerResult(AnswerResult answerResult, SolitaireMode curPlayMode, bool curIsReplay);
    void ResetCombo(SolitaireMode curPlayMode, bool isReplay);
    void InterruptCombo(SolitaireMode curPlayMode, bool isReplay) { ResetCombo(curPlayMode, isReplay); }
    bool IsComboTriggered() const { return IsComboTriggered(playMode, isReplay); }
    std::int32_t ComboCount() const { return ComboCount(playMode, isReplay); }
    bool IsComboTriggered(SolitaireMode mode, bool replay) const { return Entry(mode, replay).isTriggered; }
    std::int32_t ComboCount(SolitaireMode mode, bool replay) const { return Entry(mode, replay).comboCount; }

protected:
    std::optional<std::string> SaveProfile() override;
    bool LoadProfile(std::string_view recordContent) override;

private:
    const ComboInLevelData& Entry(SolitaireMode mode, bool replay) const;

    ComboSaveData saveData;
    ComboInLevelData comboDataInTempLeve;
    SolitaireMode playMode = SolitaireMode::None;
    bool isReplay = false;
};

} // namespace Velmora
