// What the live aquarium costs a frame, full of fish, beside the floor of DrawingBench: the engine's step (fish,
// plants, light, bubbles) and the drawing of the background root with its ripples.

#include <algorithm>
#include <memory>

#include <benchmark/benchmark.h>

#include "aquarium/views/AquariumUIData.h"
#include "aquarium/views/CommonBgRoot.h"
#include "aquarium/views/FishBehaviour.h"
#include "data/config/FeatureConfigMgr.h"
#include "engine/assets/Assets.h"
#include "engine/host/HeadlessDisplay.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"

namespace Velmora {
namespace {

constexpr Vec2Int kWindow{750, 1334};

/// The aquarium `scene` with `count` of the pack's fish, as the game shows it.
void BM_FullAquarium(benchmark::State& state, const char* scene) {
    Engine engine(1);
    std::string error;
    std::unique_ptr<HeadlessDisplay> display = HeadlessDisplay::Open(kWindow, error);
    if (!display || !Assets::Mount(Assets::DefaultPack())) {
        state.SkipWithError("no GL context or no pack");
        return;
    }
    Screen::SetWindow(kWindow);
    FeatureConfigMgr::LoadRows({{"Fish_Init_Differ", "20"},
                                {"Fish_Init_Interval", "100,300"},
                                {"Fish_LayersWeight", "40,35,25"},
                                {"Fish_SwimHorizonal", "1"}},
                               true);
    std::vector<FishConfig> rows;
    // Both ends count, so this makes 18 rows, each with the template's record for its id and the
    // skeleton of that id.
    for (int id = 40101; id <= 40118; ++id) {
        FishConfig row = FishBehaviour::TemplateRecord(id);
        row.FishSkeleton = "aquarium/fish/" + std::to_string(id);
        rows.push_back(row);
    }
    // Installed before the root is made and the scene loaded, so that it is in place for both. It
    // holds `rows` by reference, as do the lookups below, so `rows` must outlive it.
    CommonBgRoot::SetDataSource([&rows](int aquariumId) {
        auto data = std::make_shared<AquariumUIData>();
        data->aquariumID = aquariumId;
        // The pointer leads into `rows`, which must not grow or shrink from here on; an id it does
        // not hold gives null.
        data->getFishConfig = [&rows](int fishId) -> const FishConfig* {
            const auto found = std::ranges::find(rows, fishId, &FishConfig::ID);
            return found == rows.end() ? nullptr : &*found;
        };
        data->getAllOwnedFishes = [&rows](int) {
            std::vector<int> ids;
            // Thirty owned fish out of 18 rows: index 18 wraps back to the first row, so the first
            // twelve ids appear twice and the other six once.
            for (int index = 0; index < 30; ++index) {
                ids.push_back(rows[index % rows.size()].ID);
            }
            return ids;
        };
        data->getIsDecoUnlocked = [](int, int) { return true; };
        data->getIsCahedDeco = data->getIsDecoUnlocked;
        return data;
    });
    CommonBgRoot::InitItem(Assets::Instantiate(CommonBgRoot::kTemplate, nullptr));
    AquariumsConfig row;
    row.ID = 41101;
    row.SceneTemplateName = scene;
    row.MaxScreenFishNum = 12;
    row.FishScale = "100,86,72,115";
    row.FishSpeedScale = "100,90,80,110";
    CommonBgRoot::Instance()->LoadFishScene(row);
    // Long enough for the aquarium to fill up to its twelve.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        // 1,800 steps of a sixtieth make 30 seconds of the engine's time. They run before the
        // timed loop and draw nothing, so filling up is not part of the result.
        engine.Step(1.0f / 60);
    }
    Renderer& renderer = display->GetRenderer();
    for (auto _ : state) {
        engine.Step(1.0f / 60);
        renderer.DrawFrame();
        display->Finish();
    }
    // The count of the last frame drawn, not a mean over the run.
    state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
    // The source refers to the local `rows`, so it is taken out before they go; the next scene's
    // run installs its own.
    CommonBgRoot::SetDataSource(nullptr);
}
BENCHMARK_CAPTURE(BM_FullAquarium, lagoon, "aquarium/lagoon")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullAquarium, deep, "aquarium/deep")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velmora
