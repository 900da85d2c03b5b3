/*
 * Moves a shown fill towards a target at a fixed speed and draws it as bar, percentage and marker.
 * Callers set the target; each frame Advance moves the fill, redraws, and reports the end once.
 * Init or Restart makes the item usable again after that.
 */
#include "app/LoadingProcessItem.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora {

void LoadingProcessItem::Init(Action<> finish) {
    finishCallBack = std::move(finish);
    target = MIN_VALUE;
    cur = 0;
    isFinish = false;
    Show();
}

void LoadingProcessItem::Restart() {
    finishCallBack = nullptr;
    target = 0;
    cur = 0;
    isFinish = false;
}

void LoadingProcessItem::SetTarget(int current, int max) {
    // Taken before the division, so a max of 0 with a current of 0 or more gives a full bar.
    if (current >= max) {
        target = 1;
        return;
    }
    target = std::max(MIN_VALUE, static_cast<float>(current) / static_cast<float>(max));
}

void LoadingProcessItem::SetTargetIncrease(int delta, int max) {
    // Turns the target back into whole steps, dropping any fraction: at 0.5, adding 20 of 100
    // gives 0.7.
    SetTarget(static_cast<int>(target * static_cast<float>(max)) + delta, max);
}

float LoadingProcessItem::GetSize(float maxSize, float process) const {
    return process <= 0 ? 0 : (maxSize - PROCESS_MIN_SIZE) * cur + PROCESS_MIN_SIZE;
}

void LoadingProcessItem::OnUpdate() {
    // The bar's fill is a wait the player sees: a long frame counts in full, not cut to the engine's longest step.
    Advance(Time::RealDelta() * Time::Scale());
}

void LoadingProcessItem::Advance(float deltaSeconds) {
    if (isFinish) {
        return;
    }
    // From 0.28 with a target of 0.3, a step of 0.1 s would reach 0.32 and is held at 0.3.
    cur = std::min(target, cur + deltaSeconds * SPEED);
    Show();
    if (cur >= 1) {
        isFinish = true;
        if (finishCallBack) {
            // The callback runs from a copy, since it may call Init or Restart, which replace the
            // member.
            const Action<> finish = finishCallBack;
            finish();
        }
    }
}

void LoadingProcessItem::Show() {
    if (progressBar) {
        progressBar->fillAmount = cur;
    }
    if (percentLabel) {
        percentLabel->SetText(fmt::format("{}%", std::lround(cur * 100)));
    }
    if (barHeadPoint) {
        // The marker shows once the fill passes 15% of the target, 0.075 for a target of 0.5.
        // Testing the target first avoids dividing by zero.
        const bool visible = target > 0 && cur / target > 0.15f;
        barHeadPoint->SetActive(visible);
        if (progressBar) {
            const float width = progressBar->GetNode().Size().x;
            // Measured from the bar's centre: at width 600 and fill 0.75 the marker sits at 450 -
            // 300 = 150.
            barHeadPoint->SetAnchoredPosition({width * cur - width / 2, 0});
        }
    }
}

VELMORA_COMPONENT(LoadingProcessItem);

} // namespace Velmora
