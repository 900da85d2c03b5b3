#pragma once

#include "data/config/ConfigRecords.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace Velmora {

class FishBehaviour;

/// What the fishing window tells its scene when it opens. Lengths are layout units of the scene, times seconds.
struct AquariumFishingUIData {
    /// From the cast until the line is out of the water: the rise, the way down and the pause at the bottom.
    float SwimTime = 8.74f;
    /// The rise of the line.
    float MoveUpTime = 4;
    /// The hook point on screen, from the middle of the scene camera's view.
    Vec2 FishJPos{0, 0};
    /// How far the hook goes down.
    float Depth = 2001;
    /// The scene camera's height over the scene's middle while the line is out of the water.
    float CameraTop = 1334;
    FishingConfig config;
};

/// The fishing scene's view as the background root and the fishing window see it: the root brings it in and puts
/// it away, the window sets it up and follows the fish that the cast will catch.
class IFishingScene {
public:
    virtual ~IFishingScene() = default;
    virtual void InitExternalData(const AquariumFishingUIData& data) = 0;
    /// Brings its fish in; `ready` runs once, when the last of them is there.
    virtual void StartSpawn(Action<> ready) = 0;
    virtual void OnRecycle(bool forceRemoveObserver) = 0;
    /// The fish the cast will catch, once it is placed.
    virtual FishBehaviour* HookedFish() const = 0;
};

} // namespace Velmora
