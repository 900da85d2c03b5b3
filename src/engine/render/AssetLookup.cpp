/*
 * Turns sprite and material names into references through two function pointers kept per run, and
 * uses them to read and write such fields as JSON. Writing gives the name back, or an empty string
 * for null. The finders must be set before fields are read, since a name that read as null is not
 * looked up again here.
 */
#include "engine/render/AssetLookup.h"

#include "engine/core/PerRun.h"

namespace Velmora {
namespace {

struct Finders {
    AssetLookup::SpriteFinder sprites = nullptr;
    AssetLookup::MaterialFinder materials = nullptr;
};

} // namespace

void AssetLookup::SetFinders(SpriteFinder sprites, MaterialFinder materials) {
    PerRun<Finders>() = {sprites, materials};
}

SpriteRef AssetLookup::FindSprite(std::string_view name) {
    const auto find = PerRun<Finders>().sprites;
    // The finder is called only when it is set and the name is not empty.
    return find && !name.empty() ? find(name) : nullptr;
}

MaterialRef AssetLookup::FindMaterial(std::string_view name) {
    const auto find = PerRun<Finders>().materials;
    return find && !name.empty() ? find(name) : nullptr;
}

void Codec<SpriteRef>::Read(JsonReader reader, SpriteRef& value) {
    std::string name;
    ReadValue(reader, name);
    value = AssetLookup::FindSprite(name);
}

void Codec<SpriteRef>::Write(JsonWriter writer, const SpriteRef& value) {
    writer.SetString(value ? value->name : std::string());
}

void Codec<MaterialRef>::Read(JsonReader reader, MaterialRef& value) {
    std::string name;
    ReadValue(reader, name);
    value = AssetLookup::FindMaterial(name);
}

void Codec<MaterialRef>::Write(JsonWriter writer, const MaterialRef& value) {
    writer.SetString(value ? value->name : std::string());
}

} // namespace Velmora
