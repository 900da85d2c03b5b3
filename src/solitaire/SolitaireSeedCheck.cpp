/*
 * Judges a deal by playing it out in a controller made for that test. Rate chains the tests: the
 * analysis, then a replay of the hints, then the count of wins over randomised lines.
 */
#include "solitaire/SolitaireSeedCheck.h"

#include "engine/core/Random.h"
#include "solitaire/SolitaireController.h"
#include "utils/ToolMath.h"

namespace KlondikeSolitaireSDK {
namespace {

SolitaireController MakeController(std::int32_t seed, bool isDraw3) {
    auto param = std::make_shared<SolitaireParam>();
    param->curSeed = seed;
    param->isDraw3 = isDraw3;
    param->isInfiniteFlip = false;
    SolitaireController controller;
    controller.Init(param);
    return controller;
}

} // namespace

bool SolitaireSeedCheck::IsSolvableByAnalysis(std::int32_t seed, bool isDraw3) {
    SolitaireController controller = MakeController(seed, isDraw3);
    return controller.AnalyzeSeedForEditor(seed, SolitaireHintType::AnalyzeForEditor_Oringal).isSolvable;
}

bool SolitaireSeedCheck::IsWonByHints(std::int32_t seed, bool isDraw3) {
    SolitaireController controller = MakeController(seed, isDraw3);
    controller.GenerateSolitaire();
    for (int step = 0; step < SolitaireConst::MAX_ANALYZE_STEP_COUNT; ++step) {
        if (controller.CanAutoComplete()) {
            return true;
        }
        // At most one hint is requested and the first is played. No hint, or a refused move, ends
        // the replay as a loss, as does using up the step limit.
        std::vector<SolitaireStep> hints = controller.GetHintStepsOnUseHint(SolitaireConst::HINT_MAX_COUNT);
        if (hints.empty() || !controller.ExecuteMoveCardsByStep(hints.front(), SolitaireMoveType::UseHint)) {
            return false;
        }
    }
    return false;
}

int SolitaireSeedCheck::PassRate(std::int32_t seed, bool isDraw3) {
    // Doubling the seed leaves the lowest bit for the draw mode, so the two modes get different
    // streams: seed 7 gives 14 for draw one and 15 for draw three.
    Velmora::RandomStream stream(static_cast<std::uint64_t>(seed) * 2 + (isDraw3 ? 1 : 0));
    const Velmora::ScopedRandomStream use(stream);
    SolitaireController controller = MakeController(seed, isDraw3);
    int wins = 0;
    for (const SolitaireHintType type :
         {SolitaireHintType::AnalyzeForEditor_WithRandom, SolitaireHintType::AnalyzeForEditor_WithWildRandom}) {
        for (int run = 0; run < kPassRateRuns; ++run) {
            wins += controller.AnalyzeSeedForEditor(seed, type).isSolvable ? 1 : 0;
        }
    }
    return wins;
}

int SolitaireSeedCheck::Rate(std::int32_t seed, bool isDraw3) {
    // A failed test skips the ones after it. The -1 stays distinct from 0, which means the hints
    // win but none of the random lines did.
    if (!IsSolvableByAnalysis(seed, isDraw3) || !IsWonByHints(seed, isDraw3)) {
        return -1;
    }
    return PassRate(seed, isDraw3);
}

} // namespace KlondikeSolitaireSDK
