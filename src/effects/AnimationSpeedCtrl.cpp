/*
 * Keeps a small state machine for hurrying an animation by tapping: a logic state counts the taps
 * and a view state says whether the tip is wanted. Arming takes effect at the end of the frame,
 * and from then on each touch whose release the click component sees moves the logic state on.
 * Both states sit in one record from PerRun, so the free functions and the component read the same
 * values. The tip component keeps its own fade and countdown, which stand still while it is not on
 * top.
 */
#include "effects/AnimationSpeedCtrl.h"

#include "engine/core/PerRun.h"
#include "engine/host/Input.h"
#include "engine/scene/Time.h"
#include "ui/window/TvUIMgr.h"

namespace Velmora {

namespace {

// `reactiveToReadyState` remembers that arming was asked for, so ReActiveTryToReady can arm again
// later; a reset clears it. `arming` holds the pending Arm routine so that it can be cancelled.
struct SpeedState {
    AnimationSpeedViewState view = AnimationSpeedViewState::Disable;
    AnimationSpeedLogicState logic = AnimationSpeedLogicState::Disable;
    bool reactiveToReadyState = false;
    RoutineHandle arming;
};

SpeedState& State() {
    return PerRun<SpeedState>();
}

// The logic state is tested after the wait, so a sequence that has already begun keeps its taps,
// and its view state is left alone as well.
Routine Arm(bool syncWithView) {
    co_await EndOfFrame();
    if (State().logic == AnimationSpeedLogicState::Disable) {
        State().logic = AnimationSpeedLogicState::ActiveBeforeClick;
        if (syncWithView) {
            AnimationSpeedCtrl::OpenViewLockState();
        }
    }
}

} // namespace

namespace AnimationSpeedCtrl {

void ReadyAnimationScaleOpen(bool syncWithView) {
    SpeedState& state = State();
    const IAnimationSpeedInfo* info = AnimationSpeedInfoSource();
    // With no info source, or a highest level of 1 or less, nothing changes: the flag and any
    // pending arming stay as they were.
    if (!info || info->LastPlayMaxLevelId() <= 1) {
        return;
    }
    state.reactiveToReadyState = true;
    // Cancelling the earlier routine leaves at most one arming pending, and the latest
    // `syncWithView` wins.
    state.arming.Stop();
    if (TvUIMgr* host = TvUIMgr::Instance()) {
        state.arming = Routines::Start(*host, Arm(syncWithView));
    }
}

// Opens the view to match the taps so far: before the first tap it waits in ActiveBeforeShow,
// after one tap it goes straight to Show. In the Disable and ClickTwice logic states it stays
// closed.
void OpenViewLockState() {
    SpeedState& state = State();
    if (state.view != AnimationSpeedViewState::Disable) {
        return;
    }
    if (state.logic == AnimationSpeedLogicState::ActiveBeforeClick) {
        state.view = AnimationSpeedViewState::ActiveBeforeShow;
    } else if (state.logic == AnimationSpeedLogicState::ClickOnce) {
        state.view = AnimationSpeedViewState::Show;
    }
}

// With the view opened, the first tap takes ActiveBeforeClick to ClickOnce and the view to Show;
// the second takes them to ClickTwice and Disable. Further taps do nothing until a full reset and
// a new arming.
void ClickScreen() {
    SpeedState& state = State();
    if (state.logic == AnimationSpeedLogicState::ActiveBeforeClick) {
        state.logic = AnimationSpeedLogicState::ClickOnce;
        if (state.view == AnimationSpeedViewState::ActiveBeforeShow) {
            state.view = AnimationSpeedViewState::Show;
        }
    } else if (state.logic == AnimationSpeedLogicState::ClickOnce) {
        state.logic = AnimationSpeedLogicState::ClickTwice;
        state.view = AnimationSpeedViewState::Disable;
    }
}

void ResetAnimationScale(bool onlyHideTip) {
    SpeedState& state = State();
    state.arming.Stop();
    state.reactiveToReadyState = false;
    state.view = AnimationSpeedViewState::Disable;
    // Hiding only the tip keeps the tap count, so after a first tap the next one still counts as
    // the second.
    if (!onlyHideTip) {
        state.logic = AnimationSpeedLogicState::Disable;
        Time::SetScale(1);
    }
}

void ResetAnimationNextFrame() {
    if (TvUIMgr* host = TvUIMgr::Instance()) {
        Routines::AfterFrames(*host, 1, [] { ResetAnimationScale(false); });
    }
}

void SetReactiveReady() {
    State().reactiveToReadyState = true;
}

void ReActiveTryToReady() {
    if (State().reactiveToReadyState) {
        // Passes false, so the view stays closed until OpenViewLockState is called.
        ReadyAnimationScaleOpen(false);
    }
}

void RegisinInfoController(IAnimationSpeedInfo* info) {
    AnimationSpeedInfoSource() = info;
}

bool IsSpeedUp() {
    return Time::Scale() > 1;
}

AnimationSpeedViewState AnimationSpeedUpViewState() {
    return State().view;
}

AnimationSpeedLogicState AnimationSpeedUpLogicState() {
    return State().logic;
}

} // namespace AnimationSpeedCtrl

void AnimationSpeedClick::OnUpdate() {
    if (tapToSkipItem) {
        const bool wanted = AnimationSpeedCtrl::AnimationSpeedUpViewState() == AnimationSpeedViewState::Show;
        if (wanted && !tapToSkipItem->IsShow()) {
            tapToSkipItem->Show(true, true);
            After(AnimationSpeedCtrl::ENABLE_INTERVAL_AFTER_COMPLETE,
                  [] { AnimationSpeedCtrl::ResetAnimationScale(true); });
        } else if (!wanted && tapToSkipItem->IsShow()) {
            tapToSkipItem->Show(false, true);
        }
    }
    // A tap counts on release: a held pointer sets `ownTouch`, and the first update without it
    // clears the flag and reports one tap. While the logic state is Disable the flag is dropped,
    // so a touch released before arming is not counted.
    if (AnimationSpeedCtrl::AnimationSpeedUpLogicState() == AnimationSpeedLogicState::Disable) {
        ownTouch = false;
    } else if (Input::IsPointerHeld()) {
        ownTouch = true;
    } else if (ownTouch) {
        ownTouch = false;
        ClickScreen();
    }
}

void TapToSkip::OnCreate() {
    if (textContent) {
        originalColor = textContent->color;
    }
}

void TapToSkip::ShowOnLevelStart() {
    StartRoutine(ShowAndHide());
}

Routine TapToSkip::ShowAndHide() {
    if (!textContent) {
        co_return;
    }
    textContent->color = {originalColor.r, originalColor.g, originalColor.b, 0};
    fadeTweener = Tweens::Alpha(*textContent, 1, 0.2f);
    for (float left = CLUE_LABEL_SHOW_TIME; left > 0;) {
        // Sampled before the wait, so a frame that starts while the tip is covered takes nothing
        // off the remaining time, even if the tip is back on top by the end of it.
        const bool top = IsTop;
        co_await EndOfFrame();
        if (top) {
            left -= Time::Delta();
        }
    }
    fadeTweener = Tweens::Alpha(*textContent, 0, 0.2f).OnComplete({this, [this] {
                                                                       // Hides first and restores the colour second, so the
                                                                       // text does not reappear at full alpha after fading
                                                                       // out.
                                                                       SetActive(false);
                                                                       if (textContent) {
                                                                           textContent->color = originalColor;
                                                                       }
                                                                   }});
}

void TapToSkip::NotTop() {
    if (textContent) {
        textContent->SetEnabled(false);
    }
    IsTop = false;
    scaleTweener.Pause();
    fadeTweener.Pause();
}

void TapToSkip::UIReActive() {
    if (textContent) {
        textContent->SetEnabled(true);
    }
    IsTop = true;
    scaleTweener.Resume();
    fadeTweener.Resume();
}

void TapToSkip::Clear() {
    if (textContent) {
        textContent->SetText({});
    }
}

VELMORA_COMPONENT(AnimationSpeedClick);
VELMORA_COMPONENT(TapToSkip);

} // namespace Velmora
