/*
 * Keeps scene builders by name and replaces the current scene, either at once or through a queue.
 * Load activates immediately, while LoadInBackground queues a load that Advance moves on in the
 * update phase. The first use of Loader hooks Advance into the frame loop. Both ways end in
 * Activate, which unloads before it builds.
 */
#include "engine/scene/Scenes.h"

#include <map>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace Velmora {

struct SceneLoader {
    std::map<std::string, std::function<void()>, std::less<>> builders;
    std::string active;
    std::vector<std::shared_ptr<SceneLoad>> pending;
    bool subscribed = false;

    const std::function<void()>* Builder(std::string_view name) {
        const auto found = builders.find(name);
        if (found == builders.end()) {
            Log::Error(fmt::format("[Scenes]: no scene is called \"{}\"", name));
            return nullptr;
        }
        return &found->second;
    }

    void Activate(std::string_view name, const std::function<void()>& build) {
        Scene::Get().Unload();
        // Set before building, so the builder already sees the new name.
        active = name;
        RunGuarded(build);
    }

    std::shared_ptr<SceneLoad> Queue(std::string_view name) {
        auto load = std::make_shared<SceneLoad>();
        load->name = name;
        pending.push_back(load);
        return load;
    }

    /// Each pending load moves one step a frame: loaded, then activated once allowed.
    void Advance() {
        // Walks a copy, since activation erases from the list and a builder may queue more. A load
        // first gets 0.9 and, if allowed, is built on the next frame; otherwise it stays at 0.9.
        for (const std::shared_ptr<SceneLoad>& load : std::vector(pending)) {
            if (load->progress < 0.9f) {
                load->progress = 0.9f;
            } else if (load->allowActivation) {
                std::erase(pending, load);
                if (const auto* build = Builder(load->name)) {
                    Activate(load->name, *build);
                }
                // Reached even when the name has no builder, so that waiting routines are
                // released.
                load->progress = 1;
                load->done = true;
            }
        }
    }
};

namespace {

SceneLoader& Loader() {
    SceneLoader& loader = PerRun<SceneLoader>();
    if (!loader.subscribed) {
        loader.subscribed = true;
        FrameLoop::Get().On(Phase::Update, [] { PerRun<SceneLoader>().Advance(); });
    }
    return loader;
}

} // namespace

Wait SceneLoad::operator co_await() const {
    // Holds a plain pointer, so the waiting routine must keep the load alive until the wait ends.
    return Until([this] { return done; });
}

void Scenes::Register(std::string name, std::function<void()> build) {
    Loader().builders[std::move(name)] = std::move(build);
}

bool Scenes::Load(std::string_view name) {
    SceneLoader& loader = Loader();
    const auto* build = loader.Builder(name);
    if (build) {
        // Queued background loads stay pending and can still replace this scene later.
        loader.Activate(name, *build);
    }
    return build != nullptr;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
    SceneLoader& loader = Loader();
    if (!loader.Builder(name)) {
        return nullptr;
    }
    return loader.Queue(name);
}

const std::string& Scenes::ActiveName() {
    return Loader().active;
}

} // namespace Velmora
