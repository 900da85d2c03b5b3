#pragma once

#include <cstdint>

#include "engine/core/Enum.h"

// The enumerations and constants of the Klondike rules. Their numbers are part of the model: the table view, the play
// controllers and the analytics events all use them.
namespace KlondikeSolitaireSDK {

VELMORA_ENUM(PokerSuit, Heart = 0, Diamond = 1, Club = 2, Spade = 3, Count = 4);
VELMORA_ENUM(PokerColor, Red = 0, Black = 1);
/// Close is the stock, Open the waste, Final the foundations and Desk the tableau columns from the left.
VELMORA_ENUM(SolitairePos, None = -1, Close = 0, Open = 1, Final0 = 2, Final1 = 3, Final2 = 4, Final3 = 5, Desk0 = 6,
             Desk1 = 7, Desk2 = 8, Desk3 = 9, Desk4 = 10, Desk5 = 11, Desk6 = 12, Count = 13);
VELMORA_ENUM(SolitaireVisible, None = 0, Invisible = 1, Visible = 2, All = 3);
VELMORA_ENUM(SolitaireHardLevel, None = 0, FirstLevel = 1, Easy = 2, Medium = 3, Hard = 4, Expert = 5, Master = 6,
             OldSolitaireAllWin = 7, Random = 8);
VELMORA_ENUM(SolitaireHintType, None = 0, UseHintItem = 1, CheckGameStuck = 2, AnalyzeForRunTime = 3,
             AnalyzeForEditor = 4, AnalyzeForEditor_Oringal = 5, AnalyzeForEditor_WithRandom = 6,
             AnalyzeForEditor_WithWildRandom = 7, AnalyzeForEditor_WithEasyStuck = 8);
VELMORA_ENUM(SolitaireMode, None = 0, Main = 1, DailyChallenge = 2, Bet = 3);
/// The rules tell only Drag apart; the others label moves for the table view and analytics.
VELMORA_ENUM(SolitaireMoveType, None = 0, Init = 1, DealOnInit = 2, Tap = 3, Drag = 4, DealCard = 5, DealReset = 6,
             Undo = 7, Magic = 8, QuickPlayForCollect = 9, AutoComplete = 10, HandDirection = 11, Shuffle = 12,
             UseHint = 13, MergeSuccess = 14);

struct PokerConst {
    static constexpr int POKER_COUNT = 52;
    static constexpr int POKER_COUNT_SAME_SUIT = 13;
    static constexpr int POKER_NUM_BEGIN = 0;
    static constexpr int POKER_NUM_END = 12;
};

struct SolitaireConst {
    static constexpr std::int32_t MaxSeedAllWin = 1 << 30;
    static constexpr std::int32_t MaxSeedRandom = 1 << 30;
    static constexpr int EASY_POKER_MAX_STEP_COUNT = 80;
    static constexpr int NORMAL_POKER_MAX_STEP_COUNT = 140;
    static constexpr int MAX_SHUFFLE_TIMES_INFINITE_FLIP = 15;
    static constexpr int MAX_SHUFFLE_TIMES_LIMITED_FLIP = 50;
    static constexpr int FLIP_TIMES_INFINITE = 1000000000;
    static constexpr int FLIY_TIMES_FINITE_DRAW1 = 10;
    static constexpr int FLIY_TIMES_FINITE_DRAW3 = 30;
    static constexpr int FLIY_TIMES_FINITE_EASY_STUCK_DRAW1 = 50;
    static constexpr int FLIY_TIMES_FINITE_EASY_STUCK_DRAW3 = 100;
    static constexpr int CARD_ID_MIN = 1;
    static constexpr int CARD_ID_MAX = 52;
    static constexpr int HINT_MAX_COUNT = 1;
    static constexpr int HINT_MAX_COUNT_ORIGINAL = 3;
    static constexpr int MAX_SCORE_FOR_TIME = 600;
    static constexpr int MIN_SCORE_FOR_TIME = 0;
    static constexpr int SCORE_DEAL_TO_DESK = 5;
    static constexpr int SCORE_DEAL_TO_FINAL = 15;
    static constexpr int SCORE_DESK_TO_FINAL = 10;
    static constexpr int SCORE_DESK_FLIP_OPEN = 0;
    static constexpr int SCORE_REDUCE_PER_10_SECOND = 2;
    /// A seed analysis that has not won after this many steps is going round in circles.
    static constexpr int MAX_ANALYZE_STEP_COUNT = 2000;
    /// Recycles the solvability line of a reshuffle may use.
    static constexpr int RESHUFFLE_CHECK_FLIP_TIMES = 5;
};

constexpr int ToIndex(SolitairePos pos) {
    return static_cast<int>(pos);
}

constexpr SolitairePos ToPos(int index) {
    return static_cast<SolitairePos>(index);
}

} // namespace KlondikeSolitaireSDK
