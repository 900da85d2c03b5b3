#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/EventManager.h"
#include "framework/VelmoraEntry.h"
#include "utils/scene/EngineExtensions.h"

namespace Velmora {

/// The running game's event bus, or none before the event module is up or after it is gone.
inline EventBus* Bus() {
    IEventManager* events = VelmoraEntry::GetModule<IEventManager>();
    return events ? &events->Bus() : nullptr;
}

/// Shows or hides a node a template may leave out.
inline void Show(const Handle<Node>& node, bool shown) {
    EngineExtensions::SetAct(node, shown);
}

/// Lets a button a template may leave out take taps, or not.
inline void Interactable(const Handle<Button>& button, bool on) {
    EngineExtensions::SetInteractable(button, on);
}

} // namespace Velmora
