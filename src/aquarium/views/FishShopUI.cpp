/*
 * Shows the fish for sale in a tabbed window, sells or places one through a second window, and
 * announces diamond fish in a third. The opening data brings the entries and a set of delegates;
 * the entries are sorted and cut into rows, which a recycling list binds to row views and their
 * cells. Taps travel back through the delegates or raise a bubble. Fish models are borrowed from a
 * pool and loaded asynchronously, so the cells and the buy window number their requests and return
 * any model that arrives too late.
 */
#include "aquarium/views/FishShopUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "aquarium/views/FishBehaviour.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/app/OneOffEventCtrl.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/host/Input.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteImage.h"
#include "engine/ui/Toggle.h"
#include "home/views/FlyCoinBar.h"
#include "home/views/GlobalRewardsTip.h"
#include "tools/views/guide/GuideReorderItem.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

void SetShown(const Handle<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

template <class T>
void SetShown(const Handle<T>& part, bool shown) {
    // Parts may be left unset, so the views can switch them without testing each one first.
    if (part) {
        part->GetNode().SetActive(shown);
    }
}

/// The price icon of a fish's currency.
const char* CurrencyIcon(const FishConfig& fish) {
    return fish.FishType == 1 ? "ui_item_icon_coin" : "ui_item_icon_diamond";
}

/// Orders the shop: by `Order` within each currency, coin fish first.
int SortKey(const std::shared_ptr<FishShopItemData>& entry) {
    // A coin fish with Order 20 gets 10020 and a diamond fish with Order 1005 gets 21005. The
    // currencies stay apart as long as Order remains below 10000.
    return entry->config->Order + entry->config->FishType * 10000;
}

} // namespace

// ---- A fish of the shop ----

void FishShopItemCellView::SetData(std::shared_ptr<FishShopItemData> item,
                                   std::shared_ptr<FishShopItemDelegates> shared, Action<Node*> onPullBackFish,
                                   Action<FishShopItemCellView*> showBubble,
                                   Action<FishShopItemCellView*> refreshGuide) {
    // Cells are bound again and again as the list recycles rows, so the listeners are set once.
    // Click reads the entry at the time of the tap and therefore follows each rebinding.
    if (!bound) {
        bound = true;
        if (button) {
            button->SetListener({this, &FishShopItemCellView::Click});
        }
        if (priceBtn) {
            priceBtn->SetListener({this, &FishShopItemCellView::Click});
        }
        if (newMark) {
            Tweens::Kill(*newMark);
        }
    }
    entry = std::move(item);
    delegates = std::move(shared);
    pullBackFish = std::move(onPullBackFish);
    onShowBubble = std::move(showBubble);
    onRefreshGuide = std::move(refreshGuide);
    Refresh();
}

void FishShopItemCellView::Refresh() {
    if (!entry || !entry->config) {
        return;
    }
    const FishConfig& row = *entry->config;
    const TextConfigManager& texts = TextConfigManager::Instance();
    // Owning a stored fish outranks its state: with storedNum above 0 neither the lock looks nor
    // the buyable look is shown, even if the fish is still locked.
    const bool stored = entry->storedNum > 0;
    const bool unlocked = entry->state == FishState::eUnlocked;
    const bool locked = entry->state == FishState::eLocked;
    SetShown(goalMark, false);
    SetShown(buyable, !stored && unlocked);
    const bool coinLock = row.FishType == 1 && locked && !stored;
    const bool diamondLocked = row.FishType == 2 && locked && !stored;
    // A coin fish that no player level unlocks (it comes by fishing) shows its padlock without a level.
    const int unlockLevel =
        coinLock && delegates && delegates->getFishUnlockLv ? delegates->getFishUnlockLv(row.ID) : 0;
    SetShown(lockLook, coinLock && unlockLevel > 0);
    SetShown(lockImage, coinLock || diamondLocked);
    if (unlockLevel > 0 && lockText) {
        lockText->SetText(texts.GetText("FishStore_fish_unlock_level", {std::to_string(unlockLevel)}));
    }
    SetShown(diamondLock, diamondLocked);
    if (diamondLocked && diamondLockTank && delegates && delegates->getAquariumConfig) {
        if (const AquariumsConfig* aquarium = delegates->getAquariumConfig(row.UnlockAquarium)) {
            UIUtil::SetSpriteByKey(diamondLockTank.Get(), aquarium->FishTankImg);
        }
    }
    SetShown(storedMark, stored);
    if (stored && storedText) {
        storedText->SetText(texts.GetText("FishStore_fish_stored", {std::to_string(entry->storedNum)}));
    }
    const int bought = delegates && delegates->getBoughtNum ? delegates->getBoughtNum(row.ID) : 0;
    // Sold out and the price button exclude each other. With MaxNum 3, a third purchase shows the
    // sold-out mark and hides the button; below that the button still needs the fish to be
    // unlocked.
    SetShown(soldOut, bought >= row.MaxNum);
    SetShown(priceBtn, bought < row.MaxNum && unlocked);
    if (unlocked) {
        if (priceText) {
            priceText->SetText(std::to_string(entry->GetCurPrice(bought)));
        }
        if (priceIcon) {
            UIUtil::SetSpriteByKey(priceIcon.Get(), CurrencyIcon(row));
        }
    }
    const bool needAddress = delegates && delegates->isNeedAddress && delegates->isNeedAddress(row.ID);
    // Order above 0 is tested because stored fish from outside the shop's list are also shown in
    // these cells, and BuildCoinRows adds them without checking their Order.
    const bool showNew = bought == 0 && unlocked && !needAddress && row.Order > 0;
    SetShown(newMark, showNew);
    if (newMark) {
        // The cell may be rebound while PlayNewAnim is still scaling the mark. Killing the tween
        // and restoring 1 keeps the next fish from inheriting a half-grown mark.
        Tweens::Kill(*newMark);
        newMark->SetScale(1);
    }
    RefreshFish();
    if (onRefreshGuide) {
        onRefreshGuide(this);
    }
}

