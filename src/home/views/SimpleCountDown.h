#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "utils/TimeSpan.h"

namespace Velmora {

/// A label counting down to a local time once a second: "1d 1h" beyond a day, "01:30:00" beyond an hour, "30:00"
/// under one. At the end it shows its finished text and runs its action once; while inactive or paused it waits,
/// and goes on when it can.
class SimpleCountDown : public Component {
public:
    Handle<Label> text;
    VELMORA_FIELDS(text)

    /// `interval` in whole seconds; `textFix` formats the fallback finished text, `overTex` is the finished text.
    void Init(DateTime completeTimePoint, Action<> onComplete, int interval = 1, std::string textFix = {},
              std::string overTex = {});
    void SetUpdateEnable(bool pEnabled) { updateEnabled = pEnabled; }
    virtual void RefreshText(TimeSpan leftTimeSpan);
    std::string Shown() const { return text ? text->text : std::string(); }

protected:
    void UpdateStep();

    DateTime completeTimePoint;
    Action<> onComplete;
    std::string timeFormat;
    std::string countDownFinishedTip;
    bool updateEnabled = true;
    RoutineHandle repeat;
};

/// The same, with whole days spelled "3 Days".
class SimpleCountDownDays : public SimpleCountDown {
public:
    void RefreshText(TimeSpan leftTimeSpan) override;
};

/// A tip that hides itself 4 s after it shows, and says so when it goes.
class AutoaHideTip : public Component {
public:
    static constexpr float HIDE_DELAY = 4;

    void SetHideCallback(Action<> callBack) { hideCallBack = std::move(callBack); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Action<> hideCallBack;
    RoutineHandle pending;
};

} // namespace Velmora
