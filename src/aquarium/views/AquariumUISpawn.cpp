// The swim queue of the live aquarium: the routine that brings fish in, where and how each one swims, and what
// happens when it has crossed.

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "aquarium/views/AquariumUI.h"
#include "aquarium/views/FishBehaviour.h"
#include "aquarium/views/LayerCurveEditor.h"
#include "assets/pool/AASceneObjectPool.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/BuildSettings.h"
#include "utils/Debugger.h"
#include "utils/ToolMath.h"

namespace Velmora {

namespace {

constexpr std::string_view kTag = "Aquarium";

// The tolerance grows with the values: at 1000 it is 0.001, so 1000 and 1000.0005 count as equal.
// The floor keeps it above zero when both are near zero.
bool NearlyEqual(float a, float b) {
    const float floor = 8 * std::numeric_limits<float>::min();
    return std::abs(a - b) <= std::max(floor, 1e-6f * std::max(std::abs(a), std::abs(b)));
}

// Two flags, because a load can finish without a fish: `finished` ends the wait, `arrived` tells
// whether there is anything to swim.
struct LoadState {
    bool finished = false;
    bool arrived = false;
};

} // namespace

// Brings in one fish at a time and runs until it is stopped from outside. Both intervals start at
// 0, so the first fish comes without a pause. Time spent in the waits for a queue or for the end
// of a pause is not added to `interval`.
Routine AquariumUI::FishGroupLives() {
    float interval = 0;
    float nextInterval = 0;
    // Shared with each load, which may call back after this routine has been stopped. Kept at the routine's own
    // scope: the compiler mishandles a local of a loop body that awaits.
    std::shared_ptr<LoadState> load;
    int id = 0;
    while (true) {
        if (fishSwimQueue.empty()) {
            co_await Until([this] { return !fishSwimQueue.empty(); });
        }
        if (pause) {
            co_await Until([this] { return !pause; });
        }
        if (interval < nextInterval) {
            co_await NextFrame();
        } else if (IsReachMaxSwimmingCount()) {
            // `interval` has already run out here, so once a place is free the next fish comes
            // after a frame, not after a fresh pause.
            co_await Until([this] { return !IsReachMaxSwimmingCount(); });
            co_await NextFrame();
        } else {
            // A new state for each fish, so a late callback from an earlier load cannot mark this
            // one finished.
            load = std::make_shared<LoadState>();
            while (true) {
                id = GetNextFishID();
                // The chosen slot's fish is out. Once one has crossed, the slot is read again; if
                // it still holds -1, `MoveNext` runs again and now finds the returned fish by its
                // stop time.
                if (id == -1) {
                    MoveNext();
                    co_await Until([this] { return !fishIndexStopTimeMap.empty(); });
                    continue;
                }
                if (id > 0) {
                    SpawnOneNewFish(id, {this, [this, load](Node* object) {
                                             load->finished = true;
                                             load->arrived = object != nullptr;
                                             OnLoadComplete(object);
                                         }});
                    // A hidden fish is handed over inside the call itself, so there may be nothing
                    // left to wait for.
                    if (!load->finished) {
                        co_await Until([&load] { return !load || load->finished; });
                    }
                }
                // After a successful load `OnLoadComplete` has already advanced the queue.
                // Advancing again here would blank the slot of the next fish before it swam.
                if (!load->arrived) {
                    // A fish that cannot swim (no row, no picture) keeps its place in the aquarium's list but sits
                    // out; the others go on.
                    Debugger::LogError(kTag, fmt::format("fish {} cannot swim; its slot is skipped", id));
                    MoveNext();
                }
                break;
            }
            nextInterval = NextComeInPause();
            interval = 0;
            co_await NextFrame();
        }
        interval += Time::SmoothDelta();
    }
}

// The configured values are hundredths of a second: 50 and 150 give 0.50 to 1.50. The upper end is
// raised by one because the integer range leaves it out. A single value gives a fixed pause, none
// gives 0.
float AquariumUI::NextComeInPause() const {
    const int shortest = !fishComeinInterval.empty() ? fishComeinInterval[0] : 0;
    const int longest = fishComeinInterval.size() > 1 ? fishComeinInterval[1] : shortest;
    return Random::Range(shortest, longest + 1) / 100.0f;
}

// Prefers a hidden fish of the same id and loads a template only if there is none. The callback
// runs once the outcome is known, with null on failure, because the spawn routine waits for it.
void AquariumUI::SpawnOneNewFish(int id, Action<Node*> callback) {
    for (size_t index = 0; index < hideFishes.size(); ++index) {
        FishBehaviour* hidden = hideFishes[index].Get();
        if (!hidden) {
            Debugger::LogError(kTag, fmt::format("hideFishes is null index {}", index));
            continue;
        }
        if (hidden->GetID() == id) {
            // Removed before the callback, so the fish is no longer listed as hidden when it
            // starts to swim.
            hideFishes.erase(hideFishes.begin() + static_cast<std::ptrdiff_t>(index));
            callback(&hidden->GetNode());
            return;
        }
    }
    const FishConfig* record = data && data->getFishConfig ? data->getFishConfig(id) : nullptr;
    if (!record) {
        Debugger::LogError(kTag, fmt::format("Cann't find fish config of: {}", id));
        callback(nullptr);
        return;
    }
    const std::string address = AddressOf(record->FishSkeleton);
    if (address.empty()) {
        Debugger::LogError(kTag, fmt::format("fish {} has no template \"{}\"", id, record->FishSkeleton));
        callback(nullptr);
        return;
    }
    const auto place = [this](Node* object) {
        if (object && !layers.empty() && layers[0]) {
            object->SetParent(layers[0].Get());
            object->SetRotation(0);
            // Parks the new object 10 units away from the corner until the callback gives it its
            // real start position.
            object->SetWorldPosition(GetLBPoint(0) - Vec2(10));
        }
    };
    AASceneObjectPool::GetSceneObject(address,
                                      {this,
                                       [place, callback](Node* object) {
                                           place(object);
                                           // Runs after `place`, so the position the callback sets
                                           // is the one that stays.
                                           callback(object);
                                       }},
                                      {this, [callback] { callback(nullptr); }});
}

// Starts the crossing of the fish in slot `nextFishIndex`. The routine does not advance while a
// load is pending, so this is still the slot the fish was requested for.
void AquariumUI::OnLoadComplete(Node* object) {
    if (!object) {
        return;
    }
    if (recycled) {
        AASceneObjectPool::RecycleSceneObject(object);
        return;
    }
    FishBehaviour* fish = object->GetComponent<FishBehaviour>();
    if (!fish) {
        return;
    }
    const int id = GetNextFishID();
    const FishConfig* record =
        fish->useExcelConfig && data && data->getFishConfig ? data->getFishConfig(id) : &fish->Config();
    if (!record) {
        return;
    }
    // Copied because `record` may point at the fish's own configuration, and `SetData` is about to
    // be called on that same fish.
    const FishConfig row = *record;
    // Must come before the new direction is stored below, since it reads the direction of the last
    // crossing and reverses it.
    const bool toRight = GetNextIsToRight();
    const int layer = SetLayerAndDark(row, *fish, true);
    fish->SetData(row, layer, nextFishIndex);
    const Vec2 start = GetStartPos(toRight, layer);
    object->SetWorldPosition(start);
    const int swimTime = Random::Range(row.TimeMin, row.TimeMax);
    float startY = start.y;
    // May move `startY` so that a sloping path ends within the layer; the object is still at the
    // unshifted height, so the swim is given the new one.
    const TrigonometricLineCurves path = ChoosePath(row, layer, startY);
    fishIndexDirMap[nextFishIndex] = toRight;
    object->SetActive(true);
    // The layer speed is a percentage: a swim time of 12 at speed 150 becomes 12 / 150 * 100 = 8.
    fish->NormalSwim(toRight, {start.x, startY}, path, swimTime / LayerSpeed(layer) * 100,
                     {this, &AquariumUI::OnSwimComplete}, {this, &AquariumUI::OnAnimationEvent});
    // Without this, `MoveNext` would still count the slot as waiting and could pick it again while
    // its fish swims.
    fishIndexStopTimeMap.erase(nextFishIndex);
    (toRight ? moving2RFishes : moving2LFishes).emplace_back(fish);
    MoveNext();
}

// A missing, zero or negative speed counts as 100, so callers can divide by the result.
float AquariumUI::LayerSpeed(int layer) const {
    const int speed =
        layer >= 0 && layer < static_cast<int>(actionSpeedScaleInLayers.size()) ? actionSpeedScaleInLayers[layer] : 100;
    return speed > 0 ? static_cast<float>(speed) : 100.0f;
}

// -1 stands both for a fish that is out and for an index outside the queue.
int AquariumUI::GetNextFishID() const {
    if (fishSwimQueue.empty() || nextFishIndex < 0 || nextFishIndex >= static_cast<int>(fishSwimQueue.size())) {
        return -1;
    }
    return fishSwimQueue[nextFishIndex];
}

// A slot that has swum before turns round. A new one draws a side, then takes the other if its
// side would become too crowded: with 3 going right, 1 left and right drawn, (3 + 1 - 1) / 5 * 100
// = 60, so a limit of 50 sends it left.
bool AquariumUI::GetNextIsToRight() {
    if (const auto swum = fishIndexDirMap.find(nextFishIndex); swum != fishIndexDirMap.end()) {
        return !swum->second;
    }
    const int r = Random::Range(0, 2);
    const float right = static_cast<float>(moving2RFishes.size());
    const float left = static_cast<float>(moving2LFishes.size());
    const float count = left + right + 1;
    if (r == 1) {
        return !((right + 1 - left) / count * 100 > static_cast<float>(maxDeltaNumBetweenLR));
    }
    return (left + 1 - right) / count * 100 > static_cast<float>(maxDeltaNumBetweenLR);
}

int AquariumUI::SetLayerAndDark(const FishConfig& /*record*/, FishBehaviour& fish, bool /*dark*/) {
    int layer = ToolMath::GetRandomIndexByWeights(layersWeights);
    if (layer < 0 || layer >= static_cast<int>(layers.size()) || !layers[layer]) {
        // Weights that do not add up to 100 (they may come from the remote configuration) draw no layer.
        layer = 0;
    }
    if (layers.empty() || !layers[layer]) {
        return layer;
    }
    fish.GetNode().SetParent(layers[layer].Get(), Keep::WorldPose);
    // Half of the fish go to the front of the sibling order, so a newcomer is not always placed
    // after those already in the layer.
    if (Random::Range(0, 2) == 0) {
        fish.GetNode().SetAsFirstSibling();
    }
    if (fish.skeletonAnim && layer < static_cast<int>(layerFishColors.size())) {
        fish.skeletonAnim->color = layerFishColors[layer];
    }
    SetFishScaleInLayer(fish, layer);
    return layer;
}

// Scales are percentages, so 80 becomes 0.8. A layer without an entry leaves the fish's scale as
// it was.
void AquariumUI::SetFishScaleInLayer(FishBehaviour& fish, int layer) {
    if (layer >= 0 && layer < static_cast<int>(fishScaleInLayers.size())) {
        fish.SetDepthScaleLayer(fishScaleInLayers[layer] / 100.0f);
    }
}

// Without an editor or its marker, the corner of the view's own rectangle is used, so a layer that
// is not set up still has bounds. `GetRTPoint` does the same for the opposite corner.
Vec2 AquariumUI::GetLBPoint(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layerCurversEditors.size()) || !layerCurversEditors[layer] ||
        !layerCurversEditors[layer]->LB) {
        return GetNode().WorldRect().min;
    }
    return layerCurversEditors[layer]->LB->WorldPosition();
}

