#pragma once

namespace Velmora {

class Driver;

/// `table`, the card views of the open deal as the player sees them, and `win`, which plays the deal to its end by
/// taps and drags (`win taps`: by taps alone) along a line the deal solver found; `win passed` stops as the last
/// card goes home, before the win sequence.
void AddTableCommands(Driver& driver);

} // namespace Velmora
