/*
 * Runs the fishing window from opening to closing. InitExternalData resets the reused window and
 * rolls the first fish, BeforeOpen borrows the underwater scene from CommonBgRoot, and Ready then
 * frees the buttons. A tap takes a result from the fishing controller and the Cast routine plays
 * it; closing the reward dialog calls GetFishItem, which ends the cast. The flags ready, casting,
 * closing and isShowCharacter decide whether a cast, the picker or closing may begin. Catches
 * gather in cur_fishs until CloseView broadcasts those that go into the tank.
 */
#include "aquarium/views/FishingMainDialogUI.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/logic/AquariumFishingController.h"
#include "aquarium/logic/CharacterCtrl.h"
#include "aquarium/views/AquariumUI.h"
#include "aquarium/views/AquariumViewLog.h"
#include "aquarium/views/BallRewardDialogUI.h"
#include "aquarium/views/CharacterItemUI.h"
#include "aquarium/views/CommonBgRoot.h"
#include "aquarium/views/FishBehaviour.h"
#include "aquarium/views/FishingGuide.h"
#include "aquarium/views/FishingPlayerDialogUI.h"
#include "aquarium/views/TankFullTip.h"
#include "aquarium/views/ball/BallItemUI.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/host/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/AssetLookup.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteImage.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"
#include "services/logic/AdTypes.h"
#include "services/logic/GameLogController.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/FlyItemKinds.h"
#include "ui/window/UIUtil.h"
#include "utils/GameUtils.h"
#include "utils/ToolString.h"
#include "utils/scene/AssetsPool.h"

namespace Velmora {

namespace {

GameCtrl* Game() {
    return GameCtrl::Instance();
}

/// The fish's picture, the row's sprite, placed by its hook point (`HookedPivot`, a share of its size).
void ShowFishPicture(SpriteImage* image, const FishConfig& fish, bool byHookPoint) {
    if (!image) {
        return;
    }
    // A fish without a sprite hides the node instead of showing an empty image, so callers that
    // want the picture hidden for now must switch it off after this call.
    image->sprite = AssetsPool::Instance().GetSpriteFromImageTemplate(fish.FishImg, true);
    image->GetNode().SetActive(image->sprite != nullptr);
    if (byHookPoint) {
        // Only the first entry counts. With none, the pivot is half the width and nine tenths of
        // the height: on a 200 by 100 picture, the point 100 across and 90 up. Zeroing the
        // position then puts that point on the hook.
        const std::vector<Vec3> pivots = ToolString::SplitStringToVector3List(fish.HookedPivot);
        const Vec2 pivot = pivots.empty() ? Vec2(0.5f, 0.9f) : Vec2(pivots[0].x, pivots[0].y);
        image->GetNode().SetPivot(pivot);
        image->GetNode().SetAnchoredPosition({0, 0});
    }
}

void Play(const Handle<Animator>& animator, std::string_view state) {
    if (animator) {
        animator->Play(state);
    }
}

} // namespace

// Looks the row up anew by the id fixed at the opening. Null without a game or aquarium data, so
// callers test it.
const AquariumsConfig* FishingMainDialogUI::Aquarium() const {
    const AquariumController* store = Game() ? Game()->Aquarium() : nullptr;
    return store ? store->GetAquariumConfig(aquariumId) : nullptr;
}

// ------------------------------------------------------------------------------------------------------- opening

void FishingMainDialogUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (!bound) {
        // Once each, however often the window is reused.
        bound = true;
        if (fishingBtn) {
            fishingBtn->SetListener({this, &FishingMainDialogUI::OnClickFishing});
        }
        if (closeBtn) {
            closeBtn->SetListener({this, &FishingMainDialogUI::CloseView});
        }
        if (faqBtn) {
            faqBtn->SetListener({this, [] {
                                     SoundConfigManager::PlayAudio("au_common_click");
                                     GameViewController::Instance().ShowView(GameViewConfigEnum::FishingFaqDialog);
                                 }});
        }
        if (buyBtn) {
            buyBtn->SetListener({this, [this] {
                                     if (player) {
                                         player->CloseAllTips();
                                     }
                                     SoundConfigManager::PlayAudio("au_common_click");
                                     GameViewController::Instance().ShowShopUI();
                                 }});
        }
        if (CharacterBtn) {
            CharacterBtn->SetListener({this, &FishingMainDialogUI::OnChangeCharacterClicked});
        }
        if (vedioBtn) {
            vedioBtn->SetListener({this, &FishingMainDialogUI::OnFreeCoinBtnClicked});
        }
    }
    // The window object is reused, so everything the last opening left behind is reset from here
    // on, before anything new is loaded.
    rvIsAddTmp = isRvSuccess = false;
    if (rvCoin && Game()) {
        rvCoin->SetText(std::to_string(Game()->GetRewardVideoCoin()));
    }
    UpdateRV();
    cur_fishs.clear();
    // The cells of the last opening's catches are this window's own instances, so they are
    // destroyed; clearing the handles alone would leave them in the row.
    for (const Handle<Node>& item : items) {
        if (item) {
            item->Destroy();
        }
    }
    items.clear();
    // Has to come before SetDepth(0): that call moves the scene camera only while casting is set,
    // and no cast is running here.
    ready = readyDone = casting = closing = isGetFish = isShowGuide = false;
    isShowCharacter = isCheckTouchOut = false;
    fish_skeleton = nullptr;
    SetAllBtnInteractable(false);
    SetDepth(0);
    for (const Handle<Node>& hidden : {Fish_J_pivot, Fish_J_line}) {
        if (hidden) {
            hidden->SetActive(false);
        }
    }
    if (leapFish) {
        leapFish->GetNode().SetActive(false);
    }
    if (FishList) {
        FishList->SetActive(false);
    }
    GameCtrl* game = Game();
    const AquariumController* store = game ? game->Aquarium() : nullptr;
    const AquariumsConfig* current = store ? store->GetCurrentAquariumConfig() : nullptr;
    aquariumId = current ? current->ID : 0;
    const FishingConfig* row =
        game && game->FishingController() ? game->FishingController()->GetFishingConfig(aquariumId) : nullptr;
    fishingConfig = row ? *row : FishingConfig{};
    // An id of 0 means that there is no fish, because no aquarium is current, there is no fishing
    // controller or the controller rolled none.
    nextFishId =
        current && game->FishingController() ? game->FishingController()->GenerateFishingResult(aquariumId, false) : 0;
    // The sign carries the fish's destination: fish 12 becomes -12 when the aquarium cannot take
    // it. A positive id proves that `current` was found, and with it `store`, so the pointer needs
    // no test here.
    if (nextFishId > 0 && !store->CanAddFishInAquarium(nextFishId, aquariumId)) {
        nextFishId = -nextFishId;
    }
    PreloadNextCatch();
    UpdateCoinNum();
    if (current && aquariumName) {
        aquariumName->SetText(TextConfigManager::Instance().GetText(current->AquariumsName));
    }
    if (current && priceNum) {
        priceNum->SetText(GameUtils::GetCommaFormat(static_cast<std::int64_t>(current->UnlockCoin)));
    }
    // Reads fishingConfig, so it must follow the assignment above.
    LoadUnderwaterEffect();
    LoadPlayer();
    // The picker's entries in the table's order; entries beyond the characters keep the template's look.
    if (const CharacterCtrl* characters = game ? game->Character() : nullptr) {
        size_t index = 0;
        for (const auto& [id, character] : characters->AllConfigs()) {
            if (index >= CharacterList.size()) {
                break;
            }
            if (CharacterItemUI* item = CharacterList[index++].Get()) {
                item->Init(character, this);
            }
        }
    }
    if (CharacterUIBg) {
        CharacterUIBg->SetActive(false);
    }
}

