#pragma once

#include <optional>

#include "engine/host/Input.h"

#include "engine/scene/Component.h"
#include "framework/EventManager.h"
#include "ui/data/StartupUIData.h"

namespace Velmora {

class LoadingProcessItem;
class RawImage;

/// The launch screen: the lagoon, the logo and the loading bar. It makes the entry object (which starts the scene
/// machine in LaunchScene), the window manager and the table loads; the bar then follows "progress_changed" and
/// the logic root's loading. On "progress_loading" it runs the loading record's steps a frame apart: the step
/// between the two waves, the terms notice, and the loading itself. Once the loading is done, home (or the first
/// deal) opens beneath the screen as the bar fills its last stretch, the screen kept on top of it and every tap held
/// back, so that when the bar is full the screen goes and home takes input at once.
class LaunchLoading : public Component, public IEventObserver {
public:
    Handle<LoadingProcessItem> loadingProcessItem;
    Handle<RawImage> background;
    VELMORA_FIELDS(loadingProcessItem, background)

    static constexpr int max = 100;
    /// How long before the bar is full the main scene is entered beneath the screen: home's opening clip, its
    /// queue's first wait and a few frames between them.
    static constexpr float kMainAheadSeconds = 0.6f;

    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;
    bool IsAllReady() const { return true; }
    /// The main scene follows the full bar by itself; nothing waits on this.
    void OnProgressBarComplete() {}
    bool LoadingBegin() const { return loadingBegin; }
    bool FinishPreLoading() const { return finishPreLoading; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void EntryArrived(Node* entry);
    void SetProgress(int current, int of);
    void ShowBar(bool shown);
    Routine RunLoadingSteps();
    void StartLoading();
    /// The crash reporter with the channel's id; its exception handler goes on once it says it came up.
    void StartCrashReporter();
    void FinishLoading();
    /// Enters the main scene now, with this screen kept over it until the bar is full.
    void EnterMainBeneath();

    std::optional<LoadingUIData> loadingUIData;
    RoutineHandle stepsRoutine;
    bool loadingBegin = false;
    bool finishPreLoading = false;
    bool subscribed = false;
    bool mainEntered = false;
    std::optional<Input::Lock> heldTaps;
};

} // namespace Velmora