// Shows a live model for an unlocked or stored fish and a still picture for the rest. Both are
// hidden first and come back once their content is ready. Refresh has already checked that the
// entry and its config exist.
void FishShopItemCellView::RefreshFish() {
    const FishConfig& row = *entry->config;
    SetShown(coinFrame, row.FishType == 1);
    SetShown(diamondFrame, row.FishType == 2);
    SetShown(fishHolder, false);
    SetShown(stillPicture, false);
    // Each refresh takes a new number, which makes answers to earlier loads stale. If the cell
    // moves from fish 5 to fish 8 while 5 is loading, the model of 5 returns with the old number
    // and goes back to the pool.
    const int expected = ++request;
    if (entry->state == FishState::eUnlocked || entry->storedNum > 0) {
        // The model already held fits this fish, so it is placed again without a load. The new
        // request number still cancels anything under way.
        if (fish && fishId == row.ID) {
            FishBehaviour::PlaceStill(fish, fishHolder.Get(), 0.55f);
            SetShown(fishHolder, true);
            return;
        }
        GiveBackFish();
        if (!fishHolder) {
            return;
        }
        const int wanted = row.ID;
        AASceneObjectPool::GetSceneObjectByKey(
            row.FishSkeleton, {this, [this, expected, wanted](Node* object) {
                                   if (!object) {
                                       return;
                                   }
                                   auto* view = object->GetComponent<FishBehaviour>();
                                   // The model's own fishId is compared as well, so an object that
                                   // turns out to be another fish is not adopted. Whatever is
                                   // refused must be recycled here, since no field refers to it
                                   // yet.
                                   if (expected != request || !fishHolder || !view || view->fishId != wanted) {
                                       AASceneObjectPool::RecycleSceneObject(object);
                                       return;
                                   }
                                   fish = object;
                                   fishId = wanted;
                                   SetShown(fishHolder, true);
                                   FishBehaviour::PlaceStill(object, fishHolder.Get(), 0.55f);
                                   // The animation starts one frame after the model is placed. The
                                   // cell may have been rebound or disabled by then, so the number
                                   // and the pointer are checked again.
                                   AfterFrames(1, {this, [this, expected] {
                                                       if (expected != request || !fish) {
                                                           return;
                                                       }
                                                       if (auto* v = fish->GetComponent<FishBehaviour>()) {
                                                           v->PlayAnim(-1);
                                                       }
                                                   }});
                               }});
        return;
    }
    GiveBackFish();
    if (!stillPicture) {
        return;
    }
    // The entry is kept along with the number, and its state is checked again when the sprite
    // arrives. The picture is shown only then, so the previous fish's sprite is not seen in this
    // cell.
    const std::shared_ptr<FishShopItemData> wanted = entry;
    UIUtil::SetSpriteByKey(stillPicture.Get(), row.FishImg,
                           {this, [this, expected, wanted] {
                                if (expected != request || entry != wanted || entry->state != FishState::eLocked) {
                                    return;
                                }
                                SetShown(stillPicture, true);
                            }});
}

void FishShopItemCellView::GiveBackFish() {
    if (fish) {
        Node* held = fish;
        // The fields are cleared before the model is handed over, so a call that comes back into
        // this cell finds nothing to return a second time.
        fish = nullptr;
        fishId = 0;
        if (pullBackFish) {
            pullBackFish(held);
        } else {
            AASceneObjectPool::RecycleSceneObject(held);
        }
    }
}

bool FishShopItemCellView::PlayNewAnim() {
    if (!entry || !entry->config || !GetNode().IsActiveSelf() || !delegates || !delegates->isNeedStressFish ||
        !delegates->isNeedStressFish()) {
        return false;
    }
    SetShown(newMark, true);
    if (newMark) {
        newMark->SetScale(0.6f);
        Tweens::Scale(*newMark, 1, 0.3f).SetEase(Ease::OutBack);
    }
    if (delegates->onAfterStressFish) {
        delegates->onAfterStressFish(entry->config->ID);
    }
    Debugger::LogD("play new Anim: " + std::to_string(entry->config->ID));
    return true;
}

void FishShopItemCellView::Click() {
    if (!entry || !entry->config) {
        return;
    }
    const int bought = delegates && delegates->getBoughtNum ? delegates->getBoughtNum(entry->config->ID) : 0;
    if (bought >= entry->config->MaxNum) {
        return;
    }
    // A stored fish can be clicked even while its state is locked, because the stored count is
    // tested before the bubble's branch.
    if (entry->state == FishState::eUnlocked || entry->storedNum > 0) {
        if (delegates && delegates->onClick) {
            delegates->onClick(entry);
        }
    } else if (entry->state == FishState::eLocked && onShowBubble) {
        onShowBubble(this);
    }
}

void FishShopItemCellView::OnDisable() {
    // Cancels loads still under way; their models are recycled on arrival. The held fish is given
    // back before the holder is emptied, so that fish no longer points at an object the sweep has
    // already recycled.
    ++request;
    GiveBackFish();
    if (fishHolder) {
        AASceneObjectPool::RecycleAllChildren(fishHolder.Get());
    }
}

