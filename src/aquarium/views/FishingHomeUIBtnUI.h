#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Button;
class Node;

/// The home screen's fishing entrance, with a red dot while an angler has been unlocked and not yet looked at.
class FishingHomeUIBtnUI : public Component {
public:
    Handle<Button> btn;
    Handle<Node> red;
    VELMORA_FIELDS(btn, red)

    void Init(Action<> action);
    void RefreshData();
    void SetButtonState(bool enable);
};

} // namespace Velmora
