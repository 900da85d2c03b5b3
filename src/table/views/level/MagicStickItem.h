#pragma once

#include "engine/scene/Component.h"
#include "table/views/PlaygroundEffects.h"

namespace Velmora {

class Animator;

/// The magic stick's flight: it appears, glides over the target card for a second, strikes ("Open") and, at 0.6 s
/// into the strike, lets the table move the card. The table places it and takes it back.
class MagicStickItem : public Component, public IMagicStickItem {
public:
    static constexpr float kHitDuration = 1.0f;
    /// Above the card's centre, in layout units, where the stick's tip strikes.
    static constexpr float kAboveCard = 20;

    Routine StartUseMagicStick(GameCardItem* target, Action<> onHit) override;

    Handle<Animator> animator;
    VELMORA_FIELDS(animator)
};

} // namespace Velmora
