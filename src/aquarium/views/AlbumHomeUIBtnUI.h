#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Velmora {

class AquariumController;
class Button;
class Node;
class Slider;

/// The home screen's album entrance: a bar filling with the current aquarium's own entries collected, and a red dot
/// while one of its album boxes can be claimed.
class AlbumHomeUIBtnUI : public Component {
public:
    Handle<Button> btn;
    Handle<Slider> progress;
    Handle<Node> red;
    VELMORA_FIELDS(btn, progress, red)

    void Init(Action<> action);
    void RefreshData();
    void SetButtonState(bool enable);

    /// Whether any of the boxes can be claimed now.
    static bool HasClaimableBox(AquariumController& store, int aquariumId, int collected);
};

} // namespace Velmora
