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
    /// Fits every screen-adapting image of the effect, hidden ones too, to the screen.
    void SetAnchorsAdapt();

    // Template upkeep: strip the screen-adapting images, and name each particle system that also sorts through a
    // canvas of its own, which would draw it twice.
    void Clean();
    void Check();
    void CleanAndCheck() {
        Clean();
        Check();
    }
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

    // The placements from the pack by path, made at once through the path-keyed instance pool, and those of a
    // template node handed in. Each answers null, and places nothing, when nothing can be made.

    /// The effect templates' folder, and that of the table backgrounds' effects.
    static constexpr std::string_view EFFECT_PATH = "EffectTemplates/";
    static constexpr std::string_view EFFECT_BG_PATH = "EffectTemplates/BG/";

    /// Timed: sorted, placed under `parent` (the default layer without one), and handed back to the pool
    /// `closeTime` seconds later, then `callBack`. `name` is a path, or a name in the effects' folder.
    Node* AddParticle(Node* parent, std::string_view name, float closeTime, int targetLayer, Action<> callBack);
    /// Timed, a copy of the template: destroyed `closeTime` seconds later, then `callBack`. No default parent.
    Node* AddParticle(Node* parent, const Node* effectTemplate, float closeTime, int targetLayer, Action<> callBack);
    /// A background effect from the backgrounds' effect folder: named, placed, then sorted.
    Node* AddBgParticleAndTargetLayer(Node* parent, std::string_view name, int targetLayer);
    Node* AddBgParticleAndTargetLayer(Node* parent, const Node* effectTemplate, int targetLayer);
    /// Untimed, from the effects' folder, or by the whole path; sorted, named, placed.
    Node* AddParticleToTargetLayerInEffect(Node* parent, std::string_view name, int targetLayer);
    Node* AddParticleToTargetLayerInFullPath(Node* parent, std::string_view name, int targetLayer);
    Node* AddParticleToTargetLayer(Node* parent, const Node* effectTemplate, int targetLayer);

    /// By path, else by the effects' folder and that name.
    static Node* GetObj(std::string_view objName);
    static Node* GetObjInEffect(std::string_view objName);
    static Node* GetBgObj(std::string_view objName);
    static Node* GetObjWithFullPath(std::string_view objName);
    /// A copy of the template; null for none.
    static Node* GetObj(const Node* effectTemplate);

private:
    Handle<Node> defaultEffectLayer;
};

} // namespace Velmora
