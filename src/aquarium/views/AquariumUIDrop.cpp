// Newly got fish dropping into the live aquarium from above, and the decorations that show after an event.

#include <fmt/format.h>

#include "aquarium/views/AquariumUI.h"
#include "aquarium/views/DecoretionBehaviour.h"
#include "aquarium/views/FishBehaviour.h"
#include "aquarium/views/LayerCurveEditor.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/CommonConst.h"
#include "data/config/SoundConfigManager.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/Components.h"
#include "tools/logic/GuideCtrl.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

constexpr std::string_view kTag = "Aquarium";

// Turning the loop off lets particles already in the air finish. Turning it on also calls `Play`,
// because setting the flag alone would not restart a system that has stopped emitting.
void SetLooping(Node& effect, bool loop) {
    for (ParticleSystem* particles : effect.GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        particles->loop = loop;
        if (loop && !particles->IsEmitting()) {
            particles->Play();
        }
    }
}

} // namespace

// Reads the way points afresh for each drop, so a moved point counts from the next fish on. With
// fewer than three points it leaves `dropFishP1Path` as it was, and `DropIn` gives up if that
// holds fewer than two.
void AquariumUI::RestDropPath() {
    if (dropWayPoints.size() < 3) {
        Debugger::LogError(kTag, "鱼不知怎么从天而降！");
        return;
    }
    dropFishP1Path = {dropWayPoints[0]->WorldPosition(), dropWayPoints[1]->WorldPosition()};
}

TrigonometricLineCurves AquariumUI::GetDropFishSwimPath(const FishBehaviour& fish) {
    if (!layerCurversEditors.empty() && layerCurversEditors[0]) {
        layerCurversEditors[0]->RecalXRange();
    }
    // `ChoosePath` may shift the start height to keep a slope on screen. A dropped fish starts its
    // swim where the fall leaves it, so the shifted value is thrown away.
    float ignored = 0;
    TrigonometricLineCurves path = ChoosePath(fish.Config(), 0, ignored);
    path.w = 0;
    return path;
}

void AquariumUI::DropFish(int id, bool isRandom) {
    DropIn(id, isRandom, false);
}

// One id falls along the way points as set. With two or more, each fish gets its own random x, so
// that they do not land on top of each other.
void AquariumUI::DropFishList(const std::vector<int>& ids) {
    for (const int id : ids) {
        DropIn(id, ids.size() > 1, false);
    }
}

// A placed fish falls like a new one but takes no guide lock, skips `onDropOver` and broadcasts no
// event on landing.
void AquariumUI::PlaceFish(int id) {
    DropIn(id, false, true);
}

void AquariumUI::DropIn(int id, bool isRandom, bool isPlace) {
    RestDropPath();
    if (dropFishP1Path.size() < 2) {
        return;
    }
    // Read before the load starts and captured by value, so the code that ends the drop knows
    // whether this drop took the lock, even if the guide has moved on meanwhile.
    const bool guided = !isPlace && GuideCtrl::Instance().GetGuideEventOnGotNewFish() != GuideEventType::None;
    if (guided) {
        dropLock.emplace();
    }
    // Runs at once when the fish was hidden in this view, or later when it has to be loaded. A
    // failed load arrives here as null.
    SpawnOneNewFish(id, {this, [this, id, isRandom, isPlace, guided](Node* object) {
                             FishBehaviour* fish = object ? object->GetComponent<FishBehaviour>() : nullptr;
                             const FishConfig* record = data && data->getFishConfig ? data->getFishConfig(id) : nullptr;
                             if (!fish || !record || recycled) {
                                 if (object) {
                                     AASceneObjectPool::RecycleSceneObject(object);
                                 }
                                 // The lock must be released on this path too, since no landing
                                 // will follow to do it and input would stay locked.
                                 if (guided) {
                                     dropLock.reset();
                                 }
                                 return;
                             }
                             // `isOneAudio` is used up by the first fish that arrives, so a batch
                             // plays the sound once; a placed fish plays it regardless.
                             if (isOneAudio || isPlace) {
                                 SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_GetaFish);
                                 isOneAudio = false;
                             }
                             droppingFishes.emplace_back(fish);
                             if (!layers.empty() && layers[0]) {
                                 object->SetParent(layers[0].Get(), Keep::WorldPose);
                             }
                             object->SetActive(true);
                             fish->actionType = FishActionType::eNewBuyMove;
                             // The slot is given as -1 because it does not exist yet; it is filled
                             // in a few lines below.
                             fish->SetData(*record, 0, -1);
                             fish->SetColor(Color::White(), false);
                             SetFishScaleInLayer(*fish, 0);
                             object->SetWorldPosition(dropFishP1Path[0]);

                             // The slot is added only once the fish has arrived, so a failed load
                             // leaves no gap. It holds -1 because the fish is already out: a queue
                             // of 5 grows to 6 and the fish owns slot 5.
                             fishSwimQueue.push_back(-1);
                             const int slot = static_cast<int>(fishSwimQueue.size()) - 1;
                             fish->fishIndexInQueue = slot;
                             // False means leftward, matching the list the fish joins on landing,
                             // so `GetNextIsToRight` brings it back rightward the next time.
                             fishIndexDirMap[slot] = false;

                             const TrigonometricLineCurves path = GetDropFishSwimPath(*fish);
                             // A copy, so the random x below does not alter the shared path.
                             std::vector<Vec2> flight = dropFishP1Path;
                             if (isRandom) {
                                 // Spreads the landing points to both sides of x = 0: with a bound
                                 // at -10, x falls between -9 and 9.
                                 flight[1].x = GetLBPoint(0).x * Random::Range(-0.9f, 0.9f);
                             }
                             Handle<FishBehaviour> dropped(fish);
                             fish->SwimDrop(flight, path, 2, 10, easeDrop1, easeDrop2,
                                            {this,
                                             [this, guided, isPlace](FishBehaviour* landed) {
                                                 // The lock goes first, so input is already free when
                                                 // the landing is announced to listeners.
                                                 if (guided) {
                                                     dropLock.reset();
                                                 }
                                                 OnDropOver(landed, isPlace);
                                             }},
                                            {this, &AquariumUI::OnDropAndSwimOver});
                             AttachDropBubbles(*fish);
                         }});
}

