/*
 * Fills the fishing scene with swimming fish and times the last of the set, the catch, to reach
 * the hook. Restart builds the queue of ids and the spots to start from; FishGroupLives then works
 * through the queue, SpawnOneNewFish gets the object for an id, and OnLoadComplete sets it
 * swimming. A fish that has swum across goes to hideFishes and puts its id back in its slot, so
 * that it can be sent out again. Events drive the cast: the fish stand still until
 * "fishing_on_click", and "fishing_on_out" builds the next set. InitExternalData should come
 * before StartSpawn, or the empty queue counts as a whole set and the ready callback runs at once.
 */
#include "aquarium/views/AquariumFishingUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/logic/AquariumFishingController.h"
#include "aquarium/views/AquariumUI.h"
#include "aquarium/views/FishBehaviour.h"
#include "aquarium/views/LayerCurveEditor.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/FeatureConfigMgr.h"
#include "engine/core/Random.h"
#include "engine/render/AssetLookup.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/SpriteImage.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"

namespace Velmora {

namespace {

constexpr std::string_view kTag = "Fishing";

int DrawBelow(int count) {
    return count > 0 ? Random::Range(0, count) : 0;
}

} // namespace

// ----------------------------------------------------------------------------------------------------------- rules

Vec3 FishingSceneRules::SpotDealer::GetStartRandomPos(int& layer, const std::function<int(int)>& draw) {
    layer = 0;
    // The layers take turns, and an empty one is passed over. With randomCount starting at -1,
    // five empty tries in a row bring it to 4 and end the loop; the caller then gets the origin in
    // layer 0.
    while (randomCount <= 3 && nextLayerFishIndex >= 0) {
        std::vector<Vec3>& free = LayerFishCoordinate[static_cast<size_t>(nextLayerFishIndex)];
        const int last = static_cast<int>(LayerFishCoordinate.size()) - 1;
        if (free.empty()) {
            ++randomCount;
            nextLayerFishIndex = nextLayerFishIndex >= last ? 0 : nextLayerFishIndex + 1;
            continue;
        }
        randomCount = -1;
        // The clamp keeps the index inside the list whatever draw returns.
        const int index = std::clamp(draw(static_cast<int>(free.size())), 0, static_cast<int>(free.size()) - 1);
        const Vec3 spot = free[static_cast<size_t>(index)];
        free.erase(free.begin() + index);
        layer = nextLayerFishIndex;
        // Taking the last spot of the last layer ends the dealing: -10 fails the loop's test in
        // later calls, even if other layers still have spots.
        if (nextLayerFishIndex == last && free.empty()) {
            nextLayerFishIndex = -10;
        } else {
            nextLayerFishIndex = nextLayerFishIndex >= last ? 0 : nextLayerFishIndex + 1;
        }
        return spot;
    }
    return {0, 0, 0};
}

float FishingSceneRules::GetFishSwimTime(float y, const AquariumFishingUIData& data) {
    // The hook rises `Depth` in `MoveUpTime` and is at the top, `FishJPos.y` over the camera's middle, when the
    // cast ends; it is level with y as many seconds before that as the rest of the way takes.
    const float top = data.CameraTop + data.FishJPos.y;
    const float below = top - y;
    // The result -1 stands for "the hook is never there"; MeetsHook relies on it being negative.
    // The test also keeps the division below from a zero or negative speed.
    if (below < 0 || data.MoveUpTime <= 0 || data.Depth <= 0) {
        return -1;
    }
    // With top 100, y -200, Depth 1000 and MoveUpTime 5, the hook rises 200 a second and needs 1.5
    // s for the remaining 300; a SwimTime of 8 gives 6.5.
    return data.SwimTime - below / (data.Depth / data.MoveUpTime);
}

float FishingSceneRules::GetFishJDir(float swimTime, const AquariumFishingUIData& data) {
    const float top = data.CameraTop + data.FishJPos.y;
    if (data.MoveUpTime <= 0) {
        return top;
    }
    // The inverse of GetFishSwimTime, giving the hook's height at a time: in the same example, 6.5
    // gives 100 - 1.5 * 200 = -200.
    return top - (data.SwimTime - swimTime) * (data.Depth / data.MoveUpTime);
}

Vec2 FishingSceneRules::CatchStart(float y, int direction, float speed, const AquariumFishingUIData& data) {
    const float time = GetFishSwimTime(y, data);
    const float side = direction >= 0 ? 1.0f : -1.0f;
    // The fish starts as far behind the hook as it swims until the hook arrives. With the hook at
    // x 0, a speed of 100 and a time of 6.5, a fish heading right starts at -650 and one heading
    // left at 650.
    return {data.FishJPos.x - side * speed * time, y};
}

bool FishingSceneRules::MeetsHook(float crossing, float hookTime) {
    // Less than one second apart counts as a meeting: a crossing at 6.2 meets a hook time of 6.5,
    // one at 7.5 does not.
    return hookTime >= 0 && std::abs(crossing - hookTime) < 1;
}

// ------------------------------------------------------------------------------------------------------- set-up

void AquariumFishingUI::InitExternalData(const AquariumFishingUIData& data) {
    recycled = false;
    uIData = data;
    fishScaleInLayers = ToolString::SplitStringToIntList(data.config.FishScale, ",");
    actionSpeedScaleInLayers = ToolString::SplitStringToIntList(data.config.FishSpeedScale, ",");
    swimHorizontal = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Fish_SwimHorizonal);
    // The aquarium's own water above and below the surface; a name the pack lacks keeps the template's.
    if (SpriteRef up = AssetLookup::FindSprite(data.config.SceneUpBgName); up && upImage) {
        upImage->sprite = up;
    }
    if (SpriteRef down = AssetLookup::FindSprite(data.config.SceneDownBgName); down && downImage) {
        downImage->sprite = down;
    }
    Subscribe();
    Restart();
}