VELMORA_COMPONENT(FishShopItemCellView);

// ---- A row ----

void FishShopItemRowView::SetData(std::vector<std::shared_ptr<FishShopItemData>> row,
                                  std::shared_ptr<FishShopItemDelegates> delegates,
                                  Action<FishShopItemCellView*> onShowBubble, Action<Node*> onPullBackFish,
                                  Action<FishShopItemCellView*> refreshGuide, Callback<bool()> isNewAnimPlayed) {
    entries = std::move(row);
    newAnimPlayed = std::move(isNewAnimPlayed);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        FishShopItemCellView* cell = cells[i].Get();
        if (!cell) {
            continue;
        }
        // The last row may be short. With three cells and seven fish it holds one entry, and the
        // other two cells are switched off and get no data.
        const bool shown = i < static_cast<int>(entries.size());
        cell->GetNode().SetActive(shown);
        if (shown) {
            cell->SetData(entries[i], delegates, onPullBackFish, onShowBubble, refreshGuide);
        }
    }
    Refresh();
}

void FishShopItemRowView::Refresh() {
    // While the window's own pass is still to come, the flag is false and a newly bound row stays
    // quiet. Afterwards, rows that scroll into view play their own animation and sound.
    if (newAnimPlayed && newAnimPlayed() && PlayNewFishAnim()) {
        SoundConfigManager::PlayAudio("au_common_unlock");
    }
}

bool FishShopItemRowView::PlayNewFishAnim() {
    bool played = false;
    for (const Handle<FishShopItemCellView>& cell : cells) {
        // Every cell gets its turn even after one has played, so the result is gathered in a flag
        // instead of returning at the first success.
        if (cell && cell->PlayNewAnim()) {
            played = true;
        }
    }
    return played;
}

FishShopItemCellView* FishShopItemRowView::Cell(int index) const {
    return index >= 0 && index < static_cast<int>(cells.size()) ? cells[index].Get() : nullptr;
}

VELMORA_COMPONENT(FishShopItemRowView);

// ---- The shop ----

void FishShopMainUI::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    // A record of another type gives a null pointer, and the data of the previous opening then
    // stays in use.
    if (const auto* given = std::any_cast<FishShopMainUIData>(&record)) {
        uiData = *given;
    }
    rawDataList = uiData.dataList;
    curScrollerList = &normalFishDataList;
    normalFishDataList.clear();
    diamondFishDataList.clear();
    // With eNone, the SwitchFishType call in AfterOpen is never taken for a repeat of the current
    // tab, so each opening sets its tab up in full.
    curState = FishShopState::eNone;
    currentUnlockCoinFishIndex = -1;
    currentUnlockDiamondFishIndex = -1;
    fishLoadStep = 0;
    newFishAnimPlayed = false;
    firstUnlock = nullptr;
    // Coin rows are built first, so firstUnlock is the first unlocked coin fish if there is one.
    // Only otherwise can a diamond fish take its place.
    BuildCoinRows();
    BuildDiamondRows();
    if (coinTab) {
        // Set without notifying, because the tab's handler would play the click sound and switch
        // tabs before the window is open.
        coinTab->SetIsOnWithoutNotify(uiData.showState == FishShopState::normalFish);
    }
    if (diamondTab) {
        diamondTab->SetIsOnWithoutNotify(uiData.showState == FishShopState::diamondFish);
    }
    SetShown(helpBtn, false);
    if (coinBar) {
        coinBar->ShowBar(true, false);
    }
    if (diamondBar) {
        diamondBar->ShowBar(false, false);
    }
    const std::shared_ptr<FishShopItemDelegates>& delegates = uiData.delegates;
    if (!inited) {
        inited = true;
        // The handlers are bound once but read uiData when tapped, so a window that is opened
        // again calls the delegates of its latest data.
        Action<> toShop = {this, [this] {
                               if (uiData.delegates && uiData.delegates->onClickCoinBar) {
                                   uiData.delegates->onClickCoinBar();
                               }
                           }};
        if (coinBar) {
            coinBar->InitInWindow(this, toShop);
        }
        if (diamondBar) {
            diamondBar->InitInWindow(this, toShop);
        }
        if (helpBtn) {
            helpBtn->SetListener({this, [this] {
                                      SoundConfigManager::PlayAudio("au_common_click");
                                      if (uiData.delegates && uiData.delegates->onDiamondFishHelpBtn) {
                                          uiData.delegates->onDiamondFishHelpBtn();
                                      }
                                  }});
        }
        if (closeBtn) {
            closeBtn->SetListener({this, &FishShopMainUI::ClickClose});
        }
        const auto bindTab = [this](const Handle<Toggle>& tab, FishShopState state) {
            if (tab) {
                tab->Subscribe({this, [this, state](bool on) {
                                    if (on && tabsBound) {
                                        // tabsBound becomes true only after both tabs are
                                        // subscribed, so a notification raised during the binding
                                        // itself is ignored.
                                        SoundConfigManager::PlayAudio("au_common_click");
                                        SwitchFishType(state);
                                    }
                                }});
            }
        };
        bindTab(coinTab, FishShopState::normalFish);
        bindTab(diamondTab, FishShopState::diamondFish);
        tabsBound = true;
    }
    CloseAllBubbles();
    if (content) {
        Tweens::Kill(*content);
        // The content stays invisible until SwitchFishType shows it, either at once or through the
        // fade of FirstShowReveal.
        content->alpha = 0;
    }
    eventType =
        delegates && delegates->getCurrentGuideEventType ? delegates->getCurrentGuideEventType() : GuideEventType::None;
    // delegates needs no null test here: eventType can differ from None only if the delegates
    // exist.
    if (eventType != GuideEventType::None && delegates->onShowGuideBlockLayer) {
        delegates->onShowGuideBlockLayer();
    }
    if (coinBar) {
        coinBar->RefreshCount(false);
    }
    if (diamondBar) {
        diamondBar->RefreshCount(false);
    }
    SetShown(diamondRedDot,
             delegates && delegates->isDiamondFishNeedShowRedPoint && delegates->isDiamondFishNeedShowRedPoint());
}

