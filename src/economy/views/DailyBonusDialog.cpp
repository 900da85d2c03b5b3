/*
 * Runs the daily bonus window and its day cells on top of the bonus controller, which decides each
 * day's state and what a claim pays. Opening stores the opener's record and fills the cells from
 * the current round; the same refill runs again when the second tick sees the date change. A
 * claim, by button or by video, keeps one order: find the cell, claim, save, then start the
 * flights through the record's callbacks. Fish views are borrowed from the scene object pool, and
 * a cell gives its view back once it no longer shows that fish.
 */
#include "economy/views/DailyBonusDialog.h"

#include "aquarium/views/FishBehaviour.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/ConfigManager.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "data/save/SaveLoadMgr.h"
#include "effects/ComponentBindTool.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/GlobalRewardsTip.h"
#include "ui/ViewNodes.h"
#include "ui/data/UIConst.h"
#include "utils/ToolDateTime.h"
#include "utils/scene/EngineExtensions.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {

namespace {

std::string Text(std::string_view key, const std::vector<std::string>& args = {}) {
    return TextConfigManager::Instance().GetText(key, args);
}

/// A coin day's pile: one of four, larger for more coins.
std::string CoinPile(int coins) {
    // Each bound belongs to the larger pile: 149 coins give pile 1, 150 give 2, 399 give 3, and
    // 400 or more give 4.
    const int pile = coins < 150 ? 1 : coins < 250 ? 2 : coins < 400 ? 3 : 4;
    return "shop_icon_coin_" + std::to_string(pile);
}

SpriteRef FishPicture(int fishId) {
    for (const FishConfig& fish : ConfigManager::GetFishConfig()) {
        if (fish.ID == fishId) {
            return Assets::Sprite(fish.FishImg);
        }
    }
    // No row has this id, so the caller gets an empty reference.
    return {};
}

} // namespace

// ---- Day cell ----

void DailyBonusItem::Init(const DailyRewardConfig& config, DailyBonusCtrl* ctrl, Callback<bool(int)> haveFish) {
    // The window calls this again at each refill, so the cell may still hold a fish, or wait for
    // one, from its former row; Refresh sorts that out.
    row = config;
    bonus = ctrl;
    isHaveFish = std::move(haveFish);
    Refresh();
}

void DailyBonusItem::LoadFish() {
    // A refill with the same fish keeps the view already in the cell instead of handing it back
    // and asking for it again.
    if (fish && fish->GetID() == row.FishID) {
        fish->GetNode().SetActive(true);
        Show(fishRoot, true);
        return;
    }
    // This also advances the load counter, so a request still under way for an earlier fill
    // becomes stale here.
    ReleaseFish();
    const FishConfig* config = nullptr;
    for (const FishConfig& each : ConfigManager::GetFishConfig()) {
        if (each.ID == row.FishID) {
            config = &each;
            break;
        }
    }
    if (!config || !fishRoot) {
        // Without a view the picture stands in.
        if (fishIcon) {
            fishIcon->GetNode().SetActive(true);
        }
        ShowFish(fishIcon.Get(), row.FishID);
        return;
    }
    if (fishIcon) {
        fishIcon->GetNode().SetActive(false);
    }
    // The callback compares this number with the counter it finds on arrival. On a fresh cell
    // ReleaseFish has moved the counter to 1 and this load takes 2; a later release makes it 3,
    // and the object arriving for 2 goes back to the pool.
    const int expected = ++loading;
    // Copied, because the row may have been replaced by the time the object arrives.
    const int fishId = row.FishID;
    AASceneObjectPool::GetSceneObjectByKey(
        config->FishSkeleton, {this, [this, expected, fishId](Node* object) {
                                   if (!object) {
                                       return;
                                   }
                                   auto* view = object->GetComponent<FishBehaviour>();
                                   // Whatever cannot be used is returned at once, since nothing
                                   // else here holds on to it: a stale load, a missing root, an
                                   // object without the view, or the wrong fish.
                                   if (expected != loading || !fishRoot || !view || view->GetID() != fishId) {
                                       AASceneObjectPool::RecycleSceneObject(object);
                                       return;
                                   }
                                   fish = view;
                                   Show(fishRoot, true);
                                   FishBehaviour::PlaceStill(object, fishRoot.Get(), FISH_SCALE);
                                   view->ResetAllState();
                                   object->SetActive(true);
                                   // The fish may be released during this one frame, so the handle
                                   // is tested again before it is asked to swim.
                                   AfterFrames(1, {this, [this] {
                                                       if (fish) {
                                                           fish->PlayAnim(-1);
                                                       }
                                                   }});
                               }});
}

