#include "aquarium/views/FishingMainDialogUI.h"

#include <algorithm>
#include <cmath>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/logic/AquariumFishingController.h"
#include "aquarium/logic/CharacterCtrl.h"
#include "aquarium/views/BallRewardDialogUI.h"
#include "aquarium/views/FishingGuide.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/assets/Assets.h"
#include "engine/render/AssetLookup.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/TvUIMgr.h"
#include "utils/GameUtils.h"

namespace Velmora {

namespace {

constexpr int kCoinItem = 20001;

GameCtrl* Game() {
    return GameCtrl::Instance();
}

/// The fish's picture, the row's sprite.
void ShowFishPicture(SpriteImage* image, const FishConfig& fish) {
    if (!image) {
        return;
    }
    image->sprite = AssetLookup::FindSprite(fish.FishImg);
    image->GetNode().SetActive(image->sprite != nullptr);
}

} // namespace

const AquariumsConfig* FishingMainDialogUI::Aquarium() const {
    const AquariumController* store = Game() ? Game()->Aquarium() : nullptr;
    return store ? store->GetAquariumConfig(aquariumId) : nullptr;
}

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
        if (hookNode) {
            hookStart = hookNode->AnchoredPosition();
        }
    }
    cur_fishs.clear();
    for (const Handle<Node>& item : items) {
        if (item) {
            item->Destroy();
        }
    }
    items.clear();
    ready = casting = closing = false;
    SetAllBtnInteractable(false);
    SetHookDepth(0);
    if (hookFish) {
        hookFish->GetNode().SetActive(false);
    }
    if (tips) {
        tips->SetActive(false);
    }
    GameCtrl* game = Game();
    const AquariumController* store = game ? game->Aquarium() : nullptr;
    const AquariumsConfig* current = store ? store->GetCurrentAquariumConfig() : nullptr;
    aquariumId = current ? current->ID : 0;
    nextFishId = current && game->Fishing() ? game->Fishing()->GenerateFishingResult(aquariumId, false) : 0;
    if (nextFishId > 0 && !store->CanAddFishInAquarium(nextFishId, aquariumId)) {
        nextFishId = -nextFishId;
    }
    UpdateCoinNum();
    if (current && aquariumName) {
        aquariumName->SetText(TextConfigManager::Instance().GetText(current->AquariumsName));
    }
    if (current && priceNum) {
        priceNum->SetText(GameUtils::GetCommaFormat(static_cast<std::int64_t>(current->UnlockCoin)));
    }
}

void FishingMainDialogUI::BeforeOpen() {
    SoundConfigManager::PlayAudio("au_fishing_enter");
    DelayCall(kOpenLockSeconds, {this, [this] {
                                     ready = true;
                                     SetAllBtnInteractable(true);
                                 }});
}

void FishingMainDialogUI::SetAllBtnInteractable(bool on) {
    for (Button* button : {closeBtn.Get(), fishingBtn.Get(), faqBtn.Get()}) {
        if (button) {
            button->interactable = on;
        }
    }
}

void FishingMainDialogUI::UpdateCoinNum() {
    const PlayerPropertyCtrl* property = Game() ? Game()->PlayerProperty() : nullptr;
    if (coinNum && property) {
        coinNum->SetText(GameUtils::GetCommaFormat(static_cast<std::int64_t>(property->GetItemCount(kCoinItem, true))));
    }
}

void FishingMainDialogUI::HandleEvent(EventData& event) {
    if (event.Name() == "coin_count_changed") {
        UpdateCoinNum();
    }
}

void FishingMainDialogUI::SetHookDepth(float depth) {
    if (hookNode) {
        hookNode->SetAnchoredPosition(hookStart - Vec2(0, depth));
    }
    if (line) {
        line->SetSizeDelta({line->SizeDelta().x, lineBase + depth});
    }
}

void FishingMainDialogUI::ShowTips(const std::string& text) {
    if (!tips || !tipsText || text.empty()) {
        return;
    }
    tipsText->SetText(text);
    tips->SetActive(true);
    CancelDelayCall(tipsHide);
    tipsHide = DelayCall(3.0f, {this, [this] { tips->SetActive(false); }});
}

