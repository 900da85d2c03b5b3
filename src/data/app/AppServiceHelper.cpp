/*
 * Collects callbacks in per-run lists and runs them when the application pauses, resumes or quits,
 * when the day changes and when a touch begins. The static calls work on one shared state, and
 * adding a callback also makes the AppHelper component, whose OnCreate listens to the engine's
 * signals and starts the day timer. A callback that throws a standard exception is logged and the
 * rest still run.
 */
#include "data/app/AppServiceHelper.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/host/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "utils/Debugger.h"
#include "utils/TimeUtil.h"

namespace Velmora {
namespace {

struct HelperState {
    Handle<AppServiceHelper> instance;
    int callCount = 0;
    bool lastDispatchedPause = false;
    std::vector<Action<bool>> OnSystemActionList;
    std::vector<AppHelperAction<bool>> OnSystemActionSortedList;
    std::vector<AppHelperAction<bool>> OnSystemActionFIFOSortedList;
    DateTime lastUtcTickTime;
    DateTime lastLocalTickTime;
    std::vector<AppHelperAction<int>> OnUtcDayActionSortedList;
    std::vector<AppHelperAction<int>> OnLocalDayActionSortedList;
    std::vector<AppHelperAction<>> OnInputTouchList;
    float timeForCheckNetwork = 0;
    bool isInternectConnect = true;
};

HelperState& State() {
    return PerRun<HelperState>();
}

// Instance() comes first, since without the component nothing would run the lists. The stable sort
// keeps equal orders as added: 0, 11 and then another 0 end up as first 0, new 0, 11.
template <class Entry>
void AddSorted(std::vector<Entry>& list, Entry entry) {
    AppServiceHelper::Instance();
    list.push_back(std::move(entry));
    std::stable_sort(list.begin(), list.end(),
                     [](const Entry& a, const Entry& b) { return a.sortingOrder < b.sortingOrder; });
}

// Searches from the back, so of entries with the same name and order the latest goes. An unknown
// name changes nothing.
template <class Entry>
void RemoveNewest(std::vector<Entry>& list, std::string_view name) {
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Entry& e) { return e.actionName == name; });
    if (found != list.rend()) {
        // A reverse iterator's base() lies one element further on, hence the step: for a match at
        // index 1, found.base() is index 2 and std::next(found).base() is index 1.
        list.erase(std::next(found).base());
    }
}

std::string Describe(const std::exception& error) {
    return error.what();
}

// Catches what derives from std::exception, so one failing callback does not keep the next from
// running. The format receives the entry's name as {0} and the message as {1}.
template <class Entry, class... Args>
void RunNamed(const Entry& entry, std::string_view format, Args... args) {
    try {
        entry.action(args...);
    } catch (const std::exception& error) {
        Log::Error(fmt::format(fmt::runtime(format), entry.actionName, Describe(error)));
    }
}

} // namespace

// Looks without creating, unlike the add and remove calls, which go through State().
bool AppServiceHelper::Exists() {
    return PerRunIfMade<HelperState>() != nullptr;
}

AppServiceHelper& AppServiceHelper::Instance() {
    HelperState& state = State();
    if (!state.instance) {
        Node* node = Node::Create("AppHelper");
        // Without this the helper would go away with its scene, and the pause reports and day
        // checks with it.
        node->keepAcrossScenes = true;
        state.instance = node->AddComponent<AppServiceHelper>();
    }
    return *state.instance;
}

void AppServiceHelper::OnCreate() {
    HelperState& state = State();
    // The day check starts from now, so a day that changed while the app was not running is not
    // reported here; AppServiceController finds it from the dates in its record.
    state.lastUtcTickTime = Clock::UtcNow();
    state.lastLocalTickTime = Clock::LocalNow();
    StartCheckInternetConnect();
    Every(kDayTickSeconds, kDayTickSeconds, {this, [] { OnTimeTick(); }});
    // Signal listeners hear a report before the running components, the save manager among them.
    Engine::Get().pauseChanged.Add(this, &AppServiceHelper::OnEnginePause);
    Engine::Get().quitting.Add(this, &AppServiceHelper::OnEngineQuit);
}