Vec2 AquariumFishingUI::FromTable(Vec3 point) const {
    if (!node || !node->Parent()) {
        return {point.x, point.y};
    }
    // The node serves as a ruler: it is moved to the table's point, and its world position is then
    // read back in this object's own space. It stays where the last conversion left it.
    node->SetAnchoredPosition({point.x, point.y});
    return GetNode().ToLocal(node->WorldPosition());
}

std::vector<Vec3> AquariumFishingUI::GetWorldPos(const std::vector<Vec3>& points) const {
    std::vector<Vec3> placed;
    placed.reserve(points.size());
    for (const Vec3& point : points) {
        // The result is local to this object, whatever the method's name says. The z is no depth:
        // it passes through unchanged and later gives the direction, right when above 0.
        const Vec2 at = FromTable(point);
        placed.push_back({at.x, at.y, point.z});
    }
    return placed;
}

void AquariumFishingUI::Restart() {
    nextFishIndex = 0;
    dealer = {};
    // Starting at -1 gives the dealer its full five tries; a count left above 3 would stop it from
    // dealing at all.
    dealer.randomCount = -1;
    const std::string* tables[] = {&uIData.config.Layer1FishCoordinate, &uIData.config.Layer2FishCoordinate,
                                   &uIData.config.Layer3FishCoordinate, &uIData.config.Layer4FishCoordinate};
    for (size_t layer = 0; layer < dealer.LayerFishCoordinate.size(); ++layer) {
        dealer.LayerFishCoordinate[layer] = GetWorldPos(ToolString::SplitStringToVector3List(*tables[layer]));
    }
    hookedHeights.clear();
    for (float height : uIData.config.HookedFishNewCoordinate) {
        const Vec2 at = FromTable({0, height, 0});
        // The z holds the direction, drawn once for each height and kept until the next Restart.
        hookedHeights.push_back({uIData.FishJPos.x, at.y, Random::Range(0, 2) == 0 ? -1.0f : 1.0f});
    }
    for (auto* list : {&moving2LFishes, &moving2RFishes}) {
        // Recycled fish go to hideFishes, where SpawnOneNewFish finds them for the next set
        // instead of asking the pool.
        for (const Handle<FishBehaviour>& fish : std::vector<Handle<FishBehaviour>>(*list)) {
            if (fish) {
                RecycleFish(fish.Get());
            }
        }
        list->clear();
    }
    fishing_fish = nullptr;
    fishSwimQueue.clear();
    GameCtrl* game = GameCtrl::Instance();
    AquariumFishingController* fishing = game ? game->FishingController() : nullptr;
    const AquariumController* store = game ? game->Aquarium() : nullptr;
    if (fishing && store) {
        std::vector<int> set = fishing->GetAllFishes(uIData.config.ID);
        // The catch goes in last, because OnLoadComplete takes the queue's last slot for the
        // catch.
        set.push_back(fishing->GenerateFishingResult(uIData.config.ID, false));
        // A fish that cannot be shown would hold the set back for ever: it stays out of it.
        for (int id : set) {
            const FishConfig* row = id > 0 ? store->GetFishConfig(id) : nullptr;
            if (row && !AquariumUI::AddressOf(row->FishSkeleton).empty()) {
                fishSwimQueue.push_back(id);
            }
        }
    }
    // Fish are still spawned and placed during the pause; OnUpdate just does not move them.
    pause = true;
}

