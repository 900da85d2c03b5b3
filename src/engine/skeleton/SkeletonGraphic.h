#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace Velmora {

/// Draws a cut-out skeleton (see SkeletonData.h) in its node's frame, and plays its animations on track 0 in scaled
/// time. It is a graphic like any other: it sorts with the canvas it is in, fades with the canvas groups above it, is
/// tinted by its colour and mirrored by a negative scale of its node.
///
/// A new animation crossfades from the one before over the mix time of the pair, or `defaultMix`. Events keyed in an
/// animation go to `events` as the time passes them, once per loop; a play's completion callback runs at the end of a
/// play that does not loop, and at the end of every round of one that does. A play cut short calls back nothing.
class SkeletonGraphic : public Graphic {
public:
    /// A text asset holding the skeleton's JSON.
    std::string skeleton;
    std::string skin = "default";
    /// Started on creation when set.
    std::string animation;
    bool loop = true;
    /// Starts the first animation at a random time of it, so that a shoal does not swim in step.
    bool randomStart = false;
    float timeScale = 1;
    /// Holds the pose; the time stands still.
    bool freeze = false;
    float defaultMix = 0.05f;

    /// Sprites are found by name through the asset lookup unless a resolver is set.
    using SpriteResolver = Callback<SpriteRef(std::string_view name)>;

    /// Takes the rig (null shows nothing) and starts afresh in the setup pose with the skin and first animation.
    void SetData(std::shared_ptr<const SkeletonData> data);
    /// The same with the rig of a text asset. False, logged, when it is missing or broken.
    bool SetSkeleton(std::string_view key);
    void SetSpriteResolver(SpriteResolver resolver);
    /// Draws every attachment from this texture instead of its sprite's own, at the same place in it: a recoloured
    /// copy of the atlas. Null goes back to the sprites' textures.
    void SetTexture(std::shared_ptr<Texture> texture);
    /// Goes back to the setup pose with the skin's attachments. False when there is no such skin.
    bool SetSkin(std::string_view name);

    /// Only track 0 exists; any other is refused. False, logged, when there is no such animation: the pose stays.
    /// `completed` belongs to this play alone.
    bool SetAnimation(int track, std::string_view name, bool loop, Action<> completed = {});
    /// Back to the setup pose, playing nothing.
    void ClearAnimation();
    bool HasAnimation(std::string_view name) const;
    /// Empty when nothing plays.
    std::string_view CurrentAnimation() const;
    /// Seconds into the current play, within the round for a loop.
    float TrackTime() const { return current.time; }
    /// Jumps without raising the events between.
    void SetTrackTime(float seconds);
    /// Jumps to a random time of the current animation.
    void SetRandomTrackTime();
    float AnimationDuration(std::string_view name) const;
    /// The crossfade from one animation to the other; it applies in that direction only.
    void SetMix(std::string_view from, std::string_view to, float seconds);

    /// Moves time on by this many seconds (times the time scale) and poses the skeleton; 0 just poses it.
    void Advance(float seconds);

    /// Null until there is a rig.
    Skeleton* GetSkeleton() { return pose ? &*pose : nullptr; }
    /// From a bone's frame to the world; nothing when there is no such bone.
    std::optional<Affine> BoneToWorld(std::string_view bone) const;

    Signal<const SkeletonEvent&> events;

    void Draw(DrawContext& context) override;
    /// Names a missing skeleton, skin or first animation.
    void Validate(std::vector<std::string>& faults) override;

    VELMORA_FIELDS_AFTER(Graphic, skeleton, skin, animation, loop, randomStart, timeScale, freeze, defaultMix)

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Play {
        const AnimationData* animation = nullptr;
        float time = 0;
        bool loop = false;
        bool done = false;
        Action<> completed;
        /// Tells a play apart from the one that replaced it during a callback.
        int serial = 0;
    };

    void Initialise();
    void Pose();
    /// Moves the current play on, raising its events and completions. False when this graphic died meanwhile.
    bool Run(float step);
    /// Raises the events in [from, to), or [from, to] when `closed`.
    bool RaiseEvents(float from, float to, bool closed, int serial);
    const SpriteRef& SpriteOf(const AttachmentData& attachment);

    std::shared_ptr<const SkeletonData> data;
    std::optional<Skeleton> pose;
    Play current;
    Play previous;
    float mixTime = 0;
    float mixDuration = 0;
    int plays = 0;
    std::map<std::pair<std::string, std::string>, float> mixes;
    SpriteResolver resolver;
    std::shared_ptr<Texture> textureOverride;
    std::unordered_map<const AttachmentData*, SpriteRef> sprites;
};

/// Keeps its node on a bone of a skeleton graphic, for a speech bubble or a hat: the bone's origin, or a point given
/// in the bone's frame. It follows after the skeleton has posed, so the two never part by a frame.
class BoneFollower : public Component {
public:
    /// Null follows the nearest skeleton graphic above.
    Handle<SkeletonGraphic> skeleton;
    std::string bone;
    /// In the bone's frame.
    Vec2 offset{0};
    bool followRotation = false;

    VELMORA_FIELDS(skeleton, bone, offset, followRotation)

    /// Moves the node now; the frame does this in its late update.
    void Follow();

protected:
    void OnLateUpdate() override { Follow(); }
};

} // namespace Velmora
