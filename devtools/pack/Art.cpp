/*
 * Turns SVG drawings into pixels and hands them on in two ways. DrawPng, DrawPicturePng and
 * DrawJpeg each rasterise one file and return it encoded. PackArt rasterises a group of files,
 * fits them onto pages, writes each page as a PNG and returns where the sprites lie; ToJson and
 * AtlasFromJson carry that result to JSON and back. Rasterise is the common first step. It puts
 * trouble with a drawing into the caller's Faults and returns nothing if there is no picture, so
 * one bad file leaves the rest of a group to be packed.
 */
#include "Art.h"

#include <cmath>
#include <map>
#include <regex>

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include "engine/core/Strings.h"

namespace Pack {
namespace {

constexpr int kPageLimit = 2048;
/// Each sprite's edge pixels are repeated this far out, so that filtering at its rim never reaches a neighbour.
constexpr int kExtrude = 1;
// Clear space beyond the repeated edge, on each side of a sprite; two neighbours thus have at
// least four clear pixels between them.
constexpr int kGap = 2;

// A sprite's record with its pixels: straight RGBA, `sprite.w` * `sprite.h` * 4 bytes, rows
// without padding. The sprite's `x` and `y` count for nothing until PackArt has placed it.
struct Picture {
    PackedSprite sprite;
    std::vector<std::uint8_t> rgba;
};

// Reads numbers parted by blanks or commas, so "4 8" and "4,8" are alike. Pieces that do not parse
// are left out, so callers judge by how many come back.
std::vector<float> NumbersOf(std::string_view text) {
    std::vector<float> numbers;
    for (std::string_view item : Velmora::Split(text, ' ')) {
        for (std::string_view piece : Velmora::Split(item, ',')) {
            if (const auto number = Velmora::ParseNumber<float>(piece)) {
                numbers.push_back(*number);
            }
        }
    }
    return numbers;
}

// Looks in the first svg tag alone, and for a value in double quotes. A missing attribute and an
// empty one both give an empty string. `name` goes into the pattern as it is, so it must hold no
// regex signs.
std::string RootAttribute(const std::string& svg, const std::string& name) {
    std::smatch tag;
    if (!std::regex_search(svg, tag, std::regex("<svg\\b[^>]*>"))) {
        return {};
    }
    std::smatch attribute;
    const std::string root = tag.str();
    return std::regex_search(root, attribute, std::regex("\\b" + name + "\\s*=\\s*\"([^\"]*)\"")) ? attribute.str(1)
                                                                                                  : std::string();
}

// `name` is what the sprite is called unless the drawing says otherwise, and `file` is what faults
// call it. `side` sets the longer edge in pixels; without it the size follows kArtDensity.
// `forAtlas` turns on the page limit. A picture can come back along with a fault, as one with
// three border numbers does, so a result alone does not mean that no fault was noted.
std::optional<Picture> Rasterise(const fs::path& path, const std::string& file, const std::string& name, Faults& faults,
                                 bool forAtlas = true, std::optional<int> side = std::nullopt) {
    const std::string svg = ReadFile(path);
    if (const size_t at = svg.find("<feDropShadow"); at != std::string::npos) {
        // The rasteriser leaves out the whole element that uses it, which would go unseen until someone looks.
        faults.At(file, static_cast<int>(std::count(svg.begin(), svg.begin() + at, '\n')) + 1,
                  "feDropShadow is not drawn; blur a copy of the shape instead (feGaussianBlur)");
        return std::nullopt;
    }
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        faults.At(file, 0, fmt::format("not SVG: {}", error ? error->message : "unreadable"));
        g_clear_error(&error);
        return std::nullopt;
    }
    gdouble width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width <= 0 || height <= 0) {
        faults.At(file, 0, "gives no size: the root element needs width and height");
        g_object_unref(handle);
        return std::nullopt;
    }
    Picture picture;
    PackedSprite& sprite = picture.sprite;
    // A sprite that tables name by a bare word gives that word itself; any other goes by its path.
    const std::string given = RootAttribute(svg, "data-name");
    // Families goes by this name, so a bare word also takes a picture out of its folder's family.
    sprite.name = given.empty() ? name : given;
    sprite.size = {static_cast<float>(width), static_cast<float>(height)};
    // A drawing of 128 by 64 with `side` 32 gets density 0.25 and comes out 32 by 16. `size` keeps
    // the drawing's own units, and the borders are checked against that, not against the pixels.
    const double density = side ? *side / std::max(width, height) : kArtDensity;
    sprite.w = static_cast<int>(std::ceil(width * density));
    sprite.h = static_cast<int>(std::ceil(height * density));
    if (const std::vector<float> border = NumbersOf(RootAttribute(svg, "data-border")); border.size() == 1) {
        sprite.border.fill(border[0]);
    } else if (border.size() == 4) {
        std::ranges::copy(border, sprite.border.begin());
    } else if (!border.empty()) {
        faults.At(file, 0, "data-border is one number or four: left, bottom, right, top");
    }
    if (sprite.border[0] + sprite.border[2] > sprite.size[0] || sprite.border[1] + sprite.border[3] > sprite.size[1]) {
        faults.At(file, 0, "its nine-slice edges are wider than the picture");
    }
    if (const std::vector<float> pivot = NumbersOf(RootAttribute(svg, "data-pivot")); pivot.size() == 2) {
        sprite.pivot = {pivot[0], pivot[1]};
    }
    // The padding takes 3 pixels on each side, so 2042 is the longest edge that passes. PackArt
    // counts on this: a picture that no empty page could hold would keep its loop going for ever.
    if (forAtlas && (sprite.w + 2 * (kExtrude + kGap) > kPageLimit || sprite.h + 2 * (kExtrude + kGap) > kPageLimit)) {
        faults.At(file, 0, "is too large for an atlas; a picture that big belongs under pictures/");
        g_object_unref(handle);
        return std::nullopt;
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sprite.w, sprite.h);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, width * density, height * density};
    const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error);
    cairo_surface_flush(surface);
    // No return here: a failed drawing still goes through the freeing at the end, and the last
    // line turns it into nullopt.
    if (!drawn) {
        faults.At(file, 0, fmt::format("cannot be drawn: {}", error ? error->message : "unknown"));
        g_clear_error(&error);
    }
    // Cairo keeps premultiplied BGRA in native words; atlases hold straight RGBA.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    picture.rgba.resize(static_cast<size_t>(sprite.w) * sprite.h * 4);
    for (int y = 0; y < sprite.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < sprite.w; ++x) {
            const std::uint32_t pixel = row[x];
            const unsigned alpha = pixel >> 24;
            std::uint8_t* out = &picture.rgba[(static_cast<size_t>(y) * sprite.w + x) * 4];
            // Undoes the multiplication by alpha, rounding to nearest: channel 64 at alpha 128
            // gives (64 * 255 + 64) / 128 = 128. A clear pixel has no colour to bring back and
            // becomes 0, which also avoids dividing by zero.
            const auto unpremultiply = [alpha](unsigned channel) {
                return static_cast<std::uint8_t>(alpha ? std::min(255u, (channel * 255 + alpha / 2) / alpha) : 0);
            };
            out[0] = unpremultiply((pixel >> 16) & 0xff);
            out[1] = unpremultiply((pixel >> 8) & 0xff);
            out[2] = unpremultiply(pixel & 0xff);
            out[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return drawn ? std::optional(std::move(picture)) : std::nullopt;
}

// Copies a placed picture into the page along with its repeated rim. `sprite.x` and `sprite.y` are
// the picture's own corner, inside the padding, so the loop's -1 still lands on the page.
void Blit(std::vector<std::uint8_t>& page, int pageWidth, const Picture& picture) {
    const PackedSprite& sprite = picture.sprite;
    for (int y = -kExtrude; y < sprite.h + kExtrude; ++y) {
        for (int x = -kExtrude; x < sprite.w + kExtrude; ++x) {
            const int fromX = std::clamp(x, 0, sprite.w - 1);
            const int fromY = std::clamp(y, 0, sprite.h - 1);
            const std::uint8_t* from = &picture.rgba[(static_cast<size_t>(fromY) * sprite.w + fromX) * 4];
            std::uint8_t* to = &page[(static_cast<size_t>(sprite.y + y) * pageWidth + sprite.x + x) * 4];
            std::copy(from, from + 4, to);
        }
    }
}

std::string EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height) {
    std::string bytes;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
        },
        &bytes, width, height, 4, rgba.data(), width * 4);
    return bytes;
}

} // namespace

