#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace Velmora {

/// Hands the selection events of its node to whoever owns the node: becoming the selected object, the back key while
/// selected (cancel), every frame while selected, and losing the selection. A tip that hides on a tap elsewhere is
/// made the selected object with its deselect action bound to its hide, since any press elsewhere deselects it.
class SelectEventCustomHandler : public Component, public SelectHandler {
public:
    void BindingSelectAction(Action<> action) { onSelectAction = std::move(action); }
    void BindingCancelAction(Action<> action) { onCancelAction = std::move(action); }
    void BindingUpdateSelectedAction(Action<> action) { onUpdateSelectedAction = std::move(action); }
    void BindingDeselectedAction(Action<> action) { onDeselectedAction = std::move(action); }
    void ResetBindingAction();

    bool IsSelected() const;

    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnUpdate() override;

private:
    Action<> onSelectAction;
    Action<> onCancelAction;
    Action<> onUpdateSelectedAction;
    Action<> onDeselectedAction;
};

} // namespace Velmora
