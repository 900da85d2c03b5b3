// Until the renderer and the template builder are linked in, these let the test program link. Any real definition
// takes the place of these weak ones.

#include "engine/assets/Template.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Velmora {

/// Reads only a PNG's size, which is all the asset tests look at.
[[gnu::weak]] std::optional<Image> Image::Decode(std::string_view bytes) {
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG")) {
        return std::nullopt;
    }
    const auto word = [&](size_t at) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data()) + at;
        return static_cast<int>(data[0] << 24 | data[1] << 16 | data[2] << 8 | data[3]);
    };
    return Image(word(16), word(20));
}

[[gnu::weak]] Texture::Texture(int width, int height, TextureOptions options)
    : width(width), height(height), options(options) {}

[[gnu::weak]] Texture::~Texture() = default;

[[gnu::weak]] std::shared_ptr<Texture> Texture::FromImage(Image image, TextureOptions options) {
    return std::shared_ptr<Texture>(new Texture(image.width, image.height, options));
}

[[gnu::weak]] Material::Material(std::string shader, BlendMode blend) : shader(std::move(shader)), blend(blend) {}

[[gnu::weak]] void Material::Set(std::string_view name, Value value) {
    properties.insert_or_assign(std::string(name), std::move(value));
    ++version;
}

[[gnu::weak]] Node* Templates::Build(std::string_view, Node*, std::string_view) {
    return nullptr;
}

} // namespace Velmora
