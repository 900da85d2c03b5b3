#pragma once

namespace Velmora {

class Driver;

/// `table`, the card views of the open deal as the player sees them, and `win`, which plays the deal to its end by
/// taps and drags that follow the hints.
void AddTableCommands(Driver& driver);

} // namespace Velmora