AquariumFishingUIData FishingMainDialogUI::SceneData() const {
    AquariumFishingUIData data;
    data.MoveUpTime = moveUpTime;
    // The scene is told the whole time the hook spends under water: down, the stop at the bottom
    // and up. With 2, 1 and 3 seconds that makes 6.
    data.SwimTime = moveUpTime + kDownTime + stopTime;
    data.Depth = kDepth;
    data.CameraTop = cameraTop;
    data.config = fishingConfig;
    if (Fish_J_pivot && Fish_J_pivot->Parent()) {
        // The hook point from the middle of its frame, which covers the screen: by its place in the layout, so
        // that the opening's spring of the window does not move it.
        data.FishJPos = Fish_J_pivot->LocalPosition() - Fish_J_pivot->Parent()->LocalRect().Center();
    }
    return data;
}

// Borrows the shared background and starts its fishing scene. The window becomes ready by one of
// two ways, the delayed call below or ChangeEnd, which is handed to the loader; Ready itself takes
// care that only one of them counts.
void FishingMainDialogUI::BeforeOpen() {
    SoundConfigManager::PlayAudio("au_fishing_enter");
    CommonBgRoot* root = CommonBgRoot::Instance();
    if (root) {
        // Must be set before SceneData, which passes it on as CameraTop. SetDepth later measures
        // the camera's way down from the same height.
        cameraTop = root->FishingTop().y;
        const AquariumFishingUIData data = SceneData();
        // Marks that this window owes the background a RecycleFishingScene; GiveBackBackground
        // pays it once.
        holdsBackground = true;
        Camera* camera = root->LoadFishingScene({this,
                                                 [this, data](IFishingScene& loaded, Camera&) {
                                                     // The loader hands over an interface, while the
                                                     // handle needs a Component. Keeping the component
                                                     // lets Scene() notice when the scene is gone; it
                                                     // casts back on each use.
                                                     scene = dynamic_cast<Component*>(&loaded);
                                                     loaded.InitExternalData(data);
                                                 }},
                                                {this, &FishingMainDialogUI::ChangeEnd});
        scence_cameras = camera;
        if (sceneView) {
            sceneView->source = camera;
        }
    }
    if (newCharacterRed) {
        newCharacterRed->SetActive(Game() && Game()->Character() && Game()->Character()->HasNewCharacter());
    }
    DelayCall(kOpenLockSeconds, {this, [this] {
                                     // A window already closing has handed the background back.
                                     if (closing) {
                                         return;
                                     }
                                     CommonBgRoot* shown = holdsBackground ? CommonBgRoot::Instance() : nullptr;
                                     // Without a background there is nothing to wait for and the
                                     // window is ready at once. When ShowFishingScene answers
                                     // false, the window stays locked until ChangeEnd is called.
                                     if (!shown || shown->ShowFishingScene({0, cameraTop})) {
                                         Ready();
                                     }
                                 }});
}

void FishingMainDialogUI::ChangeEnd() {
    Ready();
}

// Opens the window for taps, once per opening. A second call changes nothing, and a call after
// closing has begun must not switch the buttons on again.
void FishingMainDialogUI::Ready() {
    if (readyDone || closing) {
        return;
    }
    readyDone = ready = true;
    SetAllBtnInteractable(true);
    CheckGuide();
}

