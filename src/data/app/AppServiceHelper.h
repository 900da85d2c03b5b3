#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// One named callback of the app helper's lists.
template <class... Args>
struct AppHelperAction {
    std::string actionName;
    Action<Args...> action;
    int sortingOrder = 0;
};

/// Turns the application's pause, resume and quit into named, ordered callback lists for the logic, checks every
/// 10 seconds whether the UTC or the local day has changed, and runs the touch callbacks whenever a touch begins. It
/// hears the engine's reports before any component does, so the session record is brought up to date before the
/// save manager writes it. Pause and resume are dispatched as they come, as on a phone; quitting dispatches a pause
/// unless one was the last thing dispatched. The first report of the process is skipped when it is a resume.
class AppServiceHelper : public Component {
public:
    static constexpr float kDayTickSeconds = 10;
    static constexpr float kNetworkCheckSeconds = 60;

    static void AddOnSystem(std::string actionName, Action<bool> mOnSystem, int sortingOrder);
    static void AddFIFOOnSystem(std::string actionName, Action<bool> mOnSystem, int sortingOrder);
    static void AddOnSystem(Action<bool> mOnSystem);
    static void AddOnUtcDayChanged(std::string actionName, Action<int> mOnChanged, int sortingOrder);
    static void AddOnLocalDayChanged(std::string actionName, Action<int> mOnChanged, int sortingOrder);
    static void AddOnInputTouch(std::string actionName, Action<> action);
    /// Each removes the newest entry of that name.
    static void RemoveOnSystem(std::string_view actionName);
    static void RemoveOnSystem(const Action<bool>& mOnSystem);
    static void RemoveOnUtcDayChanged(std::string_view actionName);
    static void RemoveOnLocalDayChanged(std::string_view actionName);

    static bool CheckInternetConnect();
    static void SetIsInternetConnect(bool value);
    static void StartCheckInternetConnect();

    /// The dispatch of one pause (true) or resume (false) report.
    static void OnPauseAction(bool pauseStatus);
    /// The day check that runs every 10 seconds.
    static void OnTimeTick();
    static int OnSystemActionCallCount();

    /// Whether the lists exist in this run.
    static bool Exists();
    /// Makes the hidden "AppHelper" object if there is none yet.
    static AppServiceHelper& Instance();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnEnginePause(bool paused);
    void OnEngineQuit();
};

} // namespace Velmora