void FishShopMainUI::BuildCoinRows() {
    std::vector<std::shared_ptr<FishShopItemData>> coin;
    const std::shared_ptr<FishShopItemDelegates>& delegates = uiData.delegates;
    for (const auto& entry : rawDataList) {
        // Order decides the tab: 1 to 999 go here, 1000 and above go to BuildDiamondRows, and 0 or
        // less appears in neither. An entry with Order 999 is therefore the last that can stand
        // among the coin fish.
        if (entry && entry->config && entry->config->Order > 0 && entry->config->Order < 1000) {
            // The entries are shared with the window's data, so the fresh bag count is written
            // into the same objects that the cells and the click delegate receive.
            entry->storedNum = delegates && delegates->getBagNum ? delegates->getBagNum(entry->config->ID) : 0;
            coin.push_back(entry);
        }
    }
    // Fish that the player has in store but the shop does not list are added as copies, so that
    // they can still be placed from here.
    if (delegates && delegates->getNotInShopStoredFishList) {
        for (const FishShopItemData& stored : delegates->getNotInShopStoredFishList(1)) {
            if (stored.config) {
                coin.push_back(std::make_shared<FishShopItemData>(stored));
            }
        }
    }
    std::ranges::stable_sort(coin, {}, SortKey);
    for (std::size_t i = 0; i < coin.size(); ++i) {
        if (!firstUnlock && coin[i]->state == FishState::eUnlocked && coin[i]->config->Order > 0) {
            firstUnlock = coin[i];
        }
        // A new row begins at each multiple of ROW_COUNT. If that were 3, item 4 would open no row
        // and take place 1 of the second one. Item 0 always opens a row, so back() below has one
        // to use.
        if (i % FishShopItemRowView::ROW_COUNT == 0) {
            normalFishDataList.emplace_back();
        }
        coin[i]->indexInRow = static_cast<int>(i % FishShopItemRowView::ROW_COUNT);
        normalFishDataList.back().push_back(coin[i]);
    }
    currentUnlockCoinFishIndex = 0;
}

void FishShopMainUI::BuildDiamondRows() {
    std::vector<std::shared_ptr<FishShopItemData>> diamond;
    const std::shared_ptr<FishShopItemDelegates>& delegates = uiData.delegates;
    for (const auto& entry : rawDataList) {
        if (entry && entry->config && entry->config->Order >= 1000) {
            entry->storedNum = delegates && delegates->getBagNum ? delegates->getBagNum(entry->config->ID) : 0;
            diamond.push_back(entry);
        }
    }
    std::ranges::stable_sort(diamond, {}, SortKey);
    currentUnlockDiamondFishIndex = 0;
    int placed = 0;
    for (const auto& entry : diamond) {
        if (entry->config->Order < 1000) {
            continue;
        }
        if (!firstUnlock && entry->state == FishState::eUnlocked) {
            firstUnlock = entry;
        }
        if (placed % FishShopItemRowView::ROW_COUNT == 0) {
            diamondFishDataList.emplace_back();
        }
        entry->indexInRow = placed % FishShopItemRowView::ROW_COUNT;
        diamondFishDataList.back().push_back(entry);
        if (entry->state == FishState::eUnlocked) {
            // Overwritten by each later unlocked fish, so it ends as the row of the last one: with
            // two rows built so far it becomes 1. It stays 0 if no diamond fish is unlocked.
            currentUnlockDiamondFishIndex = static_cast<int>(diamondFishDataList.size()) - 1;
        }
        ++placed;
    }
}

void FishShopMainUI::BeforeOpen() {
    UIWindowBase::BeforeOpen();
    ReloadList();
}

void FishShopMainUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    for (const Handle<Toggle>& tab : {coinTab, diamondTab}) {
        if (tab) {
            tab->interactable = true;
        }
    }
    // Any requested state other than diamondFish opens the coin tab.
    SwitchFishType(uiData.showState == FishShopState::diamondFish ? FishShopState::diamondFish
                                                                  : FishShopState::normalFish);
    UIUtil::Broadcast("aquarium_scene_state_changed", true);
}

void FishShopMainUI::AfterClose() {
    UIWindowBase::AfterClose();
    UIUtil::Broadcast("aquarium_scene_state_changed", false);
}

// Both the count and GetCellView read curScrollerList, so a caller has to point it at the wanted
// tab's rows first. The template and the bind handler are added only once, as the list outlives a
// single opening.
void FishShopMainUI::ReloadList() {
    if (!list) {
        return;
    }
    if (!listReady) {
        listReady = true;
        list->AddTemplate({this, [](Node& parent) { return Assets::Instantiate("aquarium/FishShopItemRow", &parent); }},
                          kRowHeight);
        list->bind = {this, &FishShopMainUI::GetCellView};
    }
    list->SetCount(static_cast<int>(curScrollerList->size()), false);
}

