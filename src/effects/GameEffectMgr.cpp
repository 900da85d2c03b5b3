#include "effects/GameEffectMgr.h"

#include "assets/AAConst.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "engine/anim/Tween.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace Effect {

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
        if (ParticleBaseCanvas* own = part->GetComponent<ParticleBaseCanvas>()) {
            own->SetCanvas(TargetLayer);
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

void Place(Node* instance, Node* parent) {
    instance->SetParent(parent);
    instance->SetAsFirstSibling();
    instance->SetLocalPosition(Vec2(0));
    instance->SetScale(1);
    instance->SetActive(true);
}

} // namespace

void GameEffectMgr::SetDefaultEffectLayer(Node* defaultLayer) {
    if (!defaultEffectLayer) {
        defaultEffectLayer = defaultLayer;
    }
}

void GameEffectMgr::SetLayer(Node* obj, int baseLayerNumber) {
    if (!obj) {
        return;
    }
    if (auto* layerSet = obj->GetComponent<Effect::ParticleLayerSet>()) {
        layerSet->TargetLayer = baseLayerNumber;
        layerSet->SetTargetLowLayer();
    }
}

void GameEffectMgr::AddParticleAsyncByKey(Node* parent, std::string_view name, float closeTime, int targetLayer,
                                          Action<Node*> callBack) {
    const std::string address = AAConst::GetUIAddress(name);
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
    const Handle<Node> under = parent ? Handle<Node>(parent) : defaultEffectLayer;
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
            Place(made, under.Get() ? under.Get() : AASceneObjectPool::AAPoolRoot());
            answer(made);
            const Handle<Node> instance = made;
            Routines::After(*made, closeTime, [instance] {
                if (instance) {
                    AASceneObjectPool::RecycleSceneObject(instance);
                }
            });
        },
        [answer] { answer(nullptr); });
}

void GameEffectMgr::AddParticleToTargetLayerInEffectAsyn(Node* parent, std::string_view name, Action<Node*> callBack,
                                                         int targetSortOrder) {
    const std::string address = AAConst::GetUIAddress(name);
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
    AASceneObjectPool::GetSceneObject(
        address,
        [under, targetSortOrder, answer, named = std::string(name)](Node* made) {
            if (made) {
                SetLayer(made, targetSortOrder);
                made->SetName(named);
                Place(made, under.Get() ? under.Get() : AASceneObjectPool::AAPoolRoot());
            }
            answer(made);
        },
        [answer] { answer(nullptr); });
}

void GameEffectMgr::AddBgParticleAndTargetLayerAsync(Node* parent, std::string_view name, int targetLayer,
                                                     Action<Node*> callBack) {
    const std::string address = AAConst::GetUIAddress(name);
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
        Place(made, under.Get() ? under.Get() : AASceneObjectPool::AAPoolRoot());
        SetLayer(made, targetLayer);
        if (callBack) {
            callBack(made);
        }
    });
}

std::string GameEffectMgr::GetHitFinalAreaEffect(int /*suit*/) {
    std::string name = SolitaireArtConfigMgr::GetValueByKey<std::string>(SolitaireArtConfigEnum::HitFinalAreaEffect);
    if (name.empty()) {
        Debugger::LogDError("error in GetHitFinalAreaEffect");
    }
    return name;
}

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

} // namespace Velmora
