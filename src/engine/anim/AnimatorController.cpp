/*
 * Looks up states and clips by name, checks a controller for broken references, and keeps a
 * registry of controllers shared by name. Named serves a controller from the registry, or asks the
 * loader and stores the result, so later requests get the same object. The JSON codec uses that
 * path when it meets a string and builds a private controller otherwise; writing turns a shared
 * controller back into its name.
 */
#include "engine/anim/AnimatorController.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Velmora {
namespace {

// The transparent comparison std::less<> lets find take a string_view without building a string
// for each lookup.
struct Registry {
    std::map<std::string, std::shared_ptr<AnimatorController>, std::less<>> byName;
    std::function<std::shared_ptr<AnimatorController>(std::string_view)> loader;
};

} // namespace

// Returns the first exact match. The pointer leads into the states vector, so adding or removing
// states can leave it dangling.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &AnimatorState::name);
    return state == states.end() ? nullptr : &*state;
}

AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    // Empty slots in the list are skipped here; Faults reports them.
    const auto clip = std::ranges::find_if(clips, [name](const auto& each) { return each && each->name == name; });
    return clip == clips.end() ? nullptr : clip->get();
}

AnimationClip* AnimatorController::ClipOf(const AnimatorState& state) const {
    return FindClip(state.clip.empty() ? state.name : state.clip);
}

// Gathers the problems as messages and changes nothing. Names are compared exactly, as in the
// lookups that playback relies on.
std::vector<std::string> AnimatorController::Faults() const {
    std::vector<std::string> faults;
    for (const auto& clip : clips) {
        if (!clip || clip->name.empty()) {
            faults.push_back("a clip has no name");
        }
    }
    for (const AnimatorState& state : states) {
        if (!ClipOf(state)) {
            faults.push_back(fmt::format("state \"{}\" has no clip \"{}\"", state.name,
                                         state.clip.empty() ? state.name : state.clip));
        }
        if (!state.next.empty() && !FindState(state.next)) {
            faults.push_back(fmt::format("state \"{}\" goes on to an unknown state \"{}\"", state.name, state.next));
        }
        // The count includes the state itself, so 1 is normal. Two states named "Open" give two
        // messages, one from each.
        if (std::ranges::count(states, state.name, &AnimatorState::name) > 1) {
            faults.push_back(fmt::format("two states are named \"{}\"", state.name));
        }
    }
    return faults;
}

std::shared_ptr<AnimatorController> AnimatorController::Named(std::string_view name) {
    Registry& registry = PerRun<Registry>();
    if (const auto found = registry.byName.find(name); found != registry.byName.end()) {
        return found->second;
    }
    std::shared_ptr<AnimatorController> controller = registry.loader ? registry.loader(name) : nullptr;
    if (!controller) {
        // A failed lookup is not stored, so the next request for the name asks the loader again.
        Log::Warning(fmt::format("no animator controller \"{}\"", name));
        return nullptr;
    }
    controller->sharedName = name;
    registry.byName.emplace(std::string(name), controller);
    return controller;
}

void AnimatorController::Register(std::string name, std::shared_ptr<AnimatorController> controller) {
    if (controller) {
        // The name has to be copied here, because it is moved into the map key below.
        controller->sharedName = name;
    }
    PerRun<Registry>().byName[std::move(name)] = std::move(controller);
}

void AnimatorController::SetLoader(std::function<std::shared_ptr<AnimatorController>(std::string_view)> loader) {
    PerRun<Registry>().loader = std::move(loader);
}

void Codec<std::shared_ptr<AnimatorController>>::Read(JsonReader reader,
                                                      std::shared_ptr<AnimatorController>& controller) {
    // Blank input leaves the controller the caller already had.
    if (reader.IsBlank()) {
        return;
    }
    if (reader.IsString()) {
        controller = AnimatorController::Named(reader.AsString());
        if (!controller) {
            reader.Expected("the name of an animator controller");
        }
        return;
    }
    // A new object is made instead of filling the present one, which other holders of the pointer
    // may share. Its shared name stays empty, so Write puts out its full contents.
    controller = std::make_shared<AnimatorController>();
    ReadValue(reader, *controller);
}

void Codec<std::shared_ptr<AnimatorController>>::Write(JsonWriter writer,
                                                       const std::shared_ptr<AnimatorController>& controller) {
    // Only the name is written for a shared controller, so changes made to its clips or states are
    // not saved here. A null controller writes nothing.
    if (controller && !controller->SharedName().empty()) {
        writer.SetString(controller->SharedName());
    } else if (controller) {
        WriteValue(writer, *controller);
    }
}

} // namespace Velmora
