#pragma once

#include "home/views/FlyItemBarBase.h"

namespace Velmora {

class BaseProgressBarUIController;

/// The star bar: a target for flying stars; its landings show nothing of their own.
class FlyStarBar : public FlyItemBarBase {
public:
    static constexpr float ROLL_UP_TIME = 0.726f;

    Handle<Node> itemIconPoint;
    Handle<BaseProgressBarUIController> progressBar;
    VELMORA_FIELDS_AFTER(FlyItemBarBase, itemIconPoint, progressBar)

    FlyItemBarType flyItemBarType() const override { return FlyItemBarType::FlyStar; }
    Node* TargetIconPoint() const override { return itemIconPoint ? itemIconPoint.Get() : &GetNode(); }

    void OnHit(int, int, int) {}
    void HideHitEfx() {}
    void RefreshProgress(int addStar);
    /// Fills the progress bar to the player level's progress over the roll-up time, counting the pending stars
    /// down to 0, and runs the full event when the level is full.
    Routine RefreshLevelProgress();
    void SetFullEvent(Action<> onfull) { onFull = std::move(onfull); }

    Action<> onFull;
    int tempAddCount = 0;
};

/// The collect-mission bar: a target for flying mission items; its landings show nothing of their own.
class FlyCollectMissionItemBar : public FlyItemBarBase {
public:
    Handle<Node> itemIconPoint;
    Handle<BaseProgressBarUIController> progressBar;
    VELMORA_FIELDS_AFTER(FlyItemBarBase, itemIconPoint, progressBar)

    FlyItemBarType flyItemBarType() const override { return FlyItemBarType::FlyCollectMissionItem; }
    Node* TargetIconPoint() const override { return itemIconPoint ? itemIconPoint.Get() : &GetNode(); }

    void OnHit(int, int, int) {}
    void SetFullEvent(Action<> onfull) { onFull = std::move(onfull); }

    Action<> onFull;
    int tempAddCount = 0;
};

} // namespace Velmora
