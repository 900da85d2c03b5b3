/*
 * Fills and runs the aquarium windows: the list of aquariums, the lock notice, the list of fish in
 * one aquarium and the confirmation of a move. Each window copies its typed record in
 * InitExternalData and reports clicks through the callbacks in that record. The lists hand their
 * rows of data to row views, which deal them out to cells, and rows once made are kept and hidden
 * when the data gets shorter. The aquarium list also scrolls to an aquarium waiting for its unlock
 * animation and holds an input lock until that has played. The fish list borrows its fish views
 * from the scene object pool, lends them to cells by position, and has to return them when it
 * closes or is filled anew.
 */
#include "aquarium/views/AquariumListUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "aquarium/views/FishBehaviour.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/host/Input.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/FlyCoinBar.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

void SetShown(const Handle<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

// Takes handles to components and switches the node they sit on. A Handle<Node> matches both
// overloads equally well, and the plain function then wins over the template.
template <class T>
void SetShown(const Handle<T>& part, bool shown) {
    if (part) {
        part->GetNode().SetActive(shown);
    }
}

// Answers null while there is no game, so callers test the result before using it.
AquariumController* GameCtrlAquarium() {
    GameCtrl* game = GameCtrl::Instance();
    return game ? game->Aquarium() : nullptr;
}

bool IsOpenable(const AquariumListItemData& entry) {
    return entry.state == AquariumState::eUnlocked || entry.state == AquariumState::eCurrentSelected;
}

// Does nothing when the node is null, has no animator, or its animator lacks the state, so a
// prefab may leave an animation out.
void PlayState(Node* node, std::string_view state) {
    if (auto* animator = node ? node->GetComponent<Animator>() : nullptr; animator && animator->HasState(state)) {
        animator->Play(state);
    }
}

/// The scroll offset that puts `row` at the view's `fraction` (0 top, 1 bottom), within the content.
float RowOffset(const ScrollView& scroll, int row, float rowHeight, float fraction) {
    const Node* content = scroll.content.Get();
    const float view = scroll.GetNode().Size().y;
    const float total = content ? content->Size().y : 0;
    // With rows 300 high, a view of 900 and content of 3000, row 4 at fraction 0.5 gives 1200 -
    // 300 = 900, which leaves 300 free above and below the row. Row 0 gives -300 and is clamped to
    // 0.
    const float offset = static_cast<float>(row) * rowHeight - fraction * (view - rowHeight);
    // Content shorter than the view would make the upper bound negative; the inner max keeps it at
    // 0, because std::clamp needs its bounds in order.
    return std::clamp(offset, 0.0f, std::max(0.0f, total - view));
}

} // namespace

// ---- An aquarium's cell ----

void AquariumListItemCellView::SetData(std::shared_ptr<AquariumListItemData> item,
                                       Action<AquariumListItemCellView*> onClick,
                                       Callback<int(const AquariumListItemData&, bool)> getCurrentFish,
                                       Action<std::shared_ptr<AquariumListItemData>> onSwitch) {
    // The listeners are set only on the first fill. They call members that read the current entry
    // and actions, so a cell that is filled again answers for its new aquarium without binding
    // again.
    if (!bound) {
        bound = true;
        if (openBtn) {
            openBtn->SetListener({this, &AquariumListItemCellView::OnClick});
        }
        if (switchBtn) {
            switchBtn->SetListener({this, &AquariumListItemCellView::OnSwitch});
        }
        if (newMark) {
            Tweens::Kill(*newMark);
        }
    }
    // Everything Refresh reads has to be stored before it runs.
    entry = std::move(item);
    clickAction = std::move(onClick);
    currentFish = std::move(getCurrentFish);
    switchAction = std::move(onSwitch);
    Refresh();
}