// Chooses what greets the player: the first-fishing step if that tutorial is under way, else the
// change-character step once the first tutorial is finished, else the angler's tips. A guide that
// shows returns early, so tips never start beneath it.
void FishingMainDialogUI::CheckGuide() {
    GuideCtrl& guide = GuideCtrl::Instance();
    GameViewController& view = GameViewController::Instance();
    if (!guide.CheckFinishedByEventType(GuideEventType::EnterFishing)) {
        // The home entrance's tap began the first-fishing tutorial; its next step points at the cast.
        if (const std::optional<GuideStepData> step = guide.GetGuideStepData(guide.CurrentStepID());
            step && guide.CurrentEventType() == GuideEventType::EnterFishing) {
            // Remembered for GetFishItem, which offers the closing step of the tutorial only in an
            // opening that showed this one.
            isShowGuide = true;
            if (GameCtrl* game = Game()) {
                game->LogController().LogNewbieStep(NewbieStep::guide_fishing_guide_2);
            }
            view.ShowGuide(*step);
            LogAquariumViewEvent("Guide", "GuideStep_2");
            return;
        }
    } else if (guide.CheckFinishedByEventType(GuideEventType::CloseFishing) &&
               !guide.CheckFinishedByEventType(GuideEventType::ChangeCharacter) &&
               view.TryShowGuideUI(GameViewConfigEnum::FishingMainDialog, false, GuideEventType::ChangeCharacter)) {
        return;
    }
    if (player) {
        player->ShowNextTips();
    }
}

// -------------------------------------------------------------------------------------------------- the angler

void FishingMainDialogUI::LoadPlayer() {
    // Replaces the angler on the boat by the current character. The old one goes back to the pool
    // at once and the new one arrives by callback, so `player` is null in between and everything
    // that uses it must test it. A change of character must be stored before this call, since the
    // row is read here.
    const CharacterCtrl* characters = Game() ? Game()->Character() : nullptr;
    const CharacterConfig* row = characters ? characters->CurConfig() : nullptr;
    if (player) {
        AASceneObjectPool::RecycleSceneObject(&player->GetNode());
        player = nullptr;
    }
    // Any angler still on its way is called off, even when none takes its place.
    const int load = ++playerLoad;
    if (!row) {
        return;
    }
    // A copy, because the callback below may run long after this method has returned and `row`
    // points into the controller's data.
    const CharacterConfig chosen = *row;
    if (characterIcon) {
        if (SpriteRef portrait = AssetLookup::FindSprite(chosen.IconName)) {
            characterIcon->sprite = portrait;
        }
    }
    // The anglers' templates sit in the fishing folder; the address table also knows them by their own name.
    std::string address = AquariumUI::AddressOf(chosen.SkeletonName);
    if (address.empty()) {
        address = AquariumUI::AddressOf("fishing/" + chosen.SkeletonName);
    }
    AASceneObjectPool::GetSceneObject(
        address, {this, [this, load, chosen](Node* object) {
                      if (!object) {
                          return;
                      }
                      FishingPlayerDialogUI* angler = object->GetComponent<FishingPlayerDialogUI>();
                      // Only the newest load may take the boat. If load 3 arrives after load 4 has
                      // started, 3 != 4 and its object is recycled. The same happens when the
                      // window is closing, the root is gone or the template lacks the component.
                      if (load != playerLoad || closing || !playerRoot || !angler) {
                          AASceneObjectPool::RecycleSceneObject(object);
                          return;
                      }
                      object->SetParent(playerRoot.Get());
                      object->SetScale(1);
                      object->SetRotation(0);
                      object->SetAnchoredPosition({0, 0});
                      object->SetActive(true);
                      player = angler;
                      angler->Init(Game() ? Game()->FishingController() : nullptr, aquariumId, chosen);
                      angler->HideTips();
                      angler->PlayMoveIn();
                      // The angler can be replaced before the move ends, so the delay keeps a
                      // handle to this very one and tests it; `player` could be another by then.
                      Handle<FishingPlayerDialogUI> arrived(angler);
                      DelayCall(FishingPlayerDialogUI::kMoveSeconds, {this, [arrived] {
                                                                          if (arrived) {
                                                                              arrived->SetIdle();
                                                                          }
                                                                      }});
                  }});
}

// ----------------------------------------------------------------------------------------------------- buttons

std::string FishingMainDialogUI::CastButtonState() const {
    // Names the look of the enabled cast button: "Special" while the controller has a non-empty
    // key for this aquarium, "Normal" otherwise, also without a controller.
    AquariumFishingController* fishing = Game() ? Game()->FishingController() : nullptr;
    return fishing && !fishing->GetFishEpicOrNewSpeekKey(aquariumId).empty() ? "Special" : "Normal";
}

// Switches the window's main buttons and the picker's entries together. The cast button's look is
// worked out on each call, so switching on after a cast also brings the look that fits the next
// fish.
void FishingMainDialogUI::SetAllBtnInteractable(bool on) {
    for (Button* button : {closeBtn.Get(), fishingBtn.Get(), faqBtn.Get(), CharacterBtn.Get(), buyBtn.Get()}) {
        if (button) {
            button->interactable = on;
        }
    }
    for (const Handle<CharacterItemUI>& item : CharacterList) {
        if (item) {
            item->SetButtonState(on);
        }
    }
    if (fishingBtnAnim) {
        fishingBtnAnim->Play(on ? CastButtonState() : std::string("Disabied"));
    }
}

// Takes the controls away for a cast and brings them back after it. Off works at once, so no
// second tap slips in; on waits 0.4 seconds while the bar appears.
void FishingMainDialogUI::SetAllUIActive(bool on) {
    Play(bottomBtnAnim, on ? "Appear" : "Start");
    UpdateRV();
    for (const Handle<Node>& shown : {TopLine}) {
        if (shown) {
            shown->SetActive(on);
        }
    }
    if (on) {
        DelayCall(0.4f, {this, [this] {
                             // Closing may have begun during the delay, and its buttons have to
                             // stay off.
                             if (!closing) {
                                 SetAllBtnInteractable(true);
                             }
                         }});
    } else {
        SetAllBtnInteractable(false);
    }
}

