#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace Velmora::Effect {

/// An animation to play: its name in the skeleton data and how often it repeats (-1 for ever, n >= 0 for n + 1
/// plays). `AniType` is the caller's own tag.
struct AnimBaseInfoClass {
    AnimBaseInfoClass() = default;
    explicit AnimBaseInfoClass(std::string name) : AniName(std::move(name)) {}
    AnimBaseInfoClass(std::string name, int loopTimes) : CycleNum(loopTimes), AniName(std::move(name)) {}

    int AniType = 0;
    int CycleNum = 0;
    std::string AniName;
};

/// Frame counts of 60-frames-a-second skeleton timelines as seconds, for code that waits on a point of one.
struct SkeletonHelper {
    static constexpr float SPEED = 2.0f;
    static float Frame2Time(int frameCount) { return static_cast<float>(frameCount) / 60.0f; }
};

/// Plays named animations of the skeleton graphic on its node a given number of times or for ever, blending from
/// the one before over 0.05 s, and passes the animation's named events to the receiver given with the latest play.
/// Without a graphic on the node every operation does nothing.
class SkeletonAnimController : public Component {
public:
    static constexpr float SPEED = SkeletonHelper::SPEED;
    static constexpr float kMix = 0.05f;

    void PlayAnim(const AnimBaseInfoClass& info, Action<> finishCallBack = {},
                  Action<const std::string&> frameEventAction = {});
    /// Plays `cycleNum` + 1 times and then calls `finishCallBack` once; -1 loops for ever and never calls it.
    void PlayAnim(const std::string& animName, int cycleNum, Action<> finishCallBack = {},
                  Action<const std::string&> frameEventAction = {});
    void RepeatPlayAnim(const std::string& animName, int loopTimes, int currentTimes, Action<> finishCallBack);

    void PauseAnimation();
    /// Back to time scale 2, the speed these animations are made for, whatever it was before the pause.
    void ResumeAniamtion();
    void SetTimeScale(float timeScale);
    void SetFreeze(bool isFreeze);
    /// Draws the graphic from the sprite's texture; the shader texture name is not needed here.
    void SetMainTexture(const SpriteRef& sprite, const std::string& shaderTextureName = {});
    /// Forgets the last play, so the next one starts without a blend.
    void Recycle() { lastTrackEntry.clear(); }
    void Check();
    void OnAnimationEvent(const SkeletonEvent& event);

    Handle<SkeletonGraphic> skeletonAnimation;

    VELMORA_FIELDS(skeletonAnimation)

protected:
    void OnStart() override { Check(); }

private:
    /// One play on track 0; `handler` belongs to this play alone.
    void PlayOnce(const std::string& name, Action<> handler, bool loop);

    /// The animation last started, the source of the next blend.
    std::string lastTrackEntry;
    Action<const std::string&> animationFrameEventAction;
};

/// Plays one animation once when a background decoration starts.
class SkeletonAniEffectInBg : public Component {
public:
    Handle<SkeletonAnimController> skeletonAnimController;
    std::string aniName = "amintion";

    VELMORA_FIELDS(skeletonAnimController, aniName)

protected:
    void OnStart() override;
};

} // namespace Velmora::Effect