void AppServiceHelper::OnEnginePause(bool paused) {
    OnPauseAction(paused);
}

// A quit that follows a dispatched pause must not close things twice; a quit before anything was
// dispatched does send the pause.
void AppServiceHelper::OnEngineQuit() {
    if (!State().lastDispatchedPause) {
        OnPauseAction(true);
    }
}

void AppServiceHelper::AddOnSystem(std::string actionName, Action<bool> mOnSystem, int sortingOrder) {
    if (mOnSystem) {
        AddSorted(State().OnSystemActionSortedList,
                  AppHelperAction<bool>{std::move(actionName), std::move(mOnSystem), sortingOrder});
    }
}

void AppServiceHelper::AddFIFOOnSystem(std::string actionName, Action<bool> mOnSystem, int sortingOrder) {
    AddSorted(State().OnSystemActionFIFOSortedList,
              AppHelperAction<bool>{std::move(actionName), std::move(mOnSystem), sortingOrder});
}

void AppServiceHelper::AddOnSystem(Action<bool> mOnSystem) {
    Instance();
    std::vector<Action<bool>>& list = State().OnSystemActionList;
    // An equal action is taken once here; the named lists do not check for repeats.
    if (std::find(list.begin(), list.end(), mOnSystem) == list.end()) {
        list.push_back(std::move(mOnSystem));
    }
}

void AppServiceHelper::AddOnUtcDayChanged(std::string actionName, Action<int> mOnChanged, int sortingOrder) {
    AddSorted(State().OnUtcDayActionSortedList,
              AppHelperAction<int>{std::move(actionName), std::move(mOnChanged), sortingOrder});
}

void AppServiceHelper::AddOnLocalDayChanged(std::string actionName, Action<int> mOnChanged, int sortingOrder) {
    AddSorted(State().OnLocalDayActionSortedList,
              AppHelperAction<int>{std::move(actionName), std::move(mOnChanged), sortingOrder});
}

void AppServiceHelper::AddOnInputTouch(std::string actionName, Action<> action) {
    Instance();
    // This list is not sorted, so touch callbacks run in the order added.
    State().OnInputTouchList.push_back({std::move(actionName), std::move(action), 0});
}

// Takes one entry from each of the two lists, so a name used in both loses both.
void AppServiceHelper::RemoveOnSystem(std::string_view actionName) {
    RemoveNewest(State().OnSystemActionSortedList, actionName);
    RemoveNewest(State().OnSystemActionFIFOSortedList, actionName);
}

void AppServiceHelper::RemoveOnSystem(const Action<bool>& mOnSystem) {
    std::erase(State().OnSystemActionList, mOnSystem);
}

void AppServiceHelper::RemoveOnUtcDayChanged(std::string_view actionName) {
    RemoveNewest(State().OnUtcDayActionSortedList, actionName);
}

void AppServiceHelper::RemoveOnLocalDayChanged(std::string_view actionName) {
    RemoveNewest(State().OnLocalDayActionSortedList, actionName);
}

bool AppServiceHelper::CheckInternetConnect() {
    const bool connected = State().isInternectConnect;
    Debugger::LogD(std::string("CheckInternetConnect result : ") + (connected ? "True" : "False"));
    return connected;
}

void AppServiceHelper::SetIsInternetConnect(bool value) {
    Debugger::LogD(std::string("SetIsInternetConnect result : ") + (value ? "True" : "False"));
    State().isInternectConnect = value;
}

// Puts the flag back to true, so a false from SetIsInternetConnect lasts until the timer in
// OnUpdate next runs out, at the longest.
void AppServiceHelper::StartCheckInternetConnect() {
    State().isInternectConnect = true;
}

int AppServiceHelper::OnSystemActionCallCount() {
    return State().callCount;
}