// Works out the whole look from the entry and the aquarium controller, so it can run again without
// new data, as it does when the list window is revealed.
void AquariumListItemCellView::Refresh() {
    // A slot with no entry or no config is a filler: it shows only its own placeholder part, and
    // OnClick ignores it because it tests the config too.
    const bool filler = !entry || !entry->config;
    SetShown(commingSone, filler);
    if (filler) {
        for (const Handle<Node>& part :
             {currentMark, lockLayer, unlockedLayer, newMark, newDecoMark, unlockEffect, normalLayer}) {
            SetShown(part, false);
        }
        return;
    }
    const AquariumsConfig& row = *entry->config;
    SetShown(normalLayer, true);
    SetShown(unlockEffect, false);
    if (nameText) {
        nameText->SetText(TextConfigManager::Instance().GetText(row.AquariumsName));
    }
    const bool openable = IsOpenable(*entry);
    // The count is asked for only when the aquarium can be opened; otherwise it stays 0. The open
    // button needs at least one fish, so an empty unlocked aquarium shows "0/" and its limit but
    // no button.
    const int fish = openable && currentFish ? currentFish(*entry, true) : 0;
    SetShown(countGroup, openable);
    if (openable && countText) {
        countText->SetText(fmt::format("{}/{}", fish, row.MaxFishNum));
    }
    SetShown(openBtn, openable && fish > 0);
    const bool locked = entry->state == AquariumState::eLocked;
    // Both layers may have been animated while the cell showed something else, so their scale
    // starts from 1 again.
    for (const Handle<Node>& layer : {lockLayer, unlockedLayer}) {
        if (layer) {
            layer->SetScale(1);
        }
    }
    SetShown(currentMark, entry->state == AquariumState::eCurrentSelected);
    SetShown(lockFrame, locked);
    SetShown(lockLayer, locked);
    SetShown(unlockedLayer, openable);
    // A fade started by PlayStressAnim may still be running on this frame. It has to be stopped
    // before the alpha is written, or its next step would overwrite the value.
    if (lockFrame) {
        Tweens::Kill(*lockFrame);
        lockFrame->color.a = locked ? 1.0f : 0.0f;
    }
    UIUtil::SetSpriteByKey(tankImg.Get(), row.FishTankImg);
    UIUtil::SetSpriteByKey(lockedTankImg.Get(), row.FishTankImg);
    // A null record means there is no decoration to announce for this aquarium, and the mark stays
    // hidden.
    const DecoConfig* deco = GameCtrlAquarium() ? GameCtrlAquarium()->GetLastCachedDecoConfig(row.ID) : nullptr;
    SetShown(newDecoMark, deco != nullptr);
    if (deco && newDecoImg) {
        UIUtil::SetSpriteByKey(newDecoImg.Get(), deco->Thumbnail);
    }
    const AquariumController* store = GameCtrlAquarium();
    // An aquarium that still waits for its unlock animation does not show the mark yet;
    // PlayStressAnim switches it on when the lock opens.
    const bool isNew = store && store->IsNewAqua(row.ID) && !store->IsNeedStress(row.ID);
    SetShown(newMark, isNew);
    if (newMark) {
        Tweens::Kill(*newMark);
        newMark->SetScale(1);
    }
    if (openBtn) {
        openBtn->interactable = true;
    }
}

void AquariumListItemCellView::OnClick() {
    if (entry && entry->config && clickAction) {
        clickAction(this);
    }
}

void AquariumListItemCellView::OnSwitch() {
    if (switchAction) {
        switchAction(entry);
    }
}

// Plays the unlock in two stages: the lock opens for half a second, then the unlocked layer, the
// effect and the mark appear while the lock's frame fades over `duration`. With the 0.5 that the
// list passes, `callBack` comes about one second after the start.
void AquariumListItemCellView::PlayStressAnim(float duration, Action<> callBack) {
    if (!entry || !entry->config) {
        return;
    }
    AquariumController* store = GameCtrlAquarium();
    // With nothing to play, the callback runs at once, because the list keeps its input lock until
    // it is called.
    if (!store || !store->IsNeedStress(entry->config->ID)) {
        if (callBack) {
            callBack();
        }
        return;
    }
    // The count is written here because Refresh leaves it alone while the aquarium is not
    // openable.
    if (countText && currentFish) {
        countText->SetText(fmt::format("{}/{}", currentFish(*entry, true), entry->config->MaxFishNum));
    }
    // The controller is told when the animation starts, not when it ends; no later stage reports
    // it again.
    store->OnAquarStressOver(entry->config->ID);
    PlayState(lockLayer.Get(), "Open");
    After(0.5f, {this, [this, duration, callBack] {
                     if (!lockFrame) {
                         return;
                     }
                     SetShown(unlockedLayer, true);
                     PlayState(unlockedLayer.Get(), "Open");
                     SetShown(unlockEffect, true);
                     SetShown(newMark, true);
                     SoundConfigManager::PlayAudio("au_common_unlock");
                     Tweens::Alpha(*lockFrame, 0, duration).OnComplete({this, [callBack] {
                                                                            if (callBack) {
                                                                                callBack();
                                                                            }
                                                                        }});
                 }});
}

VELMORA_COMPONENT(AquariumListItemCellView);

