#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmora::Shaders {

/// The vertex program every shader shares: positions in the world, `uView` taking them to clip space.
extern const char* const kVertex;
/// Writes only the stencil, where the texture is opaque.
inline constexpr std::string_view kMaskShape = "Internal/MaskShape";
inline constexpr std::string_view kDefault = "UI/Default";

struct Source {
    std::string fragment;
    /// Bumped on every change, so that a renderer compiles it again.
    std::uint64_t version = 0;
};

/// Null when there is no such shader.
const Source* Find(std::string_view name);

} // namespace Velmora::Shaders
