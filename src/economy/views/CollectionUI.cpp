/*
 * Drives a tabbed window whose data and actions all come through the callbacks of one `uiData`
 * record. `InitExternalData` stores that record first, then fills the cells from it, so the fill
 * methods depend on that order. A tap in a deck or back cell comes back to a handler here, which
 * asks the record to apply the choice and, if that succeeds, broadcasts it and has the cells
 * redraw their marks. Backgrounds take a longer path: the choice is held in `chosenBackground` and
 * compared with `backgroundAtOpening` when the window closes.
 */
#include "economy/views/CollectionUI.h"

#include "data/config/CommonConst.h"
#include "data/config/TextConfigManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/Components.h"
#include "home/views/FlyCoinBar.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

/// The tab labels' colours: the chosen tab's dark blue on its light highlight, the others white.
const Color kSelectColor{0, 0.13333334f, 0.38431373f, 1};
const Color kNormalColor{1, 1, 1, 1};
constexpr float kHelpSeconds = 3;

} // namespace

// May run again on the same window: data, scroll positions, cells and coin bar are set afresh each
// time, while the button listeners are attached only once.
void CollectionUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // The pointer form of `any_cast` gives null for a payload of another type instead of throwing,
    // so the window then keeps the record it already had.
    if (const auto* record = std::any_cast<CollectionUIData>(&data)) {
        uiData = *record;
    }
    // Both ids start equal, which is how `BeforeClose` knows that nothing was chosen. Without the
    // getter both are 0.
    backgroundAtOpening = chosenBackground = uiData.GetCurBackgroundId ? uiData.GetCurBackgroundId() : 0;
    // Puts each list back to y 0 and keeps its own x, so scrolling from an earlier showing does
    // not carry over.
    for (const Handle<Node>& parent : {faceParent, backParent, backgroundParent}) {
        if (parent) {
            parent->SetAnchoredPosition({parent->AnchoredPosition().x, 0});
        }
    }
    if (gridArea) {
        // The grids end a little above the bottom, clear of the screen's lower edge.
        const Vec2 offsetMin = gridArea->OffsetMin();
        const Vec2 offsetMax = gridArea->OffsetMax();
        // The lower anchor goes to 0.11 of the parent's height and the bottom offset to 0, so the
        // edge lies right on the anchor: with a parent 1000 units high, the grids begin 110 units
        // up. The left, right and top offsets are put back as they were read.
        gridArea->SetAnchors({0, COLLECTION_GRID_PADDING_BOTTOM_OUTGAME}, gridArea->AnchorMax());
        gridArea->SetOffsets({offsetMin.x, 0}, offsetMax);
    }
    FillFaceCells();
    FillBackCells();
    FillBackgroundCells();
    ShowTab(0);
    if (coinBar) {
        coinBar->Init({this,
                       [this] {
                           if (uiData.HideCommonTip) {
                               uiData.HideCommonTip();
                           }
                           UIUtil::PlayClickSound();
                           if (uiData.ShowShopUIAction) {
                               uiData.ShowShopUIAction();
                           }
                       }},
                      {this, [] {}});
        coinBar->SetWindowBase(this);
        coinBar->SetCanvasOrder();
        if (uiData.GetCoinCount) {
            coinBar->SetCount(uiData.GetCoinCount());
        }
    }
    // Later calls stop here. The listeners below reach `uiData` through `this` at the moment of
    // the tap, so they use a newer record without being attached again.
    if (bound) {
        return;
    }
    bound = true;
    if (settingBtn) {
        settingBtn->SetListener({this, [this] {
                                     if (uiData.HideCommonTip) {
                                         uiData.HideCommonTip();
                                     }
                                     UIUtil::PlayClickSound();
                                     if (uiData.ShowSettingUI) {
                                         uiData.ShowSettingUI();
                                     }
                                 }});
    }
    const Handle<Button> tabs[] = {cardFaceBtn, cardBackBtn, backgroundBtn};
    for (int i = 0; i < 3; ++i) {
        if (tabs[i]) {
            // `i` is captured by value because the tap comes long after the loop has ended; the
            // order of `tabs` must match the indices `ShowTab` takes.
            tabs[i]->SetListener({this, [this, i] {
                                      if (uiData.HideCommonTip) {
                                          uiData.HideCommonTip();
                                      }
                                      UIUtil::PlayClickSound();
                                      ShowTab(i);
                                  }});
        }
    }
    if (closeBtn) {
        closeBtn->SetListener({this, [this] {
                                   UIUtil::PlayClickSound();
                                   CloseView();
                               }});
    }
}

