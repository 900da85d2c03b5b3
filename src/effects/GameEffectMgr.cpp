/*
 * Puts effect instances into the scene, sorts their particles and canvases at a requested layer,
 * and takes them away after a delay or a fade. An instance comes from a scene object pool or is
 * cloned from a template; SetLayer then hands the layer number to the ParticleLayerSet on its
 * root, and Place hangs it under its parent. The asynchronous forms deliver the node through a
 * callback, the others return it. Timed effects are recycled or destroyed according to where they
 * came from, while untimed ones stay until the caller removes them.
 */
#include "effects/GameEffectMgr.h"

#include "assets/loader/AAResourcesManager.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "effects/ScreenAdaptImage.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "utils/Debugger.h"
#include "utils/scene/SceneObjectPool.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {

namespace Effect {

// Walks the subtree, inactive nodes included, and writes each order as TargetLayer plus the node's
// BaseLayer: 100 with a BaseLayer of 3 gives 103. Orders are assigned, not added to the old ones,
// so a reused instance can be sorted again without drifting. A particle node gets a canvas if it
// has none; any other node is touched only when it has both a canvas and a ParticleBaseInfo.
void ParticleLayerSet::SetTargetLowLayer() {
    for (Node* part : GetNode().Subtree(Search::IncludeInactive)) {
        const ParticleBaseInfo* info = part->GetComponent<ParticleBaseInfo>();
        const int offset = info ? info->BaseLayer : 0;
        if (part->GetComponent<ParticleSystem>()) {
            Canvas* canvas = part->GetOrAddComponent<Canvas>();
            canvas->overrideSorting = true;
            canvas->sortingOrder = TargetLayer + offset;
        } else if (Canvas* canvas = part->GetComponent<Canvas>(); canvas && info) {
            canvas->sortingOrder = TargetLayer + offset;
        }
        // Comes last so that it wins over the order written above: at TargetLayer 100, a particle
        // node with an info offset of 2 and a ParticleBaseCanvas offset of 5 goes to 102, then
        // ends at 105.
        if (ParticleBaseCanvas* own = part->GetComponent<ParticleBaseCanvas>()) {
            own->SetCanvas(TargetLayer);
        }
    }
    // Setting a layer therefore also fits the little images again.
    SetAnchorsAdapt();
}

void ParticleLayerSet::SetAnchorsAdapt() {
    for (ScreenAdaptLittleImage* image :
         GetNode().GetComponentsInChildren<ScreenAdaptLittleImage>(Search::IncludeInactive)) {
        image->SetAnchors();
    }
}

// Takes only the ScreenAdaptLittleImage components off; their nodes stay in the tree.
void ParticleLayerSet::Clean() {
    for (ScreenAdaptLittleImage* image :
         GetNode().GetComponentsInChildren<ScreenAdaptLittleImage>(Search::IncludeInactive)) {
        image->RemoveFromNode();
    }
}

// Changes nothing: it logs the particle nodes that also carry a ParticleBaseCanvas, whose order
// SetTargetLowLayer writes twice. An ancestor that does not exist leaves its part of the path
// empty, so a parentless node "A" is logged as "//A".
void ParticleLayerSet::Check() {
    const auto nameOf = [](const Node* node) { return node != nullptr ? node->Name() : std::string(); };
    for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        const Node& node = system->GetNode();
        if (node.GetComponent<ParticleBaseCanvas>() != nullptr) {
            const Node* parent = node.Parent();
            Debugger::LogDErrorFormat("{0}/{1}/{2}", nameOf(parent != nullptr ? parent->Parent() : nullptr),
                                      nameOf(parent), node.Name());
        }
    }
}

void ParticleBaseCanvas::SetCanvas(int sortorder) {
    Canvas* canvas = GetNode().GetOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortorder + BaseLayer;
}

VELMORA_COMPONENT(ParticleLayerSet);
VELMORA_COMPONENT(ParticleBaseInfo);
VELMORA_COMPONENT(ParticleBaseCanvas);

} // namespace Effect

