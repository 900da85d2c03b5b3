#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace Velmora {

class Node;

/// What the star box's reward window opens: the box, where its picture starts, what it pays and what runs once the
/// window has closed. Drawn by the home widget when a full box is claimed.
struct BoxRewardDialogUIData {
    int curBoxID = 0;
    /// The widget the box picture flies in from.
    Handle<Node> starBoxPos;
    Action<> closeAction;
    /// The item given besides the coins: -1 for none, 20001 for the box's extra coins.
    int OtherID = -1;
    int CoinsNum = 0;
    int OtherCoinsNum = 0;
};

} // namespace Velmora
