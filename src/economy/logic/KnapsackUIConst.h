#pragma once

#include <array>
#include <string_view>

#include "table/logic/PokerCardId.h"

namespace Velmora {

/// The orders in which the deck windows lay out a deck's 52 cards: rank by rank from the aces, then the kings down
/// to the twos, each rank's suits as hearts, spades, diamonds, clubs. The draw-card window draws the courts and aces
/// (the first 16) before the rest.
struct KnapsackUIConst {
    static constexpr int CARD_COUNT = 52;
    static constexpr int PRIORITY_COUNT = 16;

    static constexpr std::array<PokerCardId, CARD_COUNT> CARDDECKDETAIL_SHOW_LIST = [] {
        // Ace, then King down to 2, as 0-based ranks; the suits' offsets in card ids.
        constexpr std::array<int, 13> ranks{0, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
        constexpr std::array<int, 4> suits{0, 3, 1, 2};
        std::array<PokerCardId, CARD_COUNT> list{};
        int at = 0;
        for (const int rank : ranks) {
            for (const int suit : suits) {
                list[at++] = static_cast<PokerCardId>(suit * 13 + rank + 1);
            }
        }
        return list;
    }();

    static constexpr std::array<PokerCardId, PRIORITY_COUNT> DRAWCARD_PRIORITY_CARD_LIST = [] {
        std::array<PokerCardId, PRIORITY_COUNT> list{};
        for (int i = 0; i < PRIORITY_COUNT; ++i) {
            list[i] = CARDDECKDETAIL_SHOW_LIST[i];
        }
        return list;
    }();

    static constexpr std::array<PokerCardId, CARD_COUNT - PRIORITY_COUNT> DRAWCARD_NONPRIORITY_CARD_LIST = [] {
        std::array<PokerCardId, CARD_COUNT - PRIORITY_COUNT> list{};
        for (int i = PRIORITY_COUNT; i < CARD_COUNT; ++i) {
            list[i - PRIORITY_COUNT] = CARDDECKDETAIL_SHOW_LIST[i];
        }
        return list;
    }();

    static constexpr PokerCardId CARDFACEITEM_FIRST_CARDID = PokerCardId::Heart_J;
    static constexpr PokerCardId CARDFACEITEM_SECOND_CARDID = PokerCardId::Spade_Q;
    static constexpr PokerCardId CARDFACEITEM_THIRD_CARDID = PokerCardId::Diamond_K;
    static constexpr PokerCardId CARDFACEITEM_FOURTH_CARDID = PokerCardId::Club_A;
    static constexpr std::string_view CARDFACEITEM_PROGRESS_FORMAT = "{0}/{1}";
    static constexpr std::string_view CARDFACEITEM_BTN_DEFAULT = "Collection_CardFace_Btn_Default";
    static constexpr std::string_view CARDFACEITEM_BTN_USE = "Collection_CardFace_Btn_Use";
    static constexpr std::string_view CARDFACEITEM_BTN_INUSE = "Collection_CardFace_Btn_InUse";
    static constexpr std::string_view CARDBACK_TIPS = "Collection_CardBack_Tips";
    static constexpr std::string_view CARDFACE_TIPS = "Collection_CardFace_Tips";
    static constexpr std::string_view BACKGROUND_TIPS = "Collection_Background_Tips";
    static constexpr std::string_view BACKGROUND_UNLOCK_TIP = "Collection_Tips_Unlock";
    static constexpr std::string_view ONEOFFTRIGGER_HELP_TIP = "Tutorial_collection_help";
};

} // namespace Velmora
