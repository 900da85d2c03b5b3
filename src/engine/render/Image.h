#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmora {

/// Pixels in memory: RGBA, 8 bits a channel, straight alpha, rows from the top. What files decode to, what textures
/// are made from and what a screenshot gives.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height * 4) {}

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    std::uint8_t* Pixel(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const std::uint8_t* Pixel(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }

    /// Half as wide and half as high, each pixel the mean of four weighted by their alpha, so that clear pixels
    /// lend no colour to an edge. An odd side loses its last row or column.
    Image Halved() const;

    /// PNG or JPEG. Nothing when the bytes are not a picture.
    static std::optional<Image> Decode(std::string_view bytes);
    /// As `Decode`, but a JPEG comes out shrunk while it is decoded, by the smallest of 1, 1/2, 1/4 or 1/8 that
    /// still leaves at least one pixel for each of a `width` x `height` window that the picture covers: a large
    /// photograph then costs a fraction of its full decode, memory and upload.
    static std::optional<Image> DecodeToCover(std::string_view bytes, int width, int height);
    /// The power of two, at most 8, that a `pictureWidth` x `pictureHeight` picture may be divided by and still
    /// cover a `width` x `height` window at one pixel a pixel or more.
    static int CoverShrink(int pictureWidth, int pictureHeight, int width, int height);
    static std::optional<Image> Load(const std::filesystem::path& file);
    /// False, logged, when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
};

} // namespace Velmora
