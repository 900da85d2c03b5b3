/*
 * Keeps a fixed pool of ripple components on the camera's node and reuses them. A component's
 * enabled flag is the only mark of whether it is in use: playing one sets it, and the completion
 * callback clears it.
 */
#include "effects/WaveManager.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "framework/Components.h"

namespace Velmora::Effect {

namespace {

struct CurrentManager {
    Handle<WaveManager> manager;
};

} // namespace

WaveManager* WaveManager::Instance() {
    CurrentManager* current = PerRunIfMade<CurrentManager>();
    return current ? current->manager.Get() : nullptr;
}

void WaveManager::OnCreate() {
    if (Instance()) {
        // The duplicate leaves isInstance false, so its Init does nothing and its OnDestroy cannot
        // clear the first manager's entry.
        GetNode().Destroy();
        return;
    }
    PerRun<CurrentManager>().manager = this;
    isInstance = true;
    sharedMaterial = material ? material->Clone() : std::make_shared<Material>(WaterWaves_RadialDirection::kShader);
    AddRippleShader();
}

void WaveManager::OnDestroy() {
    if (isInstance) {
        PerRun<CurrentManager>().manager = nullptr;
    }
}

void WaveManager::Init(int maxCount) {
    if (!isInstance) {
        return;
    }
    effects.clear();
    for (int index = 0; index < maxCount; ++index) {
        AddNewEffect();
    }
    if (EventComponent* events = GameMain::Event()) {
        events->RegisterObserver(this);
    }
}

void WaveManager::AddNewEffect() {
    if (!targetCameraObj) {
        return;
    }
    auto* effect = targetCameraObj->AddComponent<WaterWaves_RadialDirection>();
    // Disabled from the start, which marks it as idle.
    effect->SetEnabled(false);
    effect->Init({this, &WaveManager::OnComplete}, sharedMaterial);
    effects.emplace_back(effect);
}

void WaveManager::OnComplete(WaterWaves_RadialDirection* effect) {
    // Disabling hands the ripple back to the pool.
    if (effect) {
        effect->SetEnabled(false);
    }
}

void WaveManager::HandleEvent(EventData& e) {
    if (e.Name() != "ClickFishScene" || !featureEnable) {
        return;
    }
    for (const auto& effect : effects) {
        // Takes the first idle ripple; when all are playing, the event is dropped and no running
        // ripple restarts.
        if (effect && !effect->IsEnabled()) {
            effect->Play(kRippleSeconds);
            return;
        }
    }
}

VELMORA_COMPONENT(WaveManager);

} // namespace Velmora::Effect