// Does nothing while rvIsAddTmp is set, so that the number does not jump to the new amount before
// the flying coins have landed.
void FishingMainDialogUI::UpdateCoinNum() {
    const PlayerPropertyCtrl* property = Game() ? Game()->PlayerProperty() : nullptr;
    if (coinNum && property && !rvIsAddTmp) {
        coinNum->SetText(
            GameUtils::GetCommaFormat(static_cast<std::int64_t>(property->GetItemCount(ItemConst::GoldID, true))));
    }
}

void FishingMainDialogUI::UpdateRV() {
    if (vedioBtn) {
        vedioBtn->GetNode().SetActive(false);
    }
}

// Plays a reward video and pays its coins. The buttons stay off until the flight ends or the video
// is known to have failed.
void FishingMainDialogUI::OnFreeCoinBtnClicked() {
    if (player) {
        player->CloseAllTips();
    }
    SetAllBtnInteractable(false);
    rvIsAddTmp = true;
    GameViewController::Instance().ShowRewardVideoAd(
        RVAdsSourceType::fishing,
        {this, [this](RewardVideoStatus status) {
             if (status != RewardVideoStatus::Successful) {
                 // A status other than Successful waits a frame before the controls come back. If
                 // the success arrives within that frame, isRvSuccess is set and the success
                 // branch alone gives them back.
                 AfterFrames(1, {this, [this] {
                                     if (!isRvSuccess) {
                                         rvIsAddTmp = false;
                                         SetAllUIActive(true);
                                     }
                                 }});
                 return;
             }
             isRvSuccess = true;
             GameCtrl* game = Game();
             const int coins = game ? game->GetRewardVideoCoin() : 0;
             if (game && game->PlayerProperty()) {
                 game->PlayerProperty()->AddItem(ItemConst::GoldID, coins, ItemGotSourceType::fishingRV, true);
             }
             GameViewController::Instance().FlyCoins(
                 vedioBtn ? &vedioBtn->GetNode() : &GetNode(), coinNum ? &coinNum->GetNode() : nullptr, coins,
                 {this,
                  [this] {
                      if (GameCtrl* done = Game(); done && done->PlayerProperty()) {
                          done->PlayerProperty()->CleanTempPropertyDic(CleanPropertyCacheType::normal);
                      }
                      // The flag must fall first, because UpdateCoinNum writes nothing while it is
                      // set.
                      rvIsAddTmp = false;
                      UpdateCoinNum();
                      SetAllBtnInteractable(true);
                  }},
                 0, FlyItemType::Fly_Coin, 1);
         }});
}

void FishingMainDialogUI::HandleEvent(EventData& event) {
    if (event.Name() == "coin_count_changed") {
        UpdateCoinNum();
    } else if (event.Name() == "fishing_on_show") {
        // The pointer form of any_cast gives null for a body of another type, which leaves the
        // present fish as it is.
        if (const auto* hooked = std::any_cast<Handle<Node>>(&event.Body())) {
            fish_skeleton = *hooked;
        }
    }
}

// -------------------------------------------------------------------------------------------------------- a cast

void FishingMainDialogUI::OnClickFishing() {
    // Starts a cast. The controller decides and settles the result before any animation, so the
    // Cast routine only shows what is already fixed. NoCast and NoCoins leave before `casting` is
    // set, and the window stays usable.
    GameCtrl* game = Game();
    // Nothing before the angler is on the boat, while a cast or the picker runs, or once closing has begun.
    if (!ready || casting || closing || isShowCharacter || !player || GetCurrentButtonLockState() || !game ||
        !game->FishingController()) {
        return;
    }
    FinishFishingGuideStep(GuideEventType::EnterFishing, NewbieStep::guide_click_Click_fishing);
    player->CloseAllTips();
    SoundConfigManager::PlayAudio("au_common_click");
    // Asked before GetFishingResult, which also returns the next fish, so that the angler's
    // animation fits the fish of this cast.
    const bool isNorl = game->FishingController()->GetFishEpicOrNewSpeekKey(aquariumId).empty();
    const FishingCastResult result = game->FishingController()->GetFishingResult(aquariumId);
    if (result.state == FishingCastState::NoCast) {
        // Nothing could be drawn: nothing was paid, and the buttons stay as they are.
        return;
    }
    if (result.state == FishingCastState::NoCoins) {
        GameViewController::Instance().ShowShopUIWithAction(
            {this, [this](bool) {
                 // Runs later, when much may have changed, so aquarium, property, characters and
                 // angler are all fetched and tested again. The angler complains only if the coins
                 // still fall short of the price.
                 const AquariumsConfig* aquarium = Aquarium();
                 const PlayerPropertyCtrl* property = Game() ? Game()->PlayerProperty() : nullptr;
                 const CharacterCtrl* characters = Game() ? Game()->Character() : nullptr;
                 if (aquarium && property && characters && player &&
                     property->GetItemCount(ItemConst::GoldID, true) < aquarium->UnlockCoin) {
                     player->ShowTips(characters->GetNoCoinText());
                 }
             }});
        return;
    }
    // A paid catch is shown even when no next fish could be rolled. Signed as pre-rolled: negative in the bag.
    const int caught = nextFishId == -result.caughtFishId ? nextFishId : result.caughtFishId;
    // With -12 rolled and 12 caught, -12 is stored, and CloseView will leave that fish out of the
    // tank. The order matters: nextFishId is overwritten in the next line.
    cur_fishs.push_back(caught);
    nextFishId = result.nextFishId;
    PreloadNextCatch();
    UpdateCoinNum();
    // Stays set until GetFishItem runs, after the reward dialog has closed. Until then no cast,
    // picker or closing can start, and SetDepth may move the camera.
    casting = true;
    SetAllUIActive(false);
    if (catchScroll) {
        catchScroll->JumpToEnd();
        catchScroll->horizontal = false;
    }
    if (FishList) {
        FishList->SetActive(false);
    }
    // The sign only matters for the tank; the routine looks up the fish by its plain id.
    StartRoutine(Cast(std::abs(caught), isNorl));
}

