/*
 * Keeps one long-lived background that shows either an aquarium or the fishing scene through a
 * shared camera. Init brings the root from the pool; LoadFishScene loads an aquarium and fades it
 * in over the old one, LoadFishingScene turns the camera to fishing, and RecycleFishingScene turns
 * it back. Loads finish later, so handles, a load number and a waiting flag decide what an
 * arriving object may still do. OnUpdate keeps the root's size right and lets unused sprite
 * atlases go.
 */
#include "aquarium/views/CommonBgRoot.h"

#include <algorithm>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AquariumUI.h"
#include "aquarium/views/AquariumUIData.h"
#include "aquarium/views/DecoretionBehaviour.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/CommonConst.h"
#include "data/config/ConfigManager.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"
#include "tools/logic/BackDoorCtrl.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {

namespace {

constexpr std::string_view kTag = "Aquarium";
/// The files of the aquariums' own atlases.
constexpr std::string_view kAquariumAtlases = "atlases/aquarium_";
/// Where an aquarium's scene template lies: "aquarium/lagoon" has the atlases "atlases/aquarium_lagoon.png" and
/// "atlases/aquarium_lagoon-1.png".
constexpr std::string_view kSceneFolder = "aquarium/";
/// How often, in seconds of real time, the scenes that nothing shows are let go.
constexpr double kReleaseSeconds = 5;

// Held outside the component, because the data source and the inited mark can be set before any
// root exists.
struct RootState {
    Handle<CommonBgRoot> instance;
    bool inited = false;
    std::function<std::shared_ptr<AquariumUIData>(int)> dataSource;
};

RootState& State() {
    return PerRun<RootState>();
}

// The scene is kept as a Component handle and cast back to its interface here; an empty handle
// gives null.
IFishingScene* FishingOf(const Handle<Component>& component) {
    return component ? dynamic_cast<IFishingScene*>(component.Get()) : nullptr;
}

} // namespace

void CommonBgRoot::Init() {
    RootState& state = State();
    if (state.inited) {
        return;
    }
    // Set before the load is asked for, so a second Init while the root is on its way does not
    // start another.
    state.inited = true;
    if (!state.instance) {
        AASceneObjectPool::GetSceneObject(AquariumUI::AddressOf(kTemplate), [](Node* object) { InitItem(object); });
    }
}

void CommonBgRoot::InitItem(Node* object) {
    if (!object) {
        return;
    }
    CommonBgRoot* root = object->GetComponent<CommonBgRoot>();
    if (!root) {
        Debugger::LogError(kTag, "the background root's template has no CommonBgRoot");
        object->Destroy();
        return;
    }
    // The root is detached and kept across scenes so that it outlives the scene it was made in;
    // the shared handle below points to this one object for the whole run.
    object->SetParent(nullptr);
    object->keepAcrossScenes = true;
    object->SetName("CommonBgRoot");
    root->FitToScreen();
    State().instance = root;
}

void CommonBgRoot::OnCreate() {
    // The camera comes first, because the canvas and the ripples are both given it below. It
    // starts in aquarium mode.
    if (cameraNode) {
        camera = cameraNode->GetOrAddComponent<Camera>();
        camera->clearColor = Color::FromBytes(14, 79, 150);
        SetCameraMode(false, {0, 0});
    }
    if (Canvas* canvas = GetNode().GetComponent<Canvas>()) {
        canvas->camera = camera;
    }
    if (ripples) {
        ripples->source = camera;
    }
    BlurBehindWindows(false);
}

void CommonBgRoot::OnUpdate() {
    FitToScreen();
    const double now = Time::RealSinceStart();
    // Real time is compared, so the sweep keeps its pace of 5 s whatever the game's own time does.
    if (now - lastRelease >= kReleaseSeconds) {
        lastRelease = now;
        ReleaseHiddenScenes();
    }
}