// One bubble effect serves the whole view and moves to the fish that dropped last. It is loaded at
// the first drop and kept for later ones.
void AquariumUI::AttachDropBubbles(FishBehaviour& fish) {
    const auto attach = [](Node& effect, FishBehaviour& to) {
        effect.SetParent(&to.GetNode());
        effect.SetAnchoredPosition({0, 0});
        effect.SetRotation(0);
        effect.SetScale({-DROP_FISH_EFFECT_SCALE, DROP_FISH_EFFECT_SCALE});
        effect.SetActive(true);
        SetLooping(effect, true);
    };
    if (dropFishBubbleEffect) {
        attach(*dropFishBubbleEffect, fish);
        return;
    }
    if (dropBubbleRequested) {
        return;
    }
    // Set before the load, so that a second fish dropping while the effect is still on its way
    // does not request another.
    dropBubbleRequested = true;
    // A handle rather than a pointer, since the fish may be gone when the effect arrives; the
    // effect is then kept inactive for the next drop.
    Handle<FishBehaviour> target(&fish);
    AASceneObjectPool::GetSceneObject(AddressOf(kDropEffect), {this, [this, target, attach](Node* effect) {
                                                                   if (!effect) {
                                                                       return;
                                                                   }
                                                                   if (recycled) {
                                                                       AASceneObjectPool::RecycleSceneObject(effect);
                                                                       return;
                                                                   }
                                                                   dropFishBubbleEffect = effect;
                                                                   if (target) {
                                                                       attach(*effect, *target);
                                                                   } else {
                                                                       effect->SetActive(false);
                                                                   }
                                                               }});
}

// Ends the fall and turns the fish into an ordinary swimmer. The fish leaves `droppingFishes`
// before it joins the swimming list, so it is never in both.
void AquariumUI::OnDropOver(FishBehaviour* fish, bool isPlace) {
    if (!fish) {
        return;
    }
    if (!isPlace && data && data->onDropOver) {
        data->onDropOver(fish);
    }
    if (dropFishBubbleEffect) {
        // Emission stops now and the node is switched off 0.2 seconds later, which gives the last
        // bubbles time to fade. The effect is tested again then, as it may have been destroyed in
        // between.
        SetLooping(*dropFishBubbleEffect, false);
        Handle<Node> effect = dropFishBubbleEffect;
        After(0.2f, {this, [effect] {
                         if (effect) {
                             effect->SetActive(false);
                         }
                     }});
    }
    if (!isPlace) {
        if (EventComponent* events = GameMain::Event()) {
            events->Broadcast(std::string(MessageEventName::FISH_DROP_OVER), fish->GetID());
        }
    }
    OnDropAndSwimOver(fish);
    OnDropOverStartNormalSwim(fish);
}

// Reached from `OnDropOver` and also handed to `SwimDrop` as a callback. A second call finds
// nothing to erase and does no harm.
void AquariumUI::OnDropAndSwimOver(FishBehaviour* fish) {
    std::erase_if(droppingFishes, [fish](const Handle<FishBehaviour>& each) { return each.Get() == fish; });
}

void AquariumUI::OnDropOverStartNormalSwim(FishBehaviour* fish) {
    // Must be set before the swim starts: `OnSwimComplete` ignores a fish of any other type, which
    // would then never return to its slot.
    fish->actionType = FishActionType::eNormalMove;
    const int swimTime = Random::Range(fish->Config().TimeMin, fish->Config().TimeMax);
    if (!layerCurversEditors.empty() && layerCurversEditors[0]) {
        layerCurversEditors[0]->RecalXRange();
    }
    fish->NewBuySwim(swimTime / LayerSpeed(0) * 100, {this, &AquariumUI::OnSwimComplete},
                     {this, &AquariumUI::OnAnimationEvent});
    // From here the fish counts towards `MaxScreenFishNum`. Drops do not check that limit, so the
    // total can pass it; the spawn routine then waits until enough fish have left.
    moving2LFishes.emplace_back(fish);
}

// Goes through the whole list, not just the given id: other cached decorations are shown plainly,
// while the given one appears and is reported. An uncached decoration is left alone, even if its
// id was asked for.
void AquariumUI::TryShowNewDeco(int decoId) {
    for (const auto& decoration : decoretions) {
        if (!decoration || !data || !data->getIsCahedDeco ||
            !data->getIsCahedDeco(data->aquariumID, decoration->decoID)) {
            continue;
        }
        if (decoration->decoID == decoId) {
            decoration->Appear();
            if (data->onDecoretionsAppeared) {
                data->onDecoretionsAppeared(decoration->decoID);
            }
        } else {
            decoration->Show();
        }
    }
}

} // namespace Velmora