void AquariumListRowView::SetData(const std::vector<std::shared_ptr<AquariumListItemData>>& row,
                                  Action<AquariumListItemCellView*> onClick,
                                  Callback<int(const AquariumListItemData&, bool)> getCurrentFish,
                                  Action<std::shared_ptr<AquariumListItemData>> onSwitch) {
    // Runs over the cells rather than the data, so that cells beyond a short last row are switched
    // off. A row of two entries in a view of three cells hides the third.
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        if (AquariumListItemCellView* cell = cells[i].Get()) {
            const bool shown = i < static_cast<int>(row.size());
            cell->GetNode().SetActive(shown);
            if (shown) {
                cell->SetData(row[i], onClick, getCurrentFish, onSwitch);
            }
        }
    }
}

void AquariumListRowView::RefreshCells() {
    for (const Handle<AquariumListItemCellView>& cell : cells) {
        // A hidden cell may still hold the entry of an earlier fill, so only cells that are
        // switched on are refreshed.
        if (cell && cell->GetNode().IsActiveSelf()) {
            cell->Refresh();
        }
    }
}

VELMORA_COMPONENT(AquariumListRowView);

// ---- The list ----

void AquariumListMainUI::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    // any_cast on a pointer answers null unless the record holds exactly this type; the window
    // then keeps the data it had.
    if (const auto* given = std::any_cast<AquariumListUIData>(&record)) {
        data = *given;
    }
    dataList = data.dataList;
    SetShown(rowTemplate, false);
    if (!inited) {
        inited = true;
        if (closeBtn) {
            closeBtn->SetListener({this, &AquariumListMainUI::ClickClose});
        }
    }
}

void AquariumListMainUI::BeforeOpen() {
    UIWindowBase::BeforeOpen();
    DelayCallFrames(1, {this, &AquariumListMainUI::Refresh});
    // Paired with the false sent in AfterClose. The lock notice sends the same pair around its own
    // time on screen.
    UIUtil::Broadcast("aquarium_scene_state_changed", true);
}

void AquariumListMainUI::AfterClose() {
    UIWindowBase::AfterClose();
    UIUtil::Broadcast("aquarium_scene_state_changed", false);
}

// Answers 0 without a controller or a config. `includeCache` is handed on unchanged to the
// controller's count.
int AquariumListMainUI::GetCurrentFishNum(const AquariumListItemData& entry, bool includeCache) const {
    return data.aquariumCtrl && entry.config ? data.aquariumCtrl->GetOwnedFishCount(entry.config->ID, includeCache) : 0;
}

void AquariumListMainUI::Refresh() {
    if (!listContent) {
        return;
    }
    // Rows are only ever added. After a list of five rows, a list of three reuses the first three,
    // and the loop below hides the other two.
    while (rows.size() < dataList.size()) {
        Node* row = Assets::Instantiate("aquarium/AquariumListRow", listContent.Get());
        if (!row) {
            return;
        }
        row->SetName(fmt::format("Row{}", rows.size()));
        rows.push_back(row);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetActive(i < dataList.size());
        if (auto* view = rows[i]->GetComponent<AquariumListRowView>(); view && i < dataList.size()) {
            view->SetData(dataList[i], {this, &AquariumListMainUI::OnClick},
                          {this, [this](const AquariumListItemData& entry,
                                        bool withCache) { return GetCurrentFishNum(entry, withCache); }},
                          data.onSwitch);
        }
    }
    // Looks for the first aquarium that waits for its unlock animation and handles only that one
    // per refresh. The return below also skips the scroll to the selected aquarium, so the two
    // never compete for the scroll position.
    const int last = static_cast<int>(dataList.size()) - 1;
    for (int r = 0; r <= last; ++r) {
        for (std::size_t c = 0; c < dataList[r].size(); ++c) {
            const std::shared_ptr<AquariumListItemData>& entry = dataList[r][c];
            if (!entry || !entry->config || !data.aquariumCtrl || !data.aquariumCtrl->IsNeedStress(entry->config->ID)) {
                continue;
            }
            // Held from here through the scroll and the animation; AfterStress releases it.
            inputLock.emplace();
            // The row and cell are captured as indices and looked up again after the scroll, since
            // the list may have changed by then. If the cell is gone, the lock is released at
            // once.
            ScrollToRow(r, 0.2f, {this, [this, r, c] {
                                      AquariumListRowView* row = Row(r);
                                      AquariumListItemCellView* cell =
                                          row && c < row->cells.size() ? row->cells[c].Get() : nullptr;
                                      if (!cell) {
                                          AfterStress();
                                          return;
                                      }
                                      cell->PlayStressAnim(0.5f, {this, &AquariumListMainUI::AfterStress});
                                  }});
            return;
        }
    }
    // Starts at row 2, so a selected aquarium in either of the first two rows causes no scroll.
    // For a later row the list jumps there with no tween.
    for (int r = 2; r <= last; ++r) {
        const bool current = std::ranges::any_of(dataList[r], [](const auto& entry) {
            return entry && entry->config && entry->state == AquariumState::eCurrentSelected;
        });
        if (current) {
            ScrollToRow(r, 0, nullptr);
            return;
        }
    }
}

