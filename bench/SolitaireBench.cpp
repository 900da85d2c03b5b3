// How fast the rules engine rates seeds and answers the hint booster. The deal library needs at least 5,000 seeds
// analysed a second on one core, and a hint must take under 20 microseconds.

#include <benchmark/benchmark.h>

#include "solitaire/SolitaireController.h"

namespace KlondikeSolitaireSDK {
namespace {

std::shared_ptr<SolitaireParam> LimitedParam(bool isDraw3) {
    auto param = std::make_shared<SolitaireParam>();
    param->isDraw3 = isDraw3;
    param->isInfiniteFlip = false;
    return param;
}

void AnalyzeSeeds(benchmark::State& state) {
    SolitaireController controller;
    controller.Init(LimitedParam(state.range(0) == 3));
    int seed = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(controller.AnalyzeSeedForEditor(seed++, SolitaireHintType::AnalyzeForEditor_Oringal));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("seeds");
}
BENCHMARK(AnalyzeSeeds)->Arg(1)->Arg(3);

// Hints asked for along the hint line of many deals, as a player would see them.
void HintOnUseHint(benchmark::State& state) {
    auto param = LimitedParam(false);
    SolitaireController controller;
    controller.Init(param);
    int seed = 2;
    int played = 0;
    param->curSeed = seed;
    controller.GenerateSolitaire();
    for (auto _ : state) {
        std::vector<SolitaireStep> hints = controller.GetHintStepsOnUseHint(SolitaireConst::HINT_MAX_COUNT);
        state.PauseTiming();
        if (hints.empty() || ++played > 150 ||
            !controller.ExecuteMoveCardsByStep(hints.front(), SolitaireMoveType::UseHint)) {
            param->curSeed = ++seed;
            controller.GenerateSolitaire();
            played = 0;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HintOnUseHint);

} // namespace
} // namespace KlondikeSolitaireSDK
