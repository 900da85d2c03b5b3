#include "engine/render/Texture.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/GlContext.h"

namespace Velmora {
namespace {

std::uint32_t contextCount = 0;
std::uint32_t currentContext = 0;

/// The renderer blends premultiplied colours, so pixels are premultiplied on their way to the GPU.
std::vector<std::uint8_t> Premultiplied(const Image& image, int x, int y, int width, int height) {
    std::vector<std::uint8_t> out(static_cast<size_t>(width) * height * 4);
    std::uint8_t* to = out.data();
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from = image.Pixel(x, y + row);
        for (int column = 0; column < width; ++column, from += 4, to += 4) {
            const unsigned alpha = from[3];
            for (int channel = 0; channel < 3; ++channel) {
                to[channel] = static_cast<std::uint8_t>((from[channel] * alpha + 127) / 255);
            }
            to[3] = from[3];
        }
    }
    return out;
}

/// The next smaller level of a mipmap chain: each pixel the mean of up to four premultiplied ones, as the GPU would
/// make it, but without the wait for its drawing that asking the software renderer for mipmaps costs.
std::vector<std::uint8_t> HalvedLevel(const std::vector<std::uint8_t>& pixels, int width, int height) {
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    std::vector<std::uint8_t> half(static_cast<size_t>(halfWidth) * halfHeight * 4);
    std::uint8_t* to = half.data();
    for (int y = 0; y < halfHeight; ++y) {
        const int top = std::min(y * 2, height - 1), bottom = std::min(y * 2 + 1, height - 1);
        for (int x = 0; x < halfWidth; ++x, to += 4) {
            const int left = std::min(x * 2, width - 1), right = std::min(x * 2 + 1, width - 1);
            for (int channel = 0; channel < 4; ++channel) {
                const auto at = [&](int column, int row) {
                    return unsigned{pixels[(static_cast<size_t>(row) * width + column) * 4 + channel]};
                };
                to[channel] = static_cast<std::uint8_t>(
                    (at(left, top) + at(right, top) + at(left, bottom) + at(right, bottom) + 2) / 4);
            }
        }
    }
    return half;
}

/// The premultiplied levels of a picture: the picture itself and, with mipmaps, each half of the one above.
std::vector<std::vector<std::uint8_t>> Levels(const Image& image, bool mipmaps) {
    std::vector<std::vector<std::uint8_t>> levels;
    levels.push_back(Premultiplied(image, 0, 0, image.width, image.height));
    for (int width = image.width, height = image.height; mipmaps && (width > 1 || height > 1);) {
        levels.push_back(HalvedLevel(levels.back(), width, height));
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return levels;
}

/// Set by tools only; see Texture::KeepAlphaMaps.
bool keepAlphaMaps = false;

} // namespace

namespace GlContext {

std::uint32_t Current() {
    return currentContext;
}

void Began() {
    currentContext = ++contextCount;
}

void Ended() {
    currentContext = 0;
}

} // namespace GlContext

Texture::Texture(int width, int height, TextureOptions options)
    : width(std::max(width, 1)), height(std::max(height, 1)), options(options) {}

Texture::~Texture() {
    if (gpuName && gpuContext == GlContext::Current()) {
        const GLuint name = gpuName;
        glDeleteTextures(1, &name);
    }
}

std::shared_ptr<Texture> Texture::FromImage(Image image, TextureOptions options) {
    if (image.IsEmpty()) {
        image = Image(1, 1);
    }
    auto texture = std::shared_ptr<Texture>(new Texture(image.width, image.height, options));
    texture->dirty = {{0, 0}, texture->Size()};
    // An atlas gives itself away at its first clear pixel, mostly in the first row.
    texture->opaque = true;
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) {
        if (image.pixels[alpha] != 255) {
            texture->opaque = false;
            break;
        }
    }
    if (keepAlphaMaps) {
        constexpr int kCell = 4;
        const int columns = (image.width + kCell - 1) / kCell;
        const int rows = (image.height + kCell - 1) / kCell;
        std::vector<int> sums(static_cast<size_t>(columns) * rows);
        std::vector<int> counts(sums.size());
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const size_t cell = static_cast<size_t>(y / kCell) * columns + x / kCell;
                sums[cell] += image.Pixel(x, y)[3];
                ++counts[cell];
            }
        }
        texture->alphaMap.resize(sums.size());
        for (size_t cell = 0; cell < sums.size(); ++cell) {
            texture->alphaMap[cell] = static_cast<std::uint8_t>(sums[cell] / counts[cell]);
        }
        texture->alphaMapWidth = columns;
    }
    texture->pending = std::move(image);
    texture->hasPending = true;
    return texture;
}

void Texture::KeepAlphaMaps(bool keep) {
    keepAlphaMaps = keep;
}

std::optional<float> Texture::AlphaAt(Vec2 uv) const {
    if (alphaMap.empty()) {
        return std::nullopt;
    }
    const int rows = static_cast<int>(alphaMap.size()) / alphaMapWidth;
    const int x = std::clamp(static_cast<int>(uv.x * alphaMapWidth), 0, alphaMapWidth - 1);
    const int y = std::clamp(static_cast<int>(uv.y * rows), 0, rows - 1);
    return alphaMap[static_cast<size_t>(y) * alphaMapWidth + x] / 255.0f;
}

