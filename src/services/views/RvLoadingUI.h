#pragma once

#include "ui/data/RvLoadingUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;

/// The wait window over the screen while an ad loads or a purchase is under way. For an ad it asks at once, and
/// then every check interval, whether one is ready: ready, it hands over to the play action and closes; not, it asks
/// for one to load. Past the time limit, or on its close button, it tells the caller no ad was shown (or, when the
/// last check found one, that one was) and closes; only the time limit runs the record's time-out action. A purchase
/// wait asks nothing and only counts down.
class RvLoadingUI : public UIWindowBase {
public:
    Handle<Button> closeBtn;
    Handle<Label> contentLabel;
    VELMORA_FIELDS(closeBtn, contentLabel)

    void InitExternalData(const std::any& data) override;
    void DoAndroidBack() override {}

    /// Adds a frame's time; the window's update calls it.
    void Advance(float deltaSeconds);
    bool IsOverTime() const { return OverTime; }
    bool IsAdReady() const { return isAdReady; }

protected:
    void OnUpdate() override;

private:
    void TryPlay();
    void Play();
    void TimeOut();
    void OnClickClose();
    void Report();
    void Finish();

    RvLoadingUIData uiData;
    bool OverTime = false;
    bool isAdReady = false;
    bool finished = false;
    float maxWaitTime = 7;
    float checkTime = 1;
    float currentTime = 0;
    float lastCheckTime = 0;
};

} // namespace Velmora
