#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Common.h"

namespace Pack {

struct PackedSprite {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    /// In layout units: left, bottom, right, top.
    std::array<float, 4> border{};
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::array<float, 2> size{};
};

struct Atlas {
    std::string file;
    int width = 0, height = 0;
    std::vector<PackedSprite> sprites;
};

Json ToJson(const Atlas& atlas);
Atlas AtlasFromJson(const Json& json);

/// Pictures are drawn at this many pixels a layout unit, so that they stay sharp on large screens.
constexpr float kArtDensity = 2;

/// Rasterises one group of SVG files (those under one folder of art/) and packs them into atlases named for the group,
/// written under `output`. A sprite that stretches gives its nine-slice edges on the root element, in layout units:
/// `data-border="24"` or `data-border="24 30 24 30"` (left, bottom, right, top); `data-pivot="0.5 0"` moves its origin.
std::vector<Atlas> PackArt(const fs::path& content, const std::string& group, const std::vector<std::string>& files,
                           const fs::path& output, Faults& faults);

/// Draws an SVG whole, its longer side `side` pixels, as a PNG with its transparency: the desktop's icons.
std::optional<std::string> DrawPng(const fs::path& path, int side, Faults& faults);

/// Draws an SVG whole, at kArtDensity, as a JPEG: the big pictures under pictures/ that no atlas holds.
std::optional<std::string> DrawJpeg(const fs::path& path, const std::string& file, Faults& faults);

/// Draws an SVG whole, at kArtDensity, as a PNG with its transparency: a picture under pictures/ that shows over
/// others, such as the frames of a flip-book.
std::optional<std::string> DrawPicturePng(const fs::path& path, const std::string& file, Faults& faults);

} // namespace Pack