// Jumps when `seconds` is zero or less and glides otherwise. A jump takes and releases the input
// lock itself; for a glide the lock is the caller's business. `done` runs at the end of either
// way, and at once when there is no scroll view.
void AquariumListMainUI::ScrollToRow(int row, float seconds, Action<> done) {
    if (!scroll) {
        if (done) {
            done();
        }
        return;
    }
    if (seconds <= 0) {
        inputLock.emplace();
    }
    // The layout places new rows at the end of the frame; the offset is worked out from the laid-out content.
    DelayCallFrames(1, {this, [this, row, seconds, done] {
                            // The last row is put at the bottom edge of the view, any other row in
                            // the middle, as far as the content's ends allow.
                            const bool lastRow = row == static_cast<int>(dataList.size()) - 1;
                            const float to = RowOffset(*scroll, row, height, lastRow ? 1.0f : 0.5f);
                            // Movement left over from a drag or a fling would otherwise carry the
                            // content away from the target.
                            scroll->StopMovement();
                            if (seconds <= 0) {
                                scroll->SetContentPosition({0, to});
                                inputLock.reset();
                                if (done) {
                                    done();
                                }
                                return;
                            }
                            // Read only now, after the layout frame, so that the glide starts from
                            // where the content really is.
                            const float from = scroll->content ? scroll->content->AnchoredPosition().y : 0;
                            Tweens::Value<float>(*this, from, to, seconds,
                                                 [this](float y) {
                                                     // The handle is tested at every step because the
                                                     // scroll view may go away while the glide runs.
                                                     if (scroll) {
                                                         scroll->SetContentPosition({0, y});
                                                     }
                                                 })
                                .SetEase(Ease::Linear)
                                .OnComplete({this, [done] {
                                                 if (done) {
                                                     done();
                                                 }
                                             }});
                        }});
}

void AquariumListMainUI::AfterStress() {
    inputLock.reset();
}

void AquariumListMainUI::OnClick(AquariumListItemCellView* cell) {
    SoundConfigManager::PlayAudio("au_common_click");
    if (cell && cell->Entry() && data.onClick) {
        data.onClick(cell->Entry());
    }
}

void AquariumListMainUI::OnReveal() {
    UIWindowBase::OnReveal();
    // Counts and states may have changed while another window covered this one. Row answers null
    // for rows that are switched off, so those are skipped.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (AquariumListRowView* row = Row(static_cast<int>(i))) {
            row->RefreshCells();
        }
    }
}

void AquariumListMainUI::OnFocus(bool focused) {
    // On losing focus, the offset is brought back within the content. With 3000 of content in a
    // view of 900 the range is 0.0001 to 2100, so a list pulled 40 past its top, at -40, goes to
    // 0.0001. The max keeps the range valid when the content is shorter than the view.
    if (!focused && scroll && scroll->content) {
        const float y = scroll->content->AnchoredPosition().y;
        const float most = std::max(0.0001f, scroll->content->Size().y - scroll->GetNode().Size().y);
        scroll->SetContentPosition({0, std::clamp(y, 0.0001f, most)});
    }
}

// Null for an index out of range and for a row that is switched off, so rows kept from a longer
// list do not count.
AquariumListRowView* AquariumListMainUI::Row(int index) const {
    if (index < 0 || index >= static_cast<int>(rows.size()) || !rows[index]->IsActiveSelf()) {
        return nullptr;
    }
    return rows[index]->GetComponent<AquariumListRowView>();
}

void AquariumListMainUI::ClickClose() {
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
}

VELMORA_COMPONENT(AquariumListMainUI);

// ---- The lock notice ----

void AquariumListLockUI::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    // The record is a plain int that goes into the tip's text; with another type the previous
    // number stays.
    if (const int* left = std::any_cast<int>(&record)) {
        leftTimes = *left;
    }
    if (tipText) {
        tipText->SetText(TextConfigManager::Instance().GetText("Aquariums_PageTips", {std::to_string(leftTimes)}));
    }
}

void AquariumListLockUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    UIUtil::Broadcast("aquarium_scene_state_changed", true);
}

void AquariumListLockUI::AfterClose() {
    UIWindowBase::AfterClose();
    UIUtil::Broadcast("aquarium_scene_state_changed", false);
}

void AquariumListLockUI::ClickClose() {
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
}

