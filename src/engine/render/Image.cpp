#include "engine/render/Image.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Velmora {

Image Image::Halved() const {
    Image half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = Pixel(0, y * 2);
        const std::uint8_t* lower = Pixel(0, y * 2 + 1);
        std::uint8_t* to = half.Pixel(0, y);
        for (int x = 0; x < half.width; ++x, upper += 8, lower += 8, to += 4) {
            const std::uint8_t* four[] = {upper, upper + 4, lower, lower + 4};
            unsigned alpha = 0;
            unsigned colour[3] = {0, 0, 0};
            for (const std::uint8_t* pixel : four) {
                alpha += pixel[3];
                for (int channel = 0; channel < 3; ++channel) {
                    colour[channel] += pixel[channel] * pixel[3];
                }
            }
            for (int channel = 0; channel < 3; ++channel) {
                to[channel] = alpha ? static_cast<std::uint8_t>((colour[channel] + alpha / 2) / alpha) : 0;
            }
            to[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
        }
    }
    return half;
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(image.Pixel(0, row), static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<Image> Image::Load(const std::filesystem::path& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) {
        return std::nullopt;
    }
    const Sint64 size = SDL_RWsize(stream);
    std::string bytes(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    const size_t read = bytes.empty() ? 0 : SDL_RWread(stream, bytes.data(), 1, bytes.size());
    SDL_RWclose(stream);
    bytes.resize(read);
    return Decode(bytes);
}

bool Image::SavePng(const std::filesystem::path& file) const {
    if (IsEmpty()) {
        Log::Error(fmt::format("cannot write {}: the picture is empty", file.string()));
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) {
        Log::Error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace Velmora
