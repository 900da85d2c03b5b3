#pragma once

#include <memory>
#include <vector>

#include "effects/WaterWaves_RadialDirection.h"
#include "framework/EventManager.h"

namespace Velmora::Effect {

/// The single keeper of the aquarium's ripples, on the persistent background root. It pools five ripples on the
/// camera that draws the aquarium and plays the first idle one for each "ClickFishScene" event, while the debug
/// panel's water-wave switch (`SetState`) is on. A second manager removes its own object.
class WaveManager : public Component, public IEventObserver {
public:
    static constexpr int kPoolSize = 5;
    static constexpr float kRippleSeconds = 1;

    static WaveManager* Instance();

    void SetState(bool isOn) { featureEnable = isOn; }
    bool FeatureEnabled() const { return featureEnable; }
    void Init(int maxCount);
    void AddNewEffect();
    void OnComplete(WaterWaves_RadialDirection* effect);
    const std::vector<Handle<WaterWaves_RadialDirection>>& Effects() const { return effects; }

    std::vector<std::string> ListEventInterests() override { return {"ClickFishScene"}; }
    void HandleEvent(EventData& e) override;

    Handle<Node> targetCameraObj;
    /// The template's ripple material; the manager works on a copy of it.
    MaterialRef material;

    VELMORA_FIELDS(targetCameraObj, material)

protected:
    void OnCreate() override;
    void OnStart() override { Init(kPoolSize); }
    void OnDestroy() override;

private:
    std::vector<Handle<WaterWaves_RadialDirection>> effects;
    std::shared_ptr<Material> sharedMaterial;
    bool featureEnable = true;
    bool isInstance = false;
};

} // namespace Velmora::Effect