VELMORA_COMPONENT(AquariumListLockUI);

// ---- A fish of the fish list ----

void AquariumListFishItemCellView::SetData(const FishConfig* row, Callback<Node*(int)> getMySkeletonFish,
                                           Action<Node*> pullBackFish, int at,
                                           Action<AquariumListFishItemCellView*> onClick,
                                           Callback<bool(int)> isSelected) {
    if (!bound) {
        bound = true;
        if (button) {
            button->SetListener({this, &AquariumListFishItemCellView::Clicked});
        }
    }
    fish = row;
    position = at;
    if (nameText) {
        nameText->SetText(fish ? TextConfigManager::Instance().GetText(fish->NameKey) : std::string());
    }
    giveBack = std::move(pullBackFish);
    clickAction = std::move(onClick);
    // The holder stays hidden unless a view turns up below, so a position without a loaded view
    // shows an empty cell.
    SetShown(fishHolder, false);
    Node* view = getMySkeletonFish ? getMySkeletonFish(position) : nullptr;
    // Gives the old view back when the position now has another view or another fish, or none.
    // ShowRows clears `held` in the cells beforehand, so this matters only when a cell is filled
    // again without that step.
    if (held && (held != view || !fish || heldId != fish->ID)) {
        if (giveBack) {
            giveBack(held);
        }
        held = nullptr;
        heldId = 0;
    }
    if (view && fish) {
        held = view;
        heldId = fish->ID;
        SetShown(fishHolder, true);
        view->SetActive(true);
        // Long fish are drawn smaller, so that none reaches past its bowl.
        FishBehaviour::PlaceStill(view, fishHolder.Get(), FishBehaviour::ScaleWithin(*view, *fishHolder, 0.42f));
        // The animation starts a frame after the view is placed. By then the cell may have been
        // given another position or told to forget its view, so both are tested again.
        const int expected = position;
        AfterFrames(1, {this, [this, expected] {
                            if (expected != position || !held) {
                                return;
                            }
                            if (auto* behaviour = held->GetComponent<FishBehaviour>()) {
                                behaviour->PlayAnim(-1);
                            }
                        }});
    }
    // Selection belongs to the list and is keyed by position, so a refilled cell asks for it
    // instead of remembering it. The net appears here without the animation that OnSelect plays.
    const bool selected = isSelected && isSelected(position);
    SetShown(net, selected);
    if (net) {
        net->SetScale(1);
    }
}

// Drops the pointer without hiding or returning the view. The list owns the views and calls this
// before it hands them out again or gives them to the pool.
void AquariumListFishItemCellView::Forget() {
    held = nullptr;
    heldId = 0;
}

void AquariumListFishItemCellView::Clicked() {
    if (clickAction) {
        clickAction(this);
    }
}

void AquariumListFishItemCellView::OnSelect() {
    SetShown(net, true);
    PlayState(net.Get(), "Appear");
}

void AquariumListFishItemCellView::OnDeselect() {
    SetShown(net, false);
}

VELMORA_COMPONENT(AquariumListFishItemCellView);

void AquariumListFishRowView::SetData(const std::vector<const FishConfig*>& row, Callback<Node*(int)> getMySkeletonFish,
                                      Action<Node*> pullBackFish, int rowIndex,
                                      Action<AquariumListFishItemCellView*> onClick, Callback<bool(int)> isSelected) {
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        if (AquariumListFishItemCellView* cell = cells[i].Get()) {
            const bool shown = i < static_cast<int>(row.size());
            cell->GetNode().SetActive(shown);
            if (shown) {
                // The cell's position is its index in the flat fish list and has to match the way
                // BuildRows cuts that list. If ROW_COUNT were 3, cell 1 of row 2 would be position
                // 7.
                cell->SetData(row[i], getMySkeletonFish, pullBackFish, i + ROW_COUNT * rowIndex, onClick, isSelected);
            }
        }
    }
}

VELMORA_COMPONENT(AquariumListFishRowView);

// ---- The fish list ----

