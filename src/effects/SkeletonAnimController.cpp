/*
 * Plays skeleton animations by name, counts their repeats and forwards their named events.
 * PlayAnim stores the event receiver and starts RepeatPlayAnim, which chains single plays through
 * PlayOnce: the handler of each finished play starts the next or reports the end. The graphic is
 * looked up on demand through Check, so calls do not depend on OnStart having run.
 */
#include "effects/SkeletonAnimController.h"

#include "engine/render/Texture.h"
#include "utils/Debugger.h"

namespace Velmora::Effect {

void SkeletonAnimController::PlayAnim(const AnimBaseInfoClass& info, Action<> finishCallBack,
                                      Action<const std::string&> frameEventAction) {
    PlayAnim(info.AniName, info.CycleNum, std::move(finishCallBack), std::move(frameEventAction));
}

void SkeletonAnimController::PlayAnim(const std::string& animName, int cycleNum, Action<> finishCallBack,
                                      Action<const std::string&> frameEventAction) {
    Check();
    if (!skeletonAnimation) {
        return;
    }
    // Replaced before the first play, so a call without a receiver also silences the previous one.
    animationFrameEventAction = std::move(frameEventAction);
    RepeatPlayAnim(animName, cycleNum, 0, std::move(finishCallBack));
}

void SkeletonAnimController::RepeatPlayAnim(const std::string& animName, int loopTimes, int currentTimes,
                                            Action<> finishCallBack) {
    if (loopTimes == -1) {
        PlayOnce(animName, {}, true);
        return;
    }
    PlayOnce(animName,
             {this,
              [this, animName, loopTimes, currentTimes, finishCallBack] {
                  // currentTimes starts at 0, so loopTimes 2 gives plays 0, 1 and 2; the third
                  // one's handler finds 2 < 2 false and calls finishCallBack.
                  if (currentTimes < loopTimes) {
                      RepeatPlayAnim(animName, loopTimes, currentTimes + 1, finishCallBack);
                  } else if (finishCallBack) {
                      finishCallBack();
                  }
              }},
             false);
}

void SkeletonAnimController::PlayOnce(const std::string& name, Action<> handler, bool loop) {
    Check();
    if (!skeletonAnimation) {
        return;
    }
    SkeletonGraphic& graphic = *skeletonAnimation;
    // Attached exactly once, however often this runs.
    graphic.events.RemoveAllOf(this);
    graphic.events.Add(this, [this](const SkeletonEvent& event) { OnAnimationEvent(event); });
    // An empty name starts nothing and drops the handler, so finishCallBack is not called.
    if (name.empty()) {
        return;
    }
    // The blend is set up before the animation that uses it starts. A repeat finds its own name
    // here and blends into itself.
    if (!lastTrackEntry.empty()) {
        graphic.SetMix(lastTrackEntry, name, kMix);
    }
    if (graphic.SetAnimation(0, name, loop, std::move(handler))) {
        // Recorded only on success, so the next blend does not start from a name that was refused.
        lastTrackEntry = name;
    }
}

void SkeletonAnimController::PauseAnimation() {
    SetTimeScale(0);
}

void SkeletonAnimController::ResumeAniamtion() {
    SetTimeScale(SPEED);
}

void SkeletonAnimController::SetTimeScale(float timeScale) {
    Check();
    if (skeletonAnimation) {
        skeletonAnimation->timeScale = timeScale;
    }
}

void SkeletonAnimController::SetFreeze(bool isFreeze) {
    Check();
    if (skeletonAnimation) {
        skeletonAnimation->freeze = isFreeze;
    }
}

void SkeletonAnimController::SetMainTexture(const SpriteRef& sprite, const std::string& /*shaderTextureName*/) {
    Check();
    if (skeletonAnimation && sprite) {
        skeletonAnimation->SetTexture(sprite->texture);
    }
}

void SkeletonAnimController::Check() {
    if (!skeletonAnimation) {
        skeletonAnimation = GetComponent<SkeletonGraphic>();
    }
}

void SkeletonAnimController::OnAnimationEvent(const SkeletonEvent& event) {
    Debugger::LogD("Skeleton Animation Event");
    if (event.name.empty()) {
        return;
    }
    if (animationFrameEventAction) {
        animationFrameEventAction(event.name);
    }
}

void SkeletonAniEffectInBg::OnStart() {
    if (skeletonAnimController && !aniName.empty()) {
        // A cycle count of 0 means one play.
        skeletonAnimController->PlayAnim(aniName, 0);
    }
}

VELMORA_COMPONENT(SkeletonAnimController);
VELMORA_COMPONENT(SkeletonAniEffectInBg);

} // namespace Velmora::Effect
