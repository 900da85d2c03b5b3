#include "table/views/GameCardItem.h"

#include <map>

#include <gmock/gmock.h>

#include "data/config/ConfigManager.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "framework/BuildSettings.h"
#include "framework/Components.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using KlondikeSolitaireSDK::PokerSuit;
using KlondikeSolitaireSDK::SolitaireCardData;
using KlondikeSolitaireSDK::SolitaireCardLocation;
using KlondikeSolitaireSDK::SolitaireMoveType;
using KlondikeSolitaireSDK::SolitairePos;

/// Stands in for the table view: it says where each card lies and whether the level takes moves.
class FakeCardTable : public Component, public IGameCardTable {
public:
    SolitaireCardLocation GetCardLocationByCardId(int cardId) const override {
        const auto found = locations.find(cardId);
        return found == locations.end() ? SolitaireCardLocation{} : found->second;
    }
    bool IsInGame() const override { return inGame; }

    std::map<int, SolitaireCardLocation> locations;
    bool inGame = true;
};

/// Hears the flips' end events, as the relay on a card's animator raises them.
class FlipEnds : public IEventObserver {
public:
    std::vector<std::string> ListEventInterests() override { return {"FlipOpenEnd", "FlipCloseEnd"}; }
    void HandleEvent(EventData& e) override { heard.push_back(e.Name()); }
    std::vector<std::string> heard;
};

/// A card view from the shipped template, on a table, with the event bus of the game running.
class GameCardItemTest : public EngineTest {
protected:
    GameCardItemTest() {
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        ConfigManager::LoadAllConfig();
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
        SolitaireArtConfigMgr::LoadDictData(true);
        BuildSettings::SetInstance(BuildSettings{});
        Node::Create("GameEntry")->AddComponent<GameMain>()->Init();
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        table = canvas->AddComponent<FakeCardTable>();
        Node* node = Assets::Instantiate("GameCardItem", canvas);
        EXPECT_NE(node, nullptr);
        card = node->GetComponent<GameCardItem>();
        card->SetPlaygroundLayer(table);
        model = std::make_shared<SolitaireCardData>(PokerSuit::Spade, 11);
        table->locations[model->GetId()] = {SolitairePos::Desk3, 2};
        card->SetCardData(model, true, Deck().back, Deck().face, std::nullopt);
        RunFrames();
    }

    struct Rows {
        CardBackSourceConfig back;
        CardDeckConfig face;
    };
    static Rows Deck(int face = 0, int back = 0) {
        return {ConfigManager::GetCardBackSourceConfigData()[back], ConfigManager::GetCardDeckConfigData()[face]};
    }
    bool FaceShown() const { return card->cardFaceLayer->IsActiveSelf() && !card->cardBackLayer->IsActiveSelf(); }

    FakeCardTable* table = nullptr;
    GameCardItem* card = nullptr;
    KlondikeSolitaireSDK::SolitaireCardPtr model;
};

TEST_F(GameCardItemTest, AFlipTurnsTheCardAndGivesInputBackAtItsEnd) {
    card->SetShowStateImmediately(false, ShowStateRefreshType::Normal);
    EXPECT_FALSE(FaceShown());
    model->visible = true;
    int done = 0;
    ASSERT_TRUE(card->SetShowState(true, true, false, [&] { ++done; }));
    EXPECT_EQ(card->TurnOverState(), CardTurnOverState::TurningOver);
    EXPECT_FALSE(card->GetTriggerAreaEnable());
    RunSeconds(0.1f);
    EXPECT_EQ(done, 0);
    RunSeconds(0.15f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(card->TurnOverState(), CardTurnOverState::End);
    EXPECT_TRUE(FaceShown());
    EXPECT_TRUE(card->GetTriggerAreaEnable());

    // Turning to the face it shows is no flip, and calls nothing back.
    EXPECT_FALSE(card->SetShowState(true, true, false, [&] { ++done; }));
    RunSeconds(0.3f);
    EXPECT_EQ(done, 1);
}

// A card drawn from the stock turns with the instant "Show"; it must end its flip all the same, or the card played
// from the waste could never be touched again.
TEST_F(GameCardItemTest, ACardTurnedInTheDealAreaIsTouchableAtOnce) {
    FlipEnds ends;
    GameMain::Event()->RegisterObserver(&ends);
    card->SetShowStateImmediately(false, ShowStateRefreshType::Normal);
    EXPECT_THAT(ends.heard, testing::ElementsAre("FlipCloseEnd"));
    model->visible = true;
    int done = 0;
    ASSERT_TRUE(card->SetShowState(true, true, true, [&] { ++done; }));
    RunFrames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ends.heard.at(1), "FlipOpenEnd");
    EXPECT_TRUE(FaceShown());
    EXPECT_TRUE(card->GetTriggerAreaEnable());

    // Outside play the flip ends but the card stays untouchable.
    card->SetTriggerAreaEnable(false);
    table->inGame = false;
    model->visible = false;
    ASSERT_TRUE(card->SetShowState(false, true, false, [&] { ++done; }));
    RunSeconds(0.3f);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(FaceShown());
    EXPECT_FALSE(card->GetTriggerAreaEnable());
}

