#pragma once

namespace Velmora {

/// A scene built in code that shows the drawing layer at work until the game's own screens exist: a lagoon
/// gradient with light and bubbles, fish that swim, and a framed panel with a button that answers a click.
namespace SampleScene {

void Build();

} // namespace SampleScene

} // namespace Velmora
