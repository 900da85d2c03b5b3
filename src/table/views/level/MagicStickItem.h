#pragma once

#include "engine/scene/Component.h"
#include "framework/EventManager.h"
#include "table/views/PlaygroundEffects.h"

namespace Velmora {

class Animator;
class BaseGameUI;
class BasePlayCtrl;

/// The magic stick's flight: it appears, glides over the target card for a second, strikes ("Open") and, at 0.6 s
/// into the strike, lets the table move the card. The table places it and takes it back. It hears the key-up event
/// while it lives, and lets it pass.
class MagicStickItem : public Component, public IMagicStickItem, public IEventObserver {
public:
    /// The hit duration each use starts from.
    static constexpr float kHitDuration = 1.0f;
    /// Above the card's centre, in layout units, where the stick's tip strikes.
    static constexpr float kAboveCard = 20;

    /// Without a target the callback comes at once.
    Routine StartUseMagicStick(GameCardItem* targetCardItem, Action<> callBackOnAniOver) override;

    std::vector<std::string> ListEventInterests() override { return {"keyboard_up"}; }
    void HandleEvent(EventData&) override {}

    Handle<Animator> animator;
    VELMORA_FIELDS(animator)
    /// The level this stick belongs to; the table places the stick and nothing here needs either yet.
    BasePlayCtrl* playCtr = nullptr;
    Handle<BaseGameUI> gameUI;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Velmora
