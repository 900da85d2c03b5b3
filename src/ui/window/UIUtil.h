#pragma once

#include <any>
#include <string>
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
/// On the game's event bus; nothing before it exists.
void Broadcast(std::string name, std::any body = {});
/// The common click of a window's controls.
void PlayClickSound();

} // namespace UIUtil

} // namespace Velmora
