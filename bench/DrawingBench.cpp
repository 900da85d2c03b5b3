/*
 * Times whole headless frames at two loads and reports draw calls and memory beside the time. Each
 * benchmark opens a Stage, gives up with an error if that has no display, draws once before the
 * timed loop, and then draws and finishes one frame per iteration. The light load sends a ready
 * list straight to the renderer. The heavy one builds a tree of nodes and steps the engine before
 * each drawing, so that Drift moves the sprites, and it fails if a frame takes too many draw
 * calls.
 */
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Floor.h"

#include "engine/host/HeadlessDisplay.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora {
namespace {

constexpr Vec2Int kWindow{750, 1334};

/// Resident memory of the process, in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    // The second number of statm counts pages, taken here as 4 KiB each: 25,600 pages give 100
    // MiB. If the file cannot be read, the result is 0.
    return resident * 4096.0 / (1024 * 1024);
}

/// The most resident memory the process has had, in MiB.
double PeakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            // The line gives KiB after some blanks, which stod skips, and stod stops at the unit:
            // 204800 gives 200.
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

/// An engine and a headless display of the design's size, for as long as a benchmark runs.
struct Stage {
    Stage() : engine(1) {
        std::string error;
        display = HeadlessDisplay::Open(kWindow, error);
        if (display) {
            Screen::SetWindow(kWindow);
        }
    }

    Engine engine;
    // Null when no display could be opened, so each benchmark checks it before use. Declared after
    // the engine, it is destroyed first.
    std::unique_ptr<HeadlessDisplay> display;
};

// The floor: three pictures the size of the window blended over each other, and nothing else.
void BM_ThreeFullScreenLayers(benchmark::State& state) {
    Stage stage;
    if (!stage.display) {
        state.SkipWithError("no GL context");
        return;
    }
    Renderer& renderer = stage.display->GetRenderer();
    const Bench::Floor floor(kWindow);
    floor.Draw(renderer);
    for (auto _ : state) {
        floor.Draw(renderer);
        stage.display->Finish();
    }
    state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
    state.counters["residentMiB"] = ResidentMiB();
    state.counters["peakMiB"] = PeakMiB();
}
BENCHMARK(BM_ThreeFullScreenLayers)->Unit(benchmark::kMillisecond);

/// Moves its node on a slow loop, as a swimming sprite would.
class Drift : public Component {
public:
    float phase = 0;

protected:
    void OnUpdate() override {
        phase += Time::Delta();
        // The two rates differ, so the path is no plain ellipse; x stays within 300 of the middle
        // and y within 600.
        GetNode().SetAnchoredPosition({std::sin(phase) * 300, std::cos(phase * 0.7f) * 600});
        GetNode().SetRotation(phase * 30);
    }
};

// Over one such background, a thousand moving sprites from one atlas and thirty labels: the game's busiest screens.
void BM_ThousandSpritesAndThirtyLabels(benchmark::State& state) {
    Stage stage;
    if (!stage.display) {
        state.SkipWithError("no GL context");
        return;
    }
    Renderer& renderer = stage.display->GetRenderer();
    Node* root = Node::Create("Canvas");
    root->AddComponent<Canvas>();
    Node* sea = Node::Create("Sea", root);
    sea->SetAnchors({0, 0}, {1, 1});
    sea->AddComponent<SpriteImage>()->sprite = Sprite::Whole(Bench::Picture(kWindow, 40));

    const std::shared_ptr<Texture> atlas = Bench::Picture({512, 512}, 90);
    for (int index = 0; index < 1000; ++index) {
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = atlas;
        // An 8 by 8 grid of cells, each an eighth wide: index 9 gives column 0.125 and row 0.125,
        // and index 64 starts again at the first cell. All of them share one texture.
        const float column = index % 8 / 8.0f, row = index / 8 % 8 / 8.0f;
        sprite->uv = {{column, row}, {column + 0.125f, row + 0.125f}};
        sprite->size = {48, 48};
        Node* fish = Node::Create("Fish", root);
        fish->SetSizeDelta(sprite->size);
        fish->AddComponent<SpriteImage>()->sprite = sprite;
        fish->AddComponent<Drift>()->phase = index * 0.37f;
    }
    for (int index = 0; index < 30; ++index) {
        Node* node = Node::Create("Label", root);
        node->SetSizeDelta({180, 50});
        // Three columns at x -200, 0 and 200, and ten rows from y -500 to 490.
        node->SetAnchoredPosition({index % 3 * 200.0f - 200, index / 3 * 110.0f - 500});
        Label* label = node->AddComponent<Label>();
        label->text = index % 2 ? "Level " + std::to_string(index + 1) : "Collect " + std::to_string(index * 25);
        label->fontSize = 32;
        label->color = Color{1, 0.9f, 0.6f, 1};
        label->outlineWidth = index % 3 == 0 ? 2.0f : 0.0f;
    }
    stage.engine.Step(1.0f / 60);
    renderer.DrawFrame();

    double updateMs = 0;
    double collectMs = 0;
    int worstCalls = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        stage.engine.Step(1.0f / 60);
        // Covers the step alone; drawing and finishing come after the clock is read.
        updateMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        renderer.DrawFrame();
        stage.display->Finish();
        collectMs += renderer.LastFrame().collectMs;
        // The worst frame is kept, since the limit below is meant for every one of them.
        worstCalls = std::max(worstCalls, renderer.LastFrame().drawCalls);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["updateMs"] = updateMs / frames;
    state.counters["collectMs"] = collectMs / frames;
    state.counters["drawCalls"] = worstCalls;
    state.counters["residentMiB"] = ResidentMiB();
    if (worstCalls > 10) {
        state.SkipWithError("more than ten draw calls");
    }
}
BENCHMARK(BM_ThousandSpritesAndThirtyLabels)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velmora
