/*
 * Turns encoded picture bytes into RGBA pixels, shrinks them and writes them back out as PNG.
 * `Load` reads a whole file and hands it to `Decode`, which goes through SDL_image.
 * `DecodeToCover` sends JPEG bytes to libjpeg, which can shrink while decoding, and falls back on
 * `Decode` for other bytes. Decoding failures come back as an empty optional without a log line,
 * while `SavePng` logs its own.
 */
#include "engine/render/Image.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <jpeglib.h>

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
                    // Weighting by alpha keeps edges from darkening: one opaque red pixel beside
                    // three clear ones sums to 65025 over an alpha of 255, so red stays 255 while
                    // the alpha becomes 64.
                    colour[channel] += pixel[channel] * pixel[3];
                }
            }
            for (int channel = 0; channel < 3; ++channel) {
                // Adding half the divisor rounds to nearest. Four clear pixels give an alpha sum
                // of 0, which must not be divided by, so they become clear black.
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
    // The 1 makes SDL_image close the stream, whether or not the load succeeds.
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
    // Copied row by row because a surface's pitch may be larger than `width * 4`, while `pixels`
    // has no padding.
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(image.Pixel(0, row), static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

namespace {

/// The decoder reports a broken file through its error handler, which must not return: it jumps back here.
struct JpegErrors {
    // Must stay the first member: libjpeg holds a pointer to the manager alone, and `JpegFailed`
    // casts it back to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void JpegFailed(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->back, 1);
}

// Replaces the default handler, which prints to stderr. Warnings do not stop a decode; only
// `error_exit` does.
void JpegQuiet(j_common_ptr, int) {}

bool IsJpeg(std::string_view bytes) {
    return bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

/// Decodes into `image`, shrunk to cover a `width` x `height` window (see Image::CoverShrink); false when the
/// bytes are broken. The picture lives in the caller's frame, which the decoder's jump on an error leaves alone.
bool DecodeJpeg(std::string_view bytes, int width, int height, Image& image) {
    jpeg_decompress_struct decoder{};
    JpegErrors errors{};
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegFailed;
    errors.manager.emit_message = JpegQuiet;
    // Has to come before the first libjpeg call that may fail. It returns 0 when set and 1 after
    // the jump from `JpegFailed`. The zeroed `decoder` can be destroyed even if its creation
    // failed.
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&decoder, TRUE);
    // The scale needs the size from the header and must be set before the start call, which fixes
    // the output size.
    decoder.scale_num = 1;
    decoder.scale_denom = static_cast<unsigned>(Image::CoverShrink(
        static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height), width, height));
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    // libjpeg rounds scaled sides up, so its own output size is used: 1001 pixels at 1/8 give 126,
    // not 125.
    image = Image(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height));
    while (decoder.output_scanline < decoder.output_height) {
        // Each scanline lands directly in its row of `image`; reading it advances
        // `output_scanline`, which ends the loop.
        JSAMPROW row = image.Pixel(0, static_cast<int>(decoder.output_scanline));
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return true;
}

} // namespace

int Image::CoverShrink(int pictureWidth, int pictureHeight, int width, int height) {
    int shrink = 1;
    // Tests the next doubling before taking it: 4000x3000 for a 900x700 window passes at 2
    // (2000x1500) and 4 (1000x750), fails at 8 (500x375), and returns 4. A window without area
    // returns 1.
    while (shrink < 8 && width > 0 && height > 0 && pictureWidth / (shrink * 2) >= width &&
           pictureHeight / (shrink * 2) >= height) {
        shrink *= 2;
    }
    return shrink;
}

std::optional<Image> Image::DecodeToCover(std::string_view bytes, int width, int height) {
    if (!IsJpeg(bytes)) {
        return Decode(bytes);
    }
    Image image;
    if (!DecodeJpeg(bytes, width, height, image) || image.IsEmpty()) {
        return std::nullopt;
    }
    return image;
}

std::optional<Image> Image::Load(const std::filesystem::path& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) {
        return std::nullopt;
    }
    const Sint64 size = SDL_RWsize(stream);
    // A negative size means SDL could not tell it; the string then stays empty and `Decode`
    // returns nothing. A short read is trimmed below to what arrived.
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
    // The surface borrows `pixels` instead of copying them, so freeing it leaves the image intact.
    // The cast is there because SDL takes a non-const pointer.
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
