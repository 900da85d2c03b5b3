/*
 * Runs the piggy bank: its main window, the window where a bought bank is broken, the claim window
 * and the home-screen entrance. The main window opens in one of three ways, by a tap, to show a
 * save or to show a full bank, and both InitExternalData and AfterOpen branch on the same two
 * flags of uiData. A purchase pays through the controller, starts the next cycle, saves and hands
 * the coin count to the break window, which passes it on to the claim window. The entrance is a
 * small state machine whose two save states lead back to idle or full when their clips end.
 */
#include "events/views/MiniGamePigUI.h"

#include <algorithm>
#include <cmath>

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "data/save/SaveLoadMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "effects/AnimatorExtension.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "events/logic/MiniGamePigCtrl.h"
#include "home/views/CommonrewardItemUI.h"
#include "home/views/SimpleCountDown.h"
#include "play/GameCtrl.h"
#include "services/logic/PlatformManager.h"
#include "ui/ViewNodes.h"
#include "ui/controller/GameViewController.h"
#include "utils/scene/EngineExtensions.h"

namespace Velmora {

namespace {

void Play(SoundConfigEnum sound) {
    SoundConfigManager::Instance().PlayAudio(sound);
}

std::string Text(std::string_view key) {
    return TextConfigManager::Instance().GetText(key);
}

MiniGamePigCtrl* Pig() {
    GameCtrl* game = GameCtrl::Instance();
    return game ? game->GetPigCtrl() : nullptr;
}

} // namespace

int MiniGamePigUI::Percent(int coins, int minCoins) {
    // The result is how far the coins lie above the minimum, in percent and cut toward zero: 1999
    // over 1500 is 33.27 and gives 33. Below the minimum it turns negative, so 900 over 1000 gives
    // -10. A minimum of 0 gives 0 instead of a division by zero.
    if (minCoins <= 0) {
        return 0;
    }
    return static_cast<int>(std::trunc((coins - minCoins) * 100.0 / minCoins));
}

void MiniGamePigUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // A payload of another type, or none, falls back to a default record.
    if (const auto* record = std::any_cast<MiniGamePigUIData>(&data)) {
        uiData = *record;
    } else {
        uiData = {};
    }
    pigCtrl = Pig();
    GameCtrl* game = GameCtrl::Instance();
    // May end up empty; the price on the button is then blank and OnClickBuy shows a tip instead
    // of starting a purchase.
    iapItemData = game && game->Shop() ? game->Shop()->GetMiniGameIAPPigItem() : std::nullopt;
    minCoinLimit = pigCtrl ? pigCtrl->GetCoinMinLimit() : 0;
    maxCoinLimit = pigCtrl ? pigCtrl->GetCoinLimit() : 0;
    // Capped at the bank's limit and kept for the whole opening. OnPurchaseResult hands this
    // number to the break window.
    coin = pigCtrl ? std::min(pigCtrl->GetCoinCount(true), maxCoinLimit) : 0;
    if (simpleCountDown && pigCtrl) {
        simpleCountDown->Init(DateTime::FromUnixSeconds(pigCtrl->GetActivityEndTimeAsSecond()), nullptr, 1, {},
                              Text("countdown_finished"));
    }
    // The bar is the bank's coins out of its most, so it starts at 0 and a new bank shows its starting sum on it.
    EngineExtensions::SetTextSafe(progressBeginText, "0");
    EngineExtensions::SetTextSafe(progressLimitText, std::to_string(maxCoinLimit));
    // The price localized by the store comes first, then the configured one, then nothing.
    const std::string price = iapItemData ? (iapItemData->SDKLocalizedPrice.empty() ? iapItemData->DisplayPrice
                                                                                    : iapItemData->SDKLocalizedPrice)
                                          : std::string();
    EngineExtensions::SetTextSafe(priceText, TextConfigManager::Instance().GetText("Piggy_BuyBtn", {price}));
    EngineExtensions::SetTextSafe(progressTipText, Text(uiData.coin >= maxCoinLimit ? "Piggy_Des_2" : "Piggy_Des_1"));
    // Switched off for the three cases below. The save case leaves it off, and PlaySave brings it
    // up through ShowPercent once the count has settled.
    Show(disCountObj, false);
    EngineExtensions::SetTextSafe(progressText, std::to_string(uiData.coin));
    if (!uiData.isAuto) {
        // Opened by a tap, the window commits what the last deals dropped in and shows that one count everywhere.
        const int c = pigCtrl ? pigCtrl->GetCoinCount(true) : 0;
        Show(maxObj, c >= maxCoinLimit);
        ShowPercent(c);
        SetBar(c, c);
        EngineExtensions::SetTextSafe(progressText, std::to_string(c));
    } else if (uiData.isMax) {
        Show(maxObj, true);
        Show(disCountObj, true);
        // A full bank shows its bonus without the threshold of ShowPercent. With a minimum of 1000
        // and a limit of 3000 that is 200%.
        EngineExtensions::SetTextSafe(disCountText, std::to_string(Percent(maxCoinLimit, minCoinLimit)) + "%");
        SetBar(maxCoinLimit, maxCoinLimit);
    } else {
        Show(maxObj, false);
        // The fill and the text come from different counts here. PlaySave moves the fill after the
        // window has opened and does not touch this text.
        SetBar(pigCtrl ? pigCtrl->GetCoinCount(false) : 0, uiData.coin);
    }
    if (pigCtrl) {
        // Comes after the counts above have been read from the controller; moving it up could
        // change what they show.
        pigCtrl->CleanCoinCache();
    }
    // Hidden here so that AfterOpen can switch on just the one that fits this opening.
    Show(saveObject, false);
    Show(saveFullObject, false);
    Show(fullObject, false);
}

