/*
 * Drives a label that counts down to a fixed local time, a variant that spells out whole days, and
 * a tip that hides itself after a delay. Init stores the deadline and texts and starts a repeating
 * routine; each UpdateStep measures what is left against the clock, so time spent inactive or
 * paused does not push the end back. The variant changes the format by overriding RefreshText.
 */
#include "home/views/SimpleCountDown.h"

#include "data/config/TimeTexts.h"
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "utils/TextFormat.h"
#include "utils/ToolDateTime.h"

namespace Velmora {

void SimpleCountDown::Init(DateTime completeTime, Action<> complete, int interval, std::string textFix,
                           std::string overTex) {
    repeat.Stop();
    countDownFinishedTip = std::move(overTex);
    timeFormat = std::move(textFix);
    onComplete = std::move(complete);
    completeTimePoint = completeTime;
    if (text) {
        // A clock that ticks holds still only when its figures are of one width.
        text->evenDigits = true;
    }
    repeat = Every(0, static_cast<float>(std::max(interval, 1)), {this, [this] { UpdateStep(); }});
    RefreshText(TimeSpan::Between(completeTimePoint, Clock::LocalNow()));
    updateEnabled = true;
}

void SimpleCountDown::UpdateStep() {
    // A skipped tick leaves the routine running, so a deadline that passes meanwhile is settled on
    // the first tick after updates are possible again.
    if (!IsActiveAndEnabled() || !updateEnabled) {
        return;
    }
    const TimeSpan left = TimeSpan::Between(completeTimePoint, Clock::LocalNow());
    RefreshText(left);
    if (left.ticks > 0) {
        return;
    }
    if (text) {
        if (!countDownFinishedTip.empty()) {
            text->SetText(countDownFinishedTip);
        } else if (!timeFormat.empty()) {
            text->SetText(FormatText(timeFormat, std::string("00:00:00")));
        } else {
            text->SetText("00:00:00");
        }
    }
    // Stopped before the action runs, so an action that calls Init for a new deadline keeps the
    // routine it has just started.
    repeat.Stop();
    if (onComplete) {
        onComplete();
    }
}

void SimpleCountDown::RefreshText(TimeSpan leftTimeSpan) {
    if (text) {
        text->SetText(TimeTexts::DaysHoursOrClock(leftTimeSpan));
    }
}

void SimpleCountDownDays::RefreshText(TimeSpan leftTimeSpan) {
    if (text) {
        text->SetText(TimeTexts::DaysOrClock(leftTimeSpan));
    }
}

void AutoaHideTip::OnEnable() {
    pending = After(HIDE_DELAY, {this, [this] {
                                     SetActive(false);
                                     if (Animator* animator = GetComponent<Animator>()) {
                                         animator->Play("Close");
                                     }
                                 }});
}

void AutoaHideTip::OnDisable() {
    // Without this, the timer of a tip hidden early could cut short its next showing.
    pending.Stop();
    if (hideCallBack) {
        hideCallBack();
    }
}

VELMORA_COMPONENT(SimpleCountDown);
VELMORA_COMPONENT(SimpleCountDownDays);
VELMORA_COMPONENT(AutoaHideTip);

} // namespace Velmora