void DailyBonusItem::ReleaseFish() {
    // Counted even when no view is held, because a load may still be on its way and must not put a
    // fish into a cell that has moved on.
    ++loading;
    if (fish) {
        // The node is taken first and the handle emptied before the object goes back, so the cell
        // no longer refers to a view the pool may lend elsewhere.
        Node* object = &fish->GetNode();
        fish = {};
        AASceneObjectPool::RecycleSceneObject(object);
    }
}

void DailyBonusItem::Refresh() {
    // A cell that has not been through Init has no controller to ask.
    if (!bonus) {
        return;
    }
    const DailyBonusDayState state = bonus->GetDayState(row.Days);
    const std::string title = bonus->DailyRewardIsToday(row.Days) ? Text("DailyReward_today_title")
                                                                  : Text("DailyReward_Day", {std::to_string(row.Days)});
    for (const Handle<Label>* label : {&dayTitle, &fishTitle, &completeDayTitle, &completedFishTitle}) {
        EngineExtensions::SetTextSafe(*label, title);
    }
    const bool hasFish = row.FishID > 0;
    if (state == DailyBonusDayState::eFinished) {
        // The claimed layout shows a still picture, so the swimming view is given back, and a load
        // under way is dropped with it.
        ReleaseFish();
        Show(fishRoot, false);
        Show(completedNode, true);
        Show(normalNode, false);
        // A day found claimed is put straight at the end of the state; the playing version belongs
        // to PlayClaimAnimation, at the moment of the claim.
        if (animator && animator->HasState("Completed")) {
            animator->PlayAtEnd("Completed");
        }
        FillCompleted();
        return;
    }
    Show(normalNode, true);
    Show(completedNode, false);
    Show(normalCoinNode, !hasFish);
    Show(normalFishNode, hasFish);
    // Without the callback the mark stays off, since nothing can tell whether the fish is new.
    const bool isNew = hasFish && isHaveFish && !isHaveFish(row.FishID);
    const bool claimable = state == DailyBonusDayState::eClaimable;
    Show(newNode, isNew);
    Show(normalParticle, !hasFish && claimable);
    Show(normalFishParticle, hasFish && claimable);
    // The box fills its own parts where the cell has one: the picture, the tag, the glow and the backing.
    if (auto* box = GetComponent<Effect::DailyBoxCtrl>()) {
        if (hasFish) {
            box->Show2(isNew, claimable, claimable, Text("DailyRewardFish_New"), FishPicture(row.FishID));
        } else {
            box->Show(false, claimable, claimable, "", Assets::Sprite(CoinPile(row.Coins)));
        }
    }
    if (hasFish) {
        LoadFish();
    } else {
        // Needed on a coin day too: the cell may have shown a fish for its former row, or still be
        // waiting for one.
        ReleaseFish();
        Show(fishRoot, false);
        EngineExtensions::SetTextSafe(bonusNum, std::to_string(row.Coins));
    }
    if (animator && animator->HasState("Normal")) {
        animator->PlayAtEnd("Normal");
    }
}

// Shared by Refresh, for a day found claimed, and PlayClaimAnimation, for one claimed just now, so
// both end with the same content.
void DailyBonusItem::FillCompleted() {
    const bool hasFish = row.FishID > 0;
    Show(completedCoinNode, !hasFish);
    Show(completedFishNode, hasFish);
    if (hasFish) {
        ShowFish(completedFishIcon.Get(), row.FishID);
    } else {
        EngineExtensions::SetTextSafe(completeBonusNum, std::to_string(row.Coins));
    }
}

