#pragma once

#include "engine/scene/Component.h"
#include "tools/logic/IntervalTriggerMgr.h"

namespace Velmora {

class BasePlayCtrl;
class PlaygroundLayer;

/// The idle tap reminder: after a quiet spell it shows the first hint step where it lies, a few times over, without
/// moving it. Its timer is an entry of the interval-trigger manager, enabled by every release of a card and disabled
/// while the deal is dealt, hinted, won or covered; any touch or key removes a reminder on screen. It draws through
/// the table's hint layer.
class AutoRemindTapCard : public Component, public IIntervalTrigger {
public:
    void Init(BasePlayCtrl* basePlayCtrl, PlaygroundLayer* playgroundLayer);
    void StartAutoRemindCircle(bool resetCD);
    void StopAutoRemindCircle();
    /// Removes a reminder on the table and stops the running one.
    void StopAutoTip();
    void TriggerByInterval(const void* key) override;
    bool CheckAutoTipEnable() const;
    /// The quiet time is the trigger entry's, reset by StartAutoRemindCircle(true); nothing else holds one.
    void ResetAutoTipCD() {}
    /// The entry is switched by StartAutoRemindCircle and StopAutoRemindCircle alone, which weigh the setting and
    /// the screen; a bare switch would skip them.
    void SetIntervalTriggerEnable(bool /*isEnable*/) {}
    bool IsReminding() const { return reminder.IsRunning(); }

    /// A level range a template may give; whether the reminder runs is the setting's and the screen's to say.
    int enableLevel = 0;
    int enableLevelOver = 0;
    int showTimes = 3;
    VELMORA_FIELDS(enableLevel, enableLevelOver, showTimes)
    /// How long a reminder would stay, from the feature table; each cycle's length is the hint layer's own.
    float ShowStayDuration() const { return showStayDuration; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Routine Remind();

    BasePlayCtrl* playCtrl = nullptr;
    Handle<PlaygroundLayer> playground;
    RoutineHandle reminder;
    bool registered = false;
    float showStayDuration = 0;
};

} // namespace Velmora
