#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Button;

/// The home screen's remove-ads button: shown only while remove-ads is offered on this channel and not yet bought,
/// with its name plate under it in the languages whose word fits there (English, Japanese, Korean, Chinese).
class RemoveAdsEntranceUI : public Component {
public:
    Handle<Button> button;
    Handle<Node> namePlate;
    VELMORA_FIELDS(button, namePlate)

    /// Once: the tap's action (the home screen opens the shop), then the label.
    void Init(Action<> clickAction);
    /// Whenever the home screen refreshes its buttons.
    void RefreshData();
    void SetButtonState(bool interactable);
    void SetNameVisible();

private:
    bool inited = false;
};

} // namespace Velmora
