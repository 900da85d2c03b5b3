#pragma once

#include "engine/core/Callback.h"

namespace Velmora {

class GameCtrl;

/// The race publicity window's record: the logic root, whether it shows its close button, and what its play and
/// close buttons do (the window controller's play closes it and opens the race).
struct MiniGameRaceEnableUIData {
    GameCtrl* gameCtrl = nullptr;
    bool isShowCloseBtn = true;
    bool isFirstEnable = true;
    Action<> OkBtnAction;
    Action<> CloseBtnAction;
};

} // namespace Velmora
