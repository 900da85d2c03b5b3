/*
 * Keeps one aquarium alive from setup to recycling: its queue of fish, its answers to game events,
 * its pause, its fades and its per-frame swimming. InitExternalData loads the row's settings,
 * fills the queue and subscribes; StartGenerate then starts the routine that brings fish in. Fish
 * sit in four lists, of which OnUpdate advances the two moving ones. OnRecycle returns the listed
 * fish to the pool and raises recycled, which a tap effect still loading checks on arrival.
 * Restart goes through OnRecycle and begins again with the subscription kept.
 */
#include "aquarium/views/AquariumUI.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "aquarium/views/DecoretionBehaviour.h"
#include "aquarium/views/FishBehaviour.h"
#include "assets/AAConst.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/SoundConfigManager.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/host/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "framework/Components.h"
#include "utils/Debugger.h"
#include "utils/Extensions.h"
#include "utils/ToolMath.h"
#include "utils/ToolString.h"

namespace Velmora {

namespace {

/// The manual tween clock moves once a frame, however many aquariums are on the way in or out.
struct ManualClockStep {
    // Starts at -1, which matches no frame, so the first update still steps the clock.
    std::int64_t frame = -1;
};

// Handed out by reference because OnUpdate both compares and overwrites it. With two aquariums
// updating in frame 120, the first finds 119, writes 120 and steps the clock; the second finds 120
// and leaves the clock alone.
std::int64_t& LastManualStep() {
    return PerRun<ManualClockStep>().frame;
}

} // namespace

std::string AquariumUI::AddressOf(std::string_view templateName) {
    return AASceneObjectPool::TemplateAddress(templateName);
}

void AquariumUI::InitExternalData(std::shared_ptr<AquariumUIData> uiData, const AquariumsConfig& row) {
    // An aquarium used before comes back with this raised by OnRecycle, and PlayTapEffect would
    // then send its effects straight back to the pool.
    recycled = false;
    SetData(std::move(uiData), row);
    Subscribe();
    Refresh();
}

void AquariumUI::SetData(std::shared_ptr<AquariumUIData> uiData, const AquariumsConfig& row) {
    data = std::move(uiData);
    config = row;
    useExcelConfig = true;
    fishScaleInLayers = ToolString::SplitStringToIntList(row.FishScale, ",");
    actionSpeedScaleInLayers = ToolString::SplitStringToIntList(row.FishSpeedScale, ",");
    maxDeltaNumBetweenLR = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Fish_Init_Differ);
    fishComeinInterval = FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::Fish_Init_Interval);
    layersWeights = FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::Fish_LayersWeight);
    swimHorizontal = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Fish_SwimHorizonal);
    // Has to follow the assignments of data and config, since the queue is read through both.
    FillQueue(true);
}

// Rebuilds the queue from the fish owned now and starts it over at index 0; without the data or
// its callback the queue is empty. The shuffle has to come before the names are gathered, or the
// atlases would be read in another order than the queue's. Restart passes false and keeps the
// order the callback gives.
void AquariumUI::FillQueue(bool shuffle) {
    fishSwimQueue = data && data->getAllOwnedFishes ? data->getAllOwnedFishes(config.ID) : std::vector<int>{};
    if (shuffle) {
        ToolMath::ShuffleArray(fishSwimQueue);
    }
    nextFishIndex = 0;
    // The fish's atlases are read on another thread in the order the fish come in, so that a fish swimming in for
    // the first time does not hold up the frame.
    std::vector<std::string> names;
    for (const int id : fishSwimQueue) {
        // An id without a config row stays in the queue and is only left out of the read-ahead.
        if (const FishConfig* record = data && data->getFishConfig ? data->getFishConfig(id) : nullptr) {
            names.push_back(record->FishSkeleton);
        }
    }
    // The keys only point into names, so they are made once names has stopped growing; a later
    // push_back could move the strings and leave the views dangling.
    const std::vector<std::string_view> keys(names.begin(), names.end());
    Assets::DecodeAhead(keys);
}

void AquariumUI::Refresh() {
    for (const auto& decoration : decoretions) {
        if (decoration) {
            // The question is passed on at each call rather than answered here, so a later unlock
            // needs no new delegate.
            decoration->SetDeleggate([this](int decoId) { return IsDecoUnlocked(decoId); });
        }
    }
}

bool AquariumUI::IsDecoUnlocked(int decoId) const {
    // With no data or no callback the decoration counts as locked.
    return data && data->getIsDecoUnlocked && data->getIsDecoUnlocked(data->aquariumID, decoId);
}

void AquariumUI::SetCamera(Camera* sceneCamera) {
    camera = sceneCamera;
}

CanvasGroup& AquariumUI::Group() {
    return *GetNode().GetOrAddComponent<CanvasGroup>();
}

void AquariumUI::StartGenerate() {
    // Stopping the old routine first keeps two of them from bringing in fish side by side.
    spawnRoutine.Stop();
    spawnRoutine = StartRoutine(FishGroupLives());
}

// ------------------------------------------------------------------------------------------------------- events

