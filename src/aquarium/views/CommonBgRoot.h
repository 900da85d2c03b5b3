#pragma once

#include <functional>
#include <memory>

#include "aquarium/views/IFishingScene.h"
#include "data/config/ConfigRecords.h"
#include "effects/FrostedBlur.h"
#include "effects/WaterWaves_RadialDirection.h"
#include "engine/core/Callback.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Velmora {

class AquariumUI;
class DecoretionBehaviour;
class Texture;
struct AquariumUIData;

/// The persistent background behind every window: one object made from the template "CommonBgRoot" and kept across
/// scenes. It shows the live aquarium of the current aquarium, cross-fades to another in 0.5 s, zooms it while a
/// level is played, shows the fishing scene above it, and turns a tap on the background into "ClickFishScene". Its
/// camera draws the scenes into the picture that the ripples show on the interface canvas.
///
/// Start-up calls `Init`, then `LoadFishScene` with the current aquarium's row, and waits for `IsAquariumReady`. A
/// scene that cannot be made is logged and ends that wait too: the game goes on over the empty background.
class CommonBgRoot : public Component, public PointerClickHandler {
public:
    /// Whether the atlas's file is one of an aquarium scene's own, which the album's tanks and the backdrops behind
    /// windows are not.
    static bool IsSceneAtlas(std::string_view file);
    static constexpr const char* kTemplate = "CommonBgRoot";
    static constexpr const char* kFishingScene = "scene_fishing";
    /// The scene shown when a row names no scene that the pack has.
    static constexpr const char* kFallbackScene = "aquarium/lagoon";
    static constexpr float kSwitchSeconds = 0.5f;

    /// Asks the pool for the template once per run.
    static void Init();
    static void InitItem(Node* object);
    static CommonBgRoot* Instance();
    /// Where the aquarium views get their data records; by default from the logic root's aquarium store.
    static void SetDataSource(std::function<std::shared_ptr<AquariumUIData>(int aquariumId)> source);
    static void CLickFishScene();

    /// An aquarium is shown, or the last one asked for could not be made.
    bool IsAquariumReady() const;
    /// The aquarium asked for has no scene to load: the start goes on without it.
    void MarkAquariumFailed() { isAquariumFailed = true; }
    /// The aquarium shown now, or null.
    AquariumUI* Aquarium() const;
    /// Shows the scene of that aquarium; for the one already shown it only sends "fish_deco_appear".
    void LoadFishScene(const AquariumsConfig& sceneConfig, Action<> onStart = {});
    void LoadAndSwitchScene(AquariumUI* view);
    /// Loads the fishing scene hidden; `init` sets it up when it arrives. Answers the scene camera at once.
    Camera* LoadFishingScene(Action<IFishingScene&, Camera&> init, Action<> onEnd);
    /// Shows the fishing scene now (true), or once it is ready (false).
    bool ShowFishingScene(Vec2 top);
    /// Back to the aquarium; a fishing scene still on its way is called off and goes to the pool when it arrives.
    void RecycleFishingScene();
    bool IsShowFishingScene() const { return isShowFishingScene; }
    void ScaleCommonBg(bool scaleBig);
    /// Softens the whole aquarium while a dimmed dialog stands over it, so that the dialog reads clearly, and
    /// sharpens it again when none is left.
    void BlurBehindWindows(bool blur);
    /// Whether a picture under the window shows what the camera draws.
    bool IsShownBy(const Node& window) const;
    DecoretionBehaviour* GetDecoBehaviour(int decoId) const;
    Canvas* GetRayCaster();
    /// Shows the plain recording background while the debug switch for video recording is on.
    void CheckGreenBgForVideoRecord();
    std::shared_ptr<Texture> GetFishRenderTex() const;
    void SetPos(Node* parent);
    /// The fishing top position: the camera's place above the aquarium.
    Vec2 FishingTop() const;

    void OnPointerClick(const PointerEvent& event) override;
    Camera* SceneCamera() const { return camera.Get(); }

    /// Where the scene camera is made, under a rectangle of the design's height.
    Handle<Node> cameraNode;
    /// Shows what the camera draws, with the ripples.
    Handle<Effect::WaterWavesImage> ripples;
    /// The scenes' canvas; it takes no taps while off.
    Handle<Canvas> rayCaster;
    Handle<Node> sceneContainer;
    Handle<Graphic> greenBgForVideoRecord;
    /// The camera's blur of its whole picture, off until a dialog asks for it.
    Handle<Effect::GaussianBlur> behindWindowsBlur;
    float fishSceneScaleMax = 1.2f;
    float fishSceneScaleDuration = 0.3f;
    /// The template of the fishing scene.
    std::string fishingSceneName = kFishingScene;
    VELMORA_FIELDS(cameraNode, ripples, rayCaster, sceneContainer, greenBgForVideoRecord, behindWindowsBlur,
                   fishSceneScaleMax, fishSceneScaleDuration, fishingSceneName)

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// At the top level the root covers the visible layout from the first frame, before anything is drawn, so that
    /// the aquarium's layers have their sizes when the first fish come in.
    void FitToScreen();
    /// The end of a cross-fade: whichever view is shown now goes, and the new one takes its place.
    void FinishSwitch(const Handle<AquariumUI>& incoming);
    /// Lets go of the scenes' atlases that only the pool's cache kept: another aquarium's, loaded for an icon of its
    /// decorations that a window showed (the icons are cut from the scene's own atlas) and shown no more.
    static void ReleaseHiddenScenes();
    void SetCameraMode(bool fishing, Vec2 top);
    std::shared_ptr<AquariumUIData> MakeData(int aquariumId) const;

    Handle<Camera> camera;
    Handle<AquariumUI> aquarium;
    Handle<Node> fishingUI;
    /// The component of `fishingUI` that is its IFishingScene.
    Handle<Component> fishingScene;
    bool isShowFishingScene = false;
    bool tapHandlerAdded = false;
    /// The last aquarium asked for could not be made (a missing or broken template).
    bool isAquariumFailed = false;
    /// Real time of the last look for scenes that nothing shows.
    double lastRelease = 0;
    /// Counts fishing loads; a scene that arrives for an older count was called off.
    int fishingLoad = 0;
    Action<> fishingOnEnd;
};

} // namespace Velmora
