#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace Velmora {

/// One button of a message dialog: its label and what a tap does before the dialog closes.
struct ButtonBaseInfo {
    std::string LabelInfo;
    Action<> ClickEvent;
};

/// The message dialog's record: texts already in the player's language, one or two buttons (in that order, left to
/// right), and whether it has a close button, which also lets the back key close it. `CloseAction` runs on every
/// close; `CloseButtonAction` only for the close button, before it.
struct MessageDialogUIData {
    std::string TitleInfo;
    std::string ContentInfo;
    std::string ContentTip;
    bool OwnCloseButton = true;
    Action<> CloseAction;
    Action<> CloseButtonAction;
    std::vector<ButtonBaseInfo> ButtonInfo;
};

} // namespace Velmora
