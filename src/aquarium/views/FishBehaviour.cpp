/*
 * Prepares and poses one fish view: it settles which animations the skeleton really has, holds the
 * fish swimming on the spot, and resets it for reuse. Windows go through PlaceStillWhenLoaded,
 * which fetches a view from the pool, drops it if it arrives too late, and otherwise hands it to
 * PlaceStill and so to SwimStayStill. ResetAllState leaves the skeleton switched off, so a reused
 * view stays invisible until something such as SwimStayStill switches it on again.
 */
#include "aquarium/views/FishBehaviour.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "assets/pool/AASceneObjectPool.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace Velmora {

FishConfig FishBehaviour::TemplateRecord(int id) {
    FishConfig record;
    record.ID = id;
    record.SwimType = 1;
    record.TimeMin = 6;
    record.TimeMax = 10;
    record.AccTime = 50;
    record.AccSpeedScale = 2;
    // A percentage: SceneScale divides it by 100, so this gives a scale of 1.
    record.FishSceneScale = 100;
    return record;
}

void FishBehaviour::OnCreate() {
    // The names resolved below are built from `fishId`, not from the record, so a later SetData
    // does not change them.
    config = TemplateRecord(fishId);
    if (skeletonAnim) {
        skeletonAnim->events.Add(this, &FishBehaviour::OnSkeletonEvent);
    }
    ResolveAnimations();
}

void FishBehaviour::ResolveAnimations() {
    if (!skeletonAnim) {
        return;
    }
    // Gives the first name the skeleton has, or an empty string when it has none of them.
    const auto first = [this](std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            if (!name.empty() && skeletonAnim->HasAnimation(name)) {
                return name;
            }
        }
        return std::string();
    };
    moveAnimation = first({moveAnimation, fmt::format("Fish_{}_Idle", fishId)});
    if (moveAnimation.empty()) {
        // This last choice is taken without asking the skeleton, so `moveAnimation` is never left
        // empty; for fish 12 it is "Fish_12_SkeletonData_Idle". `accAnimation` has no such last
        // resort and may end up empty.
        moveAnimation = fmt::format("Fish_{}_SkeletonData_Idle", fishId);
    }
    accAnimation =
        first({accAnimation, fmt::format("Fish_{}_Jiasu", fishId), fmt::format("Fish_{}_SkeletonData_Jiasu", fishId)});
}

void FishBehaviour::OnSkeletonEvent(const SkeletonEvent& event) {
    if (onAnimationEvent) {
        onAnimationEvent(this, event);
    }
}

void FishBehaviour::SetData(const FishConfig& record, int /*layer*/, int slot, Action<> /*onTurn*/) {
    config = record;
    useExcelConfig = true;
    fishIndexInQueue = slot;
}

float FishBehaviour::SceneScale() const {
    return config.FishSceneScale / 100.0f;
}

void FishBehaviour::SetSkeletonTimeScale(float scale) {
    if (skeletonAnim) {
        skeletonAnim->timeScale = scale;
    }
}

void FishBehaviour::PlayLooping(const std::string& animation) {
    // Setting the current animation again would restart its loop, so it is left running.
    if (skeletonAnim && skeletonAnim->CurrentAnimation() != animation) {
        skeletonAnim->SetAnimation(0, animation, true);
    }
}

// ------------------------------------------------------------------------------------------------- still poses

void FishBehaviour::SwimStayStill() {
    // Undoes what Hide and ResetAllState switch off; the time scale must go back to 1 too, because
    // Hide sets it to 0.
    if (skeletonAnim) {
        skeletonAnim->SetEnabled(true);
        skeletonAnim->color = Color::White();
        skeletonAnim->freeze = false;
    }
    SetSkeletonTimeScale(1);
    PlayLooping(moveAnimation);
    actionType = FishActionType::eNone;
}

void FishBehaviour::PlayAnim(float progress) {
    SwimStayStill();
    if (!skeletonAnim || !skeletonAnim->HasAnimation("idle")) {
        return;
    }
    skeletonAnim->SetAnimation(0, "idle", true);
    // Any negative progress picks a random moment, so that several fish need not move in step.
    // Otherwise 0.25 of a 2 s animation starts at 0.5 s, and values above 1 count as 1.
    const float at = progress < 0 ? Random::Value() : std::clamp(progress, 0.0f, 1.0f);
    skeletonAnim->SetTrackTime(at * skeletonAnim->AnimationDuration("idle"));
}

void FishBehaviour::SetColor(Color colour, bool withAni) {
    if (!skeletonAnim) {
        return;
    }
    // Needed for the immediate change as well, or a tint still running would overwrite the new
    // colour.
    colourTween.Kill();
    if (withAni) {
        colourTween = Tweens::Tint(*skeletonAnim, colour, 0.5f).SetClock(TweenClock::Manual);
    } else {
        skeletonAnim->color = colour;
    }
}

