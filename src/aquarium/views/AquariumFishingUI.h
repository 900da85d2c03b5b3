#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "aquarium/views/IFishingScene.h"
#include "aquarium/views/TrigonometricLineCurves.h"
#include "data/config/ConfigRecords.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/EventManager.h"

namespace Velmora {

class FishBehaviour;
class LayerCurveEditor;
class SpriteImage;

/// The rules of the fishing scene that need no scene: where the fish of a set start, when the rising hook passes a
/// height, and where the catch must start to meet it. The view below follows them.
namespace FishingSceneRules {

/// Spots are dealt to the four layers in turn, each a random free one of its layer; an empty layer is skipped, and
/// once the last layer's last spot is gone (or five layers in a row were empty) every fish starts at the zero point
/// of layer 0 until the next set.
struct SpotDealer {
    std::array<std::vector<Vec3>, 4> LayerFishCoordinate;
    int nextLayerFishIndex = 0;
    int randomCount = -1;

    /// `draw(n)` answers a whole number in [0, n).
    Vec3 GetStartRandomPos(int& layer, const std::function<int(int)>& draw);
};

/// Seconds from the cast until the rising hook is level with height y, or -1 when it never gets there.
float GetFishSwimTime(float y, const AquariumFishingUIData& data);
/// The other way round: the hook's height `swimTime` seconds after the cast, while it rises.
float GetFishJDir(float swimTime, const AquariumFishingUIData& data);
/// The catch's start: it swims towards the hook at `speed` (layout units a second) on a level path and reaches the
/// hook's x at height y exactly when the hook does. `direction` +1 swims to the right.
Vec2 CatchStart(float y, int direction, float speed, const AquariumFishingUIData& data);
/// Whether a fish that crosses the hook's line at `crossing` seconds would pass it within a second of the hook.
bool MeetsHook(float crossing, float hookTime);

} // namespace FishingSceneRules

/// The fishing scene behind the fishing window: the aquarium's fishing background above and below the water, and a
/// set of its fish in four depth layers, which stand still until the cast. Then they swim, and the fish that the
/// cast will catch (the last of the set) passes under the hook exactly when the rising hook reaches it. Fish that
/// would cross the hook near that moment swim on unseen. When the line is out, a new set takes the old one's place.
///
/// The background root loads it from the template "scene_fishing" and shows it once every fish of the first set is
/// in place; the window drives it through "fishing_on_click", "fishing_on_get" and "fishing_on_out", and follows
/// the catch, which the scene announces with "fishing_on_show".
class AquariumFishingUI : public Component, public IFishingScene, public IEventObserver {
public:
    static constexpr int MAX_LAYER = 4;

    // Set in the scene template: the layers front to back, their tints and bounds, a marker that turns the
    // fishing table's points into the scene's, and the two backgrounds.
    std::vector<Handle<Node>> layers;
    std::vector<Color> layerFishColors;
    std::vector<Handle<LayerCurveEditor>> layerCurversEditors;
    Handle<Node> node;
    Handle<SpriteImage> upImage;
    Handle<SpriteImage> downImage;
    VELMORA_FIELDS(layers, layerFishColors, layerCurversEditors, node, upImage, downImage)

    void InitExternalData(const AquariumFishingUIData& data) override;
    void Restart();

    void StartSpawn(Action<> ready) override;
    void OnRecycle(bool forceRemoveObserver) override;
    std::vector<std::string> ListEventInterests() override {
        return {"fishing_on_click", "fishing_on_get", "fishing_on_out"};
    }
    void HandleEvent(EventData& event) override;

    /// The set: fish ids, the catch last; a slot holds -1 while its fish is out.
    const std::vector<int>& Queue() const { return fishSwimQueue; }
    bool IsPaused() const { return pause; }
    int TotalSwimmingFishesCount() const { return static_cast<int>(moving2LFishes.size() + moving2RFishes.size()); }
    FishBehaviour* HookedFish() const override;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Routine FishGroupLives(Action<> ready);
    void SpawnOneNewFish(int id, Action<Node*> callback);
    void OnLoadComplete(Node* object);
    int GetNextFishID() const;
    int MoveNext();
    void OnSwimComplete(FishBehaviour* fish);
    void RecycleFish(FishBehaviour* fish);
    void SetLayer(FishBehaviour& fish, int layer);
    float LayerSpeed(int layer) const;
    float LayerWidth(int layer) const;
    /// Layout units a second of a fish that crosses `path` (the layer's narrowest bounds when none) in `time`.
    float GetFishSpeed(float time, int layer, const TrigonometricLineCurves* path) const;
    /// The start (x, y) and heading (z, +1 to the right) of the catch: a drawn hooked height, far enough out that
    /// the fish meets the rising hook there. The catch always swims in layer 0.
    Vec3 GetLastRandomPos(float time, int& layer) const;
    /// Points of the fishing table placed in the scene's frame, each keeping its z.
    std::vector<Vec3> GetWorldPos(const std::vector<Vec3>& points) const;
    /// A point of the fishing table (x from the middle, y over the bottom of the depths) in the scene's frame.
    Vec2 FromTable(Vec3 point) const;
    void Subscribe();
    void Unsubscribe();

    AquariumFishingUIData uIData;
    std::vector<int> fishScaleInLayers;
    std::vector<int> actionSpeedScaleInLayers;
    int swimHorizontal = 50;
    std::vector<int> fishSwimQueue;
    int nextFishIndex = 0;
    FishingSceneRules::SpotDealer dealer;
    std::vector<Vec3> hookedHeights;
    Handle<FishBehaviour> fishing_fish;
    std::vector<Handle<FishBehaviour>> moving2LFishes, moving2RFishes, hideFishes;
    RoutineHandle spawnRoutine;
    bool loading = false;
    bool pause = true;
    bool recycled = false;
    bool subscribed = false;
};

} // namespace Velmora
