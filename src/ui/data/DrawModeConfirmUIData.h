#pragma once

#include "engine/core/Callback.h"

namespace Velmora {

/// The draw-mode window's record: the mode the player switches to, and the new deal that takes it up.
struct DrawModeConfirmUIData {
    bool isTargetDraw3 = false;
    Action<> closeAction;
    Action<> newLevelAction;
};

} // namespace Velmora