bool CommonBgRoot::IsSceneAtlas(std::string_view file) {
    for (const AquariumsConfig& row : ConfigManager::GetAquariumConfig()) {
        const std::string_view scene = row.SceneTemplateName;
        if (!scene.starts_with(kSceneFolder)) {
            continue;
        }
        const std::string prefix = std::string(kAquariumAtlases) + std::string(scene.substr(kSceneFolder.size()));
        // The character after the prefix must be '.' or '-', so that one name cannot match a
        // longer one. For "aquarium/lagoon", "atlases/aquarium_lagoon-1.png" matches, while
        // "atlases/aquarium_lagoon2.png" does not. The size check keeps the index inside the name.
        if (file.starts_with(prefix) && file.size() > prefix.size() &&
            (file[prefix.size()] == '.' || file[prefix.size()] == '-')) {
            return true;
        }
    }
    return false;
}

void CommonBgRoot::ReleaseHiddenScenes() {
    const auto isScene = [](std::string_view file) { return IsSceneAtlas(file); };
    // The pool has to forget its sprites first, and it returns the files they came from. Only
    // those files are then offered for release, and nothing is done when the set is empty.
    const std::set<std::string, std::less<>> forgotten = AASceneObjectPool::ForgetUnshownSprites(isScene);
    if (!forgotten.empty()) {
        Assets::ReleaseUnusedAtlases([&forgotten](std::string_view file) { return forgotten.contains(file); });
    }
}

void CommonBgRoot::FitToScreen() {
    Node& node = GetNode();
    // Under a parent the layout is left alone, which keeps what SetPos has set. Without one the
    // root is centred at the layout size, and OnUpdate repeats this so that a changed screen is
    // followed.
    if (!node.Parent()) {
        node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        node.SetAnchoredPosition(Vec2(0));
        node.SetSizeDelta(Screen::LayoutSize());
    }
}

CommonBgRoot* CommonBgRoot::Instance() {
    // Only looks the state up, so asking for the instance before Init gives null.
    RootState* state = PerRunIfMade<RootState>();
    return state ? state->instance.Get() : nullptr;
}

void CommonBgRoot::SetDataSource(std::function<std::shared_ptr<AquariumUIData>(int)> source) {
    State().dataSource = std::move(source);
}

std::shared_ptr<AquariumUIData> CommonBgRoot::MakeData(int aquariumId) const {
    // The injected source goes first; if it is unset or returns null, the game's own data is used.
    // With neither, the view gets an empty record that carries just the aquarium's number.
    if (const auto& source = State().dataSource) {
        if (std::shared_ptr<AquariumUIData> data = source(aquariumId)) {
            return data;
        }
    }
    if (GameCtrl* game = GameCtrl::Instance(); game && game->Aquarium()) {
        return AquariumUIData::FromGame(*game, aquariumId);
    }
    auto empty = std::make_shared<AquariumUIData>();
    empty->aquariumID = aquariumId;
    return empty;
}

void CommonBgRoot::CLickFishScene() {
    UIUtil::Broadcast(MessageEventName::CLICK_FISH_SCENE);
}

void CommonBgRoot::OnPointerClick(const PointerEvent& /*event*/) {
    // Taps on the background are not broadcast until LoadFishScene has been called for the first
    // time.
    if (tapHandlerAdded) {
        CLickFishScene();
    }
}

bool CommonBgRoot::IsAquariumReady() const {
    // A failed load counts as ready too, so that a caller waiting on this does not wait for ever.
    // An aquarium already on show keeps it true while the next one loads.
    return static_cast<bool>(aquarium) || isAquariumFailed;
}

AquariumUI* CommonBgRoot::Aquarium() const {
    return aquarium.Get();
}

// ------------------------------------------------------------------------------------------------ the aquarium

