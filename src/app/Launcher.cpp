/*
 * Looks the entry object up by name and builds one when none is found; giving it that same name
 * lets the next lookup find it.
 */
#include "app/Launcher.h"

#include "app/StartupRoad.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Velmora {

void Launcher::OnCreate() {
    if (Scene::Get().Find(StartupRoad::kEntryTemplate) != nullptr) {
        return;
    }
    if (Node* entry = Assets::Instantiate(gameEntryTemplate)) {
        entry->SetName(StartupRoad::kEntryTemplate);
    }
}

VELMORA_COMPONENT(Launcher);

} // namespace Velmora