std::optional<std::string> DrawPng(const fs::path& path, int side, Faults& faults) {
    const std::optional<Picture> picture = Rasterise(path, path.string(), path.string(), faults, false, side);
    if (!picture) {
        return std::nullopt;
    }
    return EncodePng(picture->rgba, picture->sprite.w, picture->sprite.h);
}

std::optional<std::string> DrawPicturePng(const fs::path& path, const std::string& file, Faults& faults) {
    const std::optional<Picture> picture = Rasterise(path, file, file, faults, false);
    if (!picture) {
        return std::nullopt;
    }
    return EncodePng(picture->rgba, picture->sprite.w, picture->sprite.h);
}

std::optional<std::string> DrawJpeg(const fs::path& path, const std::string& file, Faults& faults) {
    const std::optional<Picture> picture = Rasterise(path, file, file, faults, false);
    if (!picture) {
        return std::nullopt;
    }
    // A picture drawn whole is opaque: whatever is clear shows the colour of its transparent pixels, black.
    const int width = picture->sprite.w, height = picture->sprite.h;
    std::vector<std::uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t pixel = 0; pixel < static_cast<size_t>(width) * height; ++pixel) {
        const std::uint8_t* from = &picture->rgba[pixel * 4];
        for (int channel = 0; channel < 3; ++channel) {
            // Blends over black: 200 at alpha 128 becomes 100.
            rgb[pixel * 3 + channel] = static_cast<std::uint8_t>(from[channel] * from[3] / 255);
        }
    }
    std::string bytes;
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
        },
        &bytes, width, height, 3, rgb.data(), 90);
    return bytes;
}