void FishShopMainUI::GetCellView(Node& row, int index) {
    const std::vector<std::vector<std::shared_ptr<FishShopItemData>>>& shown = *curScrollerList;
    auto* view = row.GetComponent<FishShopItemRowView>();
    // Rows can be asked for by an index outside the current tab's data; such a row is left as it
    // is.
    if (!view || index < 0 || index >= static_cast<int>(shown.size())) {
        return;
    }
    row.SetName(fmt::format("Row{}", index));
    view->SetData(shown[index], uiData.delegates, {this, &FishShopMainUI::OnShowBubble},
                  {this, &FishShopMainUI::PullBackFish}, {this, &FishShopMainUI::RefrshCellGuide},
                  {this, [this] { return IsNewFishAnimPlayed(); }});
}

void FishShopItemRowView::SetGuideView() {
    if (FishShopItemCellView* first = Cell(0)) {
        GuideReorderItem::Mark(first->GetNode(), kBuyGuideItemId);
    }
}

void FishShopItemRowView::ClearGuideView() {
    FishShopItemCellView* first = Cell(0);
    GuideReorderItem* marker = first ? first->GetNode().GetComponent<GuideReorderItem>() : nullptr;
    // Only this tutorial's own mark is removed. A marker carrying another id on the same cell
    // stays.
    if (marker && marker->itemID == kBuyGuideItemId) {
        marker->itemID = 0;
    }
}

FishShopItemRowView* FishShopMainUI::Row(int index) const {
    Node* row = list ? list->RowOf(index) : nullptr;
    return row ? row->GetComponent<FishShopItemRowView>() : nullptr;
}

// Switches tabs in a fixed order: hide the content, choose the rows, reload the list, then reveal.
// The first visit to a tab in an opening fades in through FirstShowReveal, while later visits
// appear at once.
void FishShopMainUI::SwitchFishType(FishShopState state) {
    if (state == curState) {
        return;
    }
    // Must be false before ReloadList binds rows, or they would play their new-fish animation
    // while the content is still invisible.
    newFishAnimPlayed = false;
    if (content) {
        Tweens::Kill(*content);
        content->alpha = 0;
    }
    CloseAllBubbles();
    const bool diamond = state == FishShopState::diamondFish;
    SetShown(helpBtn, diamond);
    if (coinBar) {
        coinBar->ShowBar(!diamond, false);
    }
    if (diamondBar) {
        diamondBar->ShowBar(diamond, false);
    }
    const std::shared_ptr<FishShopItemDelegates>& delegates = uiData.delegates;
    // Bit 1 stands for the coin tab and bit 2 for the diamond tab. Opening on coins goes from 0 to
    // 1; a visit to the diamond tab then finds its bit unset and fades in, leaving 3; going back
    // to coins finds bit 1 set and shows the rows directly.
    const int before = fishLoadStep;
    curState = state;
    if (diamond) {
        if (delegates && delegates->clearUnlockTipDiamondFishIDs) {
            delegates->clearUnlockTipDiamondFishIDs();
        }
        curScrollerList = &diamondFishDataList;
        const bool enabled = delegates && delegates->checkDiamondEnable && delegates->checkDiamondEnable(false);
        if (enabled) {
            SetShown(lockPanel, false);
            SetShown(scroll, true);
            ReloadList();
            fishLoadStep |= 2;
            SetShown(diamondRedDot, false);
            TryShowDiamondFishDesUI();
            if ((before & 2) == 0) {
                FirstShowReveal();
                return;
            }
        } else {
            // The locked tab sets no bit in fishLoadStep and shows its panel in place of the list.
            // The code after the branches then skips the jump and makes the content visible at
            // once.
            SetShown(scroll, false);
            SetShown(lockPanel, true);
            if (lockText) {
                lockText->SetText(TextConfigManager::Instance().GetText(
                    "FishsStore_tab_rare_unlockTips", {std::to_string(uiData.levelToUnlockDiamondFish)}));
            }
            SetShown(helpBtn, false);
            // Nothing is explained while diamond fish are disabled, but the call still ends a
            // tutorial event that was waiting for this tab.
            TryShowDiamondFishDesUI();
        }
    } else {
        SetShown(lockPanel, false);
        SetShown(scroll, true);
        curScrollerList = &normalFishDataList;
        ReloadList();
        fishLoadStep |= 1;
        if ((before & 1) == 0) {
            FirstShowReveal();
            return;
        }
    }
    if (scroll && scroll->GetNode().IsActiveSelf()) {
        JumpToRow(ScrollRowOf(state));
    }
    if (content) {
        content->alpha = 1;
    }
    PlayNewFishAnim();
}

// The jump waits one frame after the reload and reads curState at that moment, so it follows a tab
// change made in between. The new-fish pass hangs on the end of the fade, so that its pops are not
// lost in a half-transparent list; without content it runs directly.
void FishShopMainUI::FirstShowReveal() {
    DelayCallFrames(1, {this, [this] {
                            if (scroll && scroll->GetNode().IsActiveSelf()) {
                                JumpToRow(ScrollRowOf(curState));
                            }
                            if (!content) {
                                PlayNewFishAnim();
                                return;
                            }
                            Tweens::Alpha(*content, 1, 0.5f).OnComplete({this, &FishShopMainUI::PlayNewFishAnim});
                        }});
}