TEST_F(GameCardItemTest, TheWrongTapShakeLeavesTheFaceAndThePlace) {
    card->SetShowStateImmediately(true, ShowStateRefreshType::TurnOverFinish);
    const Vec2 place = card->GetNode().LocalPosition();
    card->OnInCorrectMove();
    RunSeconds(0.1f);
    EXPECT_TRUE(FaceShown());
    RunSeconds(0.4f);
    EXPECT_TRUE(FaceShown());
    EXPECT_EQ(card->GetNode().LocalPosition(), place);
    EXPECT_FLOAT_EQ(card->displayLayer->AnchoredPosition().x, 0);
}

TEST_F(GameCardItemTest, SwitchingDecksRedrawsTheFaceAndTheBack) {
    EXPECT_EQ(card->FaceSprites(),
              (CardFaceSprites{"ui_card_deck1_bg", "ui_card_deck1_suit_q_spade", "ui_card_deck1_suit_small_spade",
                               "ui_card_deck1_black_num_q", ""}));
    GameMain::Event()->Broadcast("ui_gameplay_refresh_cardface", Deck(4).face);
    EXPECT_EQ(card->CardFaceConfig().Id, 12005);
    EXPECT_EQ(card->FaceSprites().centerSuit, "ui_card_deck5_suit_black_q");
    // Taking a deck out of use sends no row: the face is drawn again as it is.
    GameMain::Event()->Broadcast("ui_gameplay_refresh_cardface");
    EXPECT_EQ(card->FaceSprites().face, "ui_card_deck5_bg");

    GameMain::Event()->Broadcast("ui_gameplay_refresh_cardfont", false);
    EXPECT_EQ(card->FaceSprites().num, "ui_card_deck5_black_num_thin_q");
    GameMain::Event()->Broadcast("ui_gameplay_refresh_cardback", Deck(0, 6).back);
    EXPECT_EQ(card->CardBackConfig().CardBackName, "card_back_11007");
    GameMain::Event()->Broadcast("ui_gameplay_refresh_cardback", 3);
    EXPECT_EQ(card->CardBackConfig().CardBackName, "card_back_11007");
}

TEST_F(GameCardItemTest, ANewMoveCompletesOrDropsTheOneUnderWay) {
    std::vector<bool> ends;
    const auto record = [&](bool moved) { ends.push_back(moved); };

    // Already there: answered at once.
    EXPECT_FALSE(card->MoveToTargetPos(card->GetNode().LocalPosition(), {SolitairePos::Desk3, 2},
                                       SolitaireMoveType::Tap, record));
    EXPECT_THAT(ends, testing::ElementsAre(false));

    // A tap's move is completed when the next one starts; a quick play's is dropped.
    table->locations[model->GetId()] = {SolitairePos::Final0, 0};
    EXPECT_TRUE(card->MoveToTargetPos({0, 300}, {SolitairePos::Final0, 0}, SolitaireMoveType::Tap, record));
    RunFrames(2);
    EXPECT_GT(card->GetNode().Scale().x, 1.0f);
    EXPECT_TRUE(
        card->MoveToTargetPos({100, 300}, {SolitairePos::Final0, 0}, SolitaireMoveType::QuickPlayForCollect, record));
    EXPECT_THAT(ends, testing::ElementsAre(false, true));
    EXPECT_TRUE(card->MoveToTargetPos({0, 0}, {SolitairePos::Desk0, 0}, SolitaireMoveType::Undo, record));
    EXPECT_THAT(ends, testing::ElementsAre(false, true));
    RunSeconds(0.5f);
    EXPECT_THAT(ends, testing::ElementsAre(false, true, true));
    EXPECT_EQ(card->GetNode().LocalPosition(), Vec2(0, 0));
    EXPECT_EQ(card->MovingTypeInView(), SolitaireMoveType::None);

    // Shifting along the waste never completes a running shift, and a draw to the waste gets no pulse.
    table->locations[model->GetId()] = {SolitairePos::Open, 1};
    EXPECT_TRUE(card->MoveToTargetPos({200, 0}, {SolitairePos::Open, 1}, SolitaireMoveType::DealCard, record));
    RunFrames(2);
    EXPECT_FLOAT_EQ(card->GetNode().Scale().x, 1.0f);
    EXPECT_TRUE(card->MoveToTargetPos({210, 0}, {SolitairePos::Open, 0}, SolitaireMoveType::DealCard, record));
    EXPECT_EQ(ends.size(), 3u);
    RunSeconds(0.5f);
    EXPECT_EQ(ends.size(), 4u);
}

} // namespace
} // namespace Velmora
