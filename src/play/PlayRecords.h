#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "framework/Singleton.h"
#include "solitaire/SolitaireDeskData.h"

namespace Velmora {

/// What one deal used and how long it has run. The play records keep a copy of it.
struct LevelDealGameLogData {
    std::int32_t shuffleCount = 0;
    std::int32_t hintCount = 0;
    std::int32_t undoCount = 0;
    std::int32_t magicStickCount = 0;
    std::int32_t stuckCount = 0;
    float levelDuration = 0;
    /// One more than the whole second at which the last time penalty was applied.
    float levelDurationForScoreLossTime = 0;
    VELMORA_FIELDS(shuffleCount, hintCount, undoCount, magicStickCount, stuckCount, levelDuration,
                   levelDurationForScoreLossTime)

    void Clean() { *this = {}; }
    /// A copy without the penalty mark, so a copy restored later starts its penalties anew.
    LevelDealGameLogData Clone() const {
        LevelDealGameLogData copy = *this;
        copy.levelDurationForScoreLossTime = 0;
        return copy;
    }
};

struct LevelSeedStuckData {
    std::int32_t seed = 0;
    std::int32_t stuckTimes = 0;
    VELMORA_FIELDS(seed, stuckTimes)
};

/// The main level in progress: its deal, how often it was dealt and how often each deal got stuck.
struct LevelSaveData {
    std::int32_t curSeed = 0;
    std::int32_t levelDealStartTimes = 0;
    std::vector<LevelSeedStuckData> seedStuckDatas;
    LevelDealGameLogData dealGameLogData;
    VELMORA_FIELDS(curSeed, levelDealStartTimes, seedStuckDatas, dealGameLogData)

    void CleanOnFirstEnterLevel(std::int32_t seed);
    void CleanOnEnterLevel(std::int32_t seed);
    void CleanOnPassLevel() { curSeed = 0; }
    void OnLevelStuck();
    /// Two or more of this level's deals got stuck.
    bool IsTooHardForPlayer() const;
};

/// A reward placed on a card of the deal.
struct CardBonusData {
    std::int32_t bonusItemId = 0;
    std::int32_t count = 1;
    bool isCollected = false;
};

/// Whether a move the player made was the right one; the play controllers pass it through unchanged.
struct AnswerResultCoreData {
    bool isCorrect = false;
};

struct AnswerResultData {
    AnswerResultCoreData coreData;
};

/// The level screen's notes of a card that moved and of an answer that was judged; they carry no fields.
struct GameUIDeltaCard {};
struct GameUIDeltaAnswer {};

/// The owner of level data loaded apart from the tables; it has no state of its own.
class LevelDataLoadMgr : public Singleton<LevelDataLoadMgr> {};

/// The last stuck table of a deal, to tell a new dead end from the same one met again.
struct GameStuckDeskData {
    DateTime stuckTime = DateTime::Min();
    std::shared_ptr<KlondikeSolitaireSDK::SolitaireDeskData> stuckDeskData;

    void Clean() {
        stuckTime = DateTime::Min();
        stuckDeskData.reset();
    }
    /// Records the table; false when it matches the one recorded before in foundation counts and face-up column
    /// counts.
    bool OnLevelStuck(const KlondikeSolitaireSDK::SolitaireDeskData& desk);
};

} // namespace Velmora
