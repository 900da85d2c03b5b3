#pragma once

#include <string_view>

#include "engine/core/Callback.h"

namespace Velmora {

class SpriteImage;

/// Puts a sprite from the pool into an image. The sprite arrives later (or at once when cached); one that comes after
/// its image is gone is dropped, and the callback still runs.
namespace UIUtil {

/// By asset name; an empty name does nothing and calls nothing back.
void SetSpriteByKey(SpriteImage* image, std::string_view name, Action<> callBack = nullptr);
void SetSpriteByAddress(SpriteImage* image, std::string_view address, Action<> callBack = nullptr);

} // namespace UIUtil

} // namespace Velmora
