#pragma once

// Lets a component's fields name assets in templates. Include it where such a field is declared.

#include <memory>

#include "engine/core/Fields.h"
#include "engine/render/AssetLookup.h"

namespace Velmora {

class AudioClip;

/// A sound's name in the pack, read through Assets. A blank or unknown name reads as null; the second is logged.
template <>
struct Codec<std::shared_ptr<AudioClip>> {
    static void Read(JsonReader reader, std::shared_ptr<AudioClip>& value);
    static void Write(JsonWriter writer, const std::shared_ptr<AudioClip>& value);
};

} // namespace Velmora
