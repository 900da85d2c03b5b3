#pragma once

#include "engine/core/Math.h"
#include "solitaire/SolitaireCardData.h"

namespace Velmora {

class GameCardItem;

/// What a card view needs of the table it lies on. The table view implements it and hands itself to each of its
/// cards; a card outside a table (in the deck windows) has none.
class IGameCardTable {
public:
    virtual ~IGameCardTable() = default;
    /// Where the table model holds the card now.
    virtual KlondikeSolitaireSDK::SolitaireCardLocation GetCardLocationByCardId(int cardId) const = 0;
    /// Whether the level takes moves: its life state is InGame.
    virtual bool IsInGame() const = 0;
};

/// Receives the pointer events of the card views, with the card and the pointer as a point of the card's parent
/// layer (z 0; a click gives zero). The table's tap and drag handler implements it.
class IGameCardPointerHandler {
public:
    virtual ~IGameCardPointerHandler() = default;
    virtual bool IsActive() const = 0;
    virtual void PointDownEventHandler(GameCardItem* card, Vec3 localPos) = 0;
    virtual void PointUpEventHandler(GameCardItem* card, Vec3 localPos) = 0;
    virtual void PointClickEventHandler(GameCardItem* card, Vec3 localPos) = 0;
    virtual void DragBeginEventHandler(GameCardItem* card, Vec3 localPos) = 0;
    virtual void DragEventHandler(GameCardItem* card, Vec3 localPos) = 0;
    virtual void DragEndEventHandler(GameCardItem* card, Vec3 localPos) = 0;
};

} // namespace Velmora
