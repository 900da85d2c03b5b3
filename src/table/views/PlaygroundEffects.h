#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

namespace Velmora {

class GameCardItem;

/// The score pop-up the table shows over a card after a scoring move; a component on the root of the table's
/// "AddScoreEffect" template implements it.
class IAddScoreEffect {
public:
    virtual ~IAddScoreEffect() = default;
    virtual void SetSortOrder(int sortOrder) = 0;
    virtual void ShowAddScore(int deltaScore) = 0;
    /// Where the number stands now, in the frame of the effect's parent.
    virtual Rect ShownBounds() const = 0;
};

/// The magic stick's flight to a card: a component on the root of the "MagicStick" effect implements it, and calls
/// `onHit` once when the stick strikes, which is when the table makes the move.
class IMagicStickItem {
public:
    virtual ~IMagicStickItem() = default;
    virtual Routine StartUseMagicStick(GameCardItem* target, Action<> onHit) = 0;
};

} // namespace Velmora
