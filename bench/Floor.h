#pragma once

// The floor that the game's frames are set beside: three pictures the size of the window blended over each other, and
// nothing else. The drawing benchmark and the playtest driver's `floor` command draw this same one.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Velmora::Bench {

/// A picture of gradients, mostly opaque, that no two seeds share.
inline std::shared_ptr<Texture> Picture(Vec2Int size, std::uint8_t seed) {
    Image image(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            std::uint8_t* pixel = image.Pixel(x, y);
            pixel[0] = static_cast<std::uint8_t>(x + seed);
            pixel[1] = static_cast<std::uint8_t>(y + seed);
            pixel[2] = seed;
            pixel[3] = 200;
        }
    }
    return Texture::FromImage(std::move(image));
}

class Floor {
public:
    explicit Floor(Vec2Int window) {
        for (const std::uint8_t seed : {10, 80, 160}) {
            layers.push_back(Picture(window, seed));
            list.AddQuad({}, view, {{0, 0}, {1, 1}}, Color::White(), layers.back().get());
        }
    }

    void Draw(Renderer& renderer) const { renderer.Draw(list, view); }

private:
    const Rect view{{-kDesignWidth / 2, -kDesignHeight / 2}, {kDesignWidth / 2, kDesignHeight / 2}};
    std::vector<std::shared_ptr<Texture>> layers;
    DrawList list;
};

} // namespace Velmora::Bench