float MiniGamePigUI::Fill(float count) const {
    // The divisor is at least 1, so a limit of 0, as when there is no controller, does not divide
    // by zero. 1500 of 3000 gives 0.5, and 3500 is held at 1.
    return std::clamp(count / std::max(1, maxCoinLimit), 0.f, 1.f);
}

void MiniGamePigUI::SetBar(int count, int barTextCount) {
    if (progressInfo) {
        progressInfo->SetValue(Fill(static_cast<float>(count)), false);
    }
    EngineExtensions::SetTextSafe(progressInfoText, std::to_string(barTextCount) + "/" + std::to_string(maxCoinLimit));
}

void MiniGamePigUI::ShowPercent(int coins) {
    const int percent = Percent(coins, minCoinLimit);
    // A small bonus is not advertised. With a minimum of 1000, 1190 coins give 19 and hide the
    // badge, while 1200 give 20 and show it.
    Show(disCountObj, percent >= 20);
    EngineExtensions::SetTextSafe(disCountText, std::to_string(percent) + "%");
}

void MiniGamePigUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    // The clips' events play the sounds.
    if (uiData.isAuto && uiData.isMax) {
        if (mainAnimator) {
            mainAnimator->Play("Full");
        }
        Show(saveFullObject, true);
    } else if (uiData.isAuto) {
        if (mainAnimator) {
            mainAnimator->Play("Save");
        }
        Show(saveObject, true);
        // The target is capped at the limit: 2900 coins plus 300 cached with a limit of 3000
        // counts up to 3000.
        StartRoutine(PlaySave(uiData.coin, std::min(uiData.coin + uiData.coinCache, maxCoinLimit)));
    } else {
        if (mainAnimator) {
            mainAnimator->Play("Open");
        }
        Show(fullObject, pigCtrl && pigCtrl->isFull());
    }
}

Routine MiniGamePigUI::PlaySave(int from, int to) {
    // The bar and the big number rise together, easing out; the bar's text keeps the count from before the save.
    const int steps = std::max(1, static_cast<int>(aniTime * 60));
    // Starts at 1 so the first step already moves. An aniTime of 0 still makes one step, which
    // jumps straight to the end.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        // From 1000 to 2000, the halfway step has t = 0.5 and eased = 0.75 and shows 1750. The
        // last step has t = 1, so the count ends exactly on the target.
        const float eased = 1 - (1 - t) * (1 - t);
        const float value = from + (to - from) * eased;
        if (progressInfo) {
            progressInfo->SetValue(Fill(value), false);
        }
        EngineExtensions::SetTextSafe(progressText, std::to_string(static_cast<int>(std::lround(value))));
        co_await Seconds(aniTime / steps);
    }
    // These wait until the count has arrived, so the window does not announce a full bank while
    // the bar is still rising.
    if (to >= maxCoinLimit) {
        Show(maxObj, true);
        EngineExtensions::SetTextSafe(progressTipText, Text("Piggy_Des_2"));
    }
    // Taken from the controller when there is one, and from the animated target otherwise.
    ShowPercent(pigCtrl ? pigCtrl->GetCoinCount(true) : to);
}

void MiniGamePigUI::OnClickClose() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Play(SoundConfigEnum::au_common_click);
    CloseView();
}