void FishBehaviour::SetPause(bool paused) {
    if (paused == isPaused) {
        return;
    }
    isPaused = paused;
    if (skeletonAnim) {
        skeletonAnim->SetEnabled(!paused);
    }
}

void FishBehaviour::Hide() {
    SetSkeletonTimeScale(0);
    actionType = FishActionType::eNone;
    duration = 0;
    if (skeletonAnim) {
        skeletonAnim->SetEnabled(false);
    }
}

void FishBehaviour::SetDepthScaleLayer(float scale) {
    if (depthScaleLayer) {
        depthScaleLayer->SetScale(scale);
    }
}

void FishBehaviour::SetPivotAtHeadPoint() {
    if (!rotatePoint) {
        return;
    }
    // Adds up the offsets from the turning point up to the fish's root, which itself is left out,
    // and gathers the scales on the way.
    Vec2 at = rotatePoint->AnchoredPosition();
    Vec2 scale(1);
    for (Node* parent = rotatePoint->Parent(); parent && parent != &GetNode(); parent = parent->Parent()) {
        at += parent->AnchoredPosition();
        scale *= parent->Scale();
    }
    const Vec2 size = GetNode().Size();
    // The pivot is a fraction of the size with 0.5 as the centre, so a node without a size keeps
    // its pivot. With scales of 1, a point 50 right of the centre of a 200 wide fish gives 50 /
    // 200 + 0.5 = 0.75.
    if (size.x > 0 && size.y > 0) {
        GetNode().SetPivot({scale.x * at.x / size.x + 0.5f, at.y * scale.y / size.y + 0.5f});
    }
}

void FishBehaviour::ResetPivot() {
    GetNode().SetPivot({0.5f, 0.5f});
}

float FishBehaviour::GetXrangeOffsetStart() const {
    if (!headPoint || !rotatePoint) {
        return 0;
    }
    // The absolute value makes the distance the same for a mirrored fish.
    return std::abs(headPoint->WorldPosition().x - rotatePoint->WorldPosition().x) / kLayoutPerWorld;
}

float FishBehaviour::GetXrangeOffsetEnd() const {
    if (!tailPoint || !rotatePoint) {
        return 0;
    }
    return std::abs(rotatePoint->WorldPosition().x - tailPoint->WorldPosition().x) / kLayoutPerWorld;
}

void FishBehaviour::ResetAllState() {
    // Running tweens end before the values are reset, since they could write over them afterwards.
    Tweens::Kill(GetNode());
    Tweens::Kill(*this);
    ResetPivot();
    GetNode().SetRotation(0);
    SetDepthScaleLayer(1);
    if (skeletonAnim) {
        Tweens::Kill(*skeletonAnim);
        skeletonAnim->color = Color::White();
        skeletonAnim->timeScale = 1;
    }
    SetColor(Color::White(), false);
    selfSwimSpeedScaleTween.Kill();
    selfSwimspeedScale = 1;
    speedScale = 1;
    if (skeletonAnim) {
        skeletonAnim->SetEnabled(false);
    }
}

VELMORA_COMPONENT(FishBehaviour);

void FishBehaviour::PlaceStillWhenLoaded(Component& owner, const std::string& skeleton, Handle<Node> holder,
                                         float scale, const int& filling, bool withinHolder) {
    // The count is copied here but `filling` is captured by reference, so the callback can compare
    // then with now: a request made at 3 is out of date once the owner has moved on to 4.
    const int expected = filling;
    // Bound to the owner, so `filling` is read only while it lives.
    AASceneObjectPool::GetSceneObjectByKey(
        skeleton, {&owner, [holder, scale, expected, &filling, withinHolder](Node* object) {
                       if (!object) {
                           return;
                       }
                       if (expected != filling || !holder) {
                           AASceneObjectPool::RecycleSceneObject(object);
                           return;
                       }
                       PlaceStill(object, holder.Get(), withinHolder ? ScaleWithin(*object, *holder, scale) : scale);
                   }});
}

void FishBehaviour::PlaceStill(Node* object, Node* parent, float scale) {
    object->SetParent(parent);
    object->SetLocalPosition({0, 0});
    object->SetRotation(0);
    // The skeleton is drawn facing right, so the negative x scale turns it left.
    object->SetScale({-scale, scale});
    object->SetActive(true);
    if (FishBehaviour* view = object->GetComponent<FishBehaviour>()) {
        view->SwimStayStill();
    }
}

float FishBehaviour::ScaleWithin(const Node& fish, const Node& box, float scale) {
    const Vec2 drawing = fish.Size();
    const Vec2 room = box.Size();
    if (room.x > 0 && drawing.x > 0) {
        // Taking the smaller value on each axis in turn keeps the proportions and never enlarges
        // the fish: a 400 by 100 drawing in a 200 by 100 box at scale 1 comes out at 0.5.
        scale = std::min(scale, room.x / drawing.x);
    }
    if (room.y > 0 && drawing.y > 0) {
        scale = std::min(scale, room.y / drawing.y);
    }
    return scale;
}

} // namespace Velmora
