#pragma once

#include "engine/scene/Component.h"
#include "tools/logic/IntervalTriggerMgr.h"

namespace Velmora {

class BaseGameUI;
class BasePlayCtrl;
class PlaygroundLayer;

/// The use-item reminder of the bottom bar: when a player in the configured range of levels has been idle for the
/// cool-down on a table that has a hint, it asks the bar to pulse the hint button. Any touch hides the pulse and
/// starts the wait again.
class RemindUseItem : public Component, public IIntervalTrigger {
public:
    void Init(BaseGameUI* gameUI, BasePlayCtrl* playCtrl, PlaygroundLayer* playground);
    void StartAutoRemindCircle(bool resetCD);
    void StopAutoRemindCircle();
    /// Gives up the trigger, as leaving the level does.
    void OnExitFromLevel();
    void TriggerByInterval(const void* key) override;

    /// Whether a player with this many finished levels is reminded: levels count as total wins + 1.
    static bool IsEnabledFor(int finishedLevels, int enableLevel, int expiredLevel);

protected:
    void OnUpdate() override;
    void OnDestroy() override { OnExitFromLevel(); }

private:
    Handle<BaseGameUI> gameUI;
    BasePlayCtrl* playCtrl = nullptr;
    Handle<PlaygroundLayer> playground;
    int enableLevel = 0;
    int expiredLevel = 0;
    bool registered = false;
};

} // namespace Velmora
