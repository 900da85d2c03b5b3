/*
 * Writes material properties through one Set, which replaces a value whatever kind it held and
 * bumps the version even when nothing differs.
 */
#include "engine/render/Material.h"

namespace Velmora {

Material::Material(std::string shader, BlendMode blend) : shader(std::move(shader)), blend(blend) {}

void Material::Set(std::string_view name, Value value) {
    const auto found = properties.find(name);
    if (found == properties.end()) {
        properties.emplace(std::string(name), std::move(value));
    } else {
        found->second = std::move(value);
    }
    ++version;
}

} // namespace Velmora
