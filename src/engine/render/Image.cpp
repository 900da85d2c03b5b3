#include "engine/render/Image.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Velmora {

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
