/*
 * Gives the reward bars their sorting canvas and the handling of their hit effects. The window has
 * to be set before SetCanvasOrder, which otherwise changes nothing. Particle systems are collected
 * ahead and passed back with the effect list at each burst, matched by position.
 */
#include "home/views/FlyItemBarBase.h"

#include "engine/particles/ParticleSystem.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

void FlyItemBarBase::SetWindowBase(UIWindowBase* window) {
    windowBase = window;
}

void FlyItemBarBase::SetCanvasOrder() {
    if (!windowBase) {
        return;
    }
    // A canvas already assigned to the bar is kept; one is fetched or added only when the field is
    // empty.
    if (!baseCanvas) {
        baseCanvas = GetNode().GetOrAddComponent<Canvas>();
    }
    baseCanvas->overrideSorting = true;
    baseCanvas->sortingOrder = windowBase->GetBaseCanvas() + 10;
}

std::string FlyItemBarBase::GetWindowName() const {
    return windowBase ? EnumName(windowBase->GetViewId()) : "null";
}

FlyItemBarBase::HitEffects FlyItemBarBase::CollectHitEffects(const std::vector<Handle<Node>>& effects) {
    HitEffects collected;
    for (const Handle<Node>& effect : effects) {
        std::vector<Handle<ParticleSystem>> systems;
        if (effect) {
            for (ParticleSystem* each : effect->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
                systems.emplace_back(each);
            }
        }
        // An empty effect slot still adds an empty list; skipping it would shift the later systems
        // onto the wrong effects.
        collected.push_back(std::move(systems));
    }
    return collected;
}

void FlyItemBarBase::BurstHitEffect(const std::vector<Handle<Node>>& effects, const HitEffects& systems, int index) {
    if (index < 0 || index >= static_cast<int>(effects.size()) || !effects[index]) {
        return;
    }
    // Switching off and on again makes an effect that is still active start over.
    effects[index]->SetActive(false);
    effects[index]->SetActive(true);
    if (index < static_cast<int>(systems.size())) {
        for (const Handle<ParticleSystem>& system : systems[index]) {
            if (system) {
                system->Play();
            }
        }
    }
}

void FlyItemBarBase::HideHitEffects(const std::vector<Handle<Node>>& effects) {
    for (const Handle<Node>& effect : effects) {
        if (effect) {
            effect->SetActive(false);
        }
    }
}

} // namespace Velmora