void AquariumUI::Subscribe() {
    // Registering twice could have one event handled twice. The flag is set only when the event
    // component exists, so a call made too early can be repeated.
    if (subscribed) {
        return;
    }
    if (EventComponent* events = GameMain::Event()) {
        events->RegisterObserver(this);
        subscribed = true;
    }
}

void AquariumUI::Unsubscribe() {
    // OnRecycle and OnDestroy may both get here; the second call finds the flag down and returns.
    // The event component was given a plain pointer to this aquarium, so the removal must come
    // before the aquarium goes.
    if (!subscribed) {
        return;
    }
    if (EventComponent* events = GameMain::Event()) {
        events->RemoveObserver(this);
    }
    subscribed = false;
}

std::vector<std::string> AquariumUI::ListEventInterests() {
    return {
        "ClickFishScene",    "fish_buy_new",     "fish_reset_owned", "fish_deco_appear", "aquarium_scene_state_changed",
        "fish_scene_scaled", "aquarium_restart", "fish_place_fish"};
}

void AquariumUI::HandleEvent(EventData& e) {
    const std::string& name = e.Name();
    if (name == "ClickFishScene") {
        if (FishBehaviour* fish = FishUnderPointer()) {
            PlayTapEffect(*fish);
            OnClickFish(*fish);
        }
        // As the player hears it: the tap sounds whether or not it found a fish.
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_TapFish);
    } else if (name == "fish_buy_new") {
        // The body may be one id or a list of ids; anything else leaves before the new decorations
        // are looked at.
        if (const int* id = e.BodyAs<int>()) {
            Debugger::LogD(fmt::format("aquarium {}: fish {} drops in", data ? data->aquariumID : 0, *id));
            isOneAudio = true;
            DropFish(*id, false);
        } else if (const auto* ids = e.BodyAs<std::vector<int>>()) {
            isOneAudio = true;
            DropFishList(*ids);
        } else {
            return;
        }
        TryShowNewDeco(0);
    } else if (name == "fish_place_fish") {
        if (const int* id = e.BodyAs<int>()) {
            PlaceFish(*id);
        }
    } else if (name == "fish_reset_owned") {
        FillQueue(true);
    } else if (name == "fish_deco_appear") {
        // Any boxed number names the decoration; no body, or another kind, shows every one of the list at rest.
        TryShowNewDeco(StaticExtend::TryCastInt(e.Body(), 0));
    } else if (name == "aquarium_scene_state_changed") {
        if (const bool* paused = e.BodyAs<bool>()) {
            SetPause(*paused);
        }
    } else if (name == "fish_scene_scaled") {
        // A scale event without a float counts as zoom 1.
        const float* zoom = e.BodyAs<float>();
        for (const auto* list : {&moving2LFishes, &moving2RFishes}) {
            for (const auto& fish : *list) {
                if (fish) {
                    fish->AdaptXRange(zoom ? *zoom : 1);
                }
            }
        }
    } else if (name == "aquarium_restart") {
        // The event names one aquarium by id, and the others ignore it.
        if (const int* id = e.BodyAs<int>(); id && data && *id == data->aquariumID) {
            Restart();
        }
    }
}

void AquariumUI::OnClickFish(FishBehaviour& fish) {
    if (fish.actionType == FishActionType::eNormalMove) {
        fish.AccSwim();
    }
}

// Gives null when no fish of this aquarium lies under the pointer. In a window 800 pixels high, a
// pointer at y 100 is tested at y 700.
FishBehaviour* AquariumUI::FishUnderPointer() const {
    // The pointer counts its pixels from the bottom left, the hit test from the top left.
    const Vec2 pixel{Input::PointerPixels().x, static_cast<float>(Screen::WindowSize().y) - Input::PointerPixels().y};
    // Walked from the back, so of two overlapping fish the one drawn last, on top, takes the tap.
    const std::vector<DrawOrder::Entry>& entries = DrawOrder::Current();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const Graphic* graphic = entry->graphic;
        if (!entry->takesInput || !graphic->Exists() || !graphic->IsActiveAndEnabled() ||
            entry->camera != camera.Get()) {
            continue;
        }
        const Node& node = graphic->GetNode();
        // The IsInside test keeps out the fish of another aquarium that is on screen at the same
        // time.
        if (node.tag != "fish" || !node.IsInside(GetNode())) {
            continue;
        }
        const Vec2 world = camera ? camera->ScreenToWorld(pixel) : Screen::PixelToLayout(pixel);
        if (graphic->HitTest(node.ToLocal(world))) {
            return node.GetComponentInParents<FishBehaviour>();
        }
    }
    return nullptr;
}