void AquariumListFishListUI::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    if (!inited) {
        inited = true;
        if (backBtn) {
            backBtn->SetListener({this, &AquariumListFishListUI::OnClose});
        }
        if (sellBtn) {
            sellBtn->SetListener({this, &AquariumListFishListUI::ConfirmSellFish});
        }
        if (moveBtn) {
            moveBtn->SetListener({this, &AquariumListFishListUI::MoveFish});
        }
    }
    recycled = false;
    if (const auto* given = std::any_cast<AquariumListFishListUIData>(&record)) {
        uiData = *given;
    }
    // Views from an earlier opening are keyed by positions in the old list, so they go back before
    // the new list is built.
    ReturnAllFish();
    // ReturnAllFish leaves this set. Without clearing it again, PullBackFish would do nothing,
    // restart events would be ignored and every view that loads would go straight back to the
    // pool.
    recycled = false;
    BuildRows();
    if (tankImg) {
        // The tank stays invisible until its sprite has been set; the callback in Refresh then
        // makes it white and opaque.
        tankImg->color.a = 0;
    }
    // The callback is looked up in `uiData` at the click, so it is the one from the latest record.
    Action<> toShop = {this, [this] {
                           if (uiData.onClickFlyCoinBar) {
                               uiData.onClickFlyCoinBar();
                           }
                       }};
    for (FlyBalanceBar* bar :
         {static_cast<FlyBalanceBar*>(coinBar.Get()), static_cast<FlyBalanceBar*>(diamondBar.Get())}) {
        if (bar) {
            bar->InitInWindow(this, toShop);
        }
    }
    // Old rows and the content stay out of sight until ShowRows fills them and fades the content
    // in.
    for (Node* row : rows) {
        row->SetActive(false);
    }
    if (content) {
        content->alpha = 0;
    }
}

// Cuts the flat list into rows; a fish's index in the flat list is its position everywhere else in
// this window. If ROW_COUNT were 3, seven fish would make rows of 3, 3 and 1. Without a source or
// a config the list is empty.
void AquariumListFishListUI::BuildRows() {
    rawDataList = uiData.getDataList && uiData.config ? uiData.getDataList(*uiData.config) : FishList{};
    dataList.clear();
    for (std::size_t i = 0; i < rawDataList.size(); ++i) {
        if (i % AquariumListFishRowView::ROW_COUNT == 0) {
            dataList.emplace_back();
        }
        dataList.back().push_back(rawDataList[i]);
    }
    // Selected positions point into the list just replaced, so they cannot be carried over.
    sellList.clear();
    if (selectedCount) {
        selectedCount->SetText("0");
    }
}

void AquariumListFishListUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    // The capacity, the tank and the prices do not need the fish views, so they are set before
    // loading begins.
    Refresh();
    LoadResources();
}

void AquariumListFishListUI::Refresh() {
    const int count = static_cast<int>(rawDataList.size());
    const int most = uiData.config ? uiData.config->MaxFishNum : 0;
    if (capacityBar) {
        // A limit of 0 would divide by zero, so the bar shows empty then. Six fish of eight give
        // 0.75.
        capacityBar->SetValue(most > 0 ? static_cast<float>(count) / static_cast<float>(most) : 0, false);
    }
    if (capacityText) {
        capacityText->SetText(fmt::format("{}/{}", count, most));
    }
    SetShown(emptyLook, count == 0);
    if (tankImg && uiData.config) {
        UIUtil::SetSpriteByKey(tankImg.Get(), uiData.config->FishTankImg, {this, [this] {
                                                                               if (tankImg) {
                                                                                   tankImg->color = Color::White();
                                                                               }
                                                                           }});
    }
    RefreshSelection();
}

void AquariumListFishListUI::RefreshSelection() {
    SetShown(selectedLook, !sellList.empty());
    SetShown(unselectedLook, sellList.empty());
    // Prices the whole selection at once. A currency that adds up to 0 hides both its amount and
    // its icon.
    const GameViewController::FishSalePrice price = GameViewController::SalePriceOf(Selected());
    SetShown(coinTotal, price.coins > 0);
    SetShown(coinIcon, price.coins > 0);
    SetShown(diamondTotal, price.diamonds > 0);
    SetShown(diamondIcon, price.diamonds > 0);
    if (coinTotal) {
        coinTotal->SetText(std::to_string(price.coins));
    }
    if (diamondTotal) {
        diamondTotal->SetText(std::to_string(price.diamonds));
    }
    if (sellBtn) {
        sellBtn->interactable = !sellList.empty();
        // The button's own look does not change with the switch; a faded Sell says there is nothing to sell.
        auto* look = sellBtn->GetNode().GetComponent<CanvasGroup>();
        // The group is added on the first call and found again on later ones.
        if (!look) {
            look = sellBtn->GetNode().AddComponent<CanvasGroup>();
        }
        look->alpha = sellList.empty() ? 0.55f : 1.0f;
    }
}