Vec2 AquariumUI::GetRTPoint(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layerCurversEditors.size()) || !layerCurversEditors[layer] ||
        !layerCurversEditors[layer]->RT) {
        return GetNode().WorldRect().max;
    }
    return layerCurversEditors[layer]->RT->WorldPosition();
}

Vec2 AquariumUI::GetStartPos(bool toRight, int layer) const {
    const float t = std::clamp(Random::Value(), 0.0f, 1.0f);
    const Vec2 lb = GetLBPoint(layer);
    const Vec2 rt = GetRTPoint(layer);
    return {toRight ? lb.x : rt.x, lb.y + (rt.y - lb.y) * t};
}

TrigonometricLineCurves AquariumUI::ChoosePath(const FishConfig& record, int layer, float& startY) {
    LayerCurveEditor* bounds =
        layer >= 0 && layer < static_cast<int>(layerCurversEditors.size()) ? layerCurversEditors[layer].Get() : nullptr;
    if (bounds) {
        bounds->RecalXRange();
    }
    const TrigonometricLineCurves minCurve = bounds ? bounds->minCurve : TrigonometricLineCurves{};
    const TrigonometricLineCurves maxCurve = bounds ? bounds->maxCurve : TrigonometricLineCurves{};
    // The draw runs from 0 to 100, so a `swimHorizontal` of 0 never gives a straight path and 50
    // gives one in 50 of 101 draws. Other swim types always take the random curve.
    if (Random::Range(0, 101) < swimHorizontal && record.SwimType == 1) {
        TrigonometricLineCurves straight;
        straight.A = 0;
        straight.tan = 0;
        straight.xRange = minCurve.xRange;
        return straight;
    }
    const TrigonometricLineCurves path = TrigonometricLineCurves::GetRandomBetween(minCurve, maxCurve, record.SwimType);
    // The height at which the slope would end. Starting at 3 and rising by 2 under a top of 4, it
    // would end at 5, so the start drops to 2. A falling path is lifted the same way at the
    // bottom.
    const float endY = startY + path.xRange * path.tan * FishBehaviour::kLayoutPerWorld;
    if (path.tan > 0 && endY > GetRTPoint(layer).y) {
        startY -= endY - GetRTPoint(layer).y;
    } else if (path.tan <= 0 && endY < GetLBPoint(layer).y) {
        startY += GetLBPoint(layer).y - endY;
    }
    return path;
}

