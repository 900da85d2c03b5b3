/*
 * Checks the picture names that deck skins produce, and that the pack holds them. The fixture
 * mounts the pack, starts the table load and waits for its end, so each test body begins with the
 * shipped decks in place. Names are then compared with examples written out by hand, looked up in
 * the pack one by one, or built from an odd row. That last test loads its row into the shared
 * manager in place of the shipped ones.
 */
#include "table/logic/CardDeckConfigMgr.h"

#include <gmock/gmock.h>

#include "data/config/ConfigManager.h"
#include "engine/assets/Assets.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using KlondikeSolitaireSDK::PokerSuit;

/// The deck skins over the shipped tables and pack.
class CardDeckConfigMgrTest : public EngineTest {
protected:
    // ASSERT macros return from the function, which a constructor does not allow, so a failure
    // here is recorded and the test body still runs.
    CardDeckConfigMgrTest() {
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        ConfigManager::LoadAllConfig();
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
    }

    // Bound before the constructor's body runs, and so before the tables load; being a reference,
    // it still shows the rows loaded later.
    CardDeckConfigMgr& decks = CardDeckConfigMgr::Instance();
};

// Card ids run from 1 to 52, 13 to a suit in the order heart, diamond, club, spade. Id 49 gives
// (49 - 1) / 13 = 3, spade, and 48 % 13 = 9, the ten.
struct FaceCase {
    int deck;
    int cardId;
    bool bold;
    CardFaceSprites sprites;
};

TEST_F(CardDeckConfigMgrTest, BuildsTheFaceOfEveryDeckFromItsRow) {
    const FaceCase cases[] = {
        {12001,
         1,
         true,
         {"ui_card_deck1_bg", "ui_card_deck1_suit_heart", "ui_card_deck1_suit_small_heart", "ui_card_deck1_red_num_1",
          ""}},
        {12001,
         12,
         false,
         {"ui_card_deck1_bg", "ui_card_deck1_suit_q_heart", "ui_card_deck1_suit_small_heart",
          "ui_card_deck1_red_num_thin_q", ""}},
        {12002,
         49,
         true,
         {"ui_card_deck2_bg", "ui_card_deck2_suit_spade", "ui_card_deck2_suit_small_spade",
          "ui_card_deck2_black_num_10", ""}},
        {12003,
         24,
         true,
         {"ui_card_deck3_bg", "ui_card_deck3_suit_j_diamond", "ui_card_deck3_suit_small_diamond",
          "ui_card_deck3_red_num_j", ""}},
        {12004,
         52,
         false,
         {"ui_card_deck4_bg", "ui_card_deck4_suit_k_spade", "ui_card_deck4_suit_small_spade",
          "ui_card_deck4_black_num_thin_k", ""}},
        // The aquarium deck draws its centres by colour: a diamond ten shares the heart ten's picture.
        {12005,
         23,
         true,
         {"ui_card_deck5_bg", "ui_card_deck5_suit_red_10", "ui_card_deck5_suit_small_diamond",
          "ui_card_deck5_red_num_10", ""}},
        {12005,
         27,
         false,
         {"ui_card_deck5_bg", "ui_card_deck5_suit_black_1", "ui_card_deck5_suit_small_club",
          "ui_card_deck5_black_num_thin_1", ""}},
    };
    for (const FaceCase& each : cases) {
        // The reward 0 means no bonus, hence the empty last name in each case; bold false picks
        // the "thin" rank pictures.
        EXPECT_EQ(decks.GetFaceSprites(each.deck, each.cardId, each.bold, 0), each.sprites)
            << each.deck << " card " << each.cardId;
    }
    EXPECT_EQ(decks.GetAllCardDecks().size(), 5u);
    EXPECT_EQ(decks.GetCardDeckConfigData(12003)->config.ResCover, "ui_card_deck3_cover");
}