void CommonBgRoot::LoadFishScene(const AquariumsConfig& sceneConfig, Action<> onStart) {
    tapHandlerAdded = true;
    // Asking for the aquarium on show loads nothing: listeners are told to bring its fish and
    // decorations in, and onStart is not called.
    if (aquarium && aquarium->ID() == sceneConfig.ID) {
        UIUtil::Broadcast(MessageEventName::FISH_DECO_APPEAR);
        return;
    }
    if (onStart) {
        onStart();
    }
    std::string address = AquariumUI::AddressOf(sceneConfig.SceneTemplateName);
    if (address.empty()) {
        Debugger::LogError(kTag, "aquarium " + std::to_string(sceneConfig.ID) + " names no scene we have: \"" +
                                     sceneConfig.SceneTemplateName + "\"");
        // The fallback replaces only the template. The row and the data given to the view still
        // belong to the aquarium that was asked for.
        address = AquariumUI::AddressOf(kFallbackScene);
    }
    // Copied because the callback runs after this call, when the caller's reference may no longer
    // be valid.
    const AquariumsConfig row = sceneConfig;
    isAquariumFailed = false;
    // Shared by two cases: a load that fails, and an object that arrives without an AquariumUI.
    const Action<> failed{this, [this, address] {
                              Debugger::LogError(kTag, "the aquarium scene " + address + " could not be made");
                              isAquariumFailed = true;
                          }};
    AASceneObjectPool::GetSceneObject(address,
                                      {this,
                                       [this, row, failed](Node* object) {
                                           AquariumUI* view = object ? object->GetComponent<AquariumUI>() : nullptr;
                                           if (!view) {
                                               Debugger::LogError(kTag, "an aquarium scene without its view");
                                               failed();
                                               return;
                                           }
                                           // Made invisible before it joins the container, so it
                                           // does not cover the present aquarium while it is being
                                           // built.
                                           view->Group().alpha = 0;
                                           if (sceneContainer) {
                                               object->SetParent(sceneContainer.Get());
                                           }
                                           object->SetActive(true);
                                           object->SetAnchors({0, 0}, {1, 1});
                                           object->SetAnchoredPosition({0, 0});
                                           object->SetScale(1);
                                           object->SetSizeDelta({0, 0});
                                           view->SetCamera(camera.Get());
                                           // The camera, the data and the row are given before
                                           // StartGenerate, which begins building the view.
                                           view->InitExternalData(MakeData(row.ID), row);
                                           view->StartGenerate();
                                           // The new view stays at alpha 0 for 0.2 s after
                                           // generation starts. A handle is kept over that time,
                                           // so a view destroyed meanwhile is skipped.
                                           Handle<AquariumUI> loaded(view);
                                           After(0.2f, {this, [this, loaded] {
                                                            if (loaded) {
                                                                LoadAndSwitchScene(loaded.Get());
                                                            }
                                                        }});
                                       }},
                                      failed);
}

void CommonBgRoot::LoadAndSwitchScene(AquariumUI* view) {
    if (!view) {
        return;
    }
    // The first aquarium has nothing to fade from: it appears at once, and the broadcast carries
    // false. A later one that replaces another ends in FinishSwitch, which sends true.
    if (!aquarium) {
        view->Group().alpha = 1;
        aquarium = view;
        UIUtil::Broadcast(MessageEventName::FISH_SCENE_SWITCH_OVER, false);
        return;
    }
    // Both views fade together over kSwitchSeconds. The member still names the old one until the
    // fade ends, so Aquarium() and GetDecoBehaviour answer for the old scene during it.
    Tweens::Alpha(aquarium->Group(), 0, kSwitchSeconds);
    aquarium->OnFadeOut(kSwitchSeconds);
    view->OnFadeIn(kSwitchSeconds);
    Handle<AquariumUI> incoming(view);
    Tweens::Alpha(view->Group(), 1, kSwitchSeconds).OnComplete({this, [this, incoming] { FinishSwitch(incoming); }});
}

void CommonBgRoot::FinishSwitch(const Handle<AquariumUI>& incoming) {
    // The comparison keeps the view from being recycled when the incoming one is already the
    // aquarium on show.
    if (AquariumUI* old = aquarium.Get(); old && old != incoming.Get()) {
        // Back to the pool, and then gone with its pictures: only the aquarium on show keeps its atlas.
        old->OnRecycle(true);
        AASceneObjectPool::RecycleSceneObject(&old->GetNode());
        old->GetNode().Destroy();
        // The release waits one frame after the old node is destroyed. The hidden scenes' sprites
        // are dropped from the pool first, and then unused atlases with the aquarium prefix are
        // let go.
        AfterFrames(1, {this, [] {
                            ReleaseHiddenScenes();
                            Assets::ReleaseUnusedAtlases(kAquariumAtlases);
                        }});
    }
    if (incoming) {
        aquarium = incoming;
    }
    UIUtil::Broadcast(MessageEventName::FISH_SCENE_SWITCH_OVER, true);
}