// Marks the current slot as out and picks the next, so it must run only after the current id has
// been used. The result is 1 for a fish that has not swum yet, 2 for the one waiting longest and 3
// when neither exists.
int AquariumUI::MoveNext() {
    const int count = static_cast<int>(fishSwimQueue.size());
    if (count == 0) {
        nextFishIndex = 0;
        return 3;
    }
    if (nextFishIndex >= 0 && nextFishIndex < count) {
        fishSwimQueue[nextFishIndex] = -1;
    }
    // Fish without a stop time go first, lowest slot first, so newcomers are seen before others
    // swim again.
    for (int slot = 0; slot < count; ++slot) {
        if (fishSwimQueue[slot] != -1 && !fishIndexStopTimeMap.contains(slot)) {
            nextFishIndex = slot;
            return 1;
        }
    }
    if (!fishIndexStopTimeMap.empty()) {
        // The smallest stop time is the longest wait: of slots stopped at 40.0 and 35.5, the
        // second is taken. On a tie the lower slot wins, as the map is ordered by slot.
        float earliest = std::numeric_limits<float>::max();
        for (const auto& [slot, time] : fishIndexStopTimeMap) {
            earliest = std::min(earliest, time);
        }
        for (const auto& [slot, time] : fishIndexStopTimeMap) {
            if (NearlyEqual(time, earliest)) {
                if (BuildSettings::IsDebug()) {
                    Debugger::LogWarning(kTag, fmt::format("fish wait longest is :{}", fishSwimQueue[slot]));
                }
                nextFishIndex = slot;
                return 2;
            }
        }
        if (BuildSettings::IsDebug()) {
            Debugger::LogWarning(kTag, "fish wait longest not found");
        }
    }
    // Every fish is out, so the index just steps on, from 4 to 0 in a queue of 5. The slot it
    // reaches holds -1, which makes the routine wait.
    nextFishIndex = (nextFishIndex + 1) % count;
    return 3;
}

