#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"

namespace Velmora {

/// A scene being loaded in the background. It is ready once `Progress` reaches 0.9, and it replaces the current scene
/// on the frame after `allowActivation` is set, which is when it is done.
class SceneLoad {
public:
    bool allowActivation = true;
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    /// Waits until it is done.
    Wait operator co_await() const;

private:
    friend struct SceneLoader;
    std::string name;
    float progress = 0;
    bool done = false;
};

/// The game's scenes by name ("Launch", "Main"). A scene is a builder function that puts its top-level nodes in place;
/// loading one first destroys the top-level nodes that are not kept across scenes.
namespace Scenes {

void Register(std::string name, std::function<void()> build);
/// Replaces the current scene now. False, logged, for an unknown name.
bool Load(std::string_view name);
/// Starts loading on the next frame and activates as `allowActivation` allows. Null, logged, for an unknown name.
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
const std::string& ActiveName();

} // namespace Scenes

} // namespace Velmora