TEST_F(CardDeckConfigMgrTest, BonusIconsFollowTheRewardAndTheFaceBackground) {
    EXPECT_EQ(decks.GetBonusIcon(12002, 20021), "ui_card_deck2_bonus_puzzle");
    EXPECT_EQ(decks.GetBonusIcon(12004, 24001), "ui_card_deck4_bonus_24001");
    EXPECT_EQ(decks.GetBonusIcon(12004, 24099), "ui_card_deck4_bonus_24099");
    EXPECT_EQ(decks.GetBonusIcon(12003, 20060), "ui_card_deck1_bonus_bingo");
    // 24000 and 24100 lie just outside the range whose two ends, 24001 and 24099, are checked
    // above.
    for (const int unknown : {24000, 24100, 20001}) {
        // Cleared on each pass, or the error logged for one id would satisfy the check for the
        // next.
        log.Clear();
        EXPECT_EQ(decks.GetBonusIcon(12001, unknown), "") << unknown;
        EXPECT_TRUE(log.Contains("error in GetBonusGoldIcon")) << unknown;
    }
}

// Every name a face, a back, a bonus or a cover may ask for is a sprite of the pack, thin ranks included, which the
// deck windows ask for; a missing one would leave a card invisible.
TEST_F(CardDeckConfigMgrTest, EveryPictureADeckNamesIsInThePack) {
    std::vector<std::string> missing;
    // Gathers the names instead of failing at the first, so one run reports every gap.
    const auto check = [&](const std::string& name) {
        if (!Assets::Find(name, AssetKind::Sprite)) {
            missing.push_back(name);
        }
    };
    for (const auto& [id, deck] : decks.GetAllCardDecks()) {
        // One centre picture for each card; a short list would leave some ids without a name.
        ASSERT_EQ(deck.centerSuits.size(), 52u) << id;
        check(deck.config.ResCover);
        check(decks.GetBonusIcon(id, 20021));
        for (int cardId = 1; cardId <= 52; ++cardId) {
            for (const bool bold : {true, false}) {
                // Reward 20060 fills the bonus name, so all five names can be looked up.
                const CardFaceSprites face = decks.GetFaceSprites(id, cardId, bold, 20060);
                for (const std::string& name : {face.face, face.centerSuit, face.smallSuit, face.num, face.bonus}) {
                    check(name);
                }
            }
        }
    }
    for (const CardBackSourceConfig& back : ConfigManager::GetCardBackSourceConfigData()) {
        check(back.CardBackName);
    }
    // Without this count an empty table would pass the loop above unchecked.
    EXPECT_EQ(ConfigManager::GetCardBackSourceConfigData().size(), 10u);
    for (const char* score : {"score_0", "score_9", "score_+", "score_-", "score_x"}) {
        check(score);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(CardDeckConfigMgrTest, OddRowsAreLoggedAndKept) {
    CardDeckConfig row;
    row.Id = 7;
    row.ResBg = "a_bg_b_bg";
    row.ResSuitPrefix = "s_";
    row.ResSuits = "one,,two";
    // Replaces the whole table, which is why deck 12001 is gone further down.
    decks.LoadDictConfig({row});
    EXPECT_TRUE(log.Contains("error in CardDeckConfigMgr LoadDictConfig2"));
    // The empty entry between the two commas is dropped, so "two" moves up to second place.
    EXPECT_EQ(decks.GetCardDeckConfigData(7)->centerSuits, (std::vector<std::string>{"one", "two"}));
    // Card ids start at 1, so id 2 reads the second entry behind the prefix "s_"; id 3 is past the
    // end and gives an empty name.
    EXPECT_EQ(decks.GetCenterSuitRes(7, 2), "s_two");
    EXPECT_EQ(decks.GetCenterSuitRes(7, 3), "");
    // Both "_bg" parts of the background name are replaced, not just the last.
    EXPECT_EQ(decks.GetBonusIcon(7, 20021), "a_bonus_puzzle_b_bonus_puzzle");

    EXPECT_EQ(decks.GetCardDeckConfigData(12001), nullptr);
    EXPECT_TRUE(log.Contains("error in GetCardDeckConfigData configData is null. guideStepID:12001"));
    EXPECT_EQ(decks.GetNumRes(12001, PokerSuit::Heart, 0, true), "");
}

} // namespace
} // namespace Velmora
