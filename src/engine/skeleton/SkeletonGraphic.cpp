/*
 * Plays a rig's animations on a node and draws the result. Advance moves the times, Run raises
 * what was passed on the way, Pose turns the times into bone frames, and Draw and BoneToWorld read
 * those frames. `current` is the play under way and `previous` the one being mixed out; both point
 * into `data`, so Initialise clears them when the rig changes. Handlers may start another play or
 * destroy the component, hence the checks of Exists and the serial. BoneFollower moves its own
 * node along with a bone.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"

namespace Velmora {
namespace {

struct SharedMaterials {
    std::shared_ptr<Material> additive = std::make_shared<Material>("UI/Additive", BlendMode::Additive);
};

/// Enough rounds for any sensible animation in one long frame; a near-zero length would otherwise spin.
constexpr int kMostRoundsAFrame = 64;

} // namespace

void SkeletonGraphic::OnCreate() {
    // A rig already given through SetData wins over the name.
    if (!data && !skeleton.empty()) {
        data = SkeletonData::Load(skeleton);
    }
    Initialise();
}

void SkeletonGraphic::OnUpdate() {
    Advance(Time::Delta());
}

void SkeletonGraphic::SetData(std::shared_ptr<const SkeletonData> newData) {
    data = std::move(newData);
    Initialise();
}

// On failure the graphic is left with the new name and no rig, so it draws nothing.
bool SkeletonGraphic::SetSkeleton(std::string_view key) {
    skeleton = key;
    SetData(SkeletonData::Load(key));
    return data != nullptr;
}

void SkeletonGraphic::SetSpriteResolver(SpriteResolver newResolver) {
    resolver = std::move(newResolver);
    sprites.clear();
}

void SkeletonGraphic::SetTexture(std::shared_ptr<Texture> texture) {
    // Draw keeps the sprite's own uv, so the texture must be laid out like the one it replaces.
    // Null goes back to the sprites' textures.
    textureOverride = std::move(texture);
}

void SkeletonGraphic::Initialise() {
    current = {};
    previous = {};
    mixTime = mixDuration = 0;
    // The cache is keyed by the address of an attachment, which means nothing once the rig has
    // changed.
    sprites.clear();
    pose.reset();
    if (!data) {
        return;
    }
    pose.emplace(data);
    if (!skin.empty() && skin != "default" && !pose->SetSkin(skin)) {
        Log::Warning(fmt::format("skeleton \"{}\" has no skin \"{}\"", skeleton, skin));
    }
    if (!animation.empty() && SetAnimation(0, animation, loop) && randomStart) {
        SetRandomTrackTime();
    }
    Pose();
}

bool SkeletonGraphic::SetSkin(std::string_view name) {
    if (!pose || !pose->SetSkin(name)) {
        return false;
    }
    // Kept so that a later Initialise puts the same skin on again.
    skin = name;
    pose->SetToSetupPose();
    Pose();
    return true;
}

bool SkeletonGraphic::SetAnimation(int track, std::string_view name, bool loops, Action<> completed) {
    const AnimationData* found = data ? data->FindAnimation(name) : nullptr;
    if (track != 0 || !found) {
        Log::Error(fmt::format("skeleton \"{}\" on {} has no animation \"{}\" on track {}", skeleton, GetNode().Path(),
                               name, track));
        return false;
    }
    if (current.animation) {
        const auto mix = mixes.find({current.animation->name, std::string(name)});
        mixDuration = mix != mixes.end() ? mix->second : defaultMix;
        if (mixDuration > 0) {
            // At most two plays are mixed, so one still being mixed out is dropped here. The
            // outgoing play goes on moving, but its completed action is not called any more.
            previous = std::move(current);
            previous.completed = {};
            mixTime = 0;
        } else {
            previous = {};
        }
    }
    // A fresh serial marks the play, so Run can tell a restart of the same animation from the play
    // it was working on.
    current = {found, 0, loops, false, std::move(completed), ++plays};
    Pose();
    return true;
}

void SkeletonGraphic::ClearAnimation() {
    current = {};
    previous = {};
    Pose();
}

bool SkeletonGraphic::HasAnimation(std::string_view name) const {
    return data && data->FindAnimation(name);
}

std::string_view SkeletonGraphic::CurrentAnimation() const {
    return current.animation ? std::string_view(current.animation->name) : std::string_view();
}

void SkeletonGraphic::SetTrackTime(float seconds) {
    if (current.animation) {
        const float duration = current.animation->duration;
        // With a duration of 2, 5 seconds become 1 when looping and 2 otherwise. The jump raises
        // no events, and landing on the end without looping marks the play done without calling
        // its completed action.
        current.time = current.loop && duration > 0 ? Repeat(seconds, duration) : std::clamp(seconds, 0.0f, duration);
        current.done = !current.loop && current.time >= duration;
        Pose();
    }
}

void SkeletonGraphic::SetRandomTrackTime() {
    if (current.animation) {
        SetTrackTime(Random::Range(0.0f, current.animation->duration));
    }
}

float SkeletonGraphic::AnimationDuration(std::string_view name) const {
    const AnimationData* found = data ? data->FindAnimation(name) : nullptr;
    return found ? found->duration : 0;
}

void SkeletonGraphic::SetMix(std::string_view from, std::string_view to, float seconds) {
    mixes[{std::string(from), std::string(to)}] = seconds;
}

void SkeletonGraphic::Advance(float seconds) {
    if (!pose) {
        return;
    }
    if (!freeze) {
        // A negative time scale holds the animation still; it does not run it backwards.
        const float step = std::max(seconds * timeScale, 0.0f);
        if (previous.animation) {
            mixTime += step;
            const float duration = previous.animation->duration;
            previous.time = previous.loop && duration > 0 ? Repeat(previous.time + step, duration)
                                                          : std::min(previous.time + step, duration);
            if (mixTime >= mixDuration) {
                previous = {};
            }
        }
        // False means a handler destroyed the component, so no member may be touched after it.
        if (!Run(step)) {
            return;
        }
    }
    // Reached while frozen too, so changes made directly to the local poses are overwritten.
    Pose();
}

bool SkeletonGraphic::Run(float step) {
    if (!current.animation || current.done) {
        return true;
    }
    const int serial = current.serial;
    const float duration = current.animation->duration;
    float from = current.time;
    float to = from + step;
    // A round goes no further than the end of the animation. With a duration of 1, a looping play
    // at 0.9 and a step of 0.3, the first round covers 0.9 to 1 and the second 0 to 0.2.
    for (int round = 0; round < kMostRoundsAFrame; ++round) {
        if (to < duration) {
            current.time = to;
            return RaiseEvents(from, to, false, serial);
        }
        current.time = current.loop ? 0 : duration;
        current.done = !current.loop;
        if (!RaiseEvents(from, duration, true, serial)) {
            return false;
        }
        // The handler may have destroyed us or started another play; either way this one is over.
        const Action<> completed = current.completed;
        completed();
        if (!Exists() || current.serial != serial) {
            return Exists();
        }
        if (!current.loop) {
            return true;
        }
        from = 0;
        to -= duration;
        // A loop without length completes once a call instead of using up the rounds.
        if (duration <= 0) {
            return true;
        }
    }
    // Time left over after the last round is wrapped without raising its events.
    current.time = Repeat(to, duration);
    return true;
}

bool SkeletonGraphic::RaiseEvents(float from, float to, bool closed, int serial) {
    for (const SkeletonEvent& event : current.animation->events) {
        // The end is left out because the next stretch starts with it, and the event would be
        // raised twice. A closing stretch lets it in, since the next one starts at 0 and an event
        // exactly at the duration would be missed.
        if (event.time >= from && (event.time < to || (closed && event.time == to))) {
            // A copy, since a handler may replace the rig.
            const SkeletonEvent raised = event; // NOLINT(performance-unnecessary-copy-initialization)
            events(raised);
            if (!Exists() || current.serial != serial) {
                return Exists();
            }
        }
    }
    return true;
}

void SkeletonGraphic::Pose() {
    if (!pose) {
        return;
    }
    if (!current.animation) {
        pose->SetToSetupPose();
    } else if (previous.animation && mixDuration > 0) {
        // The outgoing play sets the whole pose first, then the current one is laid over it by its
        // share: 0.05 s into a mix of 0.2 s that is 0.25.
        pose->Apply(*previous.animation, previous.time, 1);
        pose->Apply(*current.animation, current.time, Clamp01(mixTime / mixDuration));
    } else {
        pose->Apply(*current.animation, current.time, 1);
    }
    pose->UpdateWorld();
}

std::optional<Affine> SkeletonGraphic::BoneToWorld(std::string_view bone) const {
    const Skeleton::Bone* found = pose ? pose->FindBone(bone) : nullptr;
    if (!found) {
        return std::nullopt;
    }
    return GetNode().WorldTransform() * found->world;
}

const SpriteRef& SkeletonGraphic::SpriteOf(const AttachmentData& attachment) {
    // Misses are kept as well, so a missing sprite is warned about once, until the cache is
    // cleared.
    const auto [entry, added] = sprites.try_emplace(&attachment);
    if (added) {
        entry->second = resolver ? resolver(attachment.sprite) : AssetLookup::FindSprite(attachment.sprite);
        if (!entry->second) {
            Log::Warning(fmt::format("skeleton \"{}\": no sprite \"{}\"", skeleton, attachment.sprite));
        }
    }
    return entry->second;
}

void SkeletonGraphic::Draw(DrawContext& context) {
    if (!pose) {
        return;
    }
    const MaterialRef additive = PerRun<SharedMaterials>().additive;
    for (const Skeleton::Slot& slot : pose->Slots()) {
        if (!slot.attachment) {
            continue;
        }
        const SpriteRef& sprite = SpriteOf(*slot.attachment);
        // The context's alpha already holds the colour's own.
        Color tint = color.WithAlpha(1) * slot.color;
        // With context.alpha at 0.5, all of it from the graphic's colour, and a slot at 0.5 the
        // result is 0.25; keeping the colour's alpha above would make it 0.125.
        tint.a *= context.alpha;
        if (!sprite || tint.a <= 0) {
            continue;
        }
        const AttachmentData& attachment = *slot.attachment;
        const Vec2 size(attachment.width > 0 ? attachment.width : sprite->size.x,
                        attachment.height > 0 ? attachment.height : sprite->size.y);
        // Puts the pivot at the origin, so turning and scaling go round it: a size of 100 by 40
        // with pivot (0.25, 0.5) spans -25 to 75 and -20 to 20.
        const Rect rect{-sprite->pivot * size, (1.0f - sprite->pivot) * size};
        const Affine place =
            Affine::From({attachment.x, attachment.y}, attachment.rotation, {attachment.scaleX, attachment.scaleY});
        // Read from right to left: attachment into bone, bone into skeleton, skeleton into the
        // context's space.
        const Affine transform = context.transform * pose->Bones()[slot.data->boneIndex].world * place;
        const Texture* texture = textureOverride ? textureOverride.get() : sprite->texture.get();
        const Material* drawWith = slot.data->additive ? additive.get() : material.get();
        context.list.AddQuad(transform, rect, sprite->uv, tint, texture, drawWith);
    }
}

void SkeletonGraphic::Validate(std::vector<std::string>& faults) {
    // An empty name is no fault, since the rig may come through SetData.
    if (skeleton.empty()) {
        return;
    }
    // While a pack is being made nothing is mounted yet: the name is all that can be checked.
    const Templates::CheckNames* names = Templates::Checking();
    if (!Assets::IsMounted() && names && names->asset) {
        if (!names->asset(AssetKind::Text, skeleton)) {
            faults.push_back(fmt::format("no skeleton \"{}\"", skeleton));
        }
        return;
    }
    const std::shared_ptr<const SkeletonData> rig = SkeletonData::Load(skeleton);
    if (!rig) {
        faults.push_back(fmt::format("no skeleton \"{}\"", skeleton));
        return;
    }
    if (!animation.empty() && !rig->FindAnimation(animation)) {
        faults.push_back(fmt::format("skeleton \"{}\" has no animation \"{}\"", skeleton, animation));
    }
    if (!skin.empty() && skin != "default" && !rig->FindSkin(skin)) {
        faults.push_back(fmt::format("skeleton \"{}\" has no skin \"{}\"", skeleton, skin));
    }
}

void BoneFollower::Follow() {
    if (!skeleton) {
        skeleton = GetNode().GetComponentInParents<SkeletonGraphic>();
    }
    if (!skeleton) {
        return;
    }
    // Without such a bone the node stays where it is. The offset is in the bone's frame, so it
    // turns and scales with the bone.
    if (const std::optional<Affine> bone = skeleton->BoneToWorld(this->bone)) {
        GetNode().SetWorldPosition(bone->Point(offset));
        if (followRotation) {
            // Only the direction of the bone's x axis counts, not its length: (0, 2) gives 90
            // degrees.
            GetNode().SetWorldRotation(Degrees(std::atan2(bone->xAxis.y, bone->xAxis.x)));
        }
    }
}

VELMORA_COMPONENT(SkeletonGraphic);
VELMORA_COMPONENT(BoneFollower);

} // namespace Velmora
