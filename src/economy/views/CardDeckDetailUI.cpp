/*
 * Lays a deck's cards out in rows for a recycling list and veils those the player does not own.
 * Opening the window looks up the deck, builds the rows and gives the list their count; the list
 * then calls back into GetCellView to fill a row view. That view passes each card's data to its
 * masked card, together with the window's handler for taps on the veil. The rows must be built
 * before the count is set, because binding reads them.
 */
#include "economy/views/CardDeckDetailUI.h"

#include "data/config/TextConfigManager.h"
#include "economy/logic/KnapsackUIConst.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "table/views/CommonPokerCardItem.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

// ---- One card ----

void CommonPokerCardItemWithMask::Init(const CardDeckConfigEasy& config, PokerCardId id, bool own,
                                       Action<const CardDeckConfigEasy&, PokerCardId> onMask) {
    cardConfig = config;
    cardId = id;
    isOwn = own;
    onMaskClicked = std::move(onMask);
    if (cardItem) {
        cardItem->Init(cardConfig, cardId);
    }
    // The veil is set on each Init, since a reused row view may have shown a card with the other
    // ownership before.
    RefreshMaskState(!isOwn);
    if (maskBtn) {
        maskBtn->SetListener({this, &CommonPokerCardItemWithMask::OnMask});
    }
}

PokerCardId CommonPokerCardItemWithMask::GetPokerCardId() const {
    // The card face's own id wins; the stored one serves only when no face is attached.
    return cardItem ? cardItem->GetPokerCardId() : cardId;
}

void CommonPokerCardItemWithMask::RefreshMaskState(bool show) {
    if (maskBtn) {
        // Veil and tap area are one node, so hiding it also ends the taps of an owned card.
        maskBtn->GetNode().SetActive(show);
    }
}

void CommonPokerCardItemWithMask::LockAllButton() {
    if (maskBtn) {
        maskBtn->interactable = false;
    }
}

void CommonPokerCardItemWithMask::UnlockAllButton() {
    if (maskBtn) {
        maskBtn->interactable = true;
    }
}

void CommonPokerCardItemWithMask::OnMask() {
    if (onMaskClicked) {
        onMaskClicked(cardConfig, cardId);
    }
}

// ---- One row ----

void CardDeckDetailCellItem::Init(const PokerCardEnhancedCellData& cellData,
                                  Action<const CardDeckConfigEasy&, PokerCardId> onMaskClicked) {
    // A row without a tap handler is not filled at all, so callers must pass one even if it does
    // nothing.
    if (!onMaskClicked || cards.empty()) {
        return;
    }
    // Stops at the shorter of data and views; card views beyond the data are left as they are.
    for (size_t i = 0; i < cellData.pokerDatas.size() && i < cards.size(); ++i) {
        const PokerData& card = cellData.pokerDatas[i];
        if (cards[i]) {
            cards[i]->Init(card.cardConfig, card.pockerCardId, card.isOwn, onMaskClicked);
        }
    }
}

// ---- Window ----

std::vector<PokerCardEnhancedCellData> CardDeckDetailUI::BuildRows(const OwnCardDeckData& deck,
                                                                   const CardDeckConfigEasy* config) {
    std::vector<PokerCardEnhancedCellData> built;
    for (int i = 0; i < KnapsackUIConst::CARD_COUNT; ++i) {
        PokerData card;
        const PokerCardId id = KnapsackUIConst::CARDDECKDETAIL_SHOW_LIST[i];
        // A None entry in the show list still adds a default card below, which keeps the later
        // cards in their places.
        if (id != PokerCardId::None) {
            card.cardDeckId = deck.CardDeckId;
            card.pockerCardId = id;
            if (config) {
                card.cardConfig = *config;
            }
            // The player holds every card of a deck owned, and none of the others.
            card.isOwn = deck.IsOwn;
        }
        // A new row opens at every fourth card: index 4 starts row 1, and index 5 becomes the
        // second card of that row (5 / 4 = 1).
        if (i % CARDDETAILCELL_POKERITEM_COUNT == 0) {
            built.emplace_back();
        }
        built[i / CARDDETAILCELL_POKERITEM_COUNT].pokerDatas.push_back(card);
    }
    return built;
}

void CardDeckDetailUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (const auto* record = std::any_cast<CardDeckDetailUIData>(&data)) {
        uiData = *record;
    }
    // Without a deck lookup the rows stay empty and the list shows none, rather than those of the
    // deck opened before.
    rows.clear();
    if (uiData.GetOwnCardDeckDataById) {
        const OwnCardDeckData deck = uiData.GetOwnCardDeckDataById(uiData.CardDeckId);
        if (titleText && deck.configData) {
            titleText->SetText(TextConfigManager::Instance().GetText(deck.configData->NameKey));
        }
        rows = BuildRows(deck, CardDeckConfigMgr::Instance().GetCardDeckConfigData(uiData.CardDeckId));
    }
    if (list) {
        // Template and callbacks are registered once per window; later openings change only the
        // count.
        if (!listReady) {
            // The lambda holds its own copy of the key, so it does not depend on the member when
            // the list makes a row.
            const std::string key = rowTemplate;
            list->AddTemplate({this, [key](Node& parent) { return Assets::Instantiate(key, &parent); }},
                              GetCellViewSize(0));
            list->heightOf = {this, &CardDeckDetailUI::GetCellViewSize};
            list->bind = {this, &CardDeckDetailUI::GetCellView};
            listReady = true;
        }
        list->SetCount(GetNumberOfCells(), true);
    }
    if (closeBtn) {
        closeBtn->SetListener({this, &CardDeckDetailUI::OnCloseBtnClicked});
    }
}

void CardDeckDetailUI::GetCellView(Node& row, int index) {
    auto* cell = row.GetComponent<CardDeckDetailCellItem>();
    if (cell && index >= 0 && index < GetNumberOfCells()) {
        cell->Init(rows[index], {this, &CardDeckDetailUI::OnCardMaskClicked});
    }
}

void CardDeckDetailUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    if (closeBtn) {
        closeBtn->interactable = false;
    }
}

void CardDeckDetailUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    if (closeBtn) {
        closeBtn->interactable = true;
    }
}

void CardDeckDetailUI::OnCloseBtnClicked() {
    UIUtil::PlayClickSound();
    CloseView();
}

// A tap on a veiled card has no effect here, but the handler is still passed because the row's
// Init returns early without one.
void CardDeckDetailUI::OnCardMaskClicked(const CardDeckConfigEasy& /*cardConfig*/, PokerCardId /*cardId*/) {}

VELMORA_COMPONENT(CommonPokerCardItemWithMask);
VELMORA_COMPONENT(CardDeckDetailCellItem);
VELMORA_COMPONENT(CardDeckDetailUI);

} // namespace Velmora