// Puts hook, camera and line at one depth, so they cannot drift apart. The depth counts downwards
// from 0: with cameraTop at 500 and a depth of 200 the camera stands at 300 and the hook's root at
// 200.
void FishingMainDialogUI::SetDepth(float value) {
    depth = value;
    if (hookRoot) {
        hookRoot->SetAnchoredPosition({0, depth});
    }
    // Outside a cast the camera is left alone, since the opening resets the depth too.
    if (Camera* camera = scence_cameras.Get(); camera && casting) {
        camera->GetNode().SetAnchoredPosition({0, cameraTop - depth});
    }
    UpdateLine();
}

// Stretches the fishing line from the hook to the rod's tip. It does nothing while the line is
// hidden or no angler with a rod tip is there.
void FishingMainDialogUI::UpdateLine() {
    if (!Fish_J_line || !Fish_J_pivot || !Fish_J_line->IsActiveSelf()) {
        return;
    }
    FishingPlayerDialogUI* angler = player.Get();
    if (!angler || !angler->rodTip || !Fish_J_line->Parent()) {
        return;
    }
    const Node& frame = *Fish_J_line->Parent();
    // Both ends are brought into the frame of the line's parent, because the tip hangs on the
    // angler and the hook elsewhere in the layout.
    const Vec2 top = frame.ToLocal(angler->rodTip->WorldPosition());
    const Vec2 bottom = frame.ToLocal(Fish_J_pivot->WorldPosition());
    const Vec2 along = top - bottom;
    // ToLocal gives the point in the parent's frame, while the position is set from the frame's
    // middle, hence the subtraction.
    Fish_J_line->SetAnchoredPosition(bottom - frame.LocalRect().Center());
    Fish_J_line->SetSizeDelta({Fish_J_line->SizeDelta().x, glm::length(along)});
    // The angle is measured from straight up. A tip directly above the hook gives 0 degrees; one
    // 100 right and 100 up gives atan2(-100, 100), which is -45, with a length of about 141.
    Fish_J_line->SetRotation(Degrees(std::atan2(-along.x, along.y)));
}

// Null once the scene is gone or has been given back, so callers fall back on what they have.
IFishingScene* FishingMainDialogUI::Scene() const {
    return scene ? dynamic_cast<IFishingScene*>(scene.Get()) : nullptr;
}

// Tells whether the fish has met the hook on the way up. Both heights are compared in the scene's
// frame: with the hook at -400, a fish at -450 does not bite yet and one at -400 does.
bool FishingMainDialogUI::BiteNow() const {
    const IFishingScene* fishing = Scene();
    const Component* view = scene.Get();
    // The scene's own word first: "fishing_on_show" may have come before the window listened.
    const FishBehaviour* catchFish = fishing ? fishing->HookedFish() : nullptr;
    const Node* hooked = catchFish ? &catchFish->GetNode() : fish_skeleton.Get();
    const Camera* camera = scence_cameras.Get();
    if (!view || !hooked || !camera || !hooked->IsActiveInHierarchy()) {
        // No fish to meet: it bites halfway up.
        return depth <= kDepth / 2;
    }
    // In the scene's frame: the hook point sits at the camera's middle plus its offset on screen.
    const Vec2 hook = view->GetNode().ToLocal(camera->GetNode().WorldPosition()) + SceneData().FishJPos;
    return view->GetNode().ToLocal(hooked->WorldPosition()).y >= hook.y;
}

void FishingMainDialogUI::PreloadNextCatch() {
    // The picture of the fish already on the hook waits in the pool, so the cast that lands it shows it at once.
    const AquariumController* store = Game() ? Game()->Aquarium() : nullptr;
    // The id may be negative or 0. The sign is stripped for the lookup, and without a matching row
    // nothing is preloaded.
    if (const FishConfig* fish = store ? store->GetFishConfig(std::abs(nextFishId)) : nullptr) {
        AssetsPool::Instance().PreloadSprites({fish->FishImg});
    }
}

