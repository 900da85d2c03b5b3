#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "services/logic/GameLogController.h"

namespace Velmora {

/// The notification prompt's record: what its button does.
struct NotificationNoticeUIData {
    Action<> ClickSureCallBack;
    /// Whether the system allowed notifications when the record was built; the window does not ask it.
    Callback<bool()> CurrentNeedAutoClose;
};

/// The record of the walk-through to the system's notification settings: the button leads there, and the window
/// closes once the player comes back from them.
struct NotificationTutorialUIData {
    Action<> ClickSureCallBack;
    Callback<bool()> CloseCallback;
    Callback<bool()> CurrentNeedAutoClose;
};

/// The opt-out notice's record: its rich text, links and all.
struct OptoutUIData {
    std::string ContentText;
};

/// The star-rating window's record: the store address of the channel, and who hears how it closed.
struct RateUsUIData {
    std::string RateUsUrl;
    int CanRateUsStarNumber = 0;
    Action<RateUsCloseType, int> CloseAction;
};

} // namespace Velmora
