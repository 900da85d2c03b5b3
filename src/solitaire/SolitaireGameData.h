#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Fields.h"
#include "solitaire/SolitaireDeskData.h"
#include "solitaire/SolitaireStep.h"

namespace KlondikeSolitaireSDK {

/// Everything one deal has: the table, its counters and the moves that can be undone. The rules engine owns it and
/// clears it in place for the next deal, so a play controller that keeps it always sees the current deal.
class SolitaireGameData {
public:
    std::int32_t seed = 0;
    /// Recycles of the waste onto the stock still allowed.
    std::int32_t leftFlipTimes = 0;
    std::int32_t move = 0;
    std::int32_t score = 0;
    float scoreTimer = 0;
    std::int32_t scoreWithoutTimeLoss = 0;
    /// Recycles after which no stock card of the coming pass could be played.
    std::int32_t gameOverTimes = 0;
    std::int32_t hintTimes = 0;
    std::int32_t undoTimes = 0;
    std::int32_t magicTimes = 0;
    std::int32_t reShuffleTimes = 0;
    SolitaireDeskData deskData;
    /// The most recent move last.
    std::vector<SolitaireStep> moveHistory;

    /// Every counter but `scoreTimer` to 0, thirteen empty piles and no history.
    void Clear() {
        seed = leftFlipTimes = move = score = scoreWithoutTimeLoss = gameOverTimes = 0;
        hintTimes = undoTimes = magicTimes = reShuffleTimes = 0;
        deskData.Clear();
        moveHistory.clear();
    }
    void ClearUndo() { moveHistory.clear(); }
};

/// How a deal is to be played. The play controller writes it and may change it between deals; rules that read it
/// (draw count, auto-complete, the undo limit, the debug switches) follow a change at once.
struct SolitaireParam {
    SolitaireHardLevel hareLevel = SolitaireHardLevel::None;
    std::int32_t curSeed = 0;
    bool isReplaySameLevel = false;
    bool isDraw3 = false;
    bool isAnalyzeSeedForEditor = false;
    bool isInfiniteFlip = true;
    /// Every recycle and every undo wipe the undo history.
    bool limitedUndo = false;
    bool isLevelConfigSeed = false;
    /// Dealt instead of `curSeed` when above 0.
    std::int32_t debugForceSeed = 0;
    /// Reports stuck after more than 5 counted moves.
    bool debugRapidStuck = false;
    /// Allows auto-complete at any time.
    bool debugRapidPass = false;
};

struct SolitaireInitResult {
    SolitaireHardLevel hardLevel = SolitaireHardLevel::None;
    std::int32_t seed = 0;
    bool isSeedFromLib = false;
    bool isSuccess = false;
};

struct SolitaireInitResultForEditor {
    std::int32_t seed = 0;
    bool isDraw3 = false;
    bool isSolvable = false;
    /// Draws among the steps before auto-complete became possible.
    std::int32_t dealStepCount = 0;
    /// Steps before auto-complete became possible.
    std::int32_t stepCount = 0;
    std::int32_t collectCardCount = 0;
    std::vector<SolitaireStep> historySteps;
};

/// One card in an error dump: suit, rank, and 1 when face up.
struct SolitaireCardDataForSave {
    std::vector<int> info;
    VELMORA_FIELDS(info)
};

/// The table as an error dump writes it, pile by pile.
struct SolitaireDeskSaveData {
    std::vector<std::vector<SolitaireCardDataForSave>> deskData;
    VELMORA_FIELDS(deskData)
};

} // namespace KlondikeSolitaireSDK
