/*
 * Fills a reusable reward window from a copied record, holds its button for a while, then passes
 * the fish on. InitExternalData stores and draws the record, AfterOpen starts the animation and
 * the button's lock, and OnContinueClicked runs the record's callbacks and closes. The record, the
 * continued flag and the filling number tie these steps together, and OnRecycle clears the first
 * and moves the last on.
 */
#include "aquarium/views/BallRewardDialogUI.h"

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AquariumViewLog.h"
#include "aquarium/views/FishBehaviour.h"
#include "aquarium/views/FishingGuide.h"
#include "assets/localization/TextMeshBind.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "home/views/FlyItemMgr.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {

namespace {

void ShowAll(const std::vector<Handle<Node>>& parts, bool show) {
    for (const Handle<Node>& part : parts) {
        if (part) {
            part->SetActive(show);
        }
    }
}

AquariumController* Store() {
    GameCtrl* game = GameCtrl::Instance();
    return game ? game->Aquarium() : nullptr;
}

} // namespace

void BallRewardDialogUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // The pointer form of any_cast gives null for another type instead of throwing. The record is
    // then empty, nothing is drawn and a tap on continue does nothing.
    const auto* record = std::any_cast<BallRewardDialogUIData>(&data);
    uiData = record ? std::optional(*record) : std::nullopt;
    continued = false;
    BindEvent();
    FillViewData();
}

void BallRewardDialogUI::BindEvent() {
    // InitExternalData may run again on the same window, so the listener is set only the first
    // time the button is there.
    if (!bound && continueBtn) {
        bound = true;
        continueBtn->SetListener({this, &BallRewardDialogUI::OnContinueClicked});
    }
}

void BallRewardDialogUI::FillViewData() {
    // The number moves before the early returns, so a fish still loading for the former record is
    // outdated even when this call draws nothing.
    ++filling;
    if (!uiData) {
        return;
    }
    if (titleTxt) {
        // Only fishing and the ball machine give the window a row to fly the fish to; every other opener (the daily
        // bonus, the pass, bingo, the puzzle) gives the fish as a prize, and it was not caught.
        titleTxt->SetKey(uiData->flyFishObj ? "Fishing.Reward.Title" : "Fishing.Reward.Gift");
    }
    const AquariumController* store = Store();
    const FishConfig* fish = store ? store->GetFishConfig(uiData->fishId) : nullptr;
    if (!fish) {
        return;
    }
    // ColorType 0 to 3 picks one frame: 2 shows rareObjs and hides the other three lists. Any
    // other value hides all four.
    ShowAll(uniqueObjs, fish->ColorType == 0);
    ShowAll(commonObjs, fish->ColorType == 1);
    ShowAll(rareObjs, fish->ColorType == 2);
    ShowAll(epicObjs, fish->ColorType == 3);
    if (newObj) {
        // The fish just granted is counted, so the first of its kind is below 2.
        newObj->SetActive(store->GetTotalFishCountByFishId(uiData->fishId) < 2);
    }
    if (fishNameTxt) {
        fishNameTxt->SetText(TextConfigManager::Instance().GetText(fish->NameKey));
    }
    if (!fishObj) {
        return;
    }
    AASceneObjectPool::RecycleAllChildren(fishObj.Get());
    // Mirrored, so that it faces the name.
    FishBehaviour::PlaceStillWhenLoaded(*this, fish->FishSkeleton, fishObj, 0.85f, filling);
}

void BallRewardDialogUI::AfterOpen() {
    const bool daily = uiData && uiData->fromDailyBonus;
    if (uiAnimator) {
        // "Open_2" needs both a daily bonus record and an animator that has the state; otherwise
        // "Open" plays.
        uiAnimator->Play(daily && uiAnimator->HasState("Open_2") ? "Open_2" : "Open");
    }
    if (continueBtn) {
        continueBtn->interactable = false;
    }
    // The guide is tried at the moment the button wakes, so it cannot point at a locked button.
    // The step is logged only if the guide really came up.
    DelayCall(kContinueLockSeconds,
              {this, [this] {
                   if (continueBtn) {
                       continueBtn->interactable = true;
                   }
                   if (GameViewController::Instance().TryShowGuideUI(GameViewConfigEnum::FishingMainDialog, false,
                                                                     GuideEventType::RewardFish)) {
                       LogAquariumViewEvent("Guide", "GuideStep_3");
                   }
               }});
}

void BallRewardDialogUI::OnContinueClicked() {
    // The continued flag makes a second tap harmless while the window is closing, so the callbacks
    // run once for each record.
    if (continued || !uiData || GetCurrentButtonLockState() || IsClosing()) {
        return;
    }
    continued = true;
    FinishFishingGuideStep(GuideEventType::RewardFish, NewbieStep::guide_click_fishing_reslutf);
    if (continueBtn) {
        continueBtn->interactable = false;
    }
    if (uiData->onFlyCallback) {
        uiData->onFlyCallback();
    }
    // A copy is taken because OnRecycle resets uiData, which can happen while the fish is still in
    // the air.
    Action<> landed = uiData->onCloseCallback;
    FlyItemMgr* flights = FlyItemMgr::Instance();
    if (uiData->flyFishObj && flights && fishObj) {
        // The flight outlives this window, so the landing belongs to the fly manager.
        flights->FlyFish(fishObj.Get(), uiData->flyFishObj.Get(), uiData->fishId,
                         {flights,
                          [landed](int arrived, int) {
                              // Only a call with arrived at 1 counts as the landing; one with 2
                              // would not run the close callback again.
                              if (arrived == 1) {
                                  if (landed) {
                                      landed();
                                  }
                              }
                          }},
                         0, FlyItemType::Fly_FishSimple, 0);
    } else {
        if (landed) {
            landed();
        }
    }
    SoundConfigManager::PlayAudio("au_common_click");
    SoundConfigManager::PlayAudio("au_ball_fish_fly");
    CloseView();
}

void BallRewardDialogUI::OnRecycle() {
    ++filling;
    if (fishObj) {
        AASceneObjectPool::RecycleAllChildren(fishObj.Get());
    }
    uiData.reset();
    UIWindowBase::OnRecycle();
}

VELMORA_COMPONENT(BallRewardDialogUI);

} // namespace Velmora
