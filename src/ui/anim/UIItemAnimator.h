#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/Gradient.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/SpriteImage.h"
#include "ui/anim/ClipKinds.h"

namespace Velmora {

/// The kinds of an element's clips, each played by the animator state of the same name. The words are looked for in
/// a clip's lower-cased name in this order, so "invisible", "toselect" and "disappear" come before the names they
/// hold.
VELMORA_ENUM(ItemClip, Open, Close, Invisible, Visible, ToSelect, Select, ToNormal, Disappear, Appear, Loop, Move);

/// Plays an element's hand-made clips (a tip bubble, the navigation bar, a card being drawn) through the animator on
/// its node and calls back once when one has played to its end, or to `endTime` into it. Whatever has nothing to play
/// (no animator, no clip of the kind, no state of that name) calls back within the call, so nobody waits for ever.
class UIItemAnimator : public Component {
public:
    void PlayOpenAnim(Action<> finish, float endTime = 0) { Play(ItemClip::Open, std::move(finish), endTime); }
    void PlayCloseAnim(Action<> finish, float endTime = 0) { Play(ItemClip::Close, std::move(finish), endTime); }
    void PlayInvisibleAnim(Action<> finish, float endTime = 0) {
        Play(ItemClip::Invisible, std::move(finish), endTime);
    }
    void PlayVisibleAnim(Action<> finish, float endTime = 0) { Play(ItemClip::Visible, std::move(finish), endTime); }
    void PlayToSelectAnim(Action<> finish, float endTime = 0) { Play(ItemClip::ToSelect, std::move(finish), endTime); }
    void PlaySelectAnim(Action<> finish, float endTime = 0) { Play(ItemClip::Select, std::move(finish), endTime); }
    void PlayToNormalAnim(Action<> finish, float endTime = 0) { Play(ItemClip::ToNormal, std::move(finish), endTime); }
    void PlayDisappearAnim(Action<> finish, float endTime = 0) {
        Play(ItemClip::Disappear, std::move(finish), endTime);
    }
    void PlayAppearAnim(Action<> finish, float endTime = 0) { Play(ItemClip::Appear, std::move(finish), endTime); }
    void PlayLoopAnim(Action<> finish, float endTime = 0) { Play(ItemClip::Loop, std::move(finish), endTime); }
    void PlayMoveAnim(Action<> finish, float endTime = 0) { Play(ItemClip::Move, std::move(finish), endTime); }

    /// A pending callback of the same kind is dropped without being called.
    void Play(ItemClip kind, Action<> finish, float endTime);
    bool HasClip(ItemClip kind) const;
    static std::optional<ItemClip> KindOfClip(std::string_view clipName);

private:
    /// Sorts the controller's clips into kinds once, on first need; the clips stay fixed afterwards.
    void FindAnimationClip() const;

    mutable Handle<Animator> animator;
    mutable std::array<bool, 11> found{};
    mutable bool searched = false;
    PendingClips<11> pending;
};

/// The three clips of a tip: "Open", "Move" and "Close"; a clip counts for every one of the words its name holds.
class CommonTipUIAnimation : public Component {
public:
    void PlayOpenAnim(Action<> finish) { Play(0, std::move(finish)); }
    void PlayMoveAnim(Action<> finish) { Play(1, std::move(finish)); }
    void PlayCloseAnim(Action<> finish) { Play(2, std::move(finish)); }

private:
    void Play(int kind, Action<> finish);
    /// Notes once which of the three kinds the controller has a clip for.
    void AddAnimEvent();

    bool searched = false;
    bool hasOpenAnim = false;
    bool hasMoveAnim = false;
    bool hasCloseAnim = false;
    PendingClips<3> pending;
};

/// An image whose colour swings to and fro along a gradient, a round trip every pi seconds.
class GradientColorYoyo : public Component {
public:
    Gradient Color;
    Handle<SpriteImage> Image;
    VELMORA_FIELDS(Color, Image)

protected:
    void OnStart() override;
    void OnUpdate() override;
};

/// An image that fades once from `StartAlpha` to `EndAlpha` over `AnimTime` when it first starts.
class ImageAlphaAnimation : public Component {
public:
    Handle<SpriteImage> image;
    float AnimTime = 1;
    float StartAlpha = 0;
    float EndAlpha = 1;
    VELMORA_FIELDS(image, AnimTime, StartAlpha, EndAlpha)

    Routine DoAlphaAnimation(float animationTime);

protected:
    void OnStart() override;
};

/// An image whose alpha breathes between 0.3 and 1 at `speed` a second.
class ImageBreath : public Component {
public:
    Handle<SpriteImage> image;
    float speed = 1;
    VELMORA_FIELDS(image, speed)

protected:
    void OnUpdate() override;

private:
    bool add = false;
};

/// Plays a sound when a clip's event asks for it by its number.
class SoundInAnimationItem : public Component {
public:
    void PlaySound(int soundId);
    VELMORA_ACTIONS(PlaySound)
};

} // namespace Velmora
