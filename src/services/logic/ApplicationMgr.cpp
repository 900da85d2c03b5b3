/*
 * Passes focus, pause and back-key reports on to the listeners registered here. Focus and pause
 * each have their own list, which is cleared of dead entries just before it is walked. The back
 * key is subscribed to in OnCreate and released in OnDestroy, and goes out through a signal
 * instead of a list.
 */
#include "services/logic/ApplicationMgr.h"

#include <algorithm>

#include "engine/host/Input.h"
#include "services/logic/OutsideServices.h"
#include "utils/Debugger.h"

namespace Velmora {

void ApplicationMgr::RegisterApplicationFocus(Action<bool> callback) {
    if (callback) {
        focusActions.push_back(std::move(callback));
    }
}

void ApplicationMgr::UnregisterApplicationFocus(const Action<bool>& callback) {
    if (!callback) {
        return;
    }
    // Only one entry goes, so a callback registered twice needs two calls to be gone.
    const auto found = std::find(focusActions.begin(), focusActions.end(), callback);
    if (found != focusActions.end()) {
        focusActions.erase(found);
    }
}

void ApplicationMgr::RegisterApplicationPause(Action<bool> callback) {
    if (callback && std::find(pauseActions.begin(), pauseActions.end(), callback) == pauseActions.end()) {
        pauseActions.push_back(std::move(callback));
    }
}

void ApplicationMgr::UnregisterApplicationPause(const Action<bool>& callback) {
    const auto found = std::find(pauseActions.begin(), pauseActions.end(), callback);
    if (found != pauseActions.end()) {
        pauseActions.erase(found);
    }
}

NetworkReachability ApplicationMgr::NetwordkState() {
    NativeBridge* native = Services().native.get();
    return native ? native->Reachability() : NetworkReachability::NotReachable;
}

// Takes the list by reference so that the clearing lasts, and returns a copy so that changes made
// by a listener cannot invalidate the caller's iterators. A listener removed during the walk is
// therefore still in that round's copy.
std::vector<Action<bool>> ApplicationMgr::LiveCopy(std::vector<Action<bool>>& actions) {
    // A callback whose owner is gone answers nothing; it would only keep its place in the list.
    std::erase_if(actions, [](const Action<bool>& each) { return !each; });
    return actions;
}

void ApplicationMgr::HandleFocus(bool focused) {
    Debugger::LogDWarningFormat("OnApplicationFocus focus:{0}", focused ? "true" : "false");
    for (const auto& listener : LiveCopy(focusActions)) {
        listener(focused);
    }
}

void ApplicationMgr::HandlePause(bool paused) {
    Debugger::LogDWarningFormat("OnApplicationPause pause:{0}", paused ? "true" : "false");
    const auto listeners = LiveCopy(pauseActions);
    for (auto each = listeners.rbegin(); each != listeners.rend(); ++each) {
        (*each)(paused);
    }
}

void ApplicationMgr::HandleBack() {
    // The hook is optional; with none installed the key goes to the game.
    const auto& covers = Services().coversGame;
    if (covers && covers()) {
        return;
    }
    AndroidBackListener();
}

void ApplicationMgr::OnCreate() {
    Input::Back().Add(this, &ApplicationMgr::HandleBack);
}

void ApplicationMgr::OnDestroy() {
    Input::Back().RemoveAllOf(this);
}

} // namespace Velmora