void MiniGamePigUI::OnClickBuy() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    // Locked before the delay, so a second tap within it cannot start another purchase. The lock
    // lasts until the purchase answers: a failure releases it, and a success closes the window.
    LockAllButton();
    Play(SoundConfigEnum::au_common_click);
    purchase = DelayCall(
        0.2f,
        {this, [this] {
             // Checked after the delay, not at the tap. A missing product shows the same message
             // as a missing connection.
             if (!iapItemData || !PlatformManager::IsInternetReachability()) {
                 UnLockAllButton();
                 GameViewController::Instance().ShowCommonTip(Text("Shop_No_Internet"));
                 return;
             }
             // A copy, so that setting position does not change the item held by the window.
             ShopItemData product = *iapItemData;
             product.position = "piggy";
             GameViewController::Instance().StartPurchaseNoShop(product, {this, &MiniGamePigUI::OnPurchaseResult});
         }});
}

void MiniGamePigUI::OnPurchaseResult(bool success) {
    if (!success) {
        // Cancelled or failed: the shop has said so; the window stays usable.
        UnLockAllButton();
        return;
    }
    // Copied before the window closes and the next cycle starts, so the break window is told the
    // count of the bank that was bought.
    const int paid = coin;
    if (pigCtrl) {
        // Has to come before StartNewMiniGameCycle, because the payout belongs to the bank that
        // cycle replaces.
        pigCtrl->AddReward();
    }
    CloseView();
    if (pigCtrl) {
        pigCtrl->StartNewMiniGameCycle();
    }
    // The bank's coins and the next bank are written together at once: a kill now neither loses the coins nor
    // offers the bought bank for sale again.
    if (SaveLoadMgr::HasInstance()) {
        SaveLoadMgr::Instance().HighPrioritySave();
    }
    // The break window reads its payload with any_cast to int, so passing another type here would
    // make it show 0 coins.
    GameViewController::Instance().ShowView(GameViewConfigEnum::MiniGamePigBreakUI, paid);
}

void MiniGamePigUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    Interactable(closeBtn, false);
    Interactable(playBtn, false);
}

void MiniGamePigUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    Interactable(closeBtn, true);
    Interactable(playBtn, true);
}

// ---- The break window ----

void MiniGamePigBreakUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // Without an int payload the count is 0, and the window still opens and can be broken.
    const auto* count = std::any_cast<int>(&data);
    coin = count ? *count : 0;
    // Undoes what OnClickClose left behind, namely the flag, the disabled button, the hidden text
    // and the "Close" look, so the window can be opened for another bank.
    breaking = false;
    Interactable(closeBtn, true);
    if (des) {
        des->GetNode().SetActive(true);
    }
    if (bubbleAnim) {
        bubbleAnim->Play("Idle");
    }
}

void MiniGamePigBreakUI::OnClickClose() {
    if (breaking || GetCurrentButtonLockState()) {
        return;
    }
    // Set before the clip starts. A second tap or the back key during the clip is turned away, so
    // Broken runs once for each opening.
    breaking = true;
    Play(SoundConfigEnum::au_common_click);
    if (des) {
        des->GetNode().SetActive(false);
    }
    Interactable(closeBtn, false);
    Play(SoundConfigEnum::au_pig_break);
    // Without an animator or a "Close" state there is nothing to wait for, and the claim window
    // follows at once instead of never.
    if (bubbleAnim && bubbleAnim->HasState("Close")) {
        bubbleAnim->Play("Close");
        AnimatorExtension::OnCurrentStateComplete(*bubbleAnim, "Close", {this, &MiniGamePigBreakUI::Broken});
    } else {
        Broken();
    }
}

void MiniGamePigBreakUI::DoAndroidBack() {
    // The bank is paid for: the back key breaks it as a tap does, so its coins reach the claim window.
    OnClickClose();
}

void MiniGamePigBreakUI::Broken() {
    // Read before CloseView, so the claim window does not depend on this window's fields
    // afterwards.
    const int paid = coin;
    CloseView();
    GameViewController& view = GameViewController::Instance();
    // OnPurchaseResult has already called AddReward and saved by now. The callback captures
    // nothing, since this window is closed when the player claims.
    view.ShowPigClaimUI(ItemGotSourceType::iap, {CommonRewardItemData(ItemHelper::Coin, paid)}, [] {
        GameViewController& controller = GameViewController::Instance();
        controller.CloseView(GameViewConfigEnum::MiniGamePigRewardUI);
        // The temporary property cache is cleared only after the claim, and both pointers are
        // tested because the callback runs at some later time.
        if (GameCtrl* game = GameCtrl::Instance(); game && game->PlayerProperty()) {
            game->PlayerProperty()->CleanTempPropertyDic(CleanPropertyCacheType::normal);
        }
    });
}

void MiniGamePigBreakUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    Interactable(closeBtn, false);
}

void MiniGamePigBreakUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    // Unlocking during the break clip must not bring the button back, hence the test of breaking
    // instead of a plain true.
    Interactable(closeBtn, !breaking);
}

// ---- The claim window ----

