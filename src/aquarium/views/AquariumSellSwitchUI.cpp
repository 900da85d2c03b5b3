/*
 * Runs two windows, one confirming a fish sale and one covering a change of aquarium. The sale
 * window prices its fish on opening, hands them to onConfirmed on Confirm and passes the same
 * totals on once it has closed. The switch window opens on its bubble, waits for
 * FishSceneSwitchOver, then either closes or fades its message in; closing it by the button
 * broadcasts fish_deco_appear.
 */
#include "aquarium/views/AquariumSellSwitchUI.h"

#include "aquarium/logic/AquariumController.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

// ---- The sale's confirmation ----

void AquariumSellFishUI::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    // The pointer form of any_cast gives null for a record of another type instead of throwing,
    // and the window then opens on an empty sale.
    const auto* given = std::any_cast<AquariumSellFishUIData>(&record);
    hasData = given != nullptr;
    data = given ? *given : AquariumSellFishUIData{};
    if (confirmBtn) {
        confirmBtn->SetListener({this, [this] {
                                     UIUtil::PlayClickSound();
                                     Confirm();
                                 }});
    }
    for (const Handle<Button>& button : {closeBtn, cancelBtn}) {
        if (button) {
            button->SetListener({this, [this] {
                                     UIUtil::PlayClickSound();
                                     CloseView();
                                 }});
        }
    }
    const GameViewController::FishSalePrice price = GameViewController::SalePriceOf(data.fishConfig);
    coinCount = price.coins;
    diamondCount = price.diamonds;
    if (coinGroup) {
        coinGroup->SetActive(coinCount > 0);
    }
    if (coinRewardNum) {
        coinRewardNum->SetText(std::to_string(coinCount));
    }
    if (diamondGroup) {
        diamondGroup->SetActive(diamondCount > 0);
    }
    if (diamondNum) {
        diamondNum->SetText(std::to_string(diamondCount));
    }
    // A reopened window must not carry the last sale's flag, or a cancel would run the after-sale
    // callback in AfterClose.
    selled = false;
    if (fishCount) {
        fishCount->SetText(std::to_string(data.fishConfig.size()));
    }
}

// The totals stay as priced on opening: fish worth 120 coins and no diamonds go to onConfirmed
// here, and AfterClose later passes on 120 and 0. The other two buttons leave selled false, so
// their close passes nothing on.
void AquariumSellFishUI::Confirm() {
    CloseView();
    if (data.onConfirmed) {
        data.onConfirmed(data.fishConfig, data.aquariumsConfig, coinGroup.Get(), diamondGroup.Get());
    }
    selled = true;
}

void AquariumSellFishUI::AfterClose() {
    UIWindowBase::AfterClose();
    if (selled && data.afterCloseConfirmSellFish) {
        // Cleared before the call, so one confirmation runs the callback once even if that leads
        // back here.
        selled = false;
        data.afterCloseConfirmSellFish(coinCount, diamondCount);
    }
}

VELMORA_COMPONENT(AquariumSellFishUI);

// ---- The switch ----

void AquariumSwitchUI::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    if (!inited && closeBtn) {
        inited = true;
        closeBtn->SetListener({this, &AquariumSwitchUI::Close});
    }
    if (bubbleRoot) {
        bubbleRoot->SetActive(true);
    }
    if (normalRoot) {
        // A fade still running from the last opening would lift alpha from the 0 set next.
        Tweens::Kill(*normalRoot);
        normalRoot->alpha = 0;
        normalRoot->GetNode().SetActive(false);
    }
    const auto* given = std::any_cast<AquariumSwitchUIData>(&record);
    data = given ? *given : AquariumSwitchUIData{};
    if (progress) {
        progress->SetActive(false);
    }
    SoundConfigManager::PlayAudio("au_ChangeTheme_bubble");
    const TextConfigManager& texts = TextConfigManager::Instance();
    const AquariumsConfig* target = data.target ? data.target->config : nullptr;
    if (des) {
        des->SetText(texts.GetText("Aquariums_ChangeTheme", {target ? texts.GetText(target->AquariumsName) : ""}));
    }
    if (icon && target) {
        UIUtil::SetSpriteByKey(icon.Get(), target->FishTankImg);
    }
    if (oldIcon && data.oldAquarium) {
        UIUtil::SetSpriteByKey(oldIcon.Get(), data.oldAquarium->FishTankImg);
    }
}

void AquariumSwitchUI::HandleEvent(EventData& e) {
    if (e.Name() != "FishSceneSwitchOver") {
        return;
    }
    if (bubbleAnim && bubbleAnim->HasState("Disappear")) {
        bubbleAnim->Play("Disappear");
    } else if (bubbleRoot) {
        bubbleRoot->SetActive(false);
    }
    // Only a body of true leads to the message; false, or no bool at all, ends the window without
    // the broadcast that Close sends.
    const bool* crossFaded = e.BodyAs<bool>();
    if (!crossFaded || !*crossFaded) {
        CloseView();
        return;
    }
    if (normalRoot) {
        normalRoot->GetNode().SetActive(true);
        Tweens::Alpha(*normalRoot, 1, 0.5f);
    }
}

// The broadcast carries no body, which AquariumUI::HandleEvent turns into decoration number 0.
void AquariumSwitchUI::Close() {
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
    UIUtil::Broadcast("fish_deco_appear");
}

VELMORA_COMPONENT(AquariumSwitchUI);

} // namespace Velmora