// Each list is checked against its own length, so a window laid out with fewer highlights or
// labels than tabs still switches. An index outside 0 to 2 turns every tab off.
void CollectionUI::ShowTab(int index) {
    shownTab = index;
    for (int i = 0; i < 3; ++i) {
        const bool on = i == index;
        if (i < static_cast<int>(grids.size()) && grids[i]) {
            grids[i]->SetActive(on);
        }
        if (i < static_cast<int>(highlights.size()) && highlights[i]) {
            highlights[i]->SetActive(on);
        }
        if (i < static_cast<int>(tabLabels.size()) && tabLabels[i]) {
            tabLabels[i]->color = on ? kSelectColor : kNormalColor;
        }
    }
}

void CollectionUI::FillFaceCells() {
    FillCollectionDecks(deckCells, faceParent.Get(), deckCellTemplate, uiData, {this, &CollectionUI::OnUseDeck},
                        {this, &CollectionUI::OnUnuseDeck});
}

void CollectionUI::FillBackCells() {
    FillCollectionBacks(backCells, backParent.Get(), backCellTemplate, uiData, {this, &CollectionUI::OnUseBack});
}

void CollectionUI::FillBackgroundCells() {
    if (backgroundCellTemplate.empty()) {
        return;
    }
    const std::vector<BackgroundData> backgrounds =
        uiData.GetAllBackgroundDatas ? uiData.GetAllBackgroundDatas() : std::vector<BackgroundData>{};
    // Cells are reused between fills: with 3 cells held and 5 backgrounds, cells 0 to 2 are filled
    // again and 3 and 4 are made. The lambda can take `backgrounds` by reference because it is
    // called only during this call and not kept.
    FillCollectionCells(backgroundCells, backgroundParent.Get(), backgroundCellTemplate, backgrounds.size(),
                        [&](CollectionBackgroundItem& cell, size_t i) {
                            cell.Init(backgrounds[i].BackgroundId, uiData.GetBackgroundDataById,
                                      {this, &CollectionUI::OnUseBackground}, uiData.ShowCommonTip);
                        });
}

void CollectionUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    // The help needs the check callback to exist and to answer false; without that callback it is
    // not shown.
    if (uiData.checkTriggeredOneOffShowCollectionHelp && !uiData.checkTriggeredOneOffShowCollectionHelp()) {
        if (uiData.ShowCollectionHelp) {
            uiData.ShowCollectionHelp(TextConfigManager::Instance().GetText("Tutorial_collection_help"),
                                      guidePos ? guidePos->WorldPosition() : GetNode().WorldPosition(), kHelpSeconds);
        }
        // The mark is set even when there is no `ShowCollectionHelp` to call.
        if (uiData.setTriggedOneOffShowCollectionHelp) {
            uiData.setTriggedOneOffShowCollectionHelp();
        }
    }
}

// A missing or refusing `UseCardDeck` leaves everything as it was, with no broadcast. On success
// all shown cells refresh, not just the tapped one, since the deck used before has to lose its
// mark too.
void CollectionUI::OnUseDeck(const OwnCardDeckData& deck) {
    if (uiData.UseCardDeck && uiData.UseCardDeck(deck)) {
        UIUtil::Broadcast("ui_gameplay_refresh_cardface");
        for (const Handle<CollectionCardFaceItem>& cell : deckCells) {
            // Cells beyond the current count stay in the vector but are hidden, so they are passed
            // over.
            if (cell && cell->GetNode().IsActiveSelf()) {
                cell->RefreshBtnStatus();
            }
        }
    }
}