// Finds the fish's row and asks the pool for its picture by the key there; a null image or an
// unknown id changes nothing.
void DailyBonusItem::ShowFish(SpriteImage* image, int fishId) {
    if (!image) {
        return;
    }
    for (const FishConfig& fish : ConfigManager::GetFishConfig()) {
        if (fish.ID == fishId) {
            // The sprite may arrive when the image is already gone, so the callback tests a handle
            // rather than using the raw pointer.
            const Handle<SpriteImage> target(image);
            AASceneObjectPool::GetObjectByKey<SpriteRef>(fish.FishImg, {image, [target](SpriteRef sprite, std::string) {
                                                                            if (target && sprite) {
                                                                                target->sprite = sprite;
                                                                            }
                                                                        }});
            return;
        }
    }
}

// Makes the same switch as Refresh does for a finished day, but without asking the controller for
// the state, and runs the animation instead of jumping to its end. Titles and the box stay as the
// last Refresh left them.
void DailyBonusItem::PlayClaimAnimation() {
    ReleaseFish();
    Show(fishRoot, false);
    FillCompleted();
    Show(normalParticle, false);
    Show(normalFishParticle, false);
    Show(completedNode, true);
    Show(normalNode, false);
    if (animator && animator->HasState("Completed")) {
        animator->Play("Completed");
    }
}

// ---- Window ----

void DailyBonusDialog::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (const auto* record = std::any_cast<DailyBonusDialogData>(&data)) {
        uiData = *record;
    }
    // The result and the button lock of an earlier video are cleared, so neither carries over into
    // this opening.
    isRvSuccess = false;
    if (rvBtn) {
        rvBtn->interactable = true;
    }
    // Must be set before RefreshContent, whose CountDown compares today with it: with an older
    // date the opening would pass for a new day and the window would be filled twice.
    curDate = Clock::LocalNow().Date();
    if (collectionBtn) {
        collectionBtn->SetListener({this, &DailyBonusDialog::OnClickCollect});
    }
    if (closeBtn) {
        closeBtn->SetListener({this, &DailyBonusDialog::OnClickClose});
    }
    if (rvBtn) {
        rvBtn->SetListener({this, &DailyBonusDialog::OnClickRv});
    }
    RefreshContent();
}

void DailyBonusDialog::RefreshContent() {
    DailyBonusCtrl* bonus = uiData.bonus;
    if (!bonus) {
        return;
    }
    // The day check first, so a round that has just ended is never read past its seventh day.
    bonus->OnLogin();
    RefreshButtonText();
    const std::vector<DailyRewardConfig>* rows = bonus->GetCurrentRoundData();
    for (size_t i = 0; i < bonusList.size(); ++i) {
        // Cells and rows are matched by position. A cell without a row, or the whole list when
        // there is no round data, keeps what it showed before.
        if (bonusList[i] && rows && i < rows->size()) {
            bonusList[i]->Init((*rows)[i], bonus, uiData.isHaveFish);
        }
    }
    CountDown();
    // A missing callback counts as no video being available.
    ShowVideoButton(bonus->CanOfferVideo(uiData.videoAvailable && uiData.videoAvailable()));
}

void DailyBonusDialog::ShowVideoButton(bool show) {
    if (rvBtn) {
        // Switched before the collect button is placed, because that placement reads this button's
        // active flag.
        rvBtn->GetNode().SetActive(show);
        rvBtn->GetNode().SetAnchoredPosition({-BonusUIConst::COLLECT_BUTTON_NORMAL_POS_X, 0});
    }
    // Side by side with the video button, alone in the middle without it.
    if (collectionBtn) {
        // Read from the button itself rather than from the argument, so a layout without a video
        // button also centres the collect button.
        const bool beside = rvBtn && rvBtn->GetNode().IsActiveSelf();
        collectionBtn->GetNode().SetAnchoredPosition(
            {beside ? BonusUIConst::COLLECT_BUTTON_NORMAL_POS_X : BonusUIConst::COLLECT_BUTTON_CENTER_POS_X, 0});
    }
}

void DailyBonusDialog::RefreshButtonText() {
    if (uiData.bonus) {
        EngineExtensions::SetTextSafe(
            btnText, Text(uiData.bonus->CanClaimToday() ? "DailyBonus_Btn_Collect" : "DailyBonus_Btn_Continue"));
    }
}

