#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "home/views/FlyItemBarBase.h"

namespace Velmora {

class BaseProgressBarUIController;

/// The player-level bar that receives flying experience: the first landing rolls its progress up over 0.5 s and
/// shows the level; each landing pops the icon and bursts one hit effect. A refresh that finds the level full runs
/// `onFull`.
class FlyExpBar : public FlyItemBarBase {
public:
    Handle<Node> itemIconPoint;
    Handle<BaseProgressBarUIController> progressBar;
    Handle<Animator> iconScale;
    std::vector<Handle<Node>> boomEfxList;
    /// The level's number on the star; the bar's own caption then counts the experience towards the next level.
    Handle<Label> levelBadge;
    VELMORA_FIELDS_AFTER(FlyItemBarBase, itemIconPoint, progressBar, iconScale, boomEfxList, levelBadge)

    FlyItemBarType flyItemBarType() const override { return FlyItemBarType::FlyExp; }
    Node* TargetIconPoint() const override { return itemIconPoint ? itemIconPoint.Get() : &GetNode(); }

    void Init();
    void OnHit(int curFlyItemCount, int totalFlyItemCount, int realAddItemCount);
    /// With `addExp` 1 or more the bar rolls to the new progress; else it jumps there and runs `onFull` when full.
    void RefreshProgress(int addExp);
    void HideHitEfx();
    void SetFullEvent(Action<> onfull) { onFull = std::move(onfull); }
    /// The level on the star and the experience on the bar, with the experience still flying in or without it.
    void ShowLevel(bool withPending);

    Action<> onFull;
    int totalAddCountThisTime = 0;

private:
    HitEffects boomEfxListPS;
    bool inited = false;
};

} // namespace Velmora
