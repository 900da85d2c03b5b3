#pragma once

namespace Velmora {

class Driver;

/// `texts`: the visible strings, bottom to top, and those a player cannot read whole. `clipped` overflow their box or
/// lack a glyph; `covered` lie under a picture of their own window that is drawn over them (each with the picture's
/// path); `offscreen` reach past the screen's edge. What a mask hides (a scroll view's rows out of sight) counts as
/// hidden, not as off the screen.
void AddTextCommands(Driver& driver);

} // namespace Velmora