void DailyBonusDialog::CountDown() {
    // The date plus one day is the coming local midnight, so at 22:30 the text counts down an hour
    // and a half.
    const DateTime now = Clock::LocalNow();
    EngineExtensions::SetTextSafe(
        countDownText,
        Text("DailyBonus_Count_Down",
             {ToolDateTime::GetTimeCountDownString(ToolDateTime::GetTimeSpanFromNow(now.Date().AddDays(1)))}));
    // Any difference counts as a new day, a clock set back as well as midnight passing.
    if (now.Date() != curDate && uiData.bonus) {
        uiData.bonus->OnEnterNewLocalDay();
        // Stored before the refill, which calls CountDown again; with the old date still in place
        // the two methods would call each other without end.
        curDate = now.Date();
        RefreshContent();
    }
}

void DailyBonusDialog::AfterOpen() {
    UIWindowBase::AfterOpen();
    // The flag keeps a single subscription even if this runs twice without a close between, and
    // tells AfterClose whether there is one to remove.
    if (!ticking) {
        TimeUpdateMgr::Instance().AddSecondUpdate({this, &DailyBonusDialog::CountDown});
        ticking = true;
    }
    if (animator && animator->HasState("Loop")) {
        animator->Play("Loop");
    }
    ShowNextDayTip();
}

void DailyBonusDialog::AfterClose() {
    if (ticking) {
        // Names the same object and method as the subscription in AfterOpen; the two have to be
        // changed together.
        TimeUpdateMgr::Instance().RemoveSecondUpdate({this, &DailyBonusDialog::CountDown});
        ticking = false;
    }
    UIWindowBase::AfterClose();
}

void DailyBonusDialog::ShowNextDayTip() {
    DailyBonusCtrl* bonus = uiData.bonus;
    // The tip waits until today is claimed; after a coin claim, FlyRewards arranges for this
    // method to run again.
    if (!bonus || bonus->CanClaimToday()) {
        return;
    }
    // The index counts from 0: with today at 2 the tip points at cell 3, the fourth day. With
    // today at 6 the next would be 7, so the last day of a round shows no tip.
    const size_t next = static_cast<size_t>(bonus->TodayIndex()) + 1;
    if (next > 6 || next >= bonusList.size() || !bonusList[next] || !GlobalRewardsTip::Instance()) {
        return;
    }
    const Node& cell = bonusList[next]->GetNode();
    const DateTime now = Clock::LocalNow();
    // The bubble stands over tomorrow's cell, in the band the layout keeps above each row; its arrow reaches just
    // inside the cell's frame.
    const Vec2 at = cell.WorldPosition() + Vec2(0, cell.Size().y * 0.5f - kTipInset);
    // The last value is the seconds left until local midnight, after which the cell pointed at is
    // no longer tomorrow's.
    GlobalRewardsTip::Instance()->ShowTextContent(
        at, Text("DailyBonus_Next_Day_Tip"), {}, std::numeric_limits<float>::max(),
        static_cast<float>(ToolDateTime::GetTimeSpanFromNow(now.Date().AddDays(1)).TotalSeconds()));
}

DailyBonusItem* DailyBonusDialog::TodayCell() {
    if (!uiData.bonus) {
        return nullptr;
    }
    const int index = uiData.bonus->TodayIndex();
    // The index comes from the controller and the list from the layout, so both ends are checked.
    // A null result is allowed: FlyRewards then skips the cell's animation and still starts the
    // flights.
    return index >= 0 && static_cast<size_t>(index) < bonusList.size() ? bonusList[index].Get() : nullptr;
}

void DailyBonusDialog::OnClickCollect() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    // The video offer ends before the claim, since it doubles a day that is about to be taken.
    ShowVideoButton(false);
    DailyBonusCtrl* bonus = uiData.bonus;
    // Once today is claimed the same button reads as "continue" and does no more than close the
    // window.
    if (!bonus || !bonus->CanClaimToday()) {
        SoundConfigManager::PlayAudio("au_common_click");
        CloseView();
        return;
    }
    DailyBonusItem* cell = TodayCell();
    const int fish = cell ? cell->Row().FishID : 0;
    // The room is judged before the claim, which places the fish.
    const bool room = fish > 0 && uiData.canTakeFish && uiData.canTakeFish(fish);
    const std::map<int, CommonRewardItemData> rewards = bonus->ClaimToday(false);
    WriteClaim();
    FlyRewards(cell, rewards, 1);
    // A coin day leaves the window open for the flight and the next-day tip that follows it; a
    // fish day closes it and hands over to the fish callback.
    if (fish <= 0) {
        SoundConfigManager::PlayAudio("au_common_click");
        return;
    }
    CloseView();
    SoundConfigManager::PlayAudio("au_dailybonus_got_fish");
    // Passes on the answer taken before the claim; asked now, the aquarium might already count
    // this fish.
    if (uiData.fishClaimed) {
        uiData.fishClaimed(fish, room);
    }
}

