#pragma once

#include <cstdint>

namespace KlondikeSolitaireSDK {

/// The tests a seed passes before it joins the deal library. A shipped deal must be winnable by following the hint
/// booster alone, so a player who is stuck can always be helped out; its pass rate then files it under a difficulty.
/// All of them run with limited recycling, since a dead deal would otherwise recycle without end.
class SolitaireSeedCheck {
public:
    /// Wins in 50 lines that pick at random between the two best hints and 50 that pick among all of them.
    static constexpr int kPassRateRuns = 50;

    /// The greedy line of the standard hints reaches auto-complete.
    static bool IsSolvableByAnalysis(std::int32_t seed, bool isDraw3);
    /// Following the hint booster, step by step through the validated moves, reaches auto-complete.
    static bool IsWonByHints(std::int32_t seed, bool isDraw3);
    /// From 0 to 100; the same for the same seed on every run and every thread.
    static int PassRate(std::int32_t seed, bool isDraw3);
    /// Both of the first two, and the pass rate; -1 when the seed is not winnable by hints.
    static int Rate(std::int32_t seed, bool isDraw3);
};

} // namespace KlondikeSolitaireSDK
