#pragma once

#include "engine/scene/Node.h"
#include "framework/EventManager.h"
#include "framework/VelmoraEntry.h"

namespace Velmora {

/// The running game's event bus, or none before the event module is up or after it is gone.
inline EventBus* Bus() {
    IEventManager* events = VelmoraEntry::GetModule<IEventManager>();
    return events ? &events->Bus() : nullptr;
}

/// Shows or hides a node a template may leave out.
inline void Show(const Handle<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

} // namespace Velmora
