#pragma once

// Lets a component's fields name assets in templates. Include it where such a field is declared.

#include <memory>

#include "engine/core/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Velmora {

class AudioClip;

/// A sprite's name in the pack, read through Assets; a blank is none. A name the pack does not have is an error.
template <>
struct Codec<SpriteRef> {
    static void Read(JsonReader reader, SpriteRef& value);
    static void Write(JsonWriter writer, const SpriteRef& value);
};

template <>
struct Codec<MaterialRef> {
    static void Read(JsonReader reader, MaterialRef& value);
    static void Write(JsonWriter writer, const MaterialRef& value);
};

template <>
struct Codec<std::shared_ptr<AudioClip>> {
    static void Read(JsonReader reader, std::shared_ptr<AudioClip>& value);
    static void Write(JsonWriter writer, const std::shared_ptr<AudioClip>& value);
};

} // namespace Velmora
