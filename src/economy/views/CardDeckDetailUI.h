#pragma once

#include <any>
#include <optional>
#include <vector>

#include "engine/core/Callback.h"
#include "table/logic/CardDeckConfigMgr.h"
#include "table/logic/PokerCardId.h"
#include "ui/data/CollectionUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class CommonPokerCardItem;
class Label;
class RecyclingList;

/// One card of a deck row.
struct PokerData {
    int cardDeckId = 0;
    PokerCardId pockerCardId = PokerCardId::None;
    CardDeckConfigEasy cardConfig;
    bool isOwn = false;
};

/// One row of the deck window: four cards.
struct PokerCardEnhancedCellData {
    std::vector<PokerData> pokerDatas;
};

/// A card face with a veil over it while the card is not the player's; a tap on the veil goes to `onMaskClicked`.
class CommonPokerCardItemWithMask : public Component {
public:
    Handle<CommonPokerCardItem> cardItem;
    Handle<Button> maskBtn;
    VELMORA_FIELDS(cardItem, maskBtn)

    void Init(const CardDeckConfigEasy& cardConfig, PokerCardId cardId, bool isOwn,
              Action<const CardDeckConfigEasy&, PokerCardId> onMaskClicked);
    PokerCardId GetPokerCardId() const;
    void RefreshMaskState(bool show);
    void LockAllButton();
    void UnlockAllButton();

private:
    void OnMask();

    CardDeckConfigEasy cardConfig;
    PokerCardId cardId = PokerCardId::None;
    bool isOwn = false;
    Action<const CardDeckConfigEasy&, PokerCardId> onMaskClicked;
};

/// A row of the deck window's list.
class CardDeckDetailCellItem : public Component {
public:
    std::vector<Handle<CommonPokerCardItemWithMask>> cards;
    VELMORA_FIELDS(cards)

    void Init(const PokerCardEnhancedCellData& cellData, Action<const CardDeckConfigEasy&, PokerCardId> onMaskClicked);
};

/// The deck window (46): the deck's name over its 52 cards, four to a row, aces first, then the kings down to the
/// twos. Cards of a deck the player owns show bare; the others lie under a veil.
class CardDeckDetailUI : public UIWindowBase {
public:
    static constexpr float CARDDETAILCELL_HEIGHT = 210;
    static constexpr int CARDDETAILCELL_POKERITEM_COUNT = 4;

    Handle<Label> titleText;
    Handle<Button> closeBtn;
    Handle<RecyclingList> list;
    std::string rowTemplate = "economy/CardDeckDetailCellItem";
    VELMORA_FIELDS(titleText, closeBtn, list, rowTemplate)

    void InitExternalData(const std::any& data) override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    /// The 13 rows of a deck in the show order; a card is the player's when the deck is.
    static std::vector<PokerCardEnhancedCellData> BuildRows(const OwnCardDeckData& deck,
                                                            const CardDeckConfigEasy* config);
    int GetNumberOfCells() const { return static_cast<int>(rows.size()); }
    float GetCellViewSize(int /*index*/) const { return CARDDETAILCELL_HEIGHT; }
    /// Fills a reused row view with row `index`.
    void GetCellView(Node& row, int index);
    const std::vector<PokerCardEnhancedCellData>& Rows() const { return rows; }

private:
    void OnCloseBtnClicked();
    void OnCardMaskClicked(const CardDeckConfigEasy& cardConfig, PokerCardId cardId);

    CardDeckDetailUIData uiData;
    std::vector<PokerCardEnhancedCellData> rows;
    bool listReady = false;
};

} // namespace Velmora