void AquariumFishingUI::Subscribe() {
    // OnRecycle may leave the observer registered, so the flag keeps the next InitExternalData
    // from registering it twice.
    if (!subscribed) {
        if (EventComponent* events = GameMain::Event()) {
            events->RegisterObserver(this);
            subscribed = true;
        }
    }
}

void AquariumFishingUI::Unsubscribe() {
    if (subscribed) {
        if (EventComponent* events = GameMain::Event()) {
            events->RemoveObserver(this);
        }
        subscribed = false;
    }
}

// --------------------------------------------------------------------------------------------------------- the set

void AquariumFishingUI::StartSpawn(Action<> ready) {
    spawnRoutine.Stop();
    spawnRoutine = StartRoutine(FishGroupLives(std::move(ready)));
}

Routine AquariumFishingUI::FishGroupLives(Action<> ready) {
    while (true) {
        if (fishSwimQueue.empty() || TotalSwimmingFishesCount() >= static_cast<int>(fishSwimQueue.size())) {
            // The whole set is out (an empty one counts as whole, so that the scene still shows).
            if (ready) {
                // The callback is moved out and cleared before it runs, so later rounds of this
                // endless loop do not call it again.
                Action<> once = std::move(ready);
                ready = nullptr;
                once();
            }
            // The loop sleeps here while the whole set is out, and wakes when a fish has finished
            // its swim or Restart has filled the queue anew.
            co_await Until([this] {
                return !fishSwimQueue.empty() && TotalSwimmingFishesCount() < static_cast<int>(fishSwimQueue.size());
            });
            co_await NextFrame();
            continue;
        }
        const int id = GetNextFishID();
        // A slot whose fish is still out holds -1, so the loop looks again in the next frame.
        if (id <= 0) {
            co_await NextFrame();
            continue;
        }
        // Set before the request, because a hidden fish is handed over within the call itself; set
        // afterwards, the flag would stay true and the wait below would never end.
        loading = true;
        SpawnOneNewFish(id, {this, [this](Node* object) {
                                 loading = false;
                                 OnLoadComplete(object);
                             }});
        co_await Until([this] { return !loading; });
        co_await NextFrame();
    }
}

void AquariumFishingUI::SpawnOneNewFish(int id, Action<Node*> callback) {
    for (size_t index = 0; index < hideFishes.size(); ++index) {
        FishBehaviour* hidden = hideFishes[index].Get();
        if (hidden && hidden->GetID() == id) {
            // A fish leaves hideFishes before it is handed over, so it cannot be chosen again
            // while it swims.
            hideFishes.erase(hideFishes.begin() + static_cast<std::ptrdiff_t>(index));
            callback(&hidden->GetNode());
            return;
        }
    }
    const AquariumController* store = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr;
    const FishConfig* record = store ? store->GetFishConfig(id) : nullptr;
    if (!record) {
        Debugger::LogError(kTag, fmt::format("Cann't find fish config of: {}", id));
        // The callback runs on failure too: it clears loading and lets OnLoadComplete drop the
        // slot, without which the loop would wait for good.
        callback(nullptr);
        return;
    }
    // A first parent only; SetLayer moves the fish to its own layer once that is known.
    Node* parent = !layers.empty() && layers[0] ? layers[0].Get() : &GetNode();
    AASceneObjectPool::GetSceneObject(AquariumUI::AddressOf(record->FishSkeleton),
                                      {this,
                                       [parent, callback](Node* object) {
                                           if (object) {
                                               object->SetParent(parent);
                                               object->SetRotation(0);
                                           }
                                           callback(object);
                                       }},
                                      {this, [callback] { callback(nullptr); }});
}