// Plays one cast from the throw to the reward dialog. It waits by co_await, so the angler, the
// scene or a node can vanish between two steps, which is why each is tested again at its use.
// `casting` is still set when the routine ends; the dialog's close callback clears it.
Routine FishingMainDialogUI::Cast(int fishId, bool isNorl) {
    const AquariumController* store = Game() ? Game()->Aquarium() : nullptr;
    const FishConfig* fish = store ? store->GetFishConfig(fishId) : nullptr;
    if (fish) {
        ShowFishPicture(Fish_J_fish.Get(), *fish, true);
    }
    // ShowFishPicture switched the node on along with its sprite. The hook goes down empty, so it
    // is switched off until the bite.
    if (Fish_J_fish) {
        Fish_J_fish->GetNode().SetActive(false);
    }
    // Fishing answers how long the throw takes; without an angler a fixed time stands in.
    co_await Seconds(player ? player->Fishing(isNorl) : 1.567f);

    // The hook is in the water.
    SoundConfigManager::PlayAudio("au_fishing_enter_water");
    for (const Handle<Node>& shown : {Fish_J_pivot, Fish_J_line}) {
        if (shown) {
            shown->SetActive(true);
        }
    }
    UIUtil::Broadcast("fishing_on_click");
    // Down: each frame a share of the way left, until within a unit of the bottom.
    while (kDepth - depth > 1) {
        // The descent slows down by itself: with 1000 left and a share of 0.1 the hook sinks 100,
        // then 90 of the remaining 900. The clamp keeps a long frame from overshooting the bottom.
        SetDepth(depth + (kDepth - depth) * std::clamp(Time::Delta() * moveDownSpeed, 0.0f, 1.0f));
        co_await NextFrame();
    }
    // The loop ends up to a unit short, so the exact bottom is set here, and the ascent starts
    // from a known depth.
    SetDepth(kDepth);
    co_await Seconds(stopTime);

    // Up at an even pace, until the fish meets the hook, and on to the top.
    const float moveUpSpeed = kDepth / moveUpTime;
    isGetFish = false;
    while (true) {
        co_await NextFrame();
        // Stopping at 0 makes the exit test below hold exactly, even when the last frame would
        // have gone above the surface.
        SetDepth(std::max(0.0f, depth - Time::Delta() * moveUpSpeed));
        // isGetFish lets the bite happen once; BiteNow can stay true for all the frames that
        // follow.
        if (!isGetFish && BiteNow()) {
            isGetFish = true;
            SoundConfigManager::PlayAudio("au_fishing_get_fish");
            if (Fish_J_fish && fish) {
                Fish_J_fish->GetNode().SetActive(true);
            }
            Play(fishingAnim, "Bite");
            UIUtil::Broadcast("fishing_on_get");
        }
        // The top ends the ascent whether or not a bite was seen. The catch was settled before the
        // cast, so the landing follows either way.
        if (depth <= 0) {
            break;
        }
    }
    SetDepth(0);
    Play(fishingAnim, "Over");
    isGetFish = false;
    UIUtil::Broadcast("fishing_on_out");
    for (const Handle<Node>& hidden : {Fish_J_pivot, Fish_J_line}) {
        if (hidden) {
            hidden->SetActive(false);
        }
    }

    // Landing: the angler hauls it in and the fish leaps out of the water in an arc over the boat.
    if (player) {
        player->FishingEnd();
    }
    SoundConfigManager::PlayAudio("au_ball_fish_fly");
    if (splash) {
        splash->Play();
    }
    if (leapFish && fish) {
        ShowFishPicture(leapFish.Get(), *fish, false);
        Node& leap = leapFish->GetNode();
        // Taken before the leap, from where the hook came out of the water, and turned into an
        // offset from the middle of the leaping fish's parent. Without a hook the leap starts at
        // that middle.
        const Vec2 from =
            Fish_J_pivot ? leap.Parent()->ToLocal(Fish_J_pivot->WorldPosition()) - leap.Parent()->LocalRect().Center()
                         : Vec2(0, 0);
        for (float t = 0; t < kLandSeconds; t += Time::Delta()) {
            const float k = std::clamp(t / kLandSeconds, 0.0f, 1.0f);
            // Up in a long arc towards the boat, turning over once, then hanging there a moment, a little bigger.
            const float rise = std::sin(std::min(1.0f, k * 1.6f) * 1.5708f);
            // The rise is complete at k = 0.625 and the turn at about 0.71. At k = 0.5 the rise is
            // about 0.95, so the fish is 45 to the left and about 275 up; towards k = 1 it nears
            // 90 left and 260 up, at a scale of 1.1.
            leap.SetAnchoredPosition(from + Vec2(-90 * k, 300 * rise - 40 * k * k));
            leap.SetRotation(-360 * std::min(1.0f, k * 1.4f));
            leap.SetScale(0.6f + 0.5f * rise);
            co_await NextFrame();
        }
        leap.SetActive(false);
    } else {
        // Without a picture the same time passes, so the angler's landing animation is not cut
        // short.
        co_await Seconds(kLandSeconds);
    }
    if (player) {
        player->SetIdle();
    }
    if (Fish_J_fish) {
        Fish_J_fish->GetNode().SetActive(false);
    }
    BallRewardDialogUIData record;
    record.fishId = fishId;
    record.fromDailyBonus = true;
    // The dialog gets the newest cell of the row as the place to fly to, or the row itself before
    // the first catch.
    record.flyFishObj = !items.empty() && items.back() ? items.back() : FishList;
    record.onFlyCallback = {this, [this] {
                                // cur_fishs already holds this catch, so more than one means that
                                // the row has earlier ones to show. With the first catch it stays
                                // hidden until GetFishItem has added a cell.
                                if (FishList && cur_fishs.size() > 1) {
                                    FishList->SetActive(true);
                                }
                            }};
    // Ends the cast. If this callback did not run, `casting` would stay set and the window could
    // neither cast nor close.
    record.onCloseCallback = {this, [this, fishId] { GetFishItem(fishId); }};
    GameViewController::Instance().ShowBallRewardDialog(record);
    SoundConfigManager::PlayAudio("au_ball_reward");
}

// Uses FishList without a test, so the caller makes sure it exists. Call it after the new cell has
// been added to `items`, whose count sets the width.
void FishingMainDialogUI::LayOutCatchRow() {
    // Up to six catches the row is as wide as they are; past that it keeps six cells' width and scrolls, showing
    // the newest at its end.
    const size_t cells = std::min(items.size(), kCatchesShown);
    FishList->SetSizeDelta({kCatchCellWidth * static_cast<float>(cells) + kCatchRowMargin, FishList->SizeDelta().y});
    const bool scrolls = items.size() > kCatchesShown;
    if (catchScroll) {
        catchScroll->horizontal = scrolls;
    }
    // The layout is rebuilt before the jump below, so that the end of the scroll range already
    // includes the new cell.
    if (catchContent) {
        Layout::Rebuild(*catchContent);
    }
    if (scrolls && catchScroll) {
        catchScroll->JumpToEnd();
    }
}

