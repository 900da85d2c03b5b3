#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace Velmora {

/// What the launch loading screen runs, one frame apart: the logic root's step between its two waves, the terms
/// notice (which calls its continuation once the player has accepted, or at once), and the start of the step-wise
/// loading, which reports (current, max).
struct LoadingUIData {
    Action<Action<>> ShowTermsNotices;
    Action<> AfterInitNecessary;
    Action<Action<int, int>> ReadyStartGame;
};

/// The terms notice: OK accepts and goes on; the service link opens the privacy address.
struct TermsNoticeUIData {
    Action<> FinishCallback;
    Action<> ServiceCallback;
    std::string PrivateUrl;
};

/// The soft restart's loading window: `onStart` runs the loading again, `onFinish` enters home or the first level.
struct LoadingWindowUIData {
    Action<> onStart;
    Action<> onFinish;
};

} // namespace Velmora