void FishingMainDialogUI::OnClickFishing() {
    GameCtrl* game = Game();
    if (!ready || casting || closing || GetCurrentButtonLockState() || !game || !game->Fishing()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    FinishFishingGuideStep(GuideEventType::EnterFishing, NewbieStep::guide_click_Click_fishing);
    const FishingCastResult result = game->Fishing()->GetFishingResult(aquariumId);
    if (result.state == FishingCastState::NoCast) {
        // Nothing could be drawn: nothing was paid, and the buttons stay as they are.
        return;
    }
    if (result.state == FishingCastState::NoCoins) {
        const CharacterCtrl* characters = game->Character();
        ShowTips(characters ? TextConfigManager::Instance().GetText(characters->GetNoCoinText()) : std::string{});
        return;
    }
    // A paid catch is shown even when no next fish could be rolled.
    // Signed as pre-rolled: negative when it went to the bag.
    const int caught = nextFishId == -result.caughtFishId ? nextFishId : result.caughtFishId;
    cur_fishs.push_back(caught);
    nextFishId = result.nextFishId;
    UpdateCoinNum();
    StartRoutine(Cast(std::abs(caught)));
}

Routine FishingMainDialogUI::Cast(int fishId) {
    casting = true;
    SetAllBtnInteractable(false);
    if (tips) {
        tips->SetActive(false);
    }
    const AquariumController* store = Game() ? Game()->Aquarium() : nullptr;
    const FishConfig* fish = store ? store->GetFishConfig(fishId) : nullptr;
    SoundConfigManager::PlayAudio("au_fishing_short");
    co_await Seconds(kThrowSeconds);
    SoundConfigManager::PlayAudio("au_fishing_enter_water");
    // Down: each frame a share of the way left, until within a unit of the bottom.
    float depth = 0;
    while (hookDepth - depth > 1) {
        depth += (hookDepth - depth) * std::clamp(Time::Delta() * moveDownSpeed * 2, 0.0f, 1.0f);
        SetHookDepth(depth);
        co_await NextFrame();
    }
    SetHookDepth(hookDepth);
    co_await Seconds(kStopSeconds);
    // Up at an even pace; the fish bites halfway.
    bool bitten = false;
    for (float elapsed = 0; elapsed < kMoveUpSeconds; elapsed += Time::Delta()) {
        SetHookDepth(hookDepth * (1 - elapsed / kMoveUpSeconds));
        if (!bitten && elapsed >= kMoveUpSeconds / 2) {
            bitten = true;
            SoundConfigManager::PlayAudio("au_fishing_get_fish");
            if (fish) {
                ShowFishPicture(hookFish.Get(), *fish);
            }
        }
        co_await NextFrame();
    }
    SetHookDepth(0);
    co_await Seconds(kLandSeconds);
    if (hookFish) {
        hookFish->GetNode().SetActive(false);
    }
    BallRewardDialogUIData record;
    record.fishId = fishId;
    record.fromDailyBonus = true;
    record.flyFishObj = fishList;
    record.onCloseCallback = {this, [this, fishId] { GetFishItem(fishId); }};
    GameViewController::Instance().ShowBallRewardDialog(record);
    SoundConfigManager::PlayAudio("au_ball_reward");
}

void FishingMainDialogUI::GetFishItem(int fishId) {
    casting = false;
    if (const AquariumFishingController* fishing = Game() ? Game()->Fishing() : nullptr) {
        const std::string line = fishing->GetFishSpeekKey();
        if (!line.empty()) {
            ShowTips(TextConfigManager::Instance().GetText(line));
        }
    }
    if (fishList) {
        Node* cell = Assets::Instantiate("fishing/FishingCatchItem", fishList.Get());
        const AquariumController* store = Game() ? Game()->Aquarium() : nullptr;
        const FishConfig* fish = store ? store->GetFishConfig(fishId) : nullptr;
        Node* picture = cell ? cell->FindDescendant("Fish") : nullptr;
        if (picture && fish) {
            ShowFishPicture(picture->GetComponent<SpriteImage>(), *fish);
        }
        if (cell) {
            items.emplace_back(cell);
        }
    }
    DelayCall(0.4f, {this, [this] {
                         if (!closing) {
                             SetAllBtnInteractable(true);
                         }
                     }});
}

void FishingMainDialogUI::CloseView() {
    if (closing || casting || GetCurrentButtonLockState()) {
        return;
    }
    closing = true;
    FinishFishingGuideStep(GuideEventType::CloseFishing, NewbieStep::guide_click_fishing_close);
    SetAllBtnInteractable(false);
    SoundConfigManager::PlayAudio("au_common_click");
    DelayCall(kCloseSeconds,
              {this, [this] {
                   std::vector<int> intoTank;
                   for (int id : cur_fishs) {
                       if (id > 0) {
                           intoTank.push_back(id);
                       }
                   }
                   if (intoTank.size() != cur_fishs.size()) {
                       // Once however many went to the bag, on a timer that outlives this window.
                       if (TvUIMgr* manager = TvUIMgr::Instance()) {
                           manager->After(1.0f, {manager, [] {
                                                     GameViewController::Instance().ShowCommonTip(
                                                         TextConfigManager::Instance().GetText("ball_tank_full_tip"));
                                                 }});
                       }
                   }
                   if (GameMain::Event()) {
                       GameMain::Event()->Broadcast("fish_buy_new", intoTank);
                   }
                   UIWindowBase::CloseView();
               }});
}

void FishingMainDialogUI::OnRecycle() {
    ready = casting = false;
    UIWindowBase::OnRecycle();
}

VELMORA_COMPONENT(FishingMainDialogUI);

} // namespace Velmora
