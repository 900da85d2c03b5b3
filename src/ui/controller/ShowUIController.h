#pragma once

#include <any>

#include "engine/core/Callback.h"
#include "ui/data/GameViewConfigEnum.h"

namespace Velmora {

class UIWindowBase;

/// The thin adapter through which the window controller and a few windows reach the window manager. It holds no
/// state; every call forwards to the one `TvUIMgr`, and does nothing while the manager has not arrived.
class ShowUIController {
public:
    void Show(GameViewConfigEnum viewID) const;
    void Show(GameViewConfigEnum viewID, std::any data) const;
    /// `finish` runs after the close animation, or at once when no window of that id is open (or no manager is there).
    void Close(GameViewConfigEnum viewID, Action<> finish = nullptr) const;
    /// Closes through the window's id, so the first active window of that id is the one closed; a window without an
    /// id is closed itself.
    void Close(const UIWindowBase& window, Action<> finish = nullptr) const;
    void CloseImmediately(GameViewConfigEnum viewID) const;
    bool GetViewIsTop(GameViewConfigEnum viewID) const;
    void LockNavigationViewsButton() const;
    void UnlockNavigationViewButton() const;
};

} // namespace Velmora
