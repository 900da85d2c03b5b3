#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "home/views/FlyCoinBar.h"

namespace Velmora {

/// Closes the sample's window when its close or collect button is tapped, and opens it again a little later, so
/// that the scene keeps showing both the window and the lagoon behind it. Collect also flies a handful of coins
/// from the button to the coin bar, whose count goes up as the first one lands.
class SampleWindow : public Component {
public:
    /// The window's root, which carries its animator with "Open" and "Close".
    Handle<Animator> window;
    float reopenAfter = 3;
    Handle<FlyCoinBar> coinBar;
    Handle<Node> collectButton;
    int reward = 250;
    VELMORA_FIELDS(window, reopenAfter, coinBar, collectButton, reward)

    bool IsOpen() const { return open; }
    int Coins() const { return coins; }

protected:
    void OnStart() override;

private:
    void ClickClose();
    void ClickCollect();
    void Closed();
    void Reopen();

    bool open = true;
    int coins = 2450;
    VELMORA_ACTIONS(ClickClose, ClickCollect)
};

} // namespace Velmora