float AquariumFishingUI::LayerSpeed(int layer) const {
    // A percentage, where 100 is normal speed. A layer without an entry, or with one of 0 or less,
    // gets 100, so callers can divide by the result.
    const int speed =
        layer >= 0 && layer < static_cast<int>(actionSpeedScaleInLayers.size()) ? actionSpeedScaleInLayers[layer] : 100;
    return speed > 0 ? static_cast<float>(speed) : 100.0f;
}

float AquariumFishingUI::LayerWidth(int layer) const {
    LayerCurveEditor* bounds =
        layer >= 0 && layer < static_cast<int>(layerCurversEditors.size()) ? layerCurversEditors[layer].Get() : nullptr;
    if (bounds) {
        // The range is worked out anew before it is read. The width is in world units, and the
        // fallback below is divided to match.
        bounds->RecalXRange();
        return bounds->minCurve.xRange;
    }
    return GetNode().Size().x / FishBehaviour::kLayoutPerWorld;
}

float AquariumFishingUI::GetFishSpeed(float time, int layer, const TrigonometricLineCurves* path) const {
    const float width = path ? path->xRange : LayerWidth(layer);
    // A swim time of 10 s in a layer of speed 200 becomes 10 / 200 * 100 = 5 s. The speed returned
    // is in layout units a second, or 0 when no time is left to divide by.
    const float seconds = time / LayerSpeed(layer) * 100;
    return seconds > 0 ? width * FishBehaviour::kLayoutPerWorld / seconds : 0;
}

Vec3 AquariumFishingUI::GetLastRandomPos(float time, int& layer) const {
    layer = 0;
    const Vec3 chosen = hookedHeights.empty()
                            ? Vec3{uIData.FishJPos.x, 0, 1}
                            : hookedHeights[static_cast<size_t>(DrawBelow(static_cast<int>(hookedHeights.size())))];
    // A height above the hook's top is only logged; the fish is placed all the same.
    if (FishingSceneRules::GetFishSwimTime(chosen.y, uIData) < 0) {
        Debugger::LogError(kTag, fmt::format("the catch's height {} lies above the hook's highest point", chosen.y));
    }
    const int direction = chosen.z > 0 ? 1 : -1;
    // The speed is that of layer 0 over its full width. OnLoadComplete gives the catch the same
    // layer, width and time, and a change to one side alone would make it miss the hook.
    const Vec2 start = FishingSceneRules::CatchStart(chosen.y, direction, GetFishSpeed(time, 0, nullptr), uIData);
    return {start.x, start.y, static_cast<float>(direction)};
}

void AquariumFishingUI::SetLayer(FishBehaviour& fish, int layer) {
    if (layer >= 0 && layer < static_cast<int>(layers.size()) && layers[layer]) {
        // Keeping the world pose stops the fish from jumping as its parent changes. Half of the
        // fish then go first among their siblings, so that the drawing order varies.
        fish.GetNode().SetParent(layers[layer].Get(), Keep::WorldPose);
        if (Random::Range(0, 2) == 0) {
            fish.GetNode().SetAsFirstSibling();
        }
    }
    if (fish.skeletonAnim && layer >= 0 && layer < static_cast<int>(layerFishColors.size())) {
        fish.skeletonAnim->color = layerFishColors[layer];
    }
    if (layer >= 0 && layer < static_cast<int>(fishScaleInLayers.size())) {
        // The table holds percentages: 80 becomes a scale of 0.8.
        fish.SetDepthScaleLayer(fishScaleInLayers[layer] / 100.0f);
    }
}

