#pragma once

#include <vector>

#include "aquarium/views/IFishingScene.h"
#include "effects/WaterWaves_RadialDirection.h"
#include "engine/scene/Routine.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class ScrollView;

class Animator;
class Camera;
class CharacterItemUI;
class FishingPlayerDialogUI;
class Label;
class ParticleSystem;
class SpriteImage;
struct AquariumsConfig;

/// The fishing window of the current aquarium: the angler in its boat on the fishing scene's horizon, the coins,
/// the price of a cast and the row of this visit's catches. A cast pays through the fishing draw; the angler throws,
/// the camera follows the hook down through the scene, waits, and reels up until the fish that the draw chose
/// bites; the fish leaps out and shows in the catch window, whence it flies into the row. The picker puts another of
/// the player's characters on the boat. Closing hands the catches that went into the aquarium on as "fish_buy_new",
/// and tells the player once when some went to the bag instead.
///
/// The scene's camera and the window's `hookRoot` move together, 2001 units down and up again: the sky and the boat
/// leave the screen upwards while the hook point stays where it is and the line grows to reach it.
class FishingMainDialogUI : public UIWindowBase {
public:
    /// From opening until the buttons wake.
    static constexpr float kOpenLockSeconds = 1.433f;
    static constexpr float kLandSeconds = 1.333f;
    static constexpr float kCloseSeconds = 0.6f;
    /// The fixed part of the scene's swim time: the hook's way down at the default pace.
    static constexpr float kDownTime = 3.74f;
    static constexpr float kDepth = 2001;
    /// The catch row fits this many cells; with more it scrolls.
    static constexpr size_t kCatchesShown = 6;
    /// A cell with its gap, and the row's margins.
    static constexpr float kCatchCellWidth = 93;
    static constexpr float kCatchRowMargin = 72;

    /// Shows what the fishing scene's camera draws, under everything else of the window.
    Handle<Effect::WaterWavesImage> sceneView;
    Handle<Button> closeBtn, fishingBtn, faqBtn, CharacterBtn, buyBtn;
    /// The portrait on the character button: the angler on the boat.
    Handle<SpriteImage> characterIcon;
    Handle<Label> coinNum, aquariumName, priceNum;
    /// Moves up as the hook goes down, carrying the boat out of sight; its local y is the depth.
    Handle<Node> hookRoot;
    /// Under `hookRoot`, so it scrolls with the scene: where the aquarium's light under the water goes (the template
    /// its FishingConfig.UnderwaterEffect names).
    Handle<Node> BGDH;
    /// The hook point: it stays put on screen and is shown only while the line is in the water.
    Handle<Node> Fish_J_pivot;
    /// The line from the rod's tip to the hook point.
    Handle<Node> Fish_J_line;
    /// The fish on the hook, shown from the bite.
    Handle<SpriteImage> Fish_J_fish;
    /// The fish that leaps out of the water when it is landed.
    Handle<SpriteImage> leapFish;
    /// The spray as it breaks the surface.
    Handle<ParticleSystem> splash;
    /// The row of catches; each lands there as a "fishing/FishingCatchItem".
    Handle<Node> FishList;
    /// The row's scroll view and the content its cells sit in.
    Handle<ScrollView> catchScroll;
    Handle<Node> catchContent;
    Handle<Node> playerRoot;
    Handle<Node> TopLine;
    Handle<Animator> fishingAnim, fishingBtnAnim, bottomBtnAnim;
    Handle<Node> CharacterUIBg;
    std::vector<Handle<CharacterItemUI>> CharacterList;
    Handle<Node> newCharacterRed;
    /// Free coins for a video, and the amount it pays; the button stays hidden while fishing offers no video.
    Handle<Button> vedioBtn;
    Handle<Label> rvCoin;
    float moveDownSpeed = 2;
    float moveUpTime = 4;
    float stopTime = 1;
    VELMORA_FIELDS(sceneView, closeBtn, fishingBtn, faqBtn, CharacterBtn, buyBtn, characterIcon, coinNum, aquariumName,
                   priceNum, hookRoot, BGDH, Fish_J_pivot, Fish_J_line, Fish_J_fish, leapFish, splash, FishList,
                   catchScroll, catchContent, playerRoot, TopLine, fishingAnim, fishingBtnAnim, bottomBtnAnim,
                   CharacterUIBg, CharacterList, newCharacterRed, vedioBtn, rvCoin, moveDownSpeed, moveUpTime, stopTime)

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void CloseView() override;
    /// However the window goes (its close button, or the window manager closing it for a soft restart or another
    /// window), the background is handed back to the aquarium as the close begins.
    void BeforeClose() override;
    void OnRecycle() override;
    std::vector<std::string> ListEventInterests() override { return {"coin_count_changed", "fishing_on_show"}; }
    void HandleEvent(EventData& event) override;

