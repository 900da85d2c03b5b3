#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "ui/data/MessageDialogUIData.h"

namespace Velmora {

/// The update notice's record: a title, a message that may be long, and one or two buttons. `CloseAction` runs
/// when the top bar's close button (shown with two buttons) closes the notice.
struct UpdateNoticeUIData {
    std::string TitleInfo;
    std::string ContentInfo;
    std::vector<ButtonBaseInfo> ButtonInfo;
    Action<> CloseAction;
};

} // namespace Velmora