void AquariumListFishListUI::LoadResources() {
    loadResourceOver = false;
    // Each load run gets its own number, and ReturnAllFish raises the counter too. A callback that
    // carries an older number knows that its list is gone.
    const int expected = ++loading;
    // With no fish there would be no callback to show the rows, so they are shown here.
    if (rawDataList.empty()) {
        ShowRows();
        return;
    }
    for (std::size_t i = 0; i < rawDataList.size(); ++i) {
        const FishConfig* row = rawDataList[i];
        const int position = static_cast<int>(i);
        AASceneObjectPool::GetSceneObjectByKey(row->FishSkeleton,
                                               {this, [this, expected, position](Node* object) {
                                                    if (!object) {
                                                        return;
                                                    }
                                                    // A late view belongs to no list any more, so it
                                                    // goes straight back to the pool.
                                                    if (expected != loading || recycled) {
                                                        AASceneObjectPool::RecycleSceneObject(object);
                                                        return;
                                                    }
                                                    // `allFishes` keeps the view for the final return,
                                                    // while the map says which position shows it. The
                                                    // views may arrive in any order: with five fish, the
                                                    // rows appear when the fifth position is filled.
                                                    allFishes.push_back(object);
                                                    indexFishCache[position] = object;
                                                    PullBackFish(object);
                                                    if (indexFishCache.size() >= rawDataList.size()) {
                                                        ShowRows();
                                                    }
                                                }});
    }
}

void AquariumListFishListUI::ShowRows() {
    loadResourceOver = true;
    if (!listContent) {
        return;
    }
    while (rows.size() < dataList.size()) {
        Node* row = Assets::Instantiate("aquarium/AquariumListFishRow", listContent.Get());
        if (!row) {
            return;
        }
        row->SetName(fmt::format("Row{}", rows.size()));
        rows.push_back(row);
    }
    // Every view is laid aside first, so a view that moved to another cell is not hidden by its old one.
    ForgetHeldViews();
    // All views are parked before the first cell is filled, because a cell only switches on the
    // view it takes; one that no cell takes stays hidden.
    for (Node* view : allFishes) {
        PullBackFish(view);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetActive(i < dataList.size());
        if (auto* view = rows[i]->GetComponent<AquariumListFishRowView>(); view && i < dataList.size()) {
            view->SetData(dataList[i], {this, [this](int position) { return GetSkeletonFish(position); }},
                          {this, &AquariumListFishListUI::PullBackFish}, static_cast<int>(i),
                          {this, &AquariumListFishListUI::ClickFish},
                          {this, [this](int position) { return IsSelectedFish(position); }});
        }
    }
    if (content) {
        // A restart event can bring this method back while the first fade still runs; that fade is
        // stopped so that two do not work on the same alpha.
        Tweens::Kill(*content);
        Tweens::Alpha(*content, 1, 0.2f);
    }
}

Node* AquariumListFishListUI::GetSkeletonFish(int position) {
    const auto found = indexFishCache.find(position);
    return found != indexFishCache.end() ? found->second : nullptr;
}

// Hides a view and parks it under the store node; it remains in `allFishes` and is still to be
// returned. After ReturnAllFish the views belong to the pool again, so the call is ignored.
void AquariumListFishListUI::PullBackFish(Node* view) {
    if (recycled || !view) {
        return;
    }
    view->SetActive(false);
    if (fishStore) {
        view->SetParent(fishStore.Get());
        view->SetLocalPosition({0, 0});
    }
}

bool AquariumListFishListUI::IsSelectedFish(int position) const {
    return std::ranges::find(sellList, position) != sellList.end();
}

// The fish come in the order they were picked, not in list order. Positions outside the current
// list are passed over.
FishList AquariumListFishListUI::Selected() const {
    FishList fish;
    for (const int position : sellList) {
        if (position >= 0 && position < static_cast<int>(rawDataList.size())) {
            fish.push_back(rawDataList[position]);
        }
    }
    return fish;
}

void AquariumListFishListUI::ClickFish(AquariumListFishItemCellView* cell) {
    if (!cell || cell->Position() < 0) {
        return;
    }
    const int position = cell->Position();
    // A second click on a picked cell takes it out again. The search goes by position, so two fish
    // of the same kind are picked separately.
    if (const auto found = std::ranges::find(sellList, position); found != sellList.end()) {
        sellList.erase(found);
        cell->OnDeselect();
    } else {
        sellList.push_back(position);
        cell->OnSelect();
    }
    if (selectedCount) {
        selectedCount->SetText(std::to_string(sellList.size()));
    }
    SoundConfigManager::PlayAudio("au_common_click");
    // Runs last because the prices and the Sell button are worked out from the changed selection.
    RefreshSelection();
}

void AquariumListFishListUI::ConfirmSellFish() {
    SoundConfigManager::PlayAudio("au_common_click");
    if (uiData.clickSell) {
        uiData.clickSell(Selected(), uiData.config);
    }
}

