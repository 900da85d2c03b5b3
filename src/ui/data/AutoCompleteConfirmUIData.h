#pragma once

#include "engine/core/Callback.h"

namespace Velmora {

/// The question before the table collects itself: OK, or cancel.
struct AutoCompleteConfirmUIData {
    Action<> okEventAction;
    Action<> cancelEventAction;
};

} // namespace Velmora
