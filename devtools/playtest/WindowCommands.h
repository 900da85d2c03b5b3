#pragma once

namespace Velmora {

class Driver;

/// `windows` (the open windows, bottom to top, by identifier name) and `until WINDOW [S]` (runs until that window is
/// on top and takes input; fails after S seconds, 30 by default) and `preview WINDOW` (opens the window with sample
/// data and waits until it has opened; fails when it does not open within 10 seconds).
void AddWindowCommands(Driver& driver);

} // namespace Velmora
