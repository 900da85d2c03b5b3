#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Velmora {

/// Plays states of the node's animator as the button on the node is pressed and let go, so that the look of a press
/// is a clip in the content rather than code. The button's own shrink should be off (`pressScale: 1`), as the shared
/// `pressable` style sets it.
class PressAnimation : public Component {
public:
    std::string pressState = "Press";
    std::string releaseState = "Release";
    VELMORA_FIELDS(pressState, releaseState)

    /// A button and an animator on the node, with both states.
    void Validate(std::vector<std::string>& faults) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pressed(bool down);
};

} // namespace Velmora