void AquariumListFishListUI::MoveFish() {
    if (uiData.clickMove) {
        // The selection is not tested here, so the callback gets an empty list when nothing is
        // picked.
        uiData.clickMove(Selected(), uiData.config);
    }
}

void AquariumListFishListUI::OnClose() {
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
}

void AquariumListFishListUI::BeforeClose() {
    UIWindowBase::BeforeClose();
    // However the window goes (Back, a sale that empties the aquarium, a move), its views go back to the pool.
    ReturnAllFish();
}

void AquariumListFishListUI::OnRecycle() {
    // After a normal close the views are already back, and this second call finds none to return.
    // It comes before the base call so that views still held are given up first.
    ReturnAllFish();
    UIWindowBase::OnRecycle();
}

void AquariumListFishListUI::ForgetHeldViews() {
    // Goes through hidden rows as well, since their cells may still point to views from a longer
    // list.
    for (Node* row : rows) {
        if (auto* view = row->GetComponent<AquariumListFishRowView>()) {
            for (const Handle<AquariumListFishItemCellView>& cell : view->cells) {
                if (cell) {
                    cell->Forget();
                }
            }
        }
    }
}

void AquariumListFishListUI::ReturnAllFish() {
    // Raising the counter makes callbacks still under way return their own views. The cells then
    // forget theirs, so that none keeps a pointer to a node the pool may hand out again.
    ++loading;
    ForgetHeldViews();
    for (Node* view : allFishes) {
        AASceneObjectPool::RecycleSceneObject(view);
    }
    allFishes.clear();
    indexFishCache.clear();
    // Set last: from here on PullBackFish and the restart event leave the views alone until
    // InitExternalData clears it.
    recycled = true;
}

void AquariumListFishListUI::HandleEvent(EventData& e) {
    if (e.Name() != "aquarium_restart" || recycled) {
        return;
    }
    // The new list has to be in place first, as the views are matched against it. This also
    // empties the selection.
    BuildRows();
    std::map<int, Node*> remapped;
    // Views already loaded are matched to the new positions by fish id, each used once. If
    // positions 0 to 3 showed fish 5, 7, 7 and 9 and the list is now 5, 7, 9, the first 7 stays at
    // 1, the 9 moves from 3 to 2 and the second 7 is left over.
    std::map<int, Node*> old = std::move(indexFishCache);
    for (std::size_t i = 0; i < rawDataList.size(); ++i) {
        for (auto it = old.begin(); it != old.end(); ++it) {
            auto* view = it->second ? it->second->GetComponent<FishBehaviour>() : nullptr;
            if (view && view->fishId == rawDataList[i]->ID) {
                remapped[static_cast<int>(i)] = it->second;
                // Erasing invalidates the iterator, so the loop has to end right here.
                old.erase(it);
                break;
            }
        }
    }
    // Leftover views are only parked; they are still in `allFishes` and go to the pool with the
    // rest.
    for (const auto& [position, view] : old) {
        PullBackFish(view);
    }
    indexFishCache = std::move(remapped);
    // While views are still loading, showing the rows is left to the load callback.
    if (loadResourceOver) {
        ShowRows();
    }
    Refresh();
}

AquariumListFishRowView* AquariumListFishListUI::Row(int index) const {
    if (index < 0 || index >= static_cast<int>(rows.size()) || !rows[index]->IsActiveSelf()) {
        return nullptr;
    }
    return rows[index]->GetComponent<AquariumListFishRowView>();
}

VELMORA_COMPONENT(AquariumListFishListUI);

// ---- The move's confirmation ----

void AquariumMoveFishConfirmUI::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    if (const auto* given = std::any_cast<AquariumMoveFishUIData>(&record)) {
        data = *given;
    }
    if (confirmBtn) {
        confirmBtn->SetListener({this, &AquariumMoveFishConfirmUI::Confirm});
    }
    // Closing and cancelling do the same thing: the window goes and `onConfirmed` is not called.
    for (const Handle<Button>& button : {closeBtn, cancelBtn}) {
        if (button) {
            button->SetListener({this, [this] {
                                     SoundConfigManager::PlayAudio("au_common_click");
                                     CloseView();
                                 }});
        }
    }
}

void AquariumMoveFishConfirmUI::Confirm() {
    SoundConfigManager::PlayAudio("au_common_click");
    // The window is told to close before the callback runs, so whatever the callback opens or
    // changes comes after that request.
    CloseView();
    if (data.onConfirmed) {
        data.onConfirmed();
    }
}

VELMORA_COMPONENT(AquariumMoveFishConfirmUI);

} // namespace Velmora
