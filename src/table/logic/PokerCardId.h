#pragma once

#include "engine/core/Enum.h"

namespace Velmora {

/// The 52 cards by name, in the order of every card picture and card-id table: hearts, diamonds, clubs, spades, each
/// from the ace to the king. The rules engine counts the same way (`SolitaireCardData::GetId`).
VELMORA_ENUM(PokerCardId, None = 0, Heart_A = 1, Heart_2, Heart_3, Heart_4, Heart_5, Heart_6, Heart_7, Heart_8, Heart_9,
             Heart_10, Heart_J, Heart_Q, Heart_K, Diamond_A, Diamond_2, Diamond_3, Diamond_4, Diamond_5, Diamond_6,
             Diamond_7, Diamond_8, Diamond_9, Diamond_10, Diamond_J, Diamond_Q, Diamond_K, Club_A, Club_2, Club_3,
             Club_4, Club_5, Club_6, Club_7, Club_8, Club_9, Club_10, Club_J, Club_Q, Club_K, Spade_A, Spade_2, Spade_3,
             Spade_4, Spade_5, Spade_6, Spade_7, Spade_8, Spade_9, Spade_10, Spade_J, Spade_Q, Spade_K);

} // namespace Velmora