void FishingMainDialogUI::GetFishItem(int fishId) {
    // Cleared first, so that casting, the picker and closing are allowed again; the buttons
    // themselves follow 0.4 seconds later through SetAllUIActive.
    casting = false;
    if (player) {
        player->ShowGetTips();
    }
    SetAllUIActive(true);
    if (FishList) {
        FishList->SetActive(true);
        Node* cell =
            Assets::Instantiate("fishing/FishingCatchItem", catchContent ? catchContent.Get() : FishList.Get());
        const AquariumController* store = Game() ? Game()->Aquarium() : nullptr;
        const FishConfig* fish = store ? store->GetFishConfig(fishId) : nullptr;
        if (auto* item = cell ? cell->GetComponent<BallRewardItemUI>() : nullptr) {
            item->InitData(fishId);
        }
        Node* picture = cell ? cell->FindDescendant("Fish") : nullptr;
        if (picture && fish) {
            ShowFishPicture(picture->GetComponent<SpriteImage>(), *fish, false);
        }
        // Only a cell that was really made is counted, since LayOutCatchRow derives the row's
        // width from the number of items.
        if (cell) {
            items.emplace_back(cell);
        }
        LayOutCatchRow();
    }
    if (isShowGuide && GameViewController::Instance().TryShowGuideUI(GameViewConfigEnum::FishingMainDialog, false,
                                                                     GuideEventType::CloseFishing)) {
        LogAquariumViewEvent("Guide", "GuideStep_4");
    }
}

// ------------------------------------------------------------------------------------------------------ picker

void FishingMainDialogUI::OnChangeCharacterClicked() {
    // Opens the character picker. The cast button is switched off while it shows, and OnUpdate
    // closes it on a tap outside.
    if (!ready || casting || closing || isShowCharacter) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    if (GuideCtrl::Instance().CurrentEventType() == GuideEventType::ChangeCharacter) {
        // The picker's own step follows once it has opened. The screen is free meanwhile: a picker already shut,
        // or a window already closing, would leave that step lifting what nobody can tap, over home.
        GameViewController::Instance().CloseGuide(GuideCtrl::Instance().FinishGuideStep());
        DelayCall(0.6f, {this, [this] {
                             if (isShowCharacter && !closing) {
                                 GameViewController::Instance().TryShowGuideUI(GameViewConfigEnum::FishingMainDialog,
                                                                               false, GuideEventType::ClickCharacter);
                             }
                         }});
    }
    if (fishingBtn) {
        fishingBtn->interactable = false;
    }
    isShowCharacter = true;
    // Taps outside do not count yet: the release of the very tap that opened the picker would
    // otherwise close it again. They count after the delay below, and only if the picker is still
    // open.
    isCheckTouchOut = false;
    if (CharacterUIBg) {
        CharacterUIBg->SetActive(true);
    }
    Play(bottomBtnAnim, "Open");
    DelayCall(0.7f, {this, [this] { isCheckTouchOut = isShowCharacter; }});
    if (Game() && Game()->Character() && Game()->Character()->HasNewCharacter()) {
        DelayCall(1.2f, {this, [this] {
                             for (const Handle<CharacterItemUI>& item : CharacterList) {
                                 if (item) {
                                     item->ShowUnlock();
                                 }
                             }
                         }});
    }
    if (Game()) {
        // Opening the picker is logged as 0; choosing a character logs its id.
        Game()->LogController().Sink().Logcharacter(0);
    }
}

void FishingMainDialogUI::CloseCharacterUI() {
    // Done before the early return, so the cast button comes back even when the picker is already
    // marked as shut. During a cast or while closing it must stay off.
    if (fishingBtn && ready && !casting && !closing) {
        fishingBtn->interactable = true;
    }
    if (!isShowCharacter) {
        return;
    }
    Play(bottomBtnAnim, "Close");
    isShowCharacter = isCheckTouchOut = false;
    // The background stays for the closing animation. If the picker was opened again within those
    // 0.3 seconds, the late call must not hide it.
    DelayCall(0.3f, {this, [this] {
                         if (CharacterUIBg && !isShowCharacter) {
                             CharacterUIBg->SetActive(false);
                         }
                     }});
    if (newCharacterRed) {
        newCharacterRed->SetActive(Game() && Game()->Character() && Game()->Character()->HasNewCharacter());
    }
    // Closing the picker in whichever way ends the tutorial's picker step, so its overlay does not
    // outlive what it points at.
    if (GuideCtrl::Instance().CurrentEventType() == GuideEventType::ClickCharacter) {
        GameViewController::Instance().CloseGuide(GuideCtrl::Instance().FinishGuideStep());
    }
}

void FishingMainDialogUI::OnSelectCharacter(const CharacterConfig& row) {
    SoundConfigManager::PlayAudio("au_common_click");
    StartRoutine(ChangeCharacter(row));
}

// Swaps the angler with taps locked. The row is taken by value, because the routine goes on after
// OnSelectCharacter has returned and a reference could be dangling by then.
Routine FishingMainDialogUI::ChangeCharacter(CharacterConfig row) {
    // Taps wait until the new angler is on the boat; the lock goes with this routine however it ends.
    const Input::Lock lock;
    CharacterCtrl* characters = Game() ? Game()->Character() : nullptr;
    // Choosing the current character only shuts the picker; nothing is stored or loaded. The half
    // second keeps taps locked while it closes.
    if (!characters || characters->CurChar() == row.CharacterID) {
        CloseCharacterUI();
        co_await Seconds(0.5f);
        co_return;
    }
    SoundConfigManager::PlayAudio("au_fishing_enter");
    // Has to come before RefreshUI and LoadPlayer; LoadPlayer reads the controller's current
    // character and would otherwise bring the old angler back.
    characters->SetCurChar(row.CharacterID);
    if (Game()) {
        Game()->LogController().Sink().Logcharacter(row.CharacterID);
    }
    for (const Handle<CharacterItemUI>& item : CharacterList) {
        if (item) {
            item->RefreshUI();
        }
    }
    if (player) {
        player->PlayMoveOut();
    }
    // LoadPlayer recycles the old angler at once, so it waits until that one has moved out of
    // sight.
    co_await Seconds(FishingPlayerDialogUI::kMoveSeconds + 0.1f);
    LoadPlayer();
    // A template that never comes leaves the boat empty, but not the game locked.
    for (float waited = 0; waited < 5 && !(player && player->Config().CharacterID == row.CharacterID);
         waited += Time::Delta()) {
        co_await NextFrame();
    }
    co_await Seconds(0.2f);
    CloseCharacterUI();
    co_await Seconds(1.0f);
}

