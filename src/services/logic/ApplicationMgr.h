#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "framework/SceneSingleton.h"
#include "services/logic/NativeBridge.h"

namespace Velmora {

/// Turns the engine's focus and pause reports and the back key into lists of listeners that the logic registers
/// with. Focus listeners are called first registered first, pause listeners last registered first; both are walked
/// as a copy, so a listener may register or unregister others, and entries of a destroyed owner are dropped. The back
/// key stays with a service while the service's own screen covers the game.
class ApplicationMgr : public Component, public SceneSingleton<ApplicationMgr> {
public:
    /// Appended even when already listed; an empty callback is ignored.
    void RegisterApplicationFocus(Action<bool> callback);
    /// Removes the first entry equal to it.
    void UnregisterApplicationFocus(const Action<bool>& callback);
    /// Appended unless already listed; an empty callback is ignored.
    void RegisterApplicationPause(Action<bool> callback);
    void UnregisterApplicationPause(const Action<bool>& callback);

    /// The device's network reachability; not reachable when there is no device bridge.
    static NetworkReachability NetwordkState();

    /// Raised once for each press of the back key (Escape).
    Signal<> AndroidBackListener;

    /// What the engine's reports run; public so that a host without an engine report can call them.
    void HandleFocus(bool focused);
    void HandlePause(bool paused);
    void HandleBack();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override { HandleFocus(focused); }
    void OnPause(bool paused) override { HandlePause(paused); }

private:
    static std::vector<Action<bool>> LiveCopy(std::vector<Action<bool>>& actions);

    std::vector<Action<bool>> focusActions;
    std::vector<Action<bool>> pauseActions;
};

} // namespace Velmora
