/*
 * Turns selection changes and per-frame checks on a node into calls to bound actions. Selecting
 * and deselecting run theirs directly, while OnUpdate serves cancel and the selected-frame action
 * only as long as the node is the selected one.
 */
#include "home/views/SelectEventCustomHandler.h"

#include "engine/host/Input.h"
#include "engine/scene/Node.h"

namespace Velmora {

namespace {

/// Runs a copy, since the action may rebind or reset the handler's actions.
void Run(const Action<>& action) {
    if (action) {
        const Action<> call = action; // NOLINT(performance-unnecessary-copy-initialization): see above
        call();
    }
}

} // namespace

void SelectEventCustomHandler::ResetBindingAction() {
    onSelectAction = nullptr;
    onCancelAction = nullptr;
    onUpdateSelectedAction = nullptr;
    onDeselectedAction = nullptr;
}

bool SelectEventCustomHandler::IsSelected() const {
    return EventSystem::Selected() == &GetNode();
}

void SelectEventCustomHandler::OnSelect() {
    Run(onSelectAction);
}

void SelectEventCustomHandler::OnDeselect() {
    Run(onDeselectedAction);
}

void SelectEventCustomHandler::OnUpdate() {
    if (!IsSelected()) {
        return;
    }
    if (Input::KeyWentDown(Key::Escape)) {
        // Cancel comes before the frame's update action, so if it clears the bindings, the update
        // action below is already empty and does not run.
        Run(onCancelAction);
    }
    Run(onUpdateSelectedAction);
}

VELMORA_COMPONENT(SelectEventCustomHandler);

} // namespace Velmora
