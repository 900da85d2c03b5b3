#include "table/views/CommonPokerCardItemForMoveHint.h"

#include <gmock/gmock.h>

#include "economy/logic/ItemHelper.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "support/logic/ShippedTablesTest.h"

namespace Velmora {
namespace {

/// The hint's ghost card from the shipped template, over the shipped decks.
class CommonPokerCardItemTest : public ShippedTablesTest {
protected:
    CommonPokerCardItemTest() {
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Node* node = Assets::Instantiate("GameCardItemForMovingHint", canvas);
        EXPECT_NE(node, nullptr);
        ghost = node->GetComponent<CommonPokerCardItemForMoveHint>();
        deck = *CardDeckConfigMgr::Instance().GetCardDeckConfigData(12002);
    }

    float Alpha() const { return ghost->contentCG->alpha; }

    CommonPokerCardItemForMoveHint* ghost = nullptr;
    CardDeckConfigEasy deck;
};

// A face that is not cached starts hidden and fades in once every picture it asked for has come: four without a
// reward, five with one. Counting to five for every face would leave a plain face hidden for ever.
TEST_F(CommonPokerCardItemTest, AFaceFadesInWhenAllItsPicturesHaveArrived) {
    for (const bool withBonus : {false, true}) {
        ghost->Init(deck, std::nullopt, PokerCardId::Club_7, true, true,
                    withBonus ? std::optional(CardBonusData{ItemConst::MiniGamePuzzleFragment}) : std::nullopt);
        EXPECT_EQ(ghost->FaceSprites().num, "ui_card_deck2_black_num_7");
        const int wanted = withBonus ? 5 : 4;
        ASSERT_EQ(ghost->RequestedCount(), wanted);
        EXPECT_FLOAT_EQ(Alpha(), 0);
        EXPECT_EQ(ghost->bonusIcon->GetNode().IsActiveSelf(), withBonus);
        for (int arrived = 0; arrived < wanted - 1; ++arrived) {
            ghost->AddAsyncCount();
        }
        RunSeconds(0.3f);
        EXPECT_FLOAT_EQ(Alpha(), 0) << withBonus;
        ghost->AddAsyncCount();
        RunSeconds(0.3f);
        EXPECT_FLOAT_EQ(Alpha(), 1) << withBonus;
    }
}

TEST_F(CommonPokerCardItemTest, AFaceDownGhostShowsItsBackAndAHiddenFaceChangesNothing) {
    CardBackSourceConfig back = ConfigManager::GetCardBackSourceConfigData()[2];
    ghost->Init(deck, back, PokerCardId::Heart_K, false, false, std::nullopt);
    EXPECT_FALSE(ghost->cardFaceLayer->IsActiveSelf());
    EXPECT_TRUE(ghost->cardBackLayer->IsActiveSelf());
    EXPECT_EQ(ghost->RequestedCount(), 0);
    EXPECT_EQ(ghost->GetPokerCardId(), PokerCardId::Heart_K);

    // The hint's own fade-out takes the whole card, the reminder's only the glow.
    int faded = 0;
    ghost->Init(deck, back, PokerCardId::Heart_K, false, true, std::nullopt);
    ghost->HintFadeEffect(true, {}, false);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(ghost->hintEffectCG->alpha, 1);
    ghost->HintFadeEffect(
        false, [&] { ++faded; }, true);
    RunSeconds(0.5f);
    EXPECT_EQ(faded, 1);
    EXPECT_FLOAT_EQ(ghost->hintEffectCG->alpha, 0);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    ghost->HintFadeEffect(
        false, [&] { ++faded; }, false);
    RunSeconds(0.5f);
    EXPECT_EQ(faded, 2);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

} // namespace
} // namespace Velmora