namespace {

// The parent comes first, since the sibling place and local position are relative to it, and
// activation last, so the node wakes where it belongs. Rotation is left as it was.
void Place(Node* instance, Node* parent) {
    instance->SetParent(parent);
    instance->SetAsFirstSibling();
    instance->SetLocalPosition(Vec2(0));
    instance->SetScale(1);
    instance->SetActive(true);
}

/// The untimed placements: sorted first, then named and hung under the parent. Null stays null.
Node* SortNameAndPlace(Node* made, Node* parent, const std::string& name, int targetLayer) {
    if (!made) {
        return nullptr;
    }
    // Sorted while not yet placed, so the orders are in force by the time Place activates the
    // node.
    GameEffectMgr::SetLayer(made, targetLayer);
    made->SetName(name);
    Place(made, parent);
    return made;
}

} // namespace

// The first layer given is kept and later calls are ignored, until that node is gone and its
// handle tests false.
void GameEffectMgr::SetDefaultEffectLayer(Node* defaultLayer) {
    if (!defaultEffectLayer) {
        defaultEffectLayer = defaultLayer;
    }
}

// Looks for the ParticleLayerSet on `obj` itself, not on its children; without one the layer
// number has no effect.
void GameEffectMgr::SetLayer(Node* obj, int baseLayerNumber) {
    if (!obj) {
        return;
    }
    if (auto* layerSet = obj->GetComponent<Effect::ParticleLayerSet>()) {
        layerSet->TargetLayer = baseLayerNumber;
        layerSet->SetTargetLowLayer();
    }
}

// With no address, `callBack` gets null before this call returns, so a caller must be ready for an
// immediate answer.
void GameEffectMgr::AddParticleAsyncByKey(Node* parent, std::string_view name, float closeTime, int targetLayer,
                                          Action<Node*> callBack) {
    const std::string address = AASceneObjectPool::TemplateAddress(name);
    if (address.empty()) {
        Debugger::LogDErrorFormat("the effect {0} has no address", name);
        if (callBack) {
            callBack(nullptr);
        }
        return;
    }
    AddParticleAsyncByAddress(parent, address, closeTime, targetLayer, std::move(callBack));
}

void GameEffectMgr::AddParticleAsyncByAddress(Node* parent, std::string_view address, float closeTime, int targetLayer,
                                              Action<Node*> callBack) {
    // Held as a handle because the parent may go before the instance arrives.
    const Handle<Node> under = parent ? Handle<Node>(parent) : defaultEffectLayer;
    // The success and failure callbacks share this one action. Whichever runs first exchanges it
    // for null before calling it, so the caller is answered at most once.
    auto answered = std::make_shared<Action<Node*>>(std::move(callBack));
    const auto answer = [answered](Node* made) {
        if (Action<Node*> call = std::exchange(*answered, nullptr)) {
            call(made);
        }
    };
    AASceneObjectPool::GetSceneObject(
        address,
        [under, closeTime, targetLayer, answer](Node* made) {
            if (!made) {
                answer(nullptr);
                return;
            }
            SetLayer(made, targetLayer);
            Place(made, under.Get());
            answer(made);
            const Handle<Node> instance = made;
            // The delay starts when the instance is placed, not at the request: a load of 0.5
            // seconds and a `closeTime` of 2 recycle it about 2.5 seconds after the call. The
            // handle is tested because the instance may be gone by then.
            Routines::After(*made, closeTime, [instance] {
                if (instance) {
                    AASceneObjectPool::RecycleSceneObject(instance);
                }
            });
        },
        [answer] { answer(nullptr); }, AAResourcesManager::FarAwayInstancetParamWithParent(under.Get()));
}