void MiniGamePigRewardUI::InitExternalData(const std::any& data) {
    // The base class goes first because the loop below reads Data().
    ClaimUI::InitExternalData(data);
    // Stops at the shorter of the two lists: surplus rewards get no slot, and surplus slots are
    // left untouched.
    for (size_t i = 0; i < rewardItems.size() && i < Data().RewardItems.size(); ++i) {
        if (rewardItems[i]) {
            rewardItems[i]->SetData(Data().RewardItems[i], false, true);
        }
    }
    Play(SoundConfigEnum::au_pig_result);
}

// ---- The entrance ----

void MiniGamePigBtn::Init(MiniGamePigCtrl* pig, Action<> click) {
    // Stored first, as the countdown and RefreshState below both read it; a null controller gives
    // no countdown and the idle look.
    pigCtrl = pig;
    // As long as no click is given, the button keeps its own listeners; otherwise they are
    // replaced, so calling Init again does not stack them.
    if (button && click) {
        button->RemoveAllListeners();
        button->action.clear();
        button->AddListener(std::move(click));
    }
    if (countDown && pigCtrl) {
        countDown->Init(DateTime::FromUnixSeconds(pigCtrl->GetActivityEndTimeAsSecond()), nullptr, 1, {},
                        TextConfigManager::Instance().GetText("countdown_finished"));
    }
    RefreshState();
}

void MiniGamePigBtn::RefreshState() {
    // A refresh must not cut off a running save clip. The clip's completion calls SetState
    // directly, which is not held back by this test.
    if (state == "save" || state == "savefull") {
        return;
    }
    SetState(pigCtrl && pigCtrl->GetCoinCount(true) >= pigCtrl->GetCoinLimit() ? "full" : "idle");
}

void MiniGamePigBtn::Show(bool save, bool saveFull, bool idle, bool fullIdle) {
    // The four looks exclude each other, and each call from SetState switches on exactly one.
    // Missing nodes are skipped.
    for (const auto& [node, on] : {std::pair{saveObj, save}, std::pair{saveFullObj, saveFull}, std::pair{idleObj, idle},
                                   std::pair{fullIdleObj, fullIdle}}) {
        if (node) {
            node->SetActive(on);
        }
    }
}

void MiniGamePigAudioCallBack::PlayPop() {
    // Silent while popNode or one of its parents is inactive, so the pop is not heard without
    // being seen.
    if (popNode && popNode->IsActiveInHierarchy()) {
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_pig_pop);
    }
}

void MiniGamePigAudioCallBack::PlaySave() {
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_pig_save);
}

void MiniGamePigAudioCallBack::PlayFull() {
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_pig_savefull);
}

void MiniGamePigBtn::SetState(const std::string& next) {
    // Each known name shows its own node; the save states also play a sound and a clip. An unknown
    // name returns before state is written, so neither the look nor the state changes.
    if (next == "idle") {
        Show(false, false, true, false);
    } else if (next == "full") {
        Show(false, false, false, true);
    } else if (next == "savefull") {
        Show(false, true, false, false);
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_pig_savefull);
        if (saveAnimator && saveAnimator->HasState("SaveFull")) {
            saveAnimator->Play("SaveFull");
            // A bank that was filled goes to "full" without asking the controller again, unlike
            // the plain save below.
            AnimatorExtension::OnCurrentStateComplete(*saveAnimator, "SaveFull", {this, [this] { SetState("full"); }});
        }
    } else if (next == "save") {
        Show(true, false, false, false);
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_pig_save);
        if (saveAnimator && saveAnimator->HasState("Save")) {
            saveAnimator->Play("Save");
            AnimatorExtension::OnCurrentStateComplete(*saveAnimator, "Save",
                                                      {this, [this] {
                                                           // The count is read when the clip ends, not when it
                                                           // starts, so a bank that filled up in the meantime
                                                           // ends in "full". With no controller it ends in
                                                           // "idle".
                                                           const bool full = pigCtrl && pigCtrl->GetCoinCount(true) >=
                                                                                            pigCtrl->GetCoinLimit();
                                                           SetState(full ? "full" : "idle");
                                                       }});
        }
    } else {
        return;
    }
    // Reached only for the four known names; RefreshState relies on this value to leave a running
    // save alone.
    state = next;
}

void MiniGamePigBtn::SetButtonState(bool enabled) {
    if (button) {
        button->interactable = enabled;
    }
}

VELMORA_COMPONENT(MiniGamePigUI);
VELMORA_COMPONENT(MiniGamePigBreakUI);
VELMORA_COMPONENT(MiniGamePigRewardUI);
VELMORA_COMPONENT(MiniGamePigBtn);
VELMORA_COMPONENT(MiniGamePigAudioCallBack);

} // namespace Velmora