// Movement is stopped first, because leftover scrolling speed would carry the list away from the
// row. Row 3 scrolls to row 2, and row 0 stays at 0 through the clamp.
void FishShopMainUI::JumpToRow(int row) {
    if (!list) {
        return;
    }
    if (scroll) {
        scroll->StopMovement();
    }
    // The row above the wanted one stands at the top, so the wanted row is seen whole with a row of context.
    list->ScrollTo(std::max(0, row - 1));
}

void FishShopMainUI::PlayNewFishAnim() {
    bool played = false;
    if (list) {
        for (const RecyclingList::Row& shown : list->ShownRows()) {
            auto* row = shown.node ? shown.node->GetComponent<FishShopItemRowView>() : nullptr;
            if (row && row->PlayNewFishAnim()) {
                played = true;
            }
        }
    }
    if (played) {
        // One sound serves all the cells that played in this pass, however many there were.
        SoundConfigManager::PlayAudio("au_common_unlock");
    }
    newFishAnimPlayed = true;
    // The half second lets the 0.3 second pop finish before a tutorial step or the hand appears.
    // With nothing played the delay is zero.
    DelayCall(played ? 0.5f : 0.0f, {this, &FishShopMainUI::CheckGuide});
}

void FishShopMainUI::CheckGuide() {
    const std::shared_ptr<FishShopItemDelegates>& delegates = uiData.delegates;
    if (!delegates) {
        return;
    }
    // The buying tutorial needs an unlocked fish to point at, while the diamond tab's event goes
    // ahead without one. Either way the second-fish hint is skipped, so the two kinds of guidance
    // do not overlap.
    if (eventType == GuideEventType::EnterDiamondFishTab ||
        (eventType == GuideEventType::EnterFishShopBuyUI && firstUnlock)) {
        if (eventType == GuideEventType::EnterFishShopBuyUI) {
            if (FishShopItemRowView* first = Row(0)) {
                first->SetGuideView();
            }
        }
        if (delegates->afterShowCheckGuide) {
            delegates->afterShowCheckGuide();
        }
        return;
    }
    if (!delegates->needTipSecondFishBuy || !delegates->needTipSecondFishBuy()) {
        secndGuideClosed = true;
        return;
    }
    FishShopItemRowView* first = Row(0);
    FishShopItemCellView* second = first ? first->Cell(1) : nullptr;
    // The hint needs the first row's second cell to be present and in use. If it is not, the guide
    // counts as closed and the cells' refreshes have nothing to clear.
    if (!guideHand || !second || !second->GetNode().IsActiveSelf() || !second->fishHolder) {
        secndGuideClosed = true;
        return;
    }
    secndGuideClosed = false;
    guideHand->SetActive(true);
    // The hand becomes a child of the cell so that it scrolls along with it. Its world position is
    // set after that, since a change of parent could otherwise move it.
    guideHand->SetParent(&second->GetNode());
    guideHand->SetWorldPosition(second->fishHolder->WorldPosition());
    guideHand->SetScale(0.6f);
    Tweens::Scale(*guideHand, 1, 0.25f).SetEase(Ease::OutBack);
    if (delegates->afterTipSecondFishBuy) {
        delegates->afterTipSecondFishBuy();
    }
}

// Called at the end of each cell refresh. A cell that is refreshed may now show another fish, so a
// hand hanging on it is hidden. The hand is found by its node name, which must therefore stay the
// same.
void FishShopMainUI::RefrshCellGuide(FishShopItemCellView* cell) {
    if (secndGuideClosed || !cell) {
        return;
    }
    if (Node* hand = cell->GetNode().Find("GuideHandItem")) {
        hand->SetActive(false);
        secndGuideClosed = true;
    }
}

void FishShopMainUI::TryShowDiamondFishDesUI() {
    const std::shared_ptr<FishShopItemDelegates>& delegates = uiData.delegates;
    if (!delegates) {
        return;
    }
    // Comes before the tests below, so the tutorial event ends even if the explanation is not due.
    if (eventType == GuideEventType::EnterDiamondFishTab && delegates->closeGuide) {
        delegates->closeGuide(GuideFinishResultType::WholeEventWithoutNext);
    }
    const bool enabled = delegates->checkDiamondEnable && delegates->checkDiamondEnable(false);
    const bool shown =
        delegates->oneOffCheckTriggered && delegates->oneOffCheckTriggered(OneOffEventType::GuideShowDiamondDesUI);
    if (!enabled || shown) {
        return;
    }
    // The buttons stay locked for the one second wait, so the player cannot leave the tab or open
    // a fish before the explanation comes up.
    LockAllButton();
    DelayCall(1, {this, [this] {
                      UnLockAllButton();
                      const std::shared_ptr<FishShopItemDelegates>& shared = uiData.delegates;
                      if (shared && shared->oneOffTriggerEvent) {
                          // Recorded before the explanation opens; the next visit then finds the
                          // event triggered and returns early.
                          shared->oneOffTriggerEvent(OneOffEventType::GuideShowDiamondDesUI, true);
                      }
                      if (shared && shared->onDiamondFishHelpBtn) {
                          shared->onDiamondFishHelpBtn();
                      }
                  }});
}