// Untimed, and without the default layer as a fallback for a null parent. A failure of any kind
// answers with null.
void GameEffectMgr::AddParticleToTargetLayerInEffectAsyn(Node* parent, std::string_view name, Action<Node*> callBack,
                                                         int targetSortOrder) {
    const std::string address = AASceneObjectPool::TemplateAddress(name);
    auto answered = std::make_shared<Action<Node*>>(std::move(callBack));
    const auto answer = [answered](Node* made) {
        if (Action<Node*> call = std::exchange(*answered, nullptr)) {
            call(made);
        }
    };
    if (address.empty()) {
        Debugger::LogDErrorFormat("the effect {0} has no address", name);
        answer(nullptr);
        return;
    }
    const Handle<Node> under = parent;
    // The name is copied into the callback, since the caller's string view may no longer be valid
    // when the instance arrives.
    AASceneObjectPool::GetSceneObject(
        address,
        [under, targetSortOrder, answer, named = std::string(name)](Node* made) {
            if (made) {
                SetLayer(made, targetSortOrder);
                made->SetName(named);
                Place(made, under.Get());
            }
            answer(made);
        },
        [answer] { answer(nullptr); });
}

// `callBack` hears only of success; a missing address or a null instance ends without calling it.
void GameEffectMgr::AddBgParticleAndTargetLayerAsync(Node* parent, std::string_view name, int targetLayer,
                                                     Action<Node*> callBack) {
    const std::string address = AASceneObjectPool::TemplateAddress(name);
    if (address.empty()) {
        Debugger::LogDErrorFormat("the effect {0} has no address", name);
        return;
    }
    const Handle<Node> under = parent;
    AASceneObjectPool::GetSceneObject(address, [under, targetLayer, callBack, named = std::string(name)](Node* made) {
        if (!made) {
            return;
        }
        made->SetName(named);
        Place(made, under.Get());
        // Sorted after placing, so the anchors are fitted with the instance already under its
        // parent.
        SetLayer(made, targetLayer);
        if (callBack) {
            callBack(made);
        }
    });
}

// An empty name is logged but still returned; GetObj answers null for it.
std::string GameEffectMgr::GetHitFinalAreaEffect(int /*suit*/) {
    std::string name = SolitaireArtConfigMgr::GetValueByKey<std::string>(SolitaireArtConfigEnum::HitFinalAreaEffect);
    if (name.empty()) {
        Debugger::LogDError("error in GetHitFinalAreaEffect");
    }
    return name;
}

// Fades only the active sprite images; anything else in the effect keeps its look until the node
// is destroyed. Without `withDestory` the node stays in the scene, its images faded out.
void GameEffectMgr::RemoveWithFadeout(Node* effectObject, float duration, bool withDestory) {
    if (!effectObject) {
        return;
    }
    for (SpriteImage* image : effectObject->GetComponentsInChildren<SpriteImage>(Search::ActiveOnly)) {
        Tweens::Alpha(*image, 0, duration);
    }
    if (withDestory) {
        const Handle<Node> held = effectObject;
        Routines::After(*effectObject, duration, [held] {
            if (held) {
                held->Destroy();
            }
        });
    }
}

namespace {

/// After `seconds`, on the run's timer rather than the instance's, so that `callBack` still comes when the instance
/// went first.
void AfterClose(float seconds, Handle<Node> instance, bool recycle, Action<> callBack) {
    // `recycle` must match the instance's origin: true for one from SceneObjectPool, false for a
    // clone. `callBack` runs after the instance has been given back or destroyed, so it must not
    // count on using it.
    TimeUpdateMgr::Instance().AddWaitSecondToPlay(seconds, [instance, recycle, callBack] {
        if (instance) {
            if (recycle) {
                SceneObjectPool::Recycle(instance.Get());
            } else {
                instance->Destroy();
            }
        }
        if (callBack) {
            callBack();
        }
    });
}

/// A pooled instance of the template at that path, at its parent's origin, unrotated and at scale 1.
Node* CreateSceneObject(const std::string& path) {
    Node* made = SceneObjectPool::GetObj(path);
    if (made) {
        made->SetLocalPosition(Vec2(0));
        made->SetRotation(0);
        made->SetScale(1);
    }
    return made;
}

} // namespace