void DailyBonusDialog::WriteClaim() {
    // The day's claim and what it paid are written together at once: the property store alone is written within
    // half a second, and a kill between the two would pay the day again at the next start.
    if (SaveLoadMgr::HasInstance()) {
        SaveLoadMgr::Instance().HighPrioritySave();
    }
}

void DailyBonusDialog::FlyRewards(DailyBonusItem* cell, const std::map<int, CommonRewardItemData>& rewards,
                                  int multiples) {
    Node* start = cell ? &cell->GetNode() : nullptr;
    // Coins decide how the cell changes: with them it plays the claim animation, without them, as
    // on a fish day, Refresh takes it to the claimed layout.
    if (const auto coins = rewards.find(ItemHelper::Coin); coins != rewards.end()) {
        if (cell) {
            cell->PlayClaimAnimation();
        }
        RefreshButtonText();
        if (uiData.flyCoins) {
            // The count in the map is taken as the single amount: with a multiplier of 2, a count
            // of 100 flies as 200, and the 2 is passed along to be shown.
            uiData.flyCoins(start, coins->second.Count * multiples, multiples,
                            {this, [this] {
                                 DelayCallFrames(2, {this, &DailyBonusDialog::ShowNextDayTip});
                             }});
        }
    } else if (cell) {
        cell->Refresh();
        RefreshButtonText();
    }
    // The seventh day's diamonds come with its coins; their flight commits them too.
    if (const auto diamonds = rewards.find(ItemHelper::Diamond); diamonds != rewards.end() && uiData.flyDiamonds) {
        // Diamonds fly at their plain count even after a video, which multiplies the coins alone.
        uiData.flyDiamonds(start, diamonds->second.Count);
    }
}

void DailyBonusDialog::OnClickClose() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
}

void DailyBonusDialog::OnClickRv() {
    // Everything is asked again at the press, because the day may have been claimed or the video
    // may have gone since the button was shown.
    if (GetCurrentButtonLockState() || !uiData.bonus || !uiData.bonus->CanClaimToday() || !uiData.playVideo ||
        !(uiData.videoAvailable && uiData.videoAvailable())) {
        return;
    }
    isRvSuccess = false;
    if (rvBtn) {
        // Blocks a second press while the video runs; OnVideoFinished lifts this if the video was
        // not watched to the end.
        rvBtn->interactable = false;
    }
    uiData.playVideo({this, &DailyBonusDialog::OnVideoFinished});
}

void DailyBonusDialog::OnVideoFinished(bool watched) {
    if (watched) {
        ShowVideoButton(false);
        isRvSuccess = true;
        // Asked again because time has passed since the press: if today has been claimed
        // meanwhile, nothing more is paid.
        if (uiData.bonus && uiData.bonus->CanClaimToday()) {
            DailyBonusItem* cell = TodayCell();
            const std::map<int, CommonRewardItemData> rewards = uiData.bonus->ClaimTodayByVideo();
            WriteClaim();
            FlyRewards(cell, rewards, coinMultiples);
        }
    }
    // After an unfinished video the button works again two frames later; after a watched one it
    // stays off until the window is next given its data.
    DelayCallFrames(2, {this, [this] {
                            if (rvBtn && !isRvSuccess) {
                                rvBtn->interactable = true;
                            }
                        }});
}

void DailyBonusDialog::SetButtons(bool on) {
    // The video button is left out because its flag belongs to the video: unlocking the window
    // while one plays would otherwise enable it too early.
    for (Button* button : {closeBtn.Get(), collectionBtn.Get()}) {
        if (button) {
            button->interactable = on;
        }
    }
}

void DailyBonusDialog::LockAllButton() {
    UIWindowBase::LockAllButton();
    SetButtons(false);
}

void DailyBonusDialog::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    SetButtons(true);
}

VELMORA_COMPONENT(DailyBonusItem);
VELMORA_COMPONENT(DailyBonusDialog);

} // namespace Velmora