void FishShopMainUI::OnShowBubble(FishShopItemCellView* cell) {
    CloseAllBubbles();
    if (!cell || !cell->Entry() || !cell->Entry()->config) {
        return;
    }
    const FishShopItemData& entry = *cell->Entry();
    const FishConfig& row = *entry.config;
    const TextConfigManager& texts = TextConfigManager::Instance();
    std::string text;
    if (row.FishType == 2) {
        const AquariumsConfig* aquarium = uiData.delegates && uiData.delegates->getAquariumConfig
                                              ? uiData.delegates->getAquariumConfig(row.UnlockAquarium)
                                              : nullptr;
        // Without an aquarium config the name is passed as an empty string, so the tip still
        // appears.
        text = texts.GetText("FishStore_uniqueFish_unlockTips",
                             {aquarium ? texts.GetText(aquarium->AquariumsName) : std::string()});
    } else if (entry.state == FishState::eLocked && !row.UnlockNotice.empty() &&
               !(uiData.delegates && uiData.delegates->getFishUnlockLv &&
                 uiData.delegates->getFishUnlockLv(row.ID) > 0)) {
        // No level brings this fish: the bubble says where it is caught, as the album does.
        text = texts.GetText(row.UnlockNotice);
    } else if (entry.state == FishState::eLocked) {
        text = texts.GetText("FishStore_fish_unlockTips");
        const std::string star = "\"star\"";
        // Each search goes on behind the inserted text. In "a #star# b" the mark is found at 2 and
        // the next search begins at 8, so the replacement is never scanned again.
        for (std::size_t at = text.find("#star#"); at != std::string::npos;
             at = text.find("#star#", at + star.size())) {
            text.replace(at, 6, star);
        }
    }
    GlobalRewardsTip* tip = GlobalRewardsTip::Instance();
    if (!tip) {
        return;
    }
    const Vec2 at = cell->GetNode().WorldPosition();
    // Bubbles of cells low on the screen open upwards and the others downwards: a cell at 0.5 puts
    // its bubble at 0.95, one at 2 puts it at 1.55.
    const bool low = at.y < 1.1f;
    tip->ShowTextContent({at.x, at.y + (low ? 0.45f : -0.45f)}, text, {}, low ? 2.0f : -2.0f, 2.0f);
}

void FishShopMainUI::PullBackFish(Node* view) {
    if (view) {
        view->SetActive(false);
        AASceneObjectPool::RecycleSceneObject(view);
    }
}

void FishShopMainUI::CloseAllBubbles() {
    if (guideHand) {
        guideHand->SetActive(false);
        // The hand may be hanging on a cell of a recycled row. Moving it back to the window keeps
        // it from travelling with that row.
        guideHand->SetParent(&GetNode());
    }
    if (GlobalRewardsTip* tip = GlobalRewardsTip::Instance()) {
        tip->ShowTip(false, false);
    }
}

void FishShopMainUI::OnUpdate() {
    // Any new press dismisses the hand, wherever it lands. A text bubble without the hand is not
    // closed from here.
    if (Input::PointerWentDownThisFrame() && guideHand && guideHand->IsActiveSelf()) {
        CloseAllBubbles();
    }
}

void FishShopMainUI::OnFocus(bool focused) {
    if (!focused && scroll && scroll->content) {
        // Pulls an overscrolled list back into range when focus is lost. Content 900 high in a
        // view of 600 may stand at up to 300, so 340 becomes 300. Content shorter than the view
        // would give a negative limit, and the lower bound of 0.0001 keeps the range valid for
        // std::clamp.
        const float most = std::max(0.0001f, scroll->content->Size().y - scroll->GetNode().Size().y);
        scroll->SetContentPosition({0, std::clamp(scroll->content->AnchoredPosition().y, 0.0001f, most)});
    }
}

void FishShopMainUI::ClickClose() {
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
}

void FishShopMainUI::OnRecycle() {
    UIWindowBase::OnRecycle();
    // Runs on recycling too, since the hand may still be parented to a row and a bubble may still
    // be open.
    CloseAllBubbles();
    // The pooled window keeps its row views: a tutorial mark must not outlive the opening that set it.
    if (list) {
        for (const RecyclingList::Row& shown : list->ShownRows()) {
            if (auto* row = shown.node ? shown.node->GetComponent<FishShopItemRowView>() : nullptr) {
                row->ClearGuideView();
            }
        }
    }
}

VELMORA_COMPONENT(FishShopMainUI);

// ---- The buy window ----

void FishShopBuyUI::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    if (!inited) {
        inited = true;
        if (fishBtn) {
            fishBtn->SetListener({this, [] {}});
        }
        if (cancelBtn) {
            cancelBtn->SetListener({this, &FishShopBuyUI::CloseThisView});
        }
    }
    if (buyBtn) {
        buyBtn->SetListener({this, &FishShopBuyUI::BuyFish});
    }
    if (const auto* given = std::any_cast<FishShopBuyUIData>(&record)) {
        uiData = *given;
    }
    // Read once per opening and kept, so AfterOpen decides by the tutorial step that was current
    // when the window received its data.
    guideType = uiData.getCurrentGuide ? uiData.getCurrentGuide() : GuideEventType::None;
    Refresh();
}