void CommonBgRoot::ScaleCommonBg(bool scaleBig) {
    const float target = scaleBig ? fishSceneScaleMax : 1.0f;
    // Sent even when there is no aquarium, with the final scale rather than the steps on the way.
    UIUtil::Broadcast(MessageEventName::FISH_SCENE_SCALED, target);
    if (aquarium) {
        // A tween still running is stopped first, otherwise a quick change from big to small would
        // leave two tweens setting the same scale.
        Tweens::Kill(aquarium->GetNode());
        Tweens::Scale(aquarium->GetNode(), target, fishSceneScaleDuration);
    }
    if (rayCaster) {
        // The background takes no taps while it is enlarged.
        rayCaster->receivesInput = !scaleBig;
    }
}

void CommonBgRoot::BlurBehindWindows(bool blur) {
    if (behindWindowsBlur) {
        behindWindowsBlur->SetEnabled(blur);
    }
}

bool CommonBgRoot::IsShownBy(const Node& window) const {
    const auto pictures = window.GetComponentsInChildren<Effect::WaterWavesImage>();
    // A window shows this root if any water picture beneath it draws from this camera. Without a
    // camera the answer is false, so two empty sources do not count as a match.
    return camera && std::ranges::any_of(pictures, [this](const Effect::WaterWavesImage* picture) {
               return picture->source.Get() == camera.Get();
           });
}

DecoretionBehaviour* CommonBgRoot::GetDecoBehaviour(int decoId) const {
    if (!aquarium) {
        return nullptr;
    }
    for (const auto& decoration : aquarium->decoretions) {
        if (decoration && decoration->decoID == decoId) {
            return decoration.Get();
        }
    }
    return nullptr;
}

Canvas* CommonBgRoot::GetRayCaster() {
    // Asking for the ray caster also brings the green background in line with the back door's
    // present setting; without a game or a back door it is hidden.
    CheckGreenBgForVideoRecord();
    return rayCaster.Get();
}

void CommonBgRoot::CheckGreenBgForVideoRecord() {
    if (greenBgForVideoRecord) {
        const GameCtrl* game = GameCtrl::Instance();
        const BackDoorCtrl* backDoor = game != nullptr ? game->BackDoor() : nullptr;
        greenBgForVideoRecord->GetNode().SetActive(backDoor != nullptr && backDoor->GetIsGreenBgForVideoRecord());
    }
}

std::shared_ptr<Texture> CommonBgRoot::GetFishRenderTex() const {
    return camera ? camera->target : nullptr;
}

void CommonBgRoot::SetPos(Node* parent) {
    GetNode().SetParent(parent);
    GetNode().SetAnchoredPosition({0, 0});
    GetNode().SetRotation(0);
    GetNode().SetScale(1);
}

// ------------------------------------------------------------------------------------------- the fishing scene

Vec2 CommonBgRoot::FishingTop() const {
    // The camera moves up by one full height of its holder: a holder 1920 high gives (0, 1920).
    // Without a holder the design height stands in.
    const Node* holder = camera ? camera->GetNode().Parent() : nullptr;
    return {0, holder ? holder->Size().y : kDesignHeight};
}

void CommonBgRoot::SetCameraMode(bool fishing, Vec2 top) {
    if (!camera) {
        return;
    }
    // Fishing clears depth only, which leaves the colours already drawn, and moves the camera's
    // depth from -10 to 10. Aquarium mode sets all three values back, so the two modes can be
    // switched in any order.
    camera->clear = fishing ? CameraClear::DepthOnly : CameraClear::Color;
    camera->depth = fishing ? 10.0f : -10.0f;
    camera->GetNode().SetAnchoredPosition(fishing ? top : Vec2(0, 0));
}

