/*
 * Turns JSON text into a rig that Skeleton can pose by index. Read fills the plain fields; Resolve
 * then checks names, sorts keys and works out parent indices, timeline pointers and durations.
 * Both write to one list of faults. Parse logs that list and hands out the rig only when it is
 * empty, while Check returns the list. Load puts a cache by key in front of Parse.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Velmora {
namespace {

/// Our own content names no member that the format does not have.
class StrictContext : public FieldContext {
public:
    bool IsStrict() const override { return true; }
};

// An unknown name gives false and leaves `curve` untouched. The plain forms are tested before the
// eases, so "Linear" becomes Kind::Linear and not an eased curve.
bool ReadCurve(const std::string& name, KeyCurve& curve) {
    if (name.empty() || name == "linear" || name == "Linear") {
        curve = {};
        return true;
    }
    if (name == "stepped") {
        curve = {KeyCurve::Kind::Stepped};
        return true;
    }
    const std::optional<Ease> ease = ParseEnum<Ease>(name);
    if (ease) {
        curve = {KeyCurve::Kind::Eased, *ease};
    }
    return ease.has_value();
}

template <class Key>
void PrepareKeys(std::vector<Key>& keys, std::string_view place, std::vector<std::string>& faults, float& end) {
    // Skeleton's key search works by halving and needs this order. The sort is stable, so keys at
    // the same time stay as listed, and the later one counts once that time is reached.
    std::ranges::stable_sort(keys, {}, &Key::time);
    for (Key& key : keys) {
        if constexpr (requires { key.curve; }) {
            if (!ReadCurve(key.curve, key.shape)) {
                faults.push_back(fmt::format("{}: no such curve \"{}\"", place, key.curve));
            }
        }
        if (key.time < 0) {
            faults.push_back(fmt::format("{}: a key at {} s, before the start", place, key.time));
        }
        end = std::max(end, key.time);
    }
}

struct Cache {
    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> loaded;
};

// Only fills the fields: the indices and timeline pointers are of no use until Resolve has run. A
// JsonError ends the reading with a single fault and null.
std::shared_ptr<SkeletonData> Read(std::string_view json, std::string_view source, std::vector<std::string>& faults) {
    auto data = std::make_shared<SkeletonData>();
    try {
        StrictContext strict;
        const JsonDocument document = JsonDocument::Parse(json);
        ReadValue(document.Reader(&strict), *data);
    } catch (const JsonError& error) {
        faults.push_back(fmt::format("{}: {}", source, error.what()));
        return nullptr;
    }
    return data;
}

} // namespace

float KeyCurve::Apply(float t) const {
    switch (kind) {
    case Kind::Linear: return t;
    // Staying at 0 holds the earlier key's value; the jump comes when the search moves on to the
    // next key.
    case Kind::Stepped: return 0;
    case Kind::Eased: return EvaluateEase(ease, t);
    }
    return t;
}

// A fault does not end the work: a parent or bone that cannot be used falls back to 0 or -1, so
// the later steps still run and report their own faults.
void SkeletonData::Resolve(std::string_view source, std::vector<std::string>& faults) {
    const auto fault = [&](std::string text) { faults.push_back(fmt::format("{}: {}", source, text)); };
    if (bones.empty()) {
        fault("no bones");
    }
    for (size_t index = 0; index < bones.size(); ++index) {
        BoneData& bone = bones[index];
        // FindBone gives the first match, so another index means an earlier bone has the name:
        // with "fin" at 1 and 3, the check at 3 gets 1.
        if (FindBone(bone.name) != static_cast<int>(index)) {
            fault(fmt::format("bone \"{}\" named twice", bone.name));
        }
        if (bone.parent.empty()) {
            bone.parentIndex = -1;
            if (index > 0) {
                fault(fmt::format("bone \"{}\" has no parent, and only the first bone may be the root", bone.name));
            }
            continue;
        }
        bone.parentIndex = FindBone(bone.parent);
        // An index below the bone's own rules out loops and a bone that is its own parent, and
        // lets Skeleton::UpdateWorld finish in one pass.
        if (bone.parentIndex < 0 || bone.parentIndex >= static_cast<int>(index)) {
            fault(
                fmt::format("bone \"{}\": its parent \"{}\" must be a bone listed before it", bone.name, bone.parent));
            bone.parentIndex = index > 0 ? 0 : -1;
        }
    }
    for (SlotData& slot : slots) {
        slot.boneIndex = FindBone(slot.bone);
        if (slot.boneIndex < 0) {
            fault(fmt::format("slot \"{}\": no bone \"{}\"", slot.name, slot.bone));
            slot.boneIndex = 0;
        }
    }
    for (const auto& [skinName, skin] : skins) {
        for (const auto& [slotName, attachments] : skin) {
            if (FindSlot(slotName) < 0) {
                fault(fmt::format("skin \"{}\": no slot \"{}\"", skinName, slotName));
            }
        }
    }
    for (const SlotData& slot : slots) {
        // One skin with the attachment is enough. While another skin is in use and "default" lacks
        // it too, the slot shows nothing.
        if (!slot.attachment.empty() && !std::ranges::any_of(skins, [&](const auto& skin) {
                const auto attachments = skin.second.find(slot.name);
                return attachments != skin.second.end() && attachments->second.contains(slot.attachment);
            })) {
            fault(fmt::format("slot \"{}\": no skin has its attachment \"{}\"", slot.name, slot.attachment));
        }
    }

    for (auto& [animationName, animation] : animations) {
        animation.name = animationName;
        // An entry for each bone, null unless keyed, spares Skeleton::Apply a search by name.
        animation.boneTimelines.assign(bones.size(), nullptr);
        animation.slotTimelines.assign(slots.size(), nullptr);
        float end = 0;
        for (auto& [boneName, timelines] : animation.bones) {
            const std::string place = fmt::format("{}: animation \"{}\", bone \"{}\"", source, animationName, boneName);
            const int bone = FindBone(boneName);
            if (bone < 0) {
                faults.push_back(place + ": no such bone");
                continue;
            }
            PrepareKeys(timelines.rotate, place, faults, end);
            PrepareKeys(timelines.translate, place, faults, end);
            PrepareKeys(timelines.scale, place, faults, end);
            // Points into this animation's own map, whose entries do not move. A copy of the
            // AnimationData would still point into the original's map.
            animation.boneTimelines[bone] = &timelines;
        }
        for (auto& [slotName, timelines] : animation.slots) {
            const std::string place = fmt::format("{}: animation \"{}\", slot \"{}\"", source, animationName, slotName);
            const int slot = FindSlot(slotName);
            if (slot < 0) {
                faults.push_back(place + ": no such slot");
                continue;
            }
            PrepareKeys(timelines.attachment, place, faults, end);
            PrepareKeys(timelines.color, place, faults, end);
            animation.slotTimelines[slot] = &timelines;
        }
        PrepareKeys(animation.events, fmt::format("{}: animation \"{}\", events", source, animationName), faults, end);
        // The latest key or event sets the length unless the file gives one: rotate keys up to 0.5
        // and an event at 0.8 make it 0.8. With keys at 0 only it stays 0, which
        // SkeletonGraphic::Run allows for.
        if (animation.duration <= 0) {
            animation.duration = end;
        }
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view json, std::string_view source) {
    std::vector<std::string> faults;
    std::shared_ptr<SkeletonData> data = Read(json, source, faults);
    if (data) {
        data->Resolve(source, faults);
    }
    for (const std::string& each : faults) {
        Log::Error(each);
    }
    // A rig with a fault is dropped although it was filled, so Parse never hands out the fallback
    // indices.
    return faults.empty() ? data : nullptr;
}

std::vector<std::string> SkeletonData::Check(std::string_view json, std::string_view source) {
    std::vector<std::string> faults;
    if (const std::shared_ptr<SkeletonData> data = Read(json, source, faults)) {
        data->Resolve(source, faults);
    }
    return faults;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view key) {
    auto& loaded = PerRun<Cache>().loaded;
    const std::string name(key);
    // A null entry counts as found, so a key that failed is not tried again in the same run.
    if (const auto found = loaded.find(name); found != loaded.end()) {
        return found->second;
    }
    std::shared_ptr<const SkeletonData> data;
    if (const std::optional<std::string> text = Assets::Text(key)) {
        data = Parse(*text, key);
    }
    // A broken or missing skeleton is logged once, not once a fish.
    loaded.emplace(name, data);
    return data;
}

int SkeletonData::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &BoneData::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

int SkeletonData::FindSlot(std::string_view name) const {
    const auto found = std::ranges::find(slots, name, &SlotData::name);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

// The pointer leads into this rig and is good only as long as the rig lives.
const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = animations.find(std::string(name));
    return found == animations.end() ? nullptr : &found->second;
}

const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    const auto found = skins.find(std::string(name));
    return found == skins.end() ? nullptr : &found->second;
}

} // namespace Velmora