void FishShopBuyUI::Refresh() {
    if (!uiData.fishData || !uiData.fishData->config) {
        return;
    }
    const FishShopItemData& entry = *uiData.fishData;
    const FishConfig& row = *entry.config;
    const TextConfigManager& texts = TextConfigManager::Instance();
    const bool coin = row.FishType == 1;
    if (coinBar) {
        coinBar->ShowBar(coin, false);
    }
    if (diamondBar) {
        diamondBar->ShowBar(!coin, false);
    }
    // For a stored fish the same window places instead of sells: the label, the icon and the text
    // change, and the stored count stands where the price would be.
    const bool stored = entry.storedNum > 0;
    if (buyLabel) {
        buyLabel->SetText(texts.GetText(stored ? "FishStore_detail_place_btn" : "FishStore_fish_detailPage_btn_buy"));
    }
    if (priceText) {
        priceText->SetText(stored ? texts.GetText("FishStore_fish_stored", {std::to_string(entry.storedNum)})
                                  : std::to_string(uiData.price));
    }
    if (priceIcon) {
        UIUtil::SetSpriteByKey(priceIcon.Get(), stored ? "ui_aquarium_scence_fish_stored_icon_1" : CurrencyIcon(row));
    }
    SetShown(newMark, uiData.getIsNew && uiData.getIsNew(row.ID));
    if (nameText) {
        nameText->SetText(texts.GetText(row.NameKey));
    }
    if (descText) {
        descText->SetText(texts.GetText(row.DescKey));
    }
    Action<> toShop = {this, [this] {
                           if (uiData.onClickCoinBar) {
                               uiData.onClickCoinBar();
                           }
                       }};
    for (FlyBalanceBar* bar :
         {static_cast<FlyBalanceBar*>(coinBar.Get()), static_cast<FlyBalanceBar*>(diamondBar.Get())}) {
        if (bar) {
            bar->InitInWindow(this, toShop);
        }
    }
    // The fish already held is placed and animated again without a load, for instance when the
    // window is refreshed for the same entry.
    if (fish && fishId == row.ID) {
        FishBehaviour::PlaceStill(fish, fishHolder.Get(), 1.0f);
        fish->SetActive(true);
        if (auto* view = fish->GetComponent<FishBehaviour>()) {
            view->PlayAnim(0);
        }
        return;
    }
    GiveBackFish();
    if (!fishHolder) {
        return;
    }
    // Taken after GiveBackFish, which raises the counter itself; a number taken before that call
    // would make this load look stale.
    const int expected = ++request;
    const int wanted = row.ID;
    AASceneObjectPool::GetSceneObjectByKey(row.FishSkeleton,
                                           {this, [this, expected, wanted](Node* object) {
                                                if (!object) {
                                                    return;
                                                }
                                                if (expected != request || !fishHolder) {
                                                    AASceneObjectPool::RecycleSceneObject(object);
                                                    return;
                                                }
                                                fish = object;
                                                fishId = wanted;
                                                FishBehaviour::PlaceStill(object, fishHolder.Get(), 1.0f);
                                                if (auto* view = object->GetComponent<FishBehaviour>()) {
                                                    view->PlayAnim(0);
                                                }
                                            }});
}

void FishShopBuyUI::GiveBackFish() {
    // Raised even when no fish is held, so a load still under way is cancelled too. AfterClose
    // relies on this: a model that arrives after closing goes back to the pool.
    ++request;
    if (fish) {
        AASceneObjectPool::RecycleSceneObject(fish);
        fish = nullptr;
        fishId = 0;
    }
}

void FishShopBuyUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    if (guideType == GuideEventType::BuyFish && uiData.afterShoeCheckGuide) {
        uiData.afterShoeCheckGuide();
    }
}

void FishShopBuyUI::BuyFish() {
    SoundConfigManager::PlayAudio("au_common_click");
    // Locked before the purchase is passed on, so a second tap cannot buy twice. This method does
    // not unlock again; whoever handles onBuyClick has to close the window or free its buttons.
    LockAllButton();
    if (uiData.onBuyClick) {
        uiData.onBuyClick(uiData.fishData);
    }
}

void FishShopBuyUI::CloseThisView() {
    SoundConfigManager::PlayAudio("au_common_click");
    // Reported only when the cancel button is used. Closing the window in another way does not
    // call onCancelClick.
    if (uiData.onCancelClick) {
        uiData.onCancelClick();
    }
    CloseView();
}

void FishShopBuyUI::AfterClose() {
    UIWindowBase::AfterClose();
    GiveBackFish();
}

// Switches these two buttons off in addition to the base window's lock. UnLockAllButton mirrors
// it, so a button added to one belongs in the other as well.
void FishShopBuyUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    if (buyBtn) {
        buyBtn->interactable = false;
    }
    if (cancelBtn) {
        cancelBtn->interactable = false;
    }
}

void FishShopBuyUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    if (buyBtn) {
        buyBtn->interactable = true;
    }
    if (cancelBtn) {
        cancelBtn->interactable = true;
    }
}

VELMORA_COMPONENT(FishShopBuyUI);

// ---- The diamond fish's notice ----

void DiamondFishUnlockUI::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    if (const auto* given = std::any_cast<DiamondFishUnlockUIData>(&record)) {
        uiData = *given;
    }
    // inited is set only when the button exists, and the listener is then bound a single time
    // however often the window is opened.
    if (!inited && claimBtn) {
        inited = true;
        claimBtn->SetListener({this, &DiamondFishUnlockUI::ClickClaim});
    }
}

void DiamondFishUnlockUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    SoundConfigManager::PlayAudio("au_common_unlock");
}

void DiamondFishUnlockUI::ClickClaim() {
    SoundConfigManager::PlayAudio("au_common_click");
    // The owner is told before the window begins to close, so OnClose runs while this window is
    // still open.
    if (uiData.OnClose) {
        uiData.OnClose();
    }
    CloseView();
}

VELMORA_COMPONENT(DiamondFishUnlockUI);

} // namespace Velmora