void AquariumUI::PlayTapEffect(FishBehaviour& fish) {
    // The effect may arrive after the fish has gone or the aquarium has been recycled, so the
    // callback holds a handle and checks both; a late effect goes straight back to the pool.
    Handle<FishBehaviour> target(&fish);
    AASceneObjectPool::GetSceneObject(AddressOf(kTapEffect),
                                      {this, [this, target](Node* effect) {
                                           if (!effect) {
                                               return;
                                           }
                                           if (!target || recycled) {
                                               AASceneObjectPool::RecycleSceneObject(effect);
                                               return;
                                           }
                                           Node* at = target->depthScaleLayer ? target->depthScaleLayer.Get()
                                                                              : &target->GetNode();
                                           effect->SetParent(at);
                                           // A pooled node may still have the place, turn and
                                           // scale of its last use, so all three are set before it
                                           // is shown.
                                           effect->SetAnchoredPosition({0, 0});
                                           effect->SetRotation(0);
                                           effect->SetScale(DROP_FISH_EFFECT_SCALE);
                                           effect->SetActive(true);
                                           // Held by handle because the node may be gone before
                                           // the timer ends.
                                           Handle<Node> made(effect);
                                           After(2, {this, [made] {
                                                         if (made) {
                                                             AASceneObjectPool::RecycleSceneObject(made.Get());
                                                         }
                                                     }});
                                       }});
}

// --------------------------------------------------------------------------------------------------------- life

void AquariumUI::SetPause(bool paused) {
    pause = paused;
    // The aquarium is hidden by alpha alone and stays subscribed, so the event that ends the pause
    // still arrives.
    Group().alpha = paused ? 0 : 1;
    for (const auto* list : {&moving2LFishes, &moving2RFishes}) {
        for (const auto& fish : *list) {
            if (fish) {
                fish->SetPause(paused);
            }
        }
    }
    for (const auto& skeleton : sceneSkeletonObjects) {
        if (skeleton) {
            skeleton->SetEnabled(!paused);
        }
    }
    for (const auto& decoration : decoretions) {
        if (decoration) {
            decoration->SetState(!paused);
        }
    }
}

void AquariumUI::OnFadeOut(float seconds) {
    for (const auto& decoration : decoretions) {
        if (decoration) {
            decoration->FadeOut(seconds);
        }
    }
    for (const auto& skeleton : sceneSkeletonObjects) {
        if (skeleton) {
            Tweens::Tint(*skeleton, Color::Clear(), seconds);
        }
    }
}

void AquariumUI::OnFadeIn(float seconds) {
    for (const auto& decoration : decoretions) {
        if (decoration) {
            decoration->FadeIn(seconds);
        }
    }
    for (const auto& skeleton : sceneSkeletonObjects) {
        if (skeleton) {
            // Cleared first, so the tint runs from transparent to white whatever colour an earlier
            // fade left.
            skeleton->color = Color::Clear();
            Tweens::Tint(*skeleton, Color::White(), seconds);
        }
    }
}

// OnRecycle empties the queue, so the filling comes after it; it also raises recycled, which has
// to be down again before fish are brought in.
void AquariumUI::Restart() {
    OnRecycle(false);
    FillQueue(false);
    recycled = false;
    StartGenerate();
}

void AquariumUI::OnRecycle(bool forceRemoveObserver) {
    recycled = true;
    if (forceRemoveObserver) {
        Unsubscribe();
    }
    // Stopped before the queue and lists are emptied, so the routine does not go on with state
    // that is no longer there.
    spawnRoutine.Stop();
    fishSwimQueue.clear();
    fishIndexDirMap.clear();
    fishIndexStopTimeMap.clear();
    for (auto* list : {&hideFishes, &moving2LFishes, &moving2RFishes, &droppingFishes}) {
        for (const auto& fish : *list) {
            if (fish) {
                // The fish cleans up before its node is handed back, since the pool may give that
                // node out again.
                fish->OnRecycle();
                AASceneObjectPool::RecycleSceneObject(&fish->GetNode());
            }
        }
        list->clear();
    }
    if (dropFishBubbleEffect) {
        AASceneObjectPool::RecycleSceneObject(dropFishBubbleEffect.Get());
        dropFishBubbleEffect = nullptr;
    }
    dropBubbleRequested = false;
    // Let go here too, so a drop cut short leaves no lock behind.
    dropLock.reset();
}

void AquariumUI::OnDestroy() {
    Unsubscribe();
}

void AquariumUI::OnUpdate() {
    if (pause) {
        return;
    }
    // Unscaled time keeps the fish at their pace whatever the time scale. A long stall counts as
    // no more than kManualClockLongestStep, so fish do not leap across the tank after it.
    const float dt = std::clamp(Time::UnscaledDelta(), 0.0f, Tweens::kManualClockLongestStep);
    for (const auto* list : {&moving2LFishes, &moving2RFishes}) {
        // A copy: a crossing that ends takes its fish out of the list.
        for (const Handle<FishBehaviour> fish : std::vector<Handle<FishBehaviour>>(*list)) {
            if (fish) {
                fish->UpdateState(dt);
            }
        }
    }
    // A paused aquarium returns before this point, so with all of them paused this method leaves
    // the manual clock standing.
    if (LastManualStep() != Time::FrameCount()) {
        LastManualStep() = Time::FrameCount();
        Tweens::StepManualClock(dt);
    }
}

VELMORA_COMPONENT(AquariumUI);

} // namespace Velmora
