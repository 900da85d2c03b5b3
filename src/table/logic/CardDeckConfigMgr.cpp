/*
 * Builds sprite names for card faces by joining a deck row's prefixes with words for rank and
 * suit. GetFaceSprites gathers the parts from the single-name builders, which look the deck up
 * through GetCardDeckConfigData. That lookup fills the dictionary on demand, so no explicit load
 * is needed beforehand.
 */
#include "table/logic/CardDeckConfigMgr.h"

#include <array>

#include "data/config/ConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "solitaire/SolitaireHelper.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"

namespace Velmora {

using KlondikeSolitaireSDK::PokerSuit;
using KlondikeSolitaireSDK::PorkerCardIdHelper;

namespace {

// Indexed by num, so entry 0 is the ace and entry 10 the jack.
constexpr std::array<const char*, 13> kNumWords = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};
constexpr std::array<const char*, 4> kSuitWords = {"heart", "diamond", "club", "spade"};

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // searched text is not replaced again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

} // namespace

const CardDeckConfigEasy* CardDeckConfigMgr::GetCardDeckConfigData(int cardDeckId) {
    // An empty dictionary counts as not loaded, so after a load that found no rows each lookup
    // tries again.
    if (cardDeckConfigDict.empty()) {
        LoadDictConfig();
    }
    const auto found = cardDeckConfigDict.find(cardDeckId);
    if (found == cardDeckConfigDict.end()) {
        Debugger::LogDError("error in GetCardDeckConfigData configData is null. guideStepID:" +
                            std::to_string(cardDeckId));
        return nullptr;
    }
    // Points into the dictionary; LoadDictConfig clears that, so the pointer must not be kept
    // across a reload.
    return &found->second;
}

const std::map<int, CardDeckConfigEasy>& CardDeckConfigMgr::GetAllCardDecks() {
    if (cardDeckConfigDict.empty()) {
        LoadDictConfig();
    }
    return cardDeckConfigDict;
}

std::string CardDeckConfigMgr::GetNumRes(int cardDeckId, PokerSuit suit, int num, bool isBoldFont) {
    const CardDeckConfigEasy* deck = GetCardDeckConfigData(cardDeckId);
    if (!deck || num < 0 || num >= static_cast<int>(kNumWords.size())) {
        return {};
    }
    const bool black = suit == PokerSuit::Club || suit == PokerSuit::Spade;
    // For a black jack in the thin font this gives the black prefix followed by "thin_j".
    return (black ? deck->config.ResBlackNumPrefix : deck->config.ResRedNumPrefix) + (isBoldFont ? "" : "thin_") +
           kNumWords[static_cast<size_t>(num)];
}

std::string CardDeckConfigMgr::GetSmallSuitRes(int cardDeckId, PokerSuit suit) {
    const CardDeckConfigEasy* deck = GetCardDeckConfigData(cardDeckId);
    const int index = static_cast<int>(suit);
    // PokerSuit::Count, the suit of an invalid card id, has index 4 and is turned away here.
    if (!deck || index < 0 || index >= static_cast<int>(kSuitWords.size())) {
        return {};
    }
    return deck->config.ResSmallSuitPrefix + kSuitWords[static_cast<size_t>(index)];
}

std::string CardDeckConfigMgr::GetCenterSuitRes(int cardDeckId, int cardId) {
    const CardDeckConfigEasy* deck = GetCardDeckConfigData(cardDeckId);
    // The limit is the deck's real list length rather than 52, because a row with the wrong number
    // of names is still loaded. Card id 14 reads entry 13.
    if (!deck || cardId < 1 || cardId > static_cast<int>(deck->centerSuits.size())) {
        return {};
    }
    return deck->config.ResSuitPrefix + deck->centerSuits[static_cast<size_t>(cardId - 1)];
}

std::string CardDeckConfigMgr::GetBonusIcon(int cardDeckId, int bonusItemId) {
    // Answered before the deck lookup, so the bingo icon does not depend on the deck id.
    if (bonusItemId == ItemConst::MiniGameBingoBall) {
        return kBingoBonusIcon;
    }
    const CardDeckConfigEasy* deck = GetCardDeckConfigData(cardDeckId);
    if (deck && bonusItemId == ItemConst::MiniGamePuzzleFragment) {
        // A ResBg of "x_bg" would become "x_bonus_puzzle".
        return ReplaceAll(deck->config.ResBg, "_bg", "_bonus_puzzle");
    }
    if (deck && bonusItemId >= ItemConst::CollectMissionId_Default && bonusItemId <= ItemConst::CollectMissionId_Max) {
        return ReplaceAll(deck->config.ResBg, "_bg", "_bonus_" + std::to_string(bonusItemId));
    }
    Debugger::LogDError("error in GetBonusGoldIcon");
    return {};
}

CardFaceSprites CardDeckConfigMgr::GetFaceSprites(int cardDeckId, int cardId, bool isBoldFont, int bonusItemId) {
    CardFaceSprites sprites;
    const CardDeckConfigEasy* deck = GetCardDeckConfigData(cardDeckId);
    if (!deck) {
        return sprites;
    }
    const PokerSuit suit = PorkerCardIdHelper::GetPokerSuit(cardId);
    sprites.face = deck->config.ResBg;
    sprites.centerSuit = GetCenterSuitRes(cardDeckId, cardId);
    // A card id outside 1 to 52 has no suit; the small suit and number stay empty while the face
    // background is still set.
    if (suit != PokerSuit::Count) {
        sprites.smallSuit = GetSmallSuitRes(cardDeckId, suit);
        sprites.num = GetNumRes(cardDeckId, suit, PorkerCardIdHelper::GetPokerNum(cardId), isBoldFont);
    }
    if (bonusItemId != 0) {
        sprites.bonus = GetBonusIcon(cardDeckId, bonusItemId);
    }
    return sprites;
}

void CardDeckConfigMgr::LoadDictConfig() {
    const std::vector<CardDeckConfig>& rows = ConfigManager::GetCardDeckConfigData();
    if (rows.empty()) {
        cardDeckConfigDict.clear();
        Debugger::LogDError("error in CardDeckConfigMgr LoadDictConfig1");
        return;
    }
    LoadDictConfig(rows);
}

void CardDeckConfigMgr::LoadDictConfig(const std::vector<CardDeckConfig>& rows) {
    cardDeckConfigDict.clear();
    for (const CardDeckConfig& row : rows) {
        CardDeckConfigEasy deck{row, ToolString::SplitStringToStringList(row.ResSuits, ",")};
        // A wrong count is logged but the deck is kept: its other names still work, and cards
        // beyond a short list get an empty centre name.
        if (deck.centerSuits.size() != static_cast<size_t>(KlondikeSolitaireSDK::PokerConst::POKER_COUNT)) {
            Debugger::LogDError("error in CardDeckConfigMgr LoadDictConfig2");
        }
        cardDeckConfigDict.insert_or_assign(row.Id, std::move(deck));
    }
    // Counts rows, not decks: two rows with one id are reported as 2 but leave a single entry.
    Debugger::LogD("CardDeckConfigMgr LoadDictConfig success, count: " + std::to_string(rows.size()));
}

} // namespace Velmora
