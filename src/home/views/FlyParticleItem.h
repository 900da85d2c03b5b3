#pragma once

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Enum.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "home/views/FlyItemType.h"

namespace Velmora {

VELMORA_ENUM(FlyParticleState, None = 0, WillFly = 1, BeFlying = 2, End = 3);

/// Counts the particles of its system that enter the trigger zone, once each, from 0.03668 s of the system's time on,
/// and hands each one to `onFinishFly` with its number.
class ParticleSystemTriggerCallback : public Component {
public:
    static constexpr float IGNORE_BEFORE = 0.03668f;

    Handle<ParticleSystem> ps;
    VELMORA_FIELDS(ps)

    Action<int> onFinishFly;
    int EnterParticleCount() const { return enterParticleCount; }
    /// What the engine reports; public so that a test can feed it.
    void OnEntered(Vec2 where);

protected:
    void OnCreate() override;
    void OnEnable() override { enterParticleCount = 0; }

private:
    int enterParticleCount = 0;
};

/// Coins, diamonds and experience fly as one particle burst from a start node to an end node placed on the target;
/// each particle that reaches the trigger zone is one landing. The group shows the earned amount, for coins with the
/// multiplier that made it. It holds the input lock for the 3 s of its flight, and when those end it reports every
/// landing still outstanding, so the caller always hears the last one; particles beyond the total are not reported.
class FlyParticleItem : public Component {
public:
    static constexpr float FLY_TIME = 3;
    static constexpr float MULTIPLIER_TIME = 1;

    Handle<ParticleSystem> particleSys;
    Handle<Node> startGo;
    Handle<Node> endGo;
    Handle<Canvas> canvas;
    Handle<Label> plusNumDesText;
    Handle<Animator> plusNumAppearAnimator;
    Handle<Label> plusNumDesText1;
    Handle<Label> plusNumDesText2;
    Handle<Label> mulTimesText;
    Handle<Label> mulTimesText2;
    VELMORA_FIELDS(particleSys, startGo, endGo, canvas, plusNumDesText, plusNumAppearAnimator, plusNumDesText1,
                   plusNumDesText2, mulTimesText, mulTimesText2)

    /// Runs on the manager, which outlives the group; `done` runs at the end, after the last report.
    Routine Fly(Vec2 startWordPosition, Handle<Node> endTarget, std::shared_ptr<FlightReport> report, int flyItemCount,
                float delayFlyTime, int showAddNum, int showMulTimes);
    virtual void SetCanvas(int startOrder, int targetOrder);
    /// Places the nodes the particles fly from and to, in world space.
    void SetFlyPosition(Vec2 startPos, Vec2 endPos);
    /// Plays the burst as it is set.
    void StartFly();
    FlyParticleState State() const { return state; }

protected:
    void OnEnable() override { state = FlyParticleState::None; }

private:
    void SetLabels(int showAddNum, int showMulTimes);

    FlyParticleState state = FlyParticleState::None;
};

} // namespace Velmora
