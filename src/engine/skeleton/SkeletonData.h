#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Fields.h"

namespace Velmora {

// A cut-out skeleton is a JSON file of bones, slots, skins and animations. Everything is in layout units, y up, angles
// in degrees anticlockwise, times in seconds. Members that are left out keep the defaults shown.
//
// {
//   "bones": [                              parents come before their children; the first bone is the root
//     {"name": "root"},
//     {"name": "body", "parent": "root", "length": 120, "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1},
//     {"name": "tail", "parent": "body", "x": -60, "length": 50}
//   ],
//   "slots": [                              in drawing order, the first at the back
//     {"name": "tail", "bone": "tail", "attachment": "tail", "color": "#ffffff", "additive": false}
//   ],
//   "skins": {                              "default" is searched after the skin in use
//     "default": {"tail": {"tail": {"sprite": "Fish/Tail", "x": -20, "y": 0, "rotation": 0,
//                                   "scaleX": 1, "scaleY": 1, "width": 0, "height": 0}}},
//     "gold":    {"tail": {"tail": {"sprite": "Fish/TailGold"}}}
//   },                                      width and height 0 take the sprite's size; x and y place its pivot
//   "animations": {
//     "swim": {
//       "duration": 0,                      0 ends the animation at its last key
//       "bones": {"tail": {
//         "rotate":    [{"time": 0, "angle": -15, "curve": "InOutSine"}, {"time": 0.5, "angle": 15}],
//         "translate": [{"time": 0, "x": 0, "y": 0}],
//         "scale":     [{"time": 0, "x": 1, "y": 1}]
//       }},
//       "slots": {"tail": {
//         "attachment": [{"time": 0, "name": "tail"}, {"time": 0.3, "name": ""}],
//         "color":      [{"time": 0, "color": "#ffffffff"}]
//       }},
//       "events": [{"time": 0.25, "name": "splash", "value": 0, "text": ""}]
//     }
//   }
// }
//
// Keyed values are relative to the setup pose: a rotation and a move are added to the bone's own, a scale multiplies
// it. A key's "curve" shapes the way to the next key: "linear" (the default), "stepped" (hold until the next key), or
// the name of an ease such as "InOutSine". An attachment key with an empty name hides the slot.

struct BoneData {
    std::string name;
    /// Empty for the root.
    std::string parent;
    float length = 0;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    VELMORA_FIELDS(name, parent, length, x, y, rotation, scaleX, scaleY)

    /// Worked out on loading; -1 for the root.
    int parentIndex = -1;
};

struct SlotData {
    std::string name;
    std::string bone;
    /// Shown in the setup pose; empty for none.
    std::string attachment;
    Color color;
    bool additive = false;
    VELMORA_FIELDS(name, bone, attachment, color, additive)

    int boneIndex = 0;
};

/// A sprite placed in a bone's frame.
struct AttachmentData {
    std::string sprite;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float width = 0;
    float height = 0;
    VELMORA_FIELDS(sprite, x, y, rotation, scaleX, scaleY, width, height)
};

/// The shape of the way from one key to the next, read from a key's "curve".
struct KeyCurve {
    enum class Kind { Linear, Stepped, Eased };
    Kind kind = Kind::Linear;
    Ease ease = Ease::Linear;

    float Apply(float t) const;
};

struct RotateKey {
    float time = 0;
    float angle = 0;
    std::string curve;
    VELMORA_FIELDS(time, angle, curve)
    KeyCurve shape;
};

struct TranslateKey {
    float time = 0;
    float x = 0;
    float y = 0;
    std::string curve;
    VELMORA_FIELDS(time, x, y, curve)
    KeyCurve shape;
};

struct ScaleKey {
    float time = 0;
    float x = 1;
    float y = 1;
    std::string curve;
    VELMORA_FIELDS(time, x, y, curve)
    KeyCurve shape;
};

struct BoneTimelines {
    std::vector<RotateKey> rotate;
    std::vector<TranslateKey> translate;
    std::vector<ScaleKey> scale;
    VELMORA_FIELDS(rotate, translate, scale)
};

struct AttachmentKey {
    float time = 0;
    std::string name;
    VELMORA_FIELDS(time, name)
};

struct ColorKey {
    float time = 0;
    Color color;
    std::string curve;
    VELMORA_FIELDS(time, color, curve)
    KeyCurve shape;
};

struct SlotTimelines {
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
    VELMORA_FIELDS(attachment, color)
};

/// A named moment of an animation, which a skeleton graphic announces as its time passes it.
struct SkeletonEvent {
    float time = 0;
    std::string name;
    int value = 0;
    std::string text;
    VELMORA_FIELDS(time, name, value, text)
};

struct AnimationData {
    float duration = 0;
    std::map<std::string, BoneTimelines> bones;
    std::map<std::string, SlotTimelines> slots;
    std::vector<SkeletonEvent> events;
    VELMORA_FIELDS(duration, bones, slots, events)

    // Worked out on loading: the timelines by bone and slot index (null for none), and the events in order of time.
    std::string name;
    std::vector<const BoneTimelines*> boneTimelines;
    std::vector<const SlotTimelines*> slotTimelines;
};

/// slot name -> attachment name -> attachment.
using SkinData = std::map<std::string, std::map<std::string, AttachmentData>>;

/// The shared, read-only description of one rig, read from the JSON above. Many skeleton graphics pose copies of it.
class SkeletonData {
public:
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::map<std::string, SkinData> skins;
    std::map<std::string, AnimationData> animations;
    VELMORA_FIELDS(bones, slots, skins, animations)

    /// Null, with every fault logged, when the text is not a sound skeleton. `source` names it in the messages.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, std::string_view source);
    /// Every fault of the text, each naming `source` and the place; none for a sound skeleton.
    static std::vector<std::string> Check(std::string_view json, std::string_view source);
    /// A text asset of the content pack, read once a run and then shared.
    static std::shared_ptr<const SkeletonData> Load(std::string_view key);

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const AnimationData* FindAnimation(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;

private:
    /// Checks the names, sorts keys and events by time and works out the indices and durations.
    void Resolve(std::string_view source, std::vector<std::string>& faults);
};

} // namespace Velmora