Camera* CommonBgRoot::LoadFishingScene(Action<IFishingScene&, Camera&> init, Action<> onEnd) {
    // Every load takes a new number and RecycleFishingScene raises it as well. If load 3 is called
    // off, the counter stands at 4 when its object arrives, and the object goes back to the pool.
    const int load = ++fishingLoad;
    fishingOnEnd = std::move(onEnd);
    const std::string address = AquariumUI::AddressOf(fishingSceneName);
    if (address.empty()) {
        Debugger::LogError(kTag, "the pack has no fishing scene");
        return camera.Get();
    }
    AASceneObjectPool::GetSceneObject(address,
                                      {this, [this, load, init](Node* object) {
                                           if (!object) {
                                               return;
                                           }
                                           IFishingScene* scene = nullptr;
                                           // Takes the first component that implements the
                                           // interface and stops there. Both the interface pointer
                                           // and the component handle are set, since
                                           // RecycleFishingScene needs the handle later.
                                           for (int index = 0; index < object->ComponentCount() && !scene; ++index) {
                                               if ((scene = dynamic_cast<IFishingScene*>(object->ComponentAt(index)))) {
                                                   fishingScene = object->ComponentAt(index);
                                               }
                                           }
                                           if (load != fishingLoad || !scene || !camera) {
                                               // Called off while it was on its way.
                                               AASceneObjectPool::RecycleSceneObject(object);
                                               return;
                                           }
                                           const Vec2 top = FishingTop();
                                           if (CanvasGroup* group = object->GetOrAddComponent<CanvasGroup>()) {
                                               group->alpha = 0;
                                           }
                                           if (sceneContainer) {
                                               object->SetParent(sceneContainer.Get());
                                           }
                                           // The opener sets the scene up while it is still
                                           // invisible, before it is shown and before any fish
                                           // spawn.
                                           if (init) {
                                               init(*scene, *camera);
                                           }
                                           object->SetAnchoredPosition({0, 0});
                                           object->SetScale(1);
                                           object->SetSizeDelta({0, 0});
                                           // The scene shows as soon as it is in place, so that the window never opens
                                           // over the aquarium or an empty camera; its fish swim in over the next
                                           // frames.
                                           fishingUI = Handle<Node>(object);
                                           // Read before ShowFishingScene, which clears the flag
                                           // on success. It is true only if someone asked for the
                                           // scene before it arrived, and only then is onEnd
                                           // called here.
                                           const bool waited = isShowFishingScene;
                                           ShowFishingScene(top);
                                           if (waited && fishingOnEnd) {
                                               fishingOnEnd();
                                           }
                                           scene->StartSpawn(nullptr);
                                       }});
    // The camera is returned at once, usually before the scene is there, and it is null if the
    // root has none.
    return camera.Get();
}

bool CommonBgRoot::ShowFishingScene(Vec2 top) {
    // The flag stays set when there is no scene yet, and the load's callback finishes the work.
    // The aquarium is hidden and its taps are stopped even then, and false tells the caller that
    // it has to wait.
    isShowFishingScene = true;
    if (aquarium) {
        aquarium->Group().alpha = 0;
    }
    if (rayCaster) {
        rayCaster->receivesInput = false;
    }
    if (!fishingUI) {
        return false;
    }
    SetCameraMode(true, top);
    if (CanvasGroup* group = fishingUI->GetComponent<CanvasGroup>()) {
        group->alpha = 1;
    }
    isShowFishingScene = false;
    return true;
}

void CommonBgRoot::RecycleFishingScene() {
    // Raising the number and dropping the callback calls off a load still under way. The aquarium,
    // camera and input are restored whether or not a scene ever arrived.
    ++fishingLoad;
    isShowFishingScene = false;
    fishingOnEnd = nullptr;
    if (aquarium) {
        aquarium->Group().alpha = 1;
    }
    SetCameraMode(false, {0, 0});
    if (rayCaster) {
        rayCaster->receivesInput = true;
    }
    if (fishingUI) {
        if (CanvasGroup* group = fishingUI->GetComponent<CanvasGroup>()) {
            group->alpha = 0;
        }
        // The scene cleans up through its own OnRecycle before its node goes back to the pool.
        // Both handles are then emptied, so a second call finds nothing to recycle.
        if (IFishingScene* scene = FishingOf(fishingScene)) {
            scene->OnRecycle(true);
        }
        AASceneObjectPool::RecycleSceneObject(fishingUI.Get());
        fishingUI = nullptr;
        fishingScene = nullptr;
    }
}

VELMORA_COMPONENT(CommonBgRoot);

} // namespace Velmora
