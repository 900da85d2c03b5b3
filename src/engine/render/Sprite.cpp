/*
 * Makes a sprite of a whole texture, reading the size before the pointer is moved away; a null
 * texture gives a zero size.
 */
#include "engine/render/Sprite.h"

namespace Velmora {

std::shared_ptr<const Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->uv = {{0, 0}, {1, 1}};
    sprite->size = texture ? texture->Size() : Vec2(0);
    sprite->texture = std::move(texture);
    return sprite;
}

} // namespace Velmora
