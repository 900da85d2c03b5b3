#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// Closes the sample's window when its close or collect button is tapped, and opens it again a little later, so
/// that the scene keeps showing both the window and the lagoon behind it.
class SampleWindow : public Component {
public:
    /// The window's root, which carries its animator with "Open" and "Close".
    Handle<Animator> window;
    float reopenAfter = 3;
    VELMORA_FIELDS(window, reopenAfter)

    bool IsOpen() const { return open; }

private:
    void ClickClose();
    void ClickCollect() { ClickClose(); }
    void Closed();
    void Reopen();

    bool open = true;
    VELMORA_ACTIONS(ClickClose, ClickCollect)
};

} // namespace Velmora
