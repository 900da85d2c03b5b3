#pragma once

namespace Velmora {

/// Tells the player, once however many fish of a fishing visit or a draw went to the bag, that the aquarium is full:
/// one second later, on a timer that outlives the closing window, a floating tip for 5 s just above home's album
/// button, where the bag's fish can be found.
void ShowTankFullTipLater();

} // namespace Velmora
