#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

/// Marks a node whose links would open in a page inside the game. Links open in the desktop's browser instead
/// (`UrlOpener`), so it holds nothing and does nothing.
class OpenUrlByWebView : public Component {};

} // namespace Velmora
