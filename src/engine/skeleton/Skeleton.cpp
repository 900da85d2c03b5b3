/*
 * Poses one copy of a rig from shared animation data. The constructor builds bones and slots in
 * the order of the SkeletonData, so one index serves both. Apply samples an animation's keys and
 * mixes them into the local poses, colours and attachments; UpdateWorld then turns the local poses
 * into world frames, which stay old until it is called. The key helpers need keys sorted by time,
 * which SkeletonData sees to on loading.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

namespace Velmora {
namespace {

/// The index of the last key at or before `time`, or -1 before the first.
template <class Key>
int KeyAt(const std::vector<Key>& keys, float time) {
    // Finds the first key later than `time` and steps back one. With keys at 0, 0.5 and 1, time
    // 0.5 gives index 1; of several keys at one time it gives the last.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return static_cast<int>(after - keys.begin()) - 1;
}

/// Where `time` lies between key `index` and the next, shaped by the key's curve; 0 on the last key.
template <class Key>
float Between(const std::vector<Key>& keys, int index, float time) {
    if (index + 1 >= static_cast<int>(keys.size())) {
        return 0;
    }
    const Key& from = keys[index];
    const float span = keys[index + 1].time - from.time;
    // A span of 0 counts as fully passed, which avoids a division by zero. The clamp turns a time
    // before the first key into 0.
    return from.shape.Apply(span > 0 ? Clamp01((time - from.time) / span) : 1);
}

/// Blends between the keys' values, read through `value`, holding the first before it and the last after it.
template <class Key, class Read>
auto Sample(const std::vector<Key>& keys, float time, Read value) {
    const int index = std::max(KeyAt(keys, time), 0);
    const float t = Between(keys, index, time);
    const auto from = value(keys[index]);
    // On the last key t is 0, so this test also keeps keys[index + 1] inside the list. Angles are
    // blended as plain numbers here: keys at 0 and 360 make a full turn.
    return t == 0 ? from : Lerp(from, value(keys[index + 1]), t);
}

/// The shorter way round.
float LerpAngle(float from, float to, float t) {
    // From 10 to 350 the sum is 520, which wraps to 160 and leaves a turn of -20; halfway the
    // angle is 0, not 180.
    const float turn = Repeat(to - from + 180, 360) - 180;
    return from + turn * t;
}

} // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> shared) : data(std::move(shared)) {
    bones.reserve(data->bones.size());
    for (const BoneData& bone : data->bones) {
        // The pointers lead into `data`, which this object keeps alive.
        bones.push_back({&bone, {}, {}});
    }
    slots.reserve(data->slots.size());
    for (const SlotData& slot : data->slots) {
        slots.push_back({&slot, {}, nullptr, slot.color});
    }
    SetToSetupPose();
    UpdateWorld();
}

bool Skeleton::SetSkin(std::string_view name) {
    if (!data->FindSkin(name)) {
        return false;
    }
    skin = name;
    for (size_t index = 0; index < slots.size(); ++index) {
        slots[index].attachmentName.clear();
        SetAttachment(static_cast<int>(index), slots[index].data->attachment);
    }
    return true;
}

const AttachmentData* Skeleton::FindAttachment(int slot, std::string_view name) const {
    if (name.empty()) {
        return nullptr;
    }
    const std::string& slotName = slots[slot].data->name;
    // A skin needs to hold only what differs from "default". A name found in neither gives null,
    // and the slot shows nothing.
    for (const std::string_view skinName : {std::string_view(skin), std::string_view("default")}) {
        if (const SkinData* found = data->FindSkin(skinName)) {
            if (const auto attachments = found->find(slotName); attachments != found->end()) {
                if (const auto attachment = attachments->second.find(std::string(name));
                    attachment != attachments->second.end()) {
                    return &attachment->second;
                }
            }
        }
    }
    return nullptr;
}

void Skeleton::SetAttachment(int slot, std::string_view name) {
    Slot& each = slots[slot];
    // Apply comes here again and again with the same name, so the map lookups wait for a change.
    if (each.attachmentName != name) {
        each.attachmentName = name;
        each.attachment = FindAttachment(slot, name);
    }
}

Skeleton::Pose Skeleton::SetupPose(int bone) const {
    const BoneData& setup = data->bones[bone];
    return {{setup.x, setup.y}, setup.rotation, {setup.scaleX, setup.scaleY}};
}

void Skeleton::SetToSetupPose() {
    for (size_t index = 0; index < bones.size(); ++index) {
        bones[index].local = SetupPose(static_cast<int>(index));
    }
    for (size_t index = 0; index < slots.size(); ++index) {
        slots[index].color = slots[index].data->color;
        SetAttachment(static_cast<int>(index), slots[index].data->attachment);
    }
}

void Skeleton::Apply(const AnimationData& animation, float time, float weight) {
    for (size_t index = 0; index < bones.size(); ++index) {
        // The target starts from the setup pose, not the present one, so keyed values do not pile
        // up over repeated calls: a bone set at 30 degrees with a keyed -15 aims for 15. Timelines
        // are found by index, so the animation must belong to this skeleton's data.
        Pose target = SetupPose(static_cast<int>(index));
        if (const BoneTimelines* timelines = animation.boneTimelines[index]) {
            if (!timelines->rotate.empty()) {
                target.rotation += Sample(timelines->rotate, time, [](const RotateKey& key) { return key.angle; });
            }
            if (!timelines->translate.empty()) {
                target.position +=
                    Sample(timelines->translate, time, [](const TranslateKey& key) { return Vec2(key.x, key.y); });
            }
            if (!timelines->scale.empty()) {
                target.scale *= Sample(timelines->scale, time, [](const ScaleKey& key) { return Vec2(key.x, key.y); });
            }
        }
        Pose& pose = bones[index].local;
        if (weight >= 1) {
            pose = target;
        } else {
            pose.position = Lerp(pose.position, target.position, weight);
            pose.rotation = LerpAngle(pose.rotation, target.rotation, weight);
            pose.scale = Lerp(pose.scale, target.scale, weight);
        }
    }

    for (size_t index = 0; index < slots.size(); ++index) {
        const SlotData& setup = *slots[index].data;
        const SlotTimelines* timelines = animation.slotTimelines[index];
        Color color = setup.color;
        std::string_view attachment = setup.attachment;
        if (timelines && !timelines->color.empty()) {
            // A keyed colour replaces the setup colour; it does not multiply it.
            color = Sample(timelines->color, time, [](const ColorKey& key) { return key.color; });
        }
        if (timelines && !timelines->attachment.empty()) {
            // Names are not blended: the last key reached counts. With "tail" at 0 and an empty
            // name at 0.3, the slot shows the tail at 0.2 and nothing from 0.3 on.
            const int key = KeyAt(timelines->attachment, time);
            attachment = timelines->attachment[std::max(key, 0)].name;
        }
        Slot& slot = slots[index];
        slot.color = weight >= 1 ? color : Lerp(slot.color, color, weight);
        // An attachment cannot be half shown: the animation that weighs more decides.
        if (weight >= 0.5f) {
            SetAttachment(static_cast<int>(index), attachment);
        }
    }
}

void Skeleton::UpdateWorld() {
    // One pass is enough because parents stand before their children, so bones[parent].world is
    // already new when a child reads it.
    for (Bone& bone : bones) {
        const Affine local = Affine::From(bone.local.position, bone.local.rotation, bone.local.scale);
        const int parent = bone.data->parentIndex;
        bone.world = parent >= 0 ? bones[parent].world * local : local;
    }
}

const Skeleton::Bone* Skeleton::FindBone(std::string_view name) const {
    const int index = data->FindBone(name);
    return index < 0 ? nullptr : &bones[index];
}

} // namespace Velmora
