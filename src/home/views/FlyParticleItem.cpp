/*
 * Flies a reward as a particle burst and turns particles that enter a trigger zone into landings
 * on a shared report. The Fly routine fills the labels, places the end nodes, connects the trigger
 * callbacks to the report and starts the burst. After the wait it disconnects them and reports
 * what is still missing. The component can vanish during any wait, so the routine reaches it
 * through a handle that it checks again each time.
 */
#include "home/views/FlyParticleItem.h"

#include "data/config/TextConfigManager.h"
#include "engine/scene/Time.h"

namespace Velmora {

void ParticleSystemTriggerCallback::OnCreate() {
    if (!ps) {
        ps = GetComponent<ParticleSystem>();
    }
    if (ps) {
        ps->entered.Add(this, [this](Vec2 where) { OnEntered(where); });
    }
}

void ParticleSystemTriggerCallback::OnEntered(Vec2 /*where*/) {
    if (!ps || ps->PlayTime() <= IGNORE_BEFORE) {
        return;
    }
    ++enterParticleCount;
    if (onFinishFly) {
        onFinishFly(enterParticleCount);
    }
}

void FlyParticleItem::SetCanvas(int startOrder, int /*targetOrder*/) {
    if (canvas) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = startOrder;
    }
}

void FlyParticleItem::SetLabels(int showAddNum, int showMulTimes) {
    if (!plusNumDesText) {
        return;
    }
    // Amounts of 1 or less clear the main label and leave the animator and the multiplier labels
    // untouched.
    if (showAddNum <= 1) {
        plusNumDesText->SetText({});
        return;
    }
    const auto plus = [](int number) { return TextConfigManager::GetScoreSpriteText("+" + std::to_string(number)); };
    plusNumDesText->SetText(plus(showAddNum));
    if (showMulTimes > 1) {
        const std::string times = TextConfigManager::GetScoreSpriteText("x" + std::to_string(showMulTimes));
        // For 30 earned at a multiplier of 3, the first label shows +10, the second +30 and both
        // multiplier labels x3. The division is a whole-number one, so a remainder is dropped.
        for (const auto& [label, text] :
             {std::pair{plusNumDesText1, plus(showAddNum / showMulTimes)}, std::pair{plusNumDesText2, plus(showAddNum)},
              std::pair{mulTimesText, times}, std::pair{mulTimesText2, times}}) {
            if (label) {
                label->SetText(text);
            }
        }
    }
    if (plusNumAppearAnimator) {
        plusNumAppearAnimator->Play(showMulTimes < 2 ? "Appear" : "MulAppear");
    }
}

void FlyParticleItem::SetFlyPosition(Vec2 startPos, Vec2 endPos) {
    if (endGo) {
        endGo->SetWorldPosition(endPos);
    }
    if (startGo) {
        startGo->SetWorldPosition(startPos);
    }
}

void FlyParticleItem::StartFly() {
    if (particleSys) {
        particleSys->Play();
    }
}

Routine FlyParticleItem::Fly(Vec2 startWordPosition, Handle<Node> endTarget, std::shared_ptr<FlightReport> report,
                             int flyItemCount, float delayFlyTime, int showAddNum, int showMulTimes) {
    // Runs on the manager: after each wait the group may have been taken away, and only `self` can tell.
    const Handle<FlyParticleItem> self = this;
    const FlightInputLock lock;
    SetLabels(showAddNum, showMulTimes);
    // Read before the first wait, while the target is known to be there; without a target the
    // burst ends where it starts.
    const Vec2 goal = endTarget ? endTarget->WorldPosition() : startWordPosition;
    co_await NextFrame();
    if (self) {
        self->SetFlyPosition(startWordPosition, goal);
    }
    if (delayFlyTime > 0) {
        co_await Seconds(delayFlyTime);
    }
    if (self) {
        for (auto* counter :
             self->GetNode().GetComponentsInChildren<ParticleSystemTriggerCallback>(Search::IncludeInactive)) {
            // The capture shares ownership of the report. The callback's own count is ignored,
            // because several callbacks may feed one report, which numbers the landings itself.
            counter->onFinishFly = [report](int) { report->Land(); };
        }
        self->state = FlyParticleState::BeFlying;
    }
    if (showMulTimes > 1) {
        co_await Seconds(MULTIPLIER_TIME);
    }
    if (self && self->particleSys) {
        self->particleSys->SetBurstCount(0, flyItemCount);
        self->StartFly();
    }
    float waited = 0;
    // Counted from the burst, so earlier waits come on top: a 0.5 s delay and the 1 s multiplier
    // pause keep the input lock for about 4.5 s.
    while (waited < FLY_TIME && self) {
        co_await NextFrame();
        waited += Time::Delta();
    }
    if (self) {
        for (auto* counter :
             self->GetNode().GetComponentsInChildren<ParticleSystemTriggerCallback>(Search::IncludeInactive)) {
            counter->onFinishFly = nullptr;
        }
    }
    // Particles that missed the zone, or a group taken away: the caller still hears every landing.
    report->LandAll();
}

VELMORA_COMPONENT(ParticleSystemTriggerCallback);
VELMORA_COMPONENT(FlyParticleItem);

} // namespace Velmora
