#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "framework/Singleton.h"

namespace Velmora {

class Node;

namespace Effect {

/// On the root of an effect template: the base sorting order of the whole effect.
class ParticleLayerSet : public Component {
public:
    int TargetLayer = 0;
    VELMORA_FIELDS(TargetLayer)

    /// Gives every particle system and marked canvas of the effect its order: TargetLayer plus its own offset.
    void SetTargetLowLayer();
};

/// On a part of an effect: how far above (or below) the effect's order this part draws.
class ParticleBaseInfo : public Component {
public:
    int BaseLayer = 0;
    VELMORA_FIELDS(BaseLayer)
};

/// On a part that draws through a canvas of its own, sorted `BaseLayer` above the order it is given.
class ParticleBaseCanvas : public Component {
public:
    int BaseLayer = 0;
    VELMORA_FIELDS(BaseLayer)

    void SetCanvas(int sortorder);
};

} // namespace Effect

/// Places effect templates on the interface: one instance from the pool, hung first under its parent at its origin,
/// sorted by its ParticleLayerSet, and for the timed placements given back to the pool after a while. A name the pool
/// cannot make answers with null rather than never, so no caller waits for ever.
class GameEffectMgr : public Singleton<GameEffectMgr> {
public:
    /// Only the first call counts.
    void SetDefaultEffectLayer(Node* defaultLayer);
    /// Nothing for a null object or one whose root has no ParticleLayerSet.
    static void SetLayer(Node* obj, int baseLayerNumber);
    /// Timed: the instance goes back to the pool `closeTime` seconds after it arrived. `callBack` gets null when the
    /// name has no address or the template cannot be made.
    void AddParticleAsyncByKey(Node* parent, std::string_view name, float closeTime, int targetLayer,
                               Action<Node*> callBack);
    void AddParticleAsyncByAddress(Node* parent, std::string_view address, float closeTime, int targetLayer,
                                   Action<Node*> callBack);
    /// Untimed, by name, under `parent` at its origin; the instance is the caller's. `callBack` gets null when the name
    /// has no address or the template cannot be made.
    void AddParticleToTargetLayerInEffectAsyn(Node* parent, std::string_view name, Action<Node*> callBack,
                                              int targetSortOrder);
    /// A background effect: named, placed, then sorted; nothing is called back when it cannot be made.
    void AddBgParticleAndTargetLayerAsync(Node* parent, std::string_view name, int targetLayer, Action<Node*> callBack);
    /// The card table's hit effect, the same for every suit; empty, with an error, when the art table has none.
    static std::string GetHitFinalAreaEffect(int suit);
    /// Fades every active image under the object to clear over `duration`; then destroys it when asked.
    static void RemoveWithFadeout(Node* effectObject, float duration, bool withDestory);

private:
    Handle<Node> defaultEffectLayer;
};

} // namespace Velmora
