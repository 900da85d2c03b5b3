#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "framework/Singleton.h"
#include "solitaire/SolitaireTypes.h"

namespace Velmora {

/// One deck skin ready for use: its table row and the 52 centre-picture names of `ResSuits`, entry k for card id
/// k + 1. Code that only needs the row may leave `centerSuits` empty; the name builders read their own copy.
struct CardDeckConfigEasy {
    CardDeckConfig config;
    std::vector<std::string> centerSuits;
};

/// The sprite names of one card face, as every view of a card face asks for them. `bonus` is empty for a card that
/// carries no reward.
struct CardFaceSprites {
    std::string face;
    std::string centerSuit;
    std::string smallSuit;
    std::string num;
    std::string bonus;

    bool operator==(const CardFaceSprites&) const = default;
};

/// Turns a deck id and a card into the sprite names of its face, from the rows of `CardDeckConfig`. Every card face
/// of the game builds its names here: the table's card views, the hint's ghost cards, the bonus rewards, the preload
/// at start-up and the deck windows. The rows are read on first use and kept for the run.
class CardDeckConfigMgr : public Singleton<CardDeckConfigMgr> {
public:
    static constexpr const char* kBingoBonusIcon = "ui_card_deck1_bonus_bingo";

    /// Null, logged, for a deck that is not in the table.
    const CardDeckConfigEasy* GetCardDeckConfigData(int cardDeckId);
    const std::map<int, CardDeckConfigEasy>& GetAllCardDecks();

    /// The black prefix for clubs and spades, the red one otherwise; "thin_" unless bold; then "1".."10", "j", "q",
    /// "k" by `num` (0 is the ace). "" for an unknown deck.
    std::string GetNumRes(int cardDeckId, KlondikeSolitaireSDK::PokerSuit suit, int num, bool isBoldFont);
    std::string GetSmallSuitRes(int cardDeckId, KlondikeSolitaireSDK::PokerSuit suit);
    /// "" for an unknown deck or a card beyond the deck's list.
    std::string GetCenterSuitRes(int cardDeckId, int cardId);
    /// From `ResBg` with each "_bg" replaced: "_bonus_puzzle" for the puzzle fragment, "_bonus_<id>" for a
    /// collect-mission item; the one bingo icon for the bingo ball; "" (logged) for any other reward.
    std::string GetBonusIcon(int cardDeckId, int bonusItemId);
    /// All five names of a face; `bonusItemId` 0 for none.
    CardFaceSprites GetFaceSprites(int cardDeckId, int cardId, bool isBoldFont, int bonusItemId);

    /// Fills the dictionary from the loaded table.
    void LoadDictConfig();
    /// Fills it from these rows, in their order; a later row with the same id replaces an earlier one.
    void LoadDictConfig(const std::vector<CardDeckConfig>& rows);

private:
    std::map<int, CardDeckConfigEasy> cardDeckConfigDict;
};

} // namespace Velmora
