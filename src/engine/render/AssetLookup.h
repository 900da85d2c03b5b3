#pragma once

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Velmora {

/// How a field that names a sprite or a material finds it. The asset system sets the finders when a pack is mounted;
/// until then every name reads as null. This keeps drawing free of the asset system while templates name art.
namespace AssetLookup {

using SpriteFinder = SpriteRef (*)(std::string_view name);
using MaterialFinder = MaterialRef (*)(std::string_view name);

void SetFinders(SpriteFinder sprites, MaterialFinder materials);
SpriteRef FindSprite(std::string_view name);
MaterialRef FindMaterial(std::string_view name);

} // namespace AssetLookup

/// A sprite field is written as the sprite's name, and a blank or unknown name reads as null.
template <>
struct Codec<SpriteRef> {
    static void Read(JsonReader reader, SpriteRef& value);
    static void Write(JsonWriter writer, const SpriteRef& value);
};

/// A material field is written as the material's name.
template <>
struct Codec<MaterialRef> {
    static void Read(JsonReader reader, MaterialRef& value);
    static void Write(JsonWriter writer, const MaterialRef& value);
};

} // namespace Velmora
