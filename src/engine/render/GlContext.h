#pragma once

#include <cstdint>

namespace Velmora::GlContext {

/// Counts the GL contexts the renderer was made on; 0 while there is none. Names of GPU objects are only good in the
/// context that made them.
std::uint32_t Current();
void Began();
void Ended();

} // namespace Velmora::GlContext