    void OnChangeCharacterClicked();
    void OnSelectCharacter(const CharacterConfig& row);
    void CloseCharacterUI();
    /// The scene became visible after the opening: wake the buttons.
    void ChangeEnd();

    /// Signed ids of this visit's catches, in order; negative ones went to the bag.
    const std::vector<int>& Catches() const { return cur_fishs; }
    bool IsCasting() const { return casting; }
    bool IsReady() const { return ready; }
    bool IsPickerOpen() const { return isShowCharacter; }
    FishingPlayerDialogUI* Player() const { return player.Get(); }
    /// The hook's depth now, 0 with the line out of the water.
    float Depth() const { return depth; }
    /// Whether the fish has bitten in this cast.
    bool HasBitten() const { return isGetFish; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnClickFishing();
    /// The next catch's picture into the asset pool.
    void PreloadNextCatch();
    Routine Cast(int fishId, bool isNorl);
    Routine ChangeCharacter(CharacterConfig row);
    void GetFishItem(int fishId);
    void LayOutCatchRow();
    void SetAllBtnInteractable(bool on);
    void SetAllUIActive(bool on);
    void UpdateCoinNum();
    /// The video button's state: hidden, since fishing offers no video.
    void UpdateRV();
    /// Plays a video; one watched to the end pays its coins as a temporary balance, committed when they land.
    void OnFreeCoinBtnClicked();
    void LoadPlayer();
    /// The aquarium's light under the water, from the pool; the one of an earlier visit goes back to it.
    void LoadUnderwaterEffect();
    void Ready();
    /// Once the buttons wake: the first-fishing tutorial's step, else the character tutorial's on a later visit,
    /// else the angler's hint about the next catch.
    void CheckGuide();
    /// Takes the fishing scene off the background, once, when this window put it there.
    void GiveBackBackground();
    void SetDepth(float value);
    void UpdateLine();
    bool BiteNow() const;
    std::string CastButtonState() const;
    AquariumFishingUIData SceneData() const;
    IFishingScene* Scene() const;
    const AquariumsConfig* Aquarium() const;

    std::vector<int> cur_fishs;
    /// The catch of the next cast as the draw pre-rolled it; negative when it will go to the bag.
    int nextFishId = 0;
    int aquariumId = 0;
    FishingConfig fishingConfig;
    Handle<Camera> scence_cameras;
    /// The fishing scene's view (an IFishingScene).
    Handle<Component> scene;
    Handle<Node> fish_skeleton;
    Handle<FishingPlayerDialogUI> player;
    int playerLoad = 0;
    int effectLoad = 0;
    float depth = 0;
    float cameraTop = 1334;
    bool bound = false;
    bool ready = false;
    bool readyDone = false;
    bool casting = false;
    bool closing = false;
    /// The fishing scene this window asked for is (or is on its way to being) on the background.
    bool holdsBackground = false;
    bool isGetFish = false;
    bool isShowCharacter = false;
    bool isCheckTouchOut = false;
    /// The first-fishing tutorial runs in this visit.
    bool isShowGuide = false;
    /// While a video's coins are held back from the coin text, until their flight commits them.
    bool rvIsAddTmp = false;
    bool isRvSuccess = false;
    std::vector<Handle<Node>> items;
};

} // namespace Velmora