void AquariumFishingUI::OnLoadComplete(Node* object) {
    if (!object) {
        // Nothing came: the slot is given up, so the set can still be whole.
        if (nextFishIndex >= 0 && nextFishIndex < static_cast<int>(fishSwimQueue.size())) {
            fishSwimQueue.erase(fishSwimQueue.begin() + nextFishIndex);
            // The erase moves the following ids down, so the index already names the next one, or
            // wraps: dropping slot 4 of 5 leaves four entries, and 4 % 4 = 0.
            nextFishIndex = fishSwimQueue.empty() ? 0 : nextFishIndex % static_cast<int>(fishSwimQueue.size());
        }
        return;
    }
    // A load can end after the scene was recycled; its object goes straight back to the pool.
    if (recycled) {
        AASceneObjectPool::RecycleSceneObject(object);
        return;
    }
    FishBehaviour* fish = object->GetComponent<FishBehaviour>();
    const AquariumController* store = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr;
    // The object is matched to its id through nextFishIndex, which is why the loop loads one fish
    // at a time.
    const FishConfig* record = fish && store ? store->GetFishConfig(GetNextFishID()) : nullptr;
    if (!record) {
        AASceneObjectPool::RecycleSceneObject(object);
        return;
    }
    const FishConfig row = *record;
    const int count = static_cast<int>(fishSwimQueue.size());
    const int slot = nextFishIndex;
    const bool isCatch = slot == count - 1;
    // The upper bound is kept above the lower one even if TimeMax is not: 8 and 8 draw from the
    // range 8 to 9.
    const float time = static_cast<float>(Random::Range(row.TimeMin, std::max(row.TimeMin + 1, row.TimeMax)));
    int layer = 0;
    Vec2 start{0, 0};
    float facing = 1;
    TrigonometricLineCurves path;
    if (isCatch) {
        // Level and in the front layer, so that it meets the hook where it should.
        path.A = 0;
        path.tan = 0;
        path.xRange = LayerWidth(0);
        const Vec3 spot = GetLastRandomPos(time, layer);
        start = {spot.x, spot.y};
        facing = spot.z;
        fishing_fish = fish;
        if (EventComponent* events = GameMain::Event()) {
            events->Broadcast("fishing_on_show", Handle<Node>(object));
        }
    } else {
        const Vec3 spot = dealer.GetStartRandomPos(layer, DrawBelow);
        start = {spot.x, spot.y};
        facing = spot.z > 0 ? 1.0f : -1.0f;
        LayerCurveEditor* bounds =
            layer < static_cast<int>(layerCurversEditors.size()) ? layerCurversEditors[layer].Get() : nullptr;
        const float width = LayerWidth(layer);
        // A fish of SwimType 1 swims level when the draw falls below swimHorizontal; the others
        // get a random curve between the layer's two bounds.
        if (Random::Range(0, 101) < swimHorizontal && row.SwimType == 1) {
            path.A = 0;
            path.tan = 0;
            path.xRange = width;
        } else if (bounds) {
            path = TrigonometricLineCurves::GetRandomBetween(bounds->minCurve, bounds->maxCurve, row.SwimType);
        } else {
            path.xRange = width;
        }
    }
    SetLayer(*fish, layer);
    fish->SetData(row, layer, slot);
    fish->fishIndexInQueue = slot;
    object->SetActive(true);
    // The start is local to this object while the fish now hangs under a layer, so it is handed
    // over in world space.
    const Vec2 world = GetNode().ToWorld(start);
    if (!isCatch) {
        const float speed = GetFishSpeed(time, layer, &path);
        const float distance = std::abs(start.x - uIData.FishJPos.x);
        // The path counts in world units, so the distance is divided by kLayoutPerWorld going in
        // and the height multiplied by it coming out.
        const float heightAtHook =
            start.y + path.CalCulateY(distance / FishBehaviour::kLayoutPerWorld) * FishBehaviour::kLayoutPerWorld;
        // With the hook at x 0, a fish at -600 facing right swims towards it, and one at 600
        // facing right swims away and cannot meet it.
        const bool towards = (facing > 0) == (start.x < uIData.FishJPos.x);
        if (towards && speed > 0 &&
            FishingSceneRules::MeetsHook(distance / speed, FishingSceneRules::GetFishSwimTime(heightAtHook, uIData))) {
            // It would swim into the line as the hook passes: it crosses unseen.
            object->SetActive(false);
        }
    }
    // The duration is scaled as in GetFishSpeed; if the two differed, the crossing times worked
    // out above would be wrong. A fish made invisible swims as well, so it still counts as part of
    // the set.
    fish->NormalSwim(facing > 0, world, path, time / LayerSpeed(layer) * 100,
                     {this, &AquariumFishingUI::OnSwimComplete}, {});
    (facing > 0 ? moving2RFishes : moving2LFishes).emplace_back(fish);
    MoveNext();
}

int AquariumFishingUI::GetNextFishID() const {
    if (nextFishIndex < 0 || nextFishIndex >= static_cast<int>(fishSwimQueue.size())) {
        return -1;
    }
    return fishSwimQueue[nextFishIndex];
}