void AquariumUI::OnSwimComplete(FishBehaviour* fish) {
    // A fish still in its drop is ignored here; it becomes a normal swimmer on landing.
    if (recycled || !fish || fish->actionType != FishActionType::eNormalMove) {
        return;
    }
    const auto drop = [fish](std::vector<Handle<FishBehaviour>>& list) {
        std::erase_if(list, [fish](const Handle<FishBehaviour>& each) { return each.Get() == fish; });
    };
    drop(moving2LFishes);
    drop(moving2RFishes);
    RecycleFish(fish);
    const int slot = fish->fishIndexInQueue;
    if (slot >= 0 && slot < static_cast<int>(fishSwimQueue.size())) {
        // The id and the stop time are set together: the id makes the slot available again, and
        // the time puts it behind fish that have waited longer.
        fishSwimQueue[slot] = fish->GetID();
        fishIndexStopTimeMap[slot] = static_cast<float>(Time::RealSinceStart());
    }
}

// The fish stays with the view instead of going back to the pool, so `SpawnOneNewFish` can reuse
// it without a load.
void AquariumUI::RecycleFish(FishBehaviour* fish) {
    hideFishes.emplace_back(fish);
    fish->Hide();
}

void AquariumUI::OnAnimationEvent(FishBehaviour* fish, const SkeletonEvent& event) {
    if (!fish) {
        return;
    }
    if (event.name == "jiasu") {
        // Drawn anew at each event, so fish sharing an animation do not move in step. The integer
        // ranges leave out their upper end: 1.20 to 1.59 and 0.05 to 0.14.
        fish->SetSeflSwimSpeed(Random::Range(120, 160) / 100.0f, Random::Range(5, 15) / 100.0f);
    } else if (event.name == "jieshu") {
        fish->DownSelfSwimSpeed(Random::Range(30, 50) / 100.0f);
    }
}

} // namespace Velmora