// Follows the rod's tip each frame, since it moves with the angler's animation even when the depth
// stands still, and watches for a tap outside the open picker.
void FishingMainDialogUI::OnUpdate() {
    UIWindowBase::OnUpdate();
    UpdateLine();
    if (!isShowCharacter || !isCheckTouchOut || !Input::PointerWentUpThisFrame()) {
        return;
    }
    // The interface's world is the layout, as the pointer's position is.
    const Vec2 point = Input::PointerPosition();
    if (!CharacterUIBg || !CharacterUIBg->WorldRect().Contains(point)) {
        CloseCharacterUI();
    }
}

// ----------------------------------------------------------------------------------------------------- closing

void FishingMainDialogUI::CloseView() {
    // Closes in two stages: the angler leaves first, and after kCloseSeconds the background, the
    // catches and the window follow. A cast under way blocks it, because its catch would not have
    // been shown yet.
    if (closing || casting || GetCurrentButtonLockState()) {
        return;
    }
    // Set before anything else, so that late callbacks, such as an arriving angler or the delayed
    // buttons, see it and stand down.
    closing = true;
    FinishFishingGuideStep(GuideEventType::CloseFishing, NewbieStep::guide_click_fishing_close);
    SetAllBtnInteractable(false);
    SoundConfigManager::PlayAudio("au_common_click");
    if (player) {
        player->CloseAllTips();
        player->PlayMoveOut();
    }
    isShowCharacter = isCheckTouchOut = false;
    DelayCall(kCloseSeconds, {this, [this] {
                                  // The angler rows off over the sea; then the aquarium comes back as the window fades.
                                  GiveBackBackground();
                                  std::vector<int> intoTank;
                                  // For catches {5, -12, 8} the list becomes {5, 8}. Two against
                                  // three means that a fish found no room, and the tank-full tip
                                  // is due.
                                  for (int id : cur_fishs) {
                                      if (id > 0) {
                                          intoTank.push_back(id);
                                      }
                                  }
                                  if (intoTank.size() != cur_fishs.size()) {
                                      ShowTankFullTipLater();
                                  }
                                  UIUtil::Broadcast("fish_buy_new", intoTank);
                                  // The angler goes back to the pool before the base class closes
                                  // the window, so the pooled object does not stay under this
                                  // window's node.
                                  if (player) {
                                      AASceneObjectPool::RecycleSceneObject(&player->GetNode());
                                      player = nullptr;
                                  }
                                  UIWindowBase::CloseView();
                              }});
}

// Returns the borrowed scene. Closing, destruction and recycling all call it, in whatever order
// they come.
void FishingMainDialogUI::GiveBackBackground() {
    scene = nullptr;
    // The flag is cleared as it is read, so only the first call reaches RecycleFishingScene; a
    // later one cannot take the background from whoever holds it by then.
    if (!std::exchange(holdsBackground, false)) {
        return;
    }
    if (CommonBgRoot* root = CommonBgRoot::Instance()) {
        root->RecycleFishingScene();
    }
}

// Covers closings that do not pass through CloseView's delay. After CloseView it repeats harmless
// steps.
void FishingMainDialogUI::BeforeClose() {
    closing = true;
    SetAllBtnInteractable(false);
    GiveBackBackground();
}

void FishingMainDialogUI::OnDestroy() {
    GiveBackBackground();
    UIWindowBase::OnDestroy();
}

void FishingMainDialogUI::LoadUnderwaterEffect() {
    // Counted before the early returns, so an effect still loading for the former aquarium is
    // dropped even when this one has none.
    const int load = ++effectLoad;
    if (!BGDH) {
        return;
    }
    // The window is reused, so the last opening's effect is returned to the pool before a new one
    // is added.
    AASceneObjectPool::RecycleAllChildren(BGDH.Get());
    if (fishingConfig.UnderwaterEffect.empty()) {
        return;
    }
    std::string address = AquariumUI::AddressOf(fishingConfig.UnderwaterEffect);
    if (address.empty()) {
        address = AquariumUI::AddressOf("fishing/" + fishingConfig.UnderwaterEffect);
    }
    AASceneObjectPool::GetSceneObject(address, {this, [this, load](Node* object) {
                                                    if (!object) {
                                                        return;
                                                    }
                                                    if (load != effectLoad || !BGDH) {
                                                        AASceneObjectPool::RecycleSceneObject(object);
                                                        return;
                                                    }
                                                    object->SetParent(BGDH.Get());
                                                    object->SetScale(1);
                                                    object->SetRotation(0);
                                                    // Anchors at both corners with no size of its own
                                                    // stretch the effect over the whole of its parent.
                                                    object->SetAnchors(Vec2(0), Vec2(1));
                                                    object->SetAnchoredPosition({0, 0});
                                                    object->SetSizeDelta({0, 0});
                                                    object->SetActive(true);
                                                }});
}

void FishingMainDialogUI::OnRecycle() {
    GiveBackBackground();
    ready = casting = false;
    // Both counters move on, so an angler or effect that arrives after recycling no longer matches
    // its number and goes back to the pool.
    ++playerLoad;
    ++effectLoad;
    UIWindowBase::OnRecycle();
}

VELMORA_COMPONENT(FishingMainDialogUI);

} // namespace Velmora
