#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonData.h"

namespace Velmora {

/// One posable copy of a rig: the bones' local poses and world frames, and what each slot shows. The skeleton graphic
/// owns one and poses it from its animations every frame; tests and tools can pose one directly.
///
/// "World" here is the skeleton's own frame, whose origin is the root's parent: the graphic's node.
class Skeleton {
public:
    struct Pose {
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1};
    };

    struct Bone {
        const BoneData* data;
        Pose local;
        Affine world;
    };

    struct Slot {
        const SlotData* data;
        /// Empty for none.
        std::string attachmentName;
        /// Null when the slot shows nothing.
        const AttachmentData* attachment = nullptr;
        Color color;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data; }

    /// False, leaving the skin as it was, when there is no such skin. The slots go back to their setup attachments.
    bool SetSkin(std::string_view name);
    const std::string& Skin() const { return skin; }
    /// In the skin in use, then in "default".
    const AttachmentData* FindAttachment(int slot, std::string_view name) const;
    void SetAttachment(int slot, std::string_view name);

    void SetToSetupPose();
    /// Poses the bones and slots as the animation has them at `time`, mixed over the present pose by `weight`: 1
    /// replaces it. Bones and slots that the animation leaves alone move to their setup pose by the same weight.
    void Apply(const AnimationData& animation, float time, float weight = 1);
    /// Works out every bone's world frame from the local poses.
    void UpdateWorld();

    std::vector<Bone>& Bones() { return bones; }
    const std::vector<Bone>& Bones() const { return bones; }
    std::vector<Slot>& Slots() { return slots; }
    const std::vector<Slot>& Slots() const { return slots; }
    /// Null when there is no such bone.
    const Bone* FindBone(std::string_view name) const;

private:
    Pose SetupPose(int bone) const;

    std::shared_ptr<const SkeletonData> data;
    std::string skin = "default";
    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

} // namespace Velmora