// Tries the name as it stands first, then under EFFECT_PATH, so both a full path and a bare effect
// name work. Unlike CreateSceneObject, it does not reset the transform.
Node* GameEffectMgr::GetObj(std::string_view objName) {
    if (objName.empty()) {
        return nullptr;
    }
    if (Node* made = SceneObjectPool::GetObj(objName)) {
        return made;
    }
    return SceneObjectPool::GetObj(std::string(EFFECT_PATH) + std::string(objName));
}

Node* GameEffectMgr::GetObjInEffect(std::string_view objName) {
    return objName.empty() ? nullptr : CreateSceneObject(std::string(EFFECT_PATH) + std::string(objName));
}

Node* GameEffectMgr::GetBgObj(std::string_view objName) {
    return objName.empty() ? nullptr : CreateSceneObject(std::string(EFFECT_BG_PATH) + std::string(objName));
}

Node* GameEffectMgr::GetObjWithFullPath(std::string_view objName) {
    return objName.empty() ? nullptr : CreateSceneObject(std::string(objName));
}

// A clone does not come from the pool, so it is to be destroyed rather than recycled.
Node* GameEffectMgr::GetObj(const Node* effectTemplate) {
    return effectTemplate ? Templates::Clone(*effectTemplate, nullptr) : nullptr;
}

// When no instance can be had, no timer is started and `callBack` never comes.
Node* GameEffectMgr::AddParticle(Node* parent, std::string_view name, float closeTime, int targetLayer,
                                 Action<> callBack) {
    Node* made = GetObj(name);
    if (!made) {
        return nullptr;
    }
    SetLayer(made, targetLayer);
    Node* under = parent ? parent : defaultEffectLayer.Get();
    if (under) {
        Place(made, under);
    } else {
        // With neither a parent nor a default layer the instance is only switched on, where the
        // pool left it.
        made->SetActive(true);
    }
    AfterClose(closeTime, made, true, std::move(callBack));
    return made;
}

// The default layer is not used here: without a parent the clone is neither moved nor activated.
Node* GameEffectMgr::AddParticle(Node* parent, const Node* effectTemplate, float closeTime, int targetLayer,
                                 Action<> callBack) {
    Node* made = GetObj(effectTemplate);
    if (!made) {
        return nullptr;
    }
    SetLayer(made, targetLayer);
    if (parent) {
        Place(made, parent);
    }
    AfterClose(closeTime, made, false, std::move(callBack));
    return made;
}

Node* GameEffectMgr::AddBgParticleAndTargetLayer(Node* parent, std::string_view name, int targetLayer) {
    Node* made = GetBgObj(name);
    if (!made) {
        return nullptr;
    }
    // The node takes the short name asked for, not the path with EFFECT_BG_PATH in front.
    made->SetName(std::string(name));
    Place(made, parent);
    SetLayer(made, targetLayer);
    return made;
}

Node* GameEffectMgr::AddBgParticleAndTargetLayer(Node* parent, const Node* effectTemplate, int targetLayer) {
    // The template is tested here as well as in GetObj, because its name is read before
    // SortNameAndPlace can see that the clone is null.
    return SortNameAndPlace(GetObj(effectTemplate), parent, effectTemplate ? effectTemplate->Name() : "", targetLayer);
}

Node* GameEffectMgr::AddParticleToTargetLayerInEffect(Node* parent, std::string_view name, int targetLayer) {
    return SortNameAndPlace(GetObjInEffect(name), parent, std::string(name), targetLayer);
}

Node* GameEffectMgr::AddParticleToTargetLayerInFullPath(Node* parent, std::string_view name, int targetLayer) {
    // The whole path becomes the node's name, so "a/b" is named "a/b", not "b".
    return SortNameAndPlace(GetObjWithFullPath(name), parent, std::string(name), targetLayer);
}

Node* GameEffectMgr::AddParticleToTargetLayer(Node* parent, const Node* effectTemplate, int targetLayer) {
    return SortNameAndPlace(GetObj(effectTemplate), parent, effectTemplate ? effectTemplate->Name() : "", targetLayer);
}

} // namespace Velmora