void Texture::PrepareLevels() {
    if (hasPending && !writtenInPieces && dirty == Rect{{0, 0}, Size()} && levels.empty()) {
        levels = Levels(pending, options.mipmaps);
        pending = Image();
    }
}

std::shared_ptr<Texture> Texture::Blank(int width, int height, TextureOptions options) {
    return std::shared_ptr<Texture>(new Texture(width, height, options));
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        Image pixel(1, 1);
        std::fill(pixel.pixels.begin(), pixel.pixels.end(), 255);
        return FromImage(std::move(pixel), {.filter = TextureFilter::Nearest, .mipmaps = false});
    }();
    return white;
}

bool Texture::IsOpaque(const Rect& uv) const {
    constexpr float kSlack = 1e-5f;
    return opaque || std::ranges::any_of(opaqueParts, [&uv](const Rect& part) {
               return part.min.x <= uv.min.x + kSlack && part.min.y <= uv.min.y + kSlack &&
                      part.max.x >= uv.max.x - kSlack && part.max.y >= uv.max.y - kSlack;
           });
}

std::optional<Rect> Texture::OpaqueRows(const Rect& uv) const {
    if (uv.IsEmpty()) {
        return std::nullopt;
    }
    if (opaque) {
        return uv;
    }
    constexpr float kSlack = 1e-5f;
    std::optional<Rect> tallest;
    for (const Rect& part : opaqueParts) {
        if (part.min.x > uv.min.x + kSlack || part.max.x < uv.max.x - kSlack) {
            continue;
        }
        const Rect rows{{uv.min.x, part.min.y}, {uv.max.x, part.max.y}};
        const float within = std::min(part.max.y, uv.max.y) - std::max(part.min.y, uv.min.y);
        if (within > 0 && (!tallest || rows.Height() > tallest->Height())) {
            tallest = rows;
        }
    }
    return tallest;
}

void Texture::Update(int x, int y, const Image& block) {
    // Clipped to the texture, so that a stray glyph cannot write past it.
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + block.width, width);
    const int bottom = std::min(y + block.height, height);
    if (right <= left || bottom <= top) {
        return;
    }
    if (pending.width != width || pending.height != height) {
        pending = Image(width, height);
    }
    if (left > 0 || top > 0 || right < width || bottom < height) {
        writtenInPieces = true;
    }
    // Not worth a scan: the pieces written into a texture are glyphs and the like.
    opaque = false;
    opaqueParts.clear();
    for (int row = top; row < bottom; ++row) {
        std::copy_n(block.Pixel(left - x, row - y), (right - left) * 4, pending.Pixel(left, row));
    }
    const Rect changed{{float(left), float(top)}, {float(right), float(bottom)}};
    dirty = hasPending ? Rect{glm::min(dirty.min, changed.min), glm::max(dirty.max, changed.max)} : changed;
    hasPending = true;
}

std::uint32_t Texture::Upload() {
    const std::uint32_t context = GlContext::Current();
    if (context == 0) {
        return 0;
    }
    if (gpuContext != context) {
        // Made in a context that is gone: what it held is lost unless the pixels are still here.
        gpuName = 0;
        gpuContext = context;
    }
    if (gpuName && !hasPending) {
        return gpuName;
    }
    const Rect whole{{0, 0}, Size()};
    const bool cameWhole = hasPending && dirty == whole;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool uploaded = false;
    if (gpuName == 0) {
        GLuint name = 0;
        glGenTextures(1, &name);
        gpuName = name;
        glBindTexture(GL_TEXTURE_2D, name);
        const bool linear = options.filter == TextureFilter::Linear;
        const GLint magnify = linear ? GL_LINEAR : GL_NEAREST;
        const GLint minify = options.mipmaps ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnify;
        const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        if (levels.empty() && cameWhole) {
            levels = Levels(pending, options.mipmaps);
        }
        if (levels.empty()) {
            // Zeroed, so that the unwritten parts of an atlas or a target are clear rather than garbage.
            const std::vector<std::uint8_t> zeros(size_t(width) * height * 4);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, zeros.data());
        }
        for (int index = 0, levelWidth = width, levelHeight = height; index < static_cast<int>(levels.size());
             ++index) {
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, levelWidth, levelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         levels[index].data());
            levelWidth = std::max(levelWidth / 2, 1);
            levelHeight = std::max(levelHeight / 2, 1);
        }
        uploaded = !levels.empty();
        levels = {};
    } else {
        glBindTexture(GL_TEXTURE_2D, gpuName);
    }
    if (hasPending && !uploaded) {
        const int x = static_cast<int>(dirty.min.x);
        const int y = static_cast<int>(dirty.min.y);
        const int blockWidth = static_cast<int>(dirty.Width());
        const int blockHeight = static_cast<int>(dirty.Height());
        const std::vector<std::uint8_t> pixels = Premultiplied(pending, x, y, blockWidth, blockHeight);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, blockWidth, blockHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    if (options.mipmaps && !uploaded) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    hasPending = false;
    // A picture that came whole is not needed again; one written piece by piece keeps its buffer for the next piece,
    // even after it was blanked whole (a glyph atlas starting afresh): the next pieces go up as one block around
    // them all, and that block is taken from the buffer.
    if (cameWhole && !writtenInPieces) {
        pending = Image();
    }
    return gpuName;
}

} // namespace Velmora