int AquariumFishingUI::MoveNext() {
    if (nextFishIndex >= 0 && nextFishIndex < static_cast<int>(fishSwimQueue.size())) {
        // The slot is marked as out. From {5, 7, 9} at index 0 this leaves {-1, 7, 9}, and the
        // loop below picks index 1.
        fishSwimQueue[nextFishIndex] = -1;
    }
    for (size_t index = 0; index < fishSwimQueue.size(); ++index) {
        if (fishSwimQueue[index] > 0) {
            nextFishIndex = static_cast<int>(index);
            return 1;
        }
    }
    // With no id left, the index moves on by one and wraps at the end, from 2 to 0 in a queue of
    // three.
    nextFishIndex = fishSwimQueue.empty() ? 0 : (nextFishIndex + 1) % static_cast<int>(fishSwimQueue.size());
    return 3;
}

void AquariumFishingUI::OnSwimComplete(FishBehaviour* fish) {
    // Only the end of an ordinary swim counts; a fish in any other action stays in its list.
    if (recycled || !fish || fish->actionType != FishActionType::eNormalMove) {
        return;
    }
    const auto drop = [fish](std::vector<Handle<FishBehaviour>>& list) {
        std::erase_if(list, [fish](const Handle<FishBehaviour>& each) { return each.Get() == fish; });
    };
    // The fish leaves the moving lists before it joins hideFishes. In two lists at once, it would
    // be given back to the pool twice by OnRecycle.
    drop(moving2LFishes);
    drop(moving2RFishes);
    RecycleFish(fish);
    const int slot = fish->fishIndexInQueue;
    if (slot >= 0 && slot < static_cast<int>(fishSwimQueue.size())) {
        // Giving the id back to the slot lets the spawn loop send this fish out again.
        fishSwimQueue[slot] = fish->GetID();
    }
}

void AquariumFishingUI::RecycleFish(FishBehaviour* fish) {
    if (!fish) {
        return;
    }
    hideFishes.emplace_back(fish);
    fish->Hide();
}

FishBehaviour* AquariumFishingUI::HookedFish() const {
    return fishing_fish.Get();
}

// ------------------------------------------------------------------------------------------------------ the cast

void AquariumFishingUI::HandleEvent(EventData& event) {
    if (recycled) {
        return;
    }
    if (event.Name() == "fishing_on_click") {
        pause = false;
    } else if (event.Name() == "fishing_on_get") {
        if (FishBehaviour* fish = fishing_fish.Get()) {
            // The window shows it on the hook from now on.
            fish->actionType = FishActionType::eNormalMove;
            // OnSwimComplete turns away a fish in any other action, hence the type set just
            // before.
            OnSwimComplete(fish);
        }
    } else if (event.Name() == "fishing_on_out") {
        Restart();
    }
}

void AquariumFishingUI::OnUpdate() {
    if (pause || recycled) {
        return;
    }
    const float dt = Time::Delta();
    for (const auto* list : {&moving2LFishes, &moving2RFishes}) {
        // The loop runs over a copy, because an update can end a swim, and OnSwimComplete then
        // erases the fish from the very list being walked.
        for (const Handle<FishBehaviour> fish : std::vector<Handle<FishBehaviour>>(*list)) {
            if (fish) {
                fish->UpdateState(dt);
            }
        }
    }
}

void AquariumFishingUI::OnRecycle(bool forceRemoveObserver) {
    // From here on, events, updates and swim ends are ignored, even if the observer stays
    // registered, until InitExternalData clears the flag.
    recycled = true;
    if (forceRemoveObserver) {
        Unsubscribe();
    }
    spawnRoutine.Stop();
    fishSwimQueue.clear();
    fishing_fish = nullptr;
    // Hidden and swimming fish alike go back to the pool, each after its own clean-up.
    for (auto* list : {&hideFishes, &moving2LFishes, &moving2RFishes}) {
        for (const auto& fish : *list) {
            if (fish) {
                fish->OnRecycle();
                AASceneObjectPool::RecycleSceneObject(&fish->GetNode());
            }
        }
        list->clear();
    }
}

void AquariumFishingUI::OnDestroy() {
    Unsubscribe();
}

VELMORA_COMPONENT(AquariumFishingUI);

} // namespace Velmora