void CollectionUI::OnUnuseDeck(const OwnCardDeckData& deck) {
    if (uiData.UnuseCardDeck && uiData.UnuseCardDeck(deck)) {
        UIUtil::Broadcast("ui_gameplay_refresh_cardface");
        for (const Handle<CollectionCardFaceItem>& cell : deckCells) {
            if (cell && cell->GetNode().IsActiveSelf()) {
                cell->RefreshBtnStatus();
            }
        }
    }
}

void CollectionUI::OnUseBack(const CardBackData& back) {
    if (!uiData.UseCardBack || !uiData.UseCardBack(back)) {
        return;
    }
    // A back without config data has nothing to announce, yet its choice has been stored, so the
    // cells below still refresh.
    if (back.configData) {
        UIUtil::Broadcast("ui_gameplay_refresh_cardback", *back.configData);
    }
    for (const Handle<CollectionCardBackItem>& cell : backCells) {
        if (cell && cell->GetNode().IsActiveSelf()) {
            cell->RefreshChooseState();
        }
    }
}

// Choosing the current background again does nothing, so `UseBackground` runs only on a real
// change.
void CollectionUI::ChooseBackground(int backgroundId) {
    if (!uiData.UseBackground || backgroundId == chosenBackground) {
        return;
    }
    chosenBackground = backgroundId;
    uiData.UseBackground(backgroundId);
    for (const Handle<CollectionBackgroundItem>& cell : backgroundCells) {
        if (cell) {
            cell->RefreshChooseState();
        }
    }
}

void CollectionUI::OnUseBackground(CollectionBackgroundItem* cell) {
    if (cell) {
        ChooseBackground(cell->GetBackgroundId());
    }
}

std::vector<std::string> CollectionUI::ListEventInterests() {
    return {std::string(MessageEventName::THEME_BG_CHANGE_FINISHED)};
}

// The event is not matched to a particular background: every cell stops loading and takes taps
// again.
void CollectionUI::HandleEvent(EventData& event) {
    if (event.Name() != MessageEventName::THEME_BG_CHANGE_FINISHED) {
        return;
    }
    for (const Handle<CollectionBackgroundItem>& cell : backgroundCells) {
        if (cell) {
            cell->StopLoading();
            cell->UnlockAllButton();
        }
    }
}

// Only the net change counts. Opening with 3, choosing 5 and then 3 again broadcasts nothing;
// ending on 5 broadcasts the row of 5, provided the lookup finds one.
void CollectionUI::BeforeClose() {
    if (chosenBackground != backgroundAtOpening && uiData.GetBackgroundConfig) {
        if (const auto row = uiData.GetBackgroundConfig(chosenBackground)) {
            UIUtil::Broadcast("theme_bg_changed", *row);
        }
    }
    UIWindowBase::BeforeClose();
}

// The button list here must stay the same as in `UnLockAllButton`, or a button locked here would
// remain disabled.
void CollectionUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    if (coinBar) {
        coinBar->LockAllButton();
    }
    for (const Handle<Button>& button : {settingBtn, cardFaceBtn, cardBackBtn, backgroundBtn, closeBtn}) {
        if (button) {
            button->interactable = false;
        }
    }
    for (const Handle<CollectionCardBackItem>& cell : backCells) {
        if (cell) {
            cell->LockAllButton();
        }
    }
    for (const Handle<CollectionBackgroundItem>& cell : backgroundCells) {
        if (cell) {
            cell->LockAllButton();
        }
    }
}

// Locks are not counted for the window's own buttons: one call enables them however many times
// they were locked, and whatever their state was before.
void CollectionUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    if (coinBar) {
        coinBar->UnlockAllButton();
    }
    for (const Handle<Button>& button : {settingBtn, cardFaceBtn, cardBackBtn, backgroundBtn, closeBtn}) {
        if (button) {
            button->interactable = true;
        }
    }
    for (const Handle<CollectionCardBackItem>& cell : backCells) {
        if (cell) {
            cell->UnlockAllButton();
        }
    }
    for (const Handle<CollectionBackgroundItem>& cell : backgroundCells) {
        if (cell) {
            cell->UnlockAllButton();
        }
    }
}

VELMORA_COMPONENT(CollectionUI);

} // namespace Velmora