Json ToJson(const Atlas& atlas) {
    Json sprites = Json::array();
    for (const PackedSprite& sprite : atlas.sprites) {
        sprites.push_back({{"name", sprite.name},
                           {"x", sprite.x},
                           {"y", sprite.y},
                           {"w", sprite.w},
                           {"h", sprite.h},
                           {"border", sprite.border},
                           {"pivot", sprite.pivot},
                           {"size", sprite.size}});
    }
    return {{"file", atlas.file}, {"width", atlas.width}, {"height", atlas.height}, {"sprites", sprites}};
}

// The inverse of ToJson, key for key, so a change to one needs the same in the other. `at` throws
// where a key is missing.
Atlas AtlasFromJson(const Json& json) {
    Atlas atlas{json.at("file"), json.at("width"), json.at("height"), {}};
    for (const Json& each : json.at("sprites")) {
        PackedSprite& sprite = atlas.sprites.emplace_back();
        sprite.name = each.at("name");
        sprite.x = each.at("x");
        sprite.y = each.at("y");
        sprite.w = each.at("w");
        sprite.h = each.at("h");
        sprite.border = each.at("border");
        sprite.pivot = each.at("pivot");
        sprite.size = each.at("size");
    }
    return atlas;
}

namespace {

constexpr int kPad = kExtrude + kGap;

/// The pictures in families, in their order: those of one folder within the group together ("fish/40101/body" and
/// "fish/40101/eye"), each of the others alone.
std::vector<std::vector<Picture*>> Families(const std::vector<Picture*>& pictures) {
    std::vector<std::vector<Picture*>> families;
    std::map<std::string, size_t> index;
    for (Picture* picture : pictures) {
        const std::string& name = picture->sprite.name;
        const size_t first = name.find('/');
        const size_t last = name.rfind('/');
        // "coin" and "ui/coin" lie in no folder within the group, so they stand alone.
        if (first == std::string::npos || first == last) {
            families.push_back({picture});
            continue;
        }
        // "fish/40101/body" has the key "fish/40101". The first picture of a folder notes where
        // its family will stand and opens it; later ones find that place, even with single
        // pictures in between.
        const auto [at, added] = index.emplace(name.substr(0, last), families.size());
        if (added) {
            families.emplace_back();
        }
        families[at->second].push_back(picture);
    }
    return families;
}

/// Places the pictures on one page as far as they go; `was_packed` tells which did.
std::vector<stbrp_rect> PackPage(const std::vector<Picture*>& pictures) {
    std::vector<stbrp_rect> rects(pictures.size());
    for (size_t index = 0; index < pictures.size(); ++index) {
        // The index goes in as the id, which PackArt uses to get from a rectangle back to its
        // picture. The size asked for includes the padding: 48 by 48 asks for 54 by 54.
        rects[index] = {static_cast<int>(index),
                        pictures[index]->sprite.w + 2 * kPad,
                        pictures[index]->sprite.h + 2 * kPad,
                        0,
                        0,
                        0};
    }
    // One node for each pixel of width, so that the packer need not round widths up.
    std::vector<stbrp_node> nodes(kPageLimit);
    stbrp_context context;
    stbrp_init_target(&context, kPageLimit, kPageLimit, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    return rects;
}

} // namespace

std::vector<Atlas> PackArt(const fs::path& content, const std::string& group, const std::vector<std::string>& files,
                           const fs::path& output, Faults& faults) {
    std::vector<Picture> pictures;
    for (const std::string& file : files) {
        const std::string source = "art/" + file;
        if (std::optional<Picture> picture = Rasterise(content / source, source, StripExtension(file), faults)) {
            pictures.push_back(std::move(*picture));
        }
    }

    std::vector<Atlas> atlases;
    std::vector<Picture*> waiting;
    for (Picture& picture : pictures) {
        // These point into `pictures`, which must not grow from here on.
        waiting.push_back(&picture);
    }
    while (!waiting.empty()) {
        // The parts of one drawing (the pictures of a folder within the group, such as a fish's) go onto one page
        // together, so that it draws in one call: families are taken in turn while the page holds them all. One
        // family larger than a page spreads over pages as it must.
        std::vector<Picture*> chosen;
        std::vector<stbrp_rect> rects;
        std::vector<Picture*> later;
        for (const std::vector<Picture*>& family : Families(waiting)) {
            // Packs everything chosen so far again with the family added, as the larger set may be
            // arranged differently. A family that does not fit is put off, but those after it are
            // still tried and may fill the space.
            std::vector<Picture*> trial = chosen;
            trial.insert(trial.end(), family.begin(), family.end());
            std::vector<stbrp_rect> packed = PackPage(trial);
            if (std::ranges::all_of(packed, [](const stbrp_rect& rect) { return rect.was_packed != 0; })) {
                chosen = std::move(trial);
                rects = std::move(packed);
            } else {
                later.insert(later.end(), family.begin(), family.end());
            }
        }
        // Not one family fitted even on an empty page. All are packed at once and go in piece by
        // piece; what finds no room comes back through `left`.
        if (chosen.empty()) {
            chosen = std::move(later);
            later.clear();
            rects = PackPage(chosen);
        }
        // The rectangles' ids are indices into `chosen`, so `waiting` must take over that very
        // order.
        waiting = std::move(chosen);

        Atlas& atlas = atlases.emplace_back();
        // The new atlas is already counted, so a group "ui" gets ui.png, then ui-1.png, then
        // ui-2.png.
        atlas.file = atlases.size() == 1 ? fmt::format("atlases/{}.png", group)
                                         : fmt::format("atlases/{}-{}.png", group, atlases.size() - 1);
        std::vector<Picture*> placed, left;
        for (const stbrp_rect& rect : rects) {
            Picture* picture = waiting[rect.id];
            if (!rect.was_packed) {
                left.push_back(picture);
                continue;
            }
            picture->sprite.x = rect.x + kPad;
            picture->sprite.y = rect.y + kPad;
            atlas.width = std::max(atlas.width, rect.x + rect.w);
            atlas.height = std::max(atlas.height, rect.y + rect.h);
            placed.push_back(picture);
        }
        // Rows of whole words suit every uploader.
        atlas.width = (atlas.width + 3) / 4 * 4;
        atlas.height = (atlas.height + 3) / 4 * 4;
        std::vector<std::uint8_t> page(static_cast<size_t>(atlas.width) * atlas.height * 4);
        // Sprites are listed by name, whatever order they were packed in.
        std::ranges::sort(placed, {}, [](const Picture* picture) { return picture->sprite.name; });
        for (const Picture* picture : placed) {
            Blit(page, atlas.width, *picture);
            atlas.sprites.push_back(picture->sprite);
        }
        WriteFile(output / atlas.file, EncodePng(page, atlas.width, atlas.height));
        waiting = std::move(left);
        // Pictures left over from a split family come before the families put off. Each pass
        // places at least one picture, so the loop comes to an end.
        waiting.insert(waiting.end(), later.begin(), later.end());
    }
    return atlases;
}

} // namespace Pack