// The sorted and plain lists run in opposite directions on pause and resume, with the FIFO list
// between them both times. With sorted A, B, FIFO X, Y and plain P, Q, a pause runs Q P X Y B A
// and a resume A B X Y P Q. Entries that a callback adds or removes count from the next report on.
void AppServiceHelper::OnPauseAction(bool pauseStatus) {
    HelperState& state = State();
    ++state.callCount;
    // A skipped resume still counts but leaves lastDispatchedPause alone: of resume, pause, resume
    // the last two are dispatched, and callCount ends at 3.
    if (state.callCount == 1 && !pauseStatus) {
        return;
    }
    state.lastDispatchedPause = pauseStatus;
    // Copies: a callback may change the lists.
    const auto plain = state.OnSystemActionList;
    const auto sorted = state.OnSystemActionSortedList;
    const auto fifo = state.OnSystemActionFIFOSortedList;
    const auto runPlain = [&](const Action<bool>& action) {
        try {
            action(pauseStatus);
        } catch (const std::exception& error) {
            Log::Error(std::string(pauseStatus ? "[app]:OnPause Error: " : "[app]:OnResume Error: ") + Describe(error));
        }
    };
    const std::string_view named = pauseStatus ? "[app]:OnPause: {0} Error: {1}" : "[app]:OnResume: {0} Error: {1}";
    if (pauseStatus) {
        std::for_each(plain.rbegin(), plain.rend(), runPlain);
        for (const auto& entry : fifo) {
            RunNamed(entry, named, true);
        }
        for (auto entry = sorted.rbegin(); entry != sorted.rend(); ++entry) {
            RunNamed(*entry, named, true);
        }
    } else {
        for (const auto& entry : sorted) {
            RunNamed(entry, named, false);
        }
        for (const auto& entry : fifo) {
            RunNamed(entry, named, false);
        }
        std::for_each(plain.begin(), plain.end(), runPlain);
    }
}

// Both differences are taken before a callback runs. If several days pass between two ticks, each
// callback gets one call with the difference, not one call per day.
void AppServiceHelper::OnTimeTick() {
    HelperState& state = State();
    const DateTime utcNow = Clock::UtcNow();
    const DateTime localNow = Clock::LocalNow();
    const int utcChange = TimeUtil::DiffDays(utcNow, state.lastUtcTickTime);
    const int localChange = TimeUtil::DiffDays(localNow, state.lastLocalTickTime);
    if (utcChange != 0) {
        Log::Info(fmt::format("[app]:Time to utc new day {} -> {}", state.lastUtcTickTime.Format("yyyy-MM-dd"),
                              utcNow.Format("yyyy-MM-dd")));
        for (const auto& entry : std::vector(state.OnUtcDayActionSortedList)) {
            RunNamed(entry, "[app]:OnUtcDayChanged: {0} Error: {1}", utcChange);
        }
    }
    if (localChange != 0) {
        Log::Info(fmt::format("[app]:Time to local new day {} -> {}", state.lastLocalTickTime.Format("yyyy-MM-dd"),
                              localNow.Format("yyyy-MM-dd")));
        for (const auto& entry : std::vector(state.OnLocalDayActionSortedList)) {
            RunNamed(entry, "[app]:OnLocalDayChanged: {0} Error: {1}", localChange);
        }
    }
    // Stored last, because the log lines above need the old dates. Without this step the following
    // ticks would report the same change again.
    state.lastUtcTickTime = utcNow;
    state.lastLocalTickTime = localNow;
}

void AppServiceHelper::OnUpdate() {
    HelperState& state = State();
    if (Input::PointerWentDownThisFrame()) {
        for (const auto& entry : std::vector(state.OnInputTouchList)) {
            RunNamed(entry, "[app]:OnInputTouch: {0} Error: {1}");
        }
    }
    // Unscaled time keeps the check going when the game's time scale is 0. The reset drops the
    // overshoot: after 60.02 the sum starts again at 0, not 0.02.
    state.timeForCheckNetwork += Time::UnscaledDelta();
    if (state.timeForCheckNetwork > kNetworkCheckSeconds) {
        StartCheckInternetConnect();
        state.timeForCheckNetwork = 0;
    }
}

} // namespace Velmora
