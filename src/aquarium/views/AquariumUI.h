#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "aquarium/views/AquariumUIData.h"
#include "aquarium/views/DecoretionBehaviour.h"
#include "aquarium/views/LayerCurveEditor.h"
#include "aquarium/views/TrigonometricLineCurves.h"
#include "data/config/ConfigRecords.h"
#include "engine/anim/Curve.h"
#include "engine/host/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/EventManager.h"

namespace Velmora {

class CanvasGroup;
class FishBehaviour;

/// The live aquarium: the component at the root of every aquarium scene, which the background root loads for the
/// current aquarium. It keeps the aquarium's fish crossing the screen, at most `MaxScreenFishNum` at a time, each
/// entering at a random height of one of four depth layers and coming back from the side it left by; drops newly got
/// fish in from above; shows the decorations of the aquarium's list; makes a tapped fish dart; pauses while a
/// full-screen window covers it, fades during a switch and starts again when the fish list changes.
///
/// The swim queue holds a slot for each fish of the list: the fish id while that fish is off screen, -1 while it
/// swims or drops.
class AquariumUI : public Component, public IEventObserver {
public:
    static constexpr int MAX_LAYER = 4;
    static constexpr float DROP_FISH_EFFECT_SCALE = 1.3f;
    static constexpr const char* kTapEffect = "aquarium/Effect_W2_dianji_qipao";
    static constexpr const char* kDropEffect = "aquarium/Effect_W2_dropfish_qipao";

    // Set in the scene template.
    std::vector<Handle<Node>> layers;
    std::vector<Color> layerFishColors;
    std::vector<Handle<LayerCurveEditor>> layerCurversEditors;
    std::vector<Handle<DecoretionBehaviour>> decoretions;
    std::vector<Handle<Node>> dropWayPoints;
    Curve easeDrop1;
    Curve easeDrop2;
    std::vector<Handle<SkeletonGraphic>> sceneSkeletonObjects;
    VELMORA_FIELDS(layers, layerFishColors, layerCurversEditors, decoretions, dropWayPoints, easeDrop1, easeDrop2,
                   sceneSkeletonObjects)

    /// The address of a template by its name: from the address table, else from the pack's catalogue (programs
    /// built without the table); empty for a name the pack lacks.
    static std::string AddressOf(std::string_view templateName);

    // Set-up
    void InitExternalData(std::shared_ptr<AquariumUIData> uiData, const AquariumsConfig& row);
    void SetData(std::shared_ptr<AquariumUIData> uiData, const AquariumsConfig& row);
    void Refresh();
    bool IsDecoUnlocked(int decoId) const;
    /// The camera that draws the scene, for finding what a tap hits; the UI camera when unset.
    void SetCamera(Camera* sceneCamera);
    int ID() const { return data ? data->aquariumID : 0; }
    const AquariumsConfig& Config() const { return config; }
    CanvasGroup& Group();

    // The swim queue
    void StartGenerate();
    Routine FishGroupLives();
    void SpawnOneNewFish(int id, Action<Node*> callback);
    void OnLoadComplete(Node* object);
    int GetNextFishID() const;
    bool GetNextIsToRight();
    int SetLayerAndDark(const FishConfig& record, FishBehaviour& fish, bool dark);
    void SetFishScaleInLayer(FishBehaviour& fish, int layer);
    Vec2 GetLBPoint(int layer) const;
    Vec2 GetRTPoint(int layer) const;
    Vec2 GetStartPos(bool toRight, int layer) const;
    int MoveNext();
    void OnSwimComplete(FishBehaviour* fish);
    void RecycleFish(FishBehaviour* fish);
    int TotalSwimmingFishesCount() const { return static_cast<int>(moving2LFishes.size() + moving2RFishes.size()); }
    bool IsReachMaxSwimmingCount() const { return TotalSwimmingFishesCount() >= config.MaxScreenFishNum; }
    void OnAnimationEvent(FishBehaviour* fish, const SkeletonEvent& event);

    // Taps, drops and decorations
    void OnClickFish(FishBehaviour& fish);
    /// The fish under the pointer that a tap would reach, or null.
    FishBehaviour* FishUnderPointer() const;
    void DropFish(int id, bool isRandom);
    void DropFishList(const std::vector<int>& ids);
    void PlaceFish(int id);
    void RestDropPath();
    TrigonometricLineCurves GetDropFishSwimPath(const FishBehaviour& fish);
    void OnDropOver(FishBehaviour* fish, bool isPlace);
    void OnDropAndSwimOver(FishBehaviour* fish);
    void OnDropOverStartNormalSwim(FishBehaviour* fish);
    void TryShowNewDeco(int decoId);

    // Life
    void SetPause(bool paused);
    void Play() {
        if (pause) {
            SetPause(false);
        }
    }
    void Pause() {
        if (!pause) {
            SetPause(true);
        }
    }
    bool IsPaused() const { return pause; }
    void OnFadeIn(float seconds);
    void OnFadeOut(float seconds);
    void Restart();
    void OnRecycle(bool forceRemoveObserver);
    bool IsRecycled() const { return recycled; }

    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

    // What the view holds, for those that look at it.
    const std::vector<int>& SwimQueue() const { return fishSwimQueue; }
    const std::vector<Handle<FishBehaviour>>& SwimmingLeft() const { return moving2LFishes; }
    const std::vector<Handle<FishBehaviour>>& SwimmingRight() const { return moving2RFishes; }
    const std::vector<Handle<FishBehaviour>>& Dropping() const { return droppingFishes; }
    const std::vector<Handle<FishBehaviour>>& Hidden() const { return hideFishes; }
    const std::vector<int>& ComeInInterval() const { return fishComeinInterval; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void DropIn(int id, bool isRandom, bool isPlace);
    void AttachDropBubbles(FishBehaviour& fish);
    void PlayTapEffect(FishBehaviour& fish);
    void FillQueue(bool shuffle);
    void Subscribe();
    void Unsubscribe();
    TrigonometricLineCurves ChoosePath(const FishConfig& record, int layer, float& startY);
    float LayerSpeed(int layer) const;
    /// The pause before the next fish, in seconds: both ends of `Fish_Init_Interval` can come.
    float NextComeInPause() const;

    AquariumsConfig config;
    std::shared_ptr<AquariumUIData> data;
    bool useExcelConfig = false;
    std::vector<int> fishScaleInLayers;
    std::vector<int> actionSpeedScaleInLayers;
    int maxDeltaNumBetweenLR = 0;
    std::vector<int> fishComeinInterval;
    std::vector<int> layersWeights;
    int swimHorizontal = 50;

    std::vector<int> fishSwimQueue;
    int nextFishIndex = 0;
    std::map<int, bool> fishIndexDirMap;
    std::map<int, float> fishIndexStopTimeMap;
    std::vector<Handle<FishBehaviour>> moving2LFishes;
    std::vector<Handle<FishBehaviour>> moving2RFishes;
    std::vector<Handle<FishBehaviour>> hideFishes;
    std::vector<Handle<FishBehaviour>> droppingFishes;
    std::vector<Vec2> dropFishP1Path;
    Handle<Node> dropFishBubbleEffect;
    bool dropBubbleRequested = false;
    bool isOneAudio = false;
    bool pause = false;
    bool recycled = false;
    bool subscribed = false;
    RoutineHandle spawnRoutine;
    Handle<Camera> camera;
    /// Held while a guided drop is in the air.
    std::optional<Input::Lock> dropLock;
};

} // namespace Velmora
