#include "table/views/PlaygroundLayer.h"

#include <random>

#include <gmock/gmock.h>

#include "effects/GameEffectMgr.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "solitaire/SolitaireHelper.h"
#include "support/logic/ShippedGameTest.h"
#include "table/views/AutoRemindTapCard.h"
#include "table/views/CommonPokerCardItemForMoveHint.h"
#include "table/views/GameCardItem.h"
#include "table/views/IPlaygroundGameUI.h"
#include "table/views/PlaygroundCardHintLayer.h"
#include "table/views/PlaygroundCardPosLayer.h"
#include "table/views/PlaygroundEffects.h"
#include "table/views/PlaygroundTapDragEventHandler.h"
#include "table/views/PlaygroundWinAniLayer.h"
#include "table/views/RectUITriggerArea.h"
#include "table/views/WinAniPathCurve.h"

namespace Velmora {
namespace {

using KlondikeSolitaireSDK::PokerSuit;
using KlondikeSolitaireSDK::SolitaireCardLocation;
using KlondikeSolitaireSDK::SolitaireHelper;
using KlondikeSolitaireSDK::SolitaireVisible;
using KlondikeSolitaireSDK::ToIndex;
using KlondikeSolitaireSDK::ToPos;

/// Deals one seed of the library's numbering.
class SeedPlayCtrl : public BasePlayCtrl {
public:
    // Both fields are read when the deal is generated, so set them before StartLevel; a later
    // change leaves the deal on the table as it was.
    int seed = 1;
    bool draw3 = false;
    SolitaireMode GameMode() const override { return SolitaireMode::Main; }
    /// Lets auto-collect take a card from any depth, to finish a deal at once.
    void SetRapidPass() { solitaireParam->debugRapidPass = true; }

protected:
    // The level number and start data are ignored, so a deal depends on seed and draw mode alone.
    // Both parameters are written before GenerateSolitaire runs.
    void CreateSDKPlayController(int, const LevelStartData&) override {
        solitaireParam->curSeed = seed;
        solitaireParam->isDraw3 = draw3;
        EnsureEngine();
        sdkPlayCtrl->GenerateSolitaire();
    }
    // Reports a designed level for any number without reading level data, which lets the tests
    // pass arbitrary level numbers.
    LoadLevelResult LoadLevelData(int) override { return LoadLevelResult::Design; }
};

/// The level screen's part in a move, as small as the table needs: it asks the rules engine, executes what is legal
/// and hands the result to the table.
class LevelStandIn : public IPlaygroundGameUI {
public:
    GameLevelLifeState GetGameLevelLifeState() const override { return lifeState; }
    bool IsTop() const override { return true; }
    bool IsCovered() const override { return false; }
    PlaygroundLook GetPlaygroundLook() const override { return look; }

    // Records the request before judging it, so a test can also see taps that the engine then
    // refuses.
    void MoveCardsByTap(SolitairePos pile, int count, SolitaireMoveType kind) override {
        taps.push_back({pile, count, kind});
        SolitaireStep step = play->GenerateTapStep(pile, count);
        // The step is executed only if it is valid, and execution changes the model. Both kinds of
        // refusal end in the same tip, with no card moved in the model.
        if (!step.IsValid() || !play->ExecuteMoveCardsByStep(step, kind)) {
            table->ShowInCorrectTip(pile, count);
            return;
        }
        // Moves between stock and waste, in either direction, go through the table's separate deal
        // update; the other moves use the general one.
        if (step.IsCloseToOpenStep() || step.IsOpenToCloseStep()) {
            table->UpdateCardsStateByTapInDeal(kind, step);
        } else {
            table->UpdateCardsState(kind, step);
        }
    }
    void TryMoveCardsByDrag(SolitairePos start, SolitairePos end, int count) override {
        SolitaireStep step(start, end, count);
        // The order matters: a drop on no pile is turned away before the engine is asked, and the
        // call that changes the model comes last, after the legality check.
        if (end == SolitairePos::None || !play->CanMoveByDrag(start, end, count) ||
            !play->ExecuteMoveCardsByStep(step, SolitaireMoveType::Drag)) {
            // A refused drop is reported as a step from the pile to itself, which makes the table
            // bring the carried cards back to their own slots.
            table->UpdateCardsState(SolitaireMoveType::Drag, SolitaireStep(start, start, count));
            return;
        }
        table->UpdateCardsState(SolitaireMoveType::Drag, step);
    }
    void OnClickDealReset(SolitaireStep step) override {
        // The view is told of the reset only once the engine has carried it out, so a refused
        // reset leaves the table untouched.
        if (play->ExecuteMoveCardsByStep(step, SolitaireMoveType::DealReset)) {
            table->UpdateCardsStateByTapInDeal(SolitaireMoveType::DealReset, step);
        }
    }
    void OnClickFullScreen() override {}
    void OnClickFullScreenBottom() override {}
    void PlayDiamondRewardAppearAni() override {}
    void MoveCardByAutoCollect(SolitaireFreeStep step) override {
        // The model moves first, because the table then places its views by the model. The table
        // gets the plain step held inside the free step.
        play->ExecuteMoveCardsByStep(step, SolitaireMoveType::AutoComplete);
        table->UpdateCardsState(SolitaireMoveType::AutoComplete, step.GetStep());
    }
    void FlyBonusRewardToTarget(Node*, const CommonRewardItemData&) override {}
    void FlyBonusRewardUpward(Node*, const CommonRewardItemData&) override {}
    void AddPuzzleFragmentInLevel() override {}
    void StartRemindUseItemCircle(bool) override {}
    void ShowTapToSkip() override {}
    // Read from a field so that a test can ask for the skip while the win animation is already
    // running.
    bool IsSkipWinAni() const override { return skipWinAni; }

    // One request as the table made it. The defaulted equality compares pile, count and kind
    // together, which lets ElementsAre check whole requests.
    struct Tap {
        SolitairePos pile;
        int count;
        SolitaireMoveType kind;
        bool operator==(const Tap&) const = default;
    };
    std::vector<Tap> taps;
    // Neither pointer is owned. Deal fills them in, and the move methods use them without a check,
    // so no input may arrive before that.
    BasePlayCtrl* play = nullptr;
    PlaygroundLayer* table = nullptr;
    // Starts in the dealing state; Deal moves it to InGame once the cards lie. Tests set it by
    // hand to stop moves being taken or to enter auto-collect and the win animation.
    GameLevelLifeState lifeState = GameLevelLifeState::DealCardsToDesk;
    bool skipWinAni = false;
    PlaygroundLook look;
};

class PlaygroundLayerTest : public ShippedGameTest {
protected:
    void Deal(int seed, bool draw3 = false) {
        StartGame();
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Node* root = Assets::Instantiate("table/Playground", canvas);
        ASSERT_NE(root, nullptr);
        table = root->GetComponent<PlaygroundLayer>();
        ASSERT_NE(table, nullptr);
        // The run's path library, which launch loads in the game.
        if (!WinAniPathCurve::InstanceIfLoaded()) {
            ASSERT_NE(Assets::Instantiate("table/WinAniPathCurve", nullptr), nullptr);
        }
        // Both pointers are borrowed from the instantiated prefab, whose nodes own the components.
        posLayer = table->CardPosLayer();
        // Seed and draw mode must be in place before StartLevel, since generating the deal reads
        // them.
        play.seed = seed;
        play.draw3 = draw3;
        play.Init(game.get());
        play.StartLevel(1, {});
        ui.play = &play;
        ui.table = table;
        ui.look.cardFrontConfig = ConfigManager::GetCardDeckConfigData().front();
        ui.look.cardBackConfig = ConfigManager::GetCardBackSourceConfigData().front();
        table->Init(&play, &ui);
        // Runs to its end before the count is checked: dealing and flipping need all 52 views to
        // exist.
        Run(table->ReCreateCards());
        ASSERT_EQ(table->AllCards().size(), 52u);
        Run(table->DealCardsToDesk());
        Run(table->FlipTopDeskCardOneByOne());
        table->InitBeforeDropDownCards();
        // Play opens only after the last flip, and the touch areas are switched on after that, so
        // the settled check may from now on demand touchable cards.
        ui.lifeState = GameLevelLifeState::InGame;
        table->SetAllCardsTriggerAreaEnable(true, true);
    }

    // Drives frames until the routine ends. The limit of 30 turns a routine that never finishes
    // into a failure instead of a hang.
    void Run(Routine routine) {
        const RoutineHandle running = table->StartRoutine(std::move(routine));
        ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }, 30));
    }

    /// Every view on its model slot, with the model's face, under its pile's layer in pile order, and touchable.
    void ExpectSettled() {
        // Gives flights and flips time to finish; comparing sooner would catch cards halfway to
        // their slots.
        RunSeconds(1.5f);
        const auto& desk = play.GetDeskData();
        int seen = 0;
        // Walks all piles by position number. Columns take 6 to 12, so column 0 is position 6.
        for (int pos = 0; pos < 13; ++pos) {
            const auto& pile = desk.GetCardList(ToPos(pos));
            // Slot positions depend on how far the pile is fanned, so the argument is worked out
            // from the same desk data that supplies the cards.
            const int fan = PlaygroundLayout::GetFanArgument(desk, ToPos(pos));
            for (int index = 0; index < static_cast<int>(pile.size()); ++index, ++seen) {
                GameCardItem* card = table->GetCardItemByLocation(SolitaireCardLocation{ToPos(pos), index});
                ASSERT_NE(card, nullptr) << pos << ":" << index;
                // The expected place comes from the layout rather than from stored numbers, so the
                // check also holds after the table is mirrored.
                const Vec2 slot = posLayer->GetCardPos(ToPos(pos), index, fan);
                const Vec2 at = card->GetNode().LocalPosition();
                EXPECT_NEAR(at.x, slot.x, 0.5f) << pos << ":" << index;
                EXPECT_NEAR(at.y, slot.y, 0.5f) << pos << ":" << index;
                EXPECT_EQ(card->ShowStateInView(), pile[index]->visible) << pos << ":" << index;
                // A column's backs lie on its face-down layer, drawn before every face; the faces above on its own.
                const bool down = !pile[index]->visible;
                // Counts the face-down cards at the start of the pile. In a column with six backs
                // and one face the count is 6: the back at index 3 has sibling index 3 on the
                // face-down layer, while the face at index 6 has 6 - 6 = 0 on its own layer.
                int faceDown = 0;
                while (faceDown < static_cast<int>(pile.size()) && !pile[faceDown]->visible) {
                    ++faceDown;
                }
                EXPECT_EQ(card->GetNode().Parent(),
                          down ? posLayer->GetCardFaceDownLayer(ToPos(pos)) : posLayer->GetCardParentLayer(ToPos(pos)))
                    << pos << ":" << index;
                // Where a pile uses one layer for backs and faces, siblings follow the pile index
                // directly; the subtraction applies only to faces on a separate layer.
                const bool ownLayer =
                    down || posLayer->GetCardFaceDownLayer(ToPos(pos)) == posLayer->GetCardParentLayer(ToPos(pos));
                EXPECT_EQ(card->GetNode().SiblingIndex(), ownLayer ? index : index - faceDown) << pos << ":" << index;
                EXPECT_EQ(card->GetNode().Scale(), Vec2(1)) << pos << ":" << index;
                // No card stays untouchable once its flips and moves are over.
                if (ui.lifeState == GameLevelLifeState::InGame) {
                    EXPECT_TRUE(card->GetTriggerAreaEnable()) << pos << ":" << index;
                }
            }
        }
        // The loops follow the model's piles, so a card lost from the model would go unnoticed
        // without this total.
        EXPECT_EQ(seen, 52);
    }

    /// Drags the card's run so that its first card ends at `to`, and lets go.
    void DragTo(GameCardItem* card, Vec2 to) {
        // Sends the full sequence a real drag produces: press, begin, two moves, end, release.
        // Points are in the card layer's frame. The press lies exactly on the card's position, so
        // the card has no offset from the pointer and the last point is where it is dropped.
        PlaygroundTapDragEventHandler* handler = table->TapDragEventHandler();
        // Read at the moment of the call, so a card still in flight is picked up where it is and
        // not at its slot.
        const Vec2 from = card->GetNode().LocalPosition();
        handler->PointDownEventHandler(card, Vec3(from, 0));
        handler->DragBeginEventHandler(card, Vec3(from, 0));
        handler->DragEventHandler(card, Vec3((from + to) * 0.5f, 0));
        handler->DragEventHandler(card, Vec3(to, 0));
        handler->DragEndEventHandler(card, Vec3(to, 0));
        handler->PointUpEventHandler(card, Vec3(to, 0));
    }

    // Clicks the stock's own trigger area instead of a card, with a default event, so no pointer
    // position has to be worked out.
    void TapStock() { table->closeResetTriggerArea->PointClickEventHandler(PointerEvent{}); }

    /// A pointer event at a point of the card layer.
    PointerEvent At(Vec2 local) const {
        // The waste area's handlers take pointer events, unlike the card handler, which takes
        // local points. The local point goes to world space and then to pixels, the unit an event
        // carries.
        PointerEvent event;
        event.pixel = Screen::LayoutToPixel(posLayer->GetCardLayer()->ToWorld(local));
        return event;
    }

    SeedPlayCtrl play;
    LevelStandIn ui;
    // Borrowed from the node tree; null until Deal has run.
    PlaygroundLayer* table = nullptr;
    PlaygroundCardPosLayer* posLayer = nullptr;
};

// Ranks count from 0 in GetCardId, so an ace is 0, an eight 7 and a jack 10.
TEST_F(PlaygroundLayerTest, TheDealLaysEveryCardOnItsSlotWithTheColumnTopsFaceUp) {
    Deal(1);
    ExpectSettled();
    // Seed 1's column tops, J♣ J♥ A♠ 8♣ 4♠ 5♦ 2♥.
    const int tops[] = {
        SolitaireHelper::GetCardId(PokerSuit::Club, 10), SolitaireHelper::GetCardId(PokerSuit::Heart, 10),
        SolitaireHelper::GetCardId(PokerSuit::Spade, 0), SolitaireHelper::GetCardId(PokerSuit::Club, 7),
        SolitaireHelper::GetCardId(PokerSuit::Spade, 3), SolitaireHelper::GetCardId(PokerSuit::Diamond, 4),
        SolitaireHelper::GetCardId(PokerSuit::Heart, 1)};
    for (int column = 0; column < 7; ++column) {
        // The last card of a pile is its top, the one dealt face up.
        const auto& pile = play.GetDeskData().GetCardList(ToPos(6 + column));
        EXPECT_EQ(pile.back()->GetId(), tops[column]) << column;
    }
}

TEST_F(PlaygroundLayerTest, ATapAsksForItsPileButNotForAFaceDownColumnCardOrACoveredWasteCard) {
    Deal(1, true);
    // Empties the record first, so the result holds just what this one tap asked for.
    const auto tap = [&](SolitairePos pos, int index) {
        ui.taps.clear();
        GameCardItem* card = table->GetCardItemByLocation(SolitaireCardLocation{pos, index});
        table->TapDragEventHandler()->PointClickEventHandler(card, Vec3(0));
        return ui.taps;
    };
    using Tap = LevelStandIn::Tap;
    // The fourth column has four cards, of which index 0 lies face down and gives no request. The
    // stock tapped next holds 52 - 28 = 24 cards, so its top has index 23.
    EXPECT_THAT(tap(SolitairePos::Desk3, 0), testing::IsEmpty());
    // The stock's face-down top card draws the draw count.
    EXPECT_THAT(tap(SolitairePos::Close, 23),
                testing::ElementsAre(Tap{SolitairePos::Close, 3, SolitaireMoveType::DealCard}));
    // Lets the three drawn cards reach the waste. Index 2 is then the top and asks for one card,
    // while index 1 is covered and asks for nothing.
    RunSeconds(1);
    EXPECT_THAT(tap(SolitairePos::Open, 2), testing::ElementsAre(Tap{SolitairePos::Open, 1, SolitaireMoveType::Tap}));
    EXPECT_THAT(tap(SolitairePos::Open, 1), testing::IsEmpty());
    // The seventh column has seven cards, so index 6 is its face-up top.
    EXPECT_THAT(tap(SolitairePos::Desk6, 6), testing::ElementsAre(Tap{SolitairePos::Desk6, 1, SolitaireMoveType::Tap}));
    ExpectSettled();
}

TEST_F(PlaygroundLayerTest, ADropWithin101UnitsOfALegalTargetLandsAndAt102FliesBack) {
    Deal(1);
    // Seed 1: the spade ace on column 2 goes to the first foundation.
    GameCardItem* ace = table->GetCardItemByID(SolitaireHelper::GetCardId(PokerSuit::Spade, 0));
    ASSERT_NE(ace, nullptr);
    // Index 0 of the empty foundation is the slot its first card would take.
    const Vec2 foundation = posLayer->GetCardPos(SolitairePos::Final0, 0, 0);
    // Both drops have the same offset of -40 in y, so the single unit between -102 and -101 in x
    // decides the outcome.
    DragTo(ace, foundation + Vec2(-102, -40));
    ExpectSettled();
    // The refused ace is back in its column, so the second drag starts from the same state as the
    // first.
    EXPECT_EQ(play.GetDeskData().GetCardList(SolitairePos::Final0).size(), 0u);
    DragTo(ace, foundation + Vec2(-101, -40));
    ExpectSettled();
    ASSERT_EQ(play.GetDeskData().GetCardList(SolitairePos::Final0).size(), 1u);
    // Compares ids, because the view must still stand for the same card after one refused and one
    // accepted drag.
    EXPECT_EQ(play.GetDeskData().GetCardList(SolitairePos::Final0).back()->GetId(), ace->CardDataInView()->GetId());
}

TEST_F(PlaygroundLayerTest, TheWasteAreaCarriesItsTopCardAndADragWhoseReleaseNeverCameEndsAtTheNextContact) {
    Deal(100);
    // Draw until the waste's top card fits a column.
    SolitairePos column = SolitairePos::None;
    // At most 24 draws, one pass through the stock. The column found ends the outer loop as well
    // as the inner one.
    for (int draw = 0; draw < 24 && column == SolitairePos::None; ++draw) {
        TapStock();
        RunSeconds(0.5f);
        for (int pos = ToIndex(SolitairePos::Desk0); pos <= ToIndex(SolitairePos::Desk6); ++pos) {
            // This only asks whether the move is legal; the desk stays as it is until the drag
            // below.
            if (play.CanMoveByDrag(SolitairePos::Open, ToPos(pos), 1)) {
                column = ToPos(pos);
                break;
            }
        }
    }
    ASSERT_NE(column, SolitairePos::None);
    GameCardItem* top = table->GetOpenTopCardItem();
    const Vec2 from = top->GetNode().LocalPosition();
    // Aims 30 units beyond the column's last card, within reach of where the next card would lie.
    const Vec2 onColumn = table->GetCardItemsByPos(column).back()->GetNode().LocalPosition() + Vec2(0, -30);
    table->OpenTopPointDownEventHandler(At(from));
    table->OpenTopDragBeginEventHandler(At(from));
    table->OpenTopDragEventHandler(At(onColumn));
    // The carried card follows the pointer in the card layer's frame.
    EXPECT_NEAR(glm::distance(top->GetNode().LocalPosition(), onColumn), 0, 0.5f);
    table->OpenTopDragEndEventHandler(At(onColumn));
    table->OpenTopPointUpEventHandler(At(onColumn));
    // Checked before any time passes: the model changes while the release is handled, and the
    // views follow later.
    EXPECT_EQ(play.GetDeskData().GetCardLocation(top->CardDataInView()->GetId())->position, column);
    ExpectSettled();

    // The level stops taking moves during a drag from the waste: its release is not taken.
    TapStock();
    RunSeconds(0.5f);
    GameCardItem* carried = table->GetOpenTopCardItem();
    const Vec2 start = carried->GetNode().LocalPosition();
    table->OpenTopPointDownEventHandler(At(start));
    table->OpenTopDragBeginEventHandler(At(start));
    table->OpenTopDragEventHandler(At(start + Vec2(-300, -400)));
    // Changed between the last move and the release, so the release meets a level that takes no
    // moves and the handler still counts the drag as running.
    ui.lifeState = GameLevelLifeState::AutoComplete;
    table->OpenTopDragEndEventHandler(At(start + Vec2(-300, -400)));
    // Moves are allowed again before the next input, which has to deal with the unfinished drag.
    ui.lifeState = GameLevelLifeState::InGame;
    ASSERT_TRUE(table->TapDragEventHandler()->IsDrag());
    // The next tap on the stock still draws, and the card carried goes back to the waste's fan.
    ui.taps.clear();
    TapStock();
    EXPECT_THAT(ui.taps, testing::ElementsAre(LevelStandIn::Tap{SolitairePos::Close, 1, SolitaireMoveType::DealCard}));
    ExpectSettled();

    // A column run whose card areas are switched off mid-drag: the next press and tap count.
    GameCardItem* columnTop = table->GetCardItemsByPos(SolitairePos::Desk6).back();
    PlaygroundTapDragEventHandler* handler = table->TapDragEventHandler();
    const Vec2 columnAt = columnTop->GetNode().LocalPosition();
    handler->PointDownEventHandler(columnTop, Vec3(columnAt, 0));
    handler->DragBeginEventHandler(columnTop, Vec3(columnAt, 0));
    handler->DragEventHandler(columnTop, Vec3(columnAt + Vec2(200, 300), 0));
    // Switching the areas off and on in the middle of the drag stands for a release that never
    // reaches the card: neither a drag end nor a pointer up is sent here.
    table->SetAllCardsTriggerAreaEnable(false, true);
    table->SetAllCardsTriggerAreaEnable(true, true);
    ui.taps.clear();
    // Pressed where the card was left hanging, not on its slot.
    handler->PointDownEventHandler(columnTop, Vec3(columnAt + Vec2(200, 300), 0));
    handler->PointClickEventHandler(columnTop, Vec3(0));
    EXPECT_THAT(ui.taps, testing::ElementsAre(LevelStandIn::Tap{SolitairePos::Desk6, 1, SolitaireMoveType::Tap}));
    ExpectSettled();
}

TEST_F(PlaygroundLayerTest, AViewMadeFromCardDataArrivesFaceDownOnTheDeckPointReadyForTheHandler) {
    Deal(1);
    const SolitaireCardPtr card = play.GetDeskData().GetCardList(SolitairePos::Close).front();
    GameCardItem* made = nullptr;
    // The view is handed over through a callback, so the test waits for it. The lambda writes to a
    // local by reference, which is why the wait must stay in this scope.
    table->CreateCardByCardData(play.GetDeskData(), SolitairePos::Close, 0, card,
                                {table, [&made](GameCardItem* view) { made = view; }});
    ASSERT_TRUE(RunUntil([&] { return made != nullptr; }, 2));
    // The same card object, not just an equal one: both sides are compared as pointers.
    EXPECT_EQ(made->CardDataInView(), card);
    EXPECT_FALSE(made->ShowStateInView());
    // Asking for the slot of no pile yields the deck point from which cards set out.
    EXPECT_EQ(made->GetNode().LocalPosition(), posLayer->GetCardPos(SolitairePos::None, 0, 0));
    EXPECT_EQ(made->GetNode().Parent(), posLayer->GetCardParentLayer(SolitairePos::Close));
    EXPECT_EQ(made->GetTapDragEventHandler().get(), table->TapDragEventHandler());
    // The deal had already made a view for this card; the lookup by id must now give the newer
    // one.
    EXPECT_EQ(table->GetCardItemByID(card->GetId()), made);
}

TEST_F(PlaygroundLayerTest, TheDirectShuffleStepsOnlyWaitAndTheFinishBurstCentresOnItsCards) {
    Deal(1);
    const RoutineHandle ready = table->StartRoutine(table->ReadyBeforeShuffle());
    // Has already ended when StartRoutine returns, with no frame run in between.
    EXPECT_FALSE(ready.IsRunning());
    // Brackets the wait from both sides: still running after 0.45 s and over after 0.55 s.
    const auto waitsHalfASecond = [this](const RoutineHandle& running) {
        RunSeconds(0.45f);
        EXPECT_TRUE(running.IsRunning());
        RunSeconds(0.1f);
        EXPECT_FALSE(running.IsRunning());
    };
    waitsHalfASecond(table->StartRoutine(table->TurnoverToBackfaceBeforeShuffle()));
    waitsHalfASecond(table->StartRoutine(table->ShuffleWithMoveDirectly()));
    ExpectSettled();

    // Columns 0 and 1 lie at -318 and -212.
    const auto columnTop = [&](int column) { return table->GetCardItemsByPos(ToPos(6 + column)).back(); };
    // The centre is the mean of the two columns: (-318 - 212) / 2 = -265. An empty list gives 0
    // instead.
    EXPECT_FLOAT_EQ(table->GetCardFinishExplodeData({columnTop(0), columnTop(1)}).midX, -265);
    EXPECT_FLOAT_EQ(table->GetCardFinishExplodeData({}).midX, 0);
    int fromLeft = 0;
    for (int draw = 0; draw < 200; ++draw) {
        // The side is drawn afresh on each call. Of 200 even draws about 100 come from the left
        // with a spread of about 7, so bounds of 60 and 140 practically never fail by chance.
        fromLeft += table->GetCardFinishExplodeData({}).isLeftOneByOne ? 1 : 0;
    }
    EXPECT_GT(fromLeft, 60);
    EXPECT_LT(fromLeft, 140);
}

TEST_F(PlaygroundLayerTest, AShuffleRelaysAll52CardsOnTheirNewSlots) {
    Deal(100);
    // Five draws two frames apart put cards on the waste before the shuffle, the later ones
    // starting while earlier ones still travel.
    for (int draw = 0; draw < 5; ++draw) {
        TapStock();
        RunFrames(2);
    }
    ExpectSettled();
    // The saved text covers the whole desk, so one string comparison tells whether the deal
    // changed.
    const std::string before = SolitaireHelper::GetDeskDataSaveContent(play.GetDeskData());
    ASSERT_TRUE(play.UseShuffle(true));
    // Without this guard a shuffle that left the model alone would pass the settled check with
    // nothing having moved.
    ASSERT_NE(SolitaireHelper::GetDeskDataSaveContent(play.GetDeskData()), before);
    // A shuffle is no single step, so none is passed; the table takes the new places from the desk
    // data.
    table->UpdateCardsState(SolitaireMoveType::Shuffle, std::nullopt);
    ExpectSettled();
}

TEST_F(PlaygroundLayerTest, TheHintGlidesAGhostOfTheSpadeAceToTheFirstFoundation) {
    Deal(1);
    const std::vector<SolitaireStep> steps = play.GetHintStepsWithHint();
    // Seed 1 offers a single hint at the start, so the ghost checked below can only belong to that
    // step.
    ASSERT_EQ(steps.size(), 1u);
    table->ShowHintSteps(steps);
    // The ghost does not have to be there when ShowHintSteps returns, so the test waits for it.
    ASSERT_TRUE(RunUntil([&] { return !table->cardHintLayer->HintCards().empty(); }, 2));
    CommonPokerCardItemForMoveHint* ghost = table->cardHintLayer->HintCards().front().Get();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->GetPokerCardId(), PokerCardId::Spade_A);
    EXPECT_EQ(ghost->GetNode().Parent(), posLayer->GetCardTopParentLayer());
    // It starts on the ace and, after the fade-in and the glide, lies on the foundation, before it fades out.
    const Vec2 ace = table->GetCardItemByID(SolitaireHelper::GetCardId(PokerSuit::Spade, 0))->GetNode().LocalPosition();
    EXPECT_NEAR(glm::distance(ghost->GetNode().LocalPosition(), ace), 0, 1);
    // 0.2 s of fading in and 0.6 s of gliding, which lands the check between arrival and fade-out.
    RunSeconds(0.2f + 0.6f);
    EXPECT_NEAR(glm::distance(ghost->GetNode().LocalPosition(), posLayer->GetCardPos(SolitairePos::Final0, 0, 0)), 0,
                1);
    EXPECT_TRUE(table->IsNormalHinting());
    // A press on a card ends it at once.
    table->PressCards({});
    EXPECT_TRUE(table->cardHintLayer->HintCards().empty());
    EXPECT_FALSE(table->IsNormalHinting());
    ExpectSettled();
}

TEST_F(PlaygroundLayerTest, AfterAQuietSpellTheReminderLightsTheHintCardUnderItsArrowUntilTheNextTouch) {
    Deal(1);
    AutoRemindTapCard* remind = table->GetAutoRemindTapCard();
    // Starts the count of the quiet time, which runs while nothing touches the table.
    remind->StartAutoRemindCircle(true);
    // The shipped quiet time is 8 s, counted in ticks of at least a second.
    RunSeconds(6.5f);
    EXPECT_TRUE(table->cardHintLayer->AutoRemindHintCards().empty());
    // Allows up to 9.5 s in all, because ticks of a second or more can carry the count past the 8
    // s mark.
    ASSERT_TRUE(RunUntil([&] { return !table->cardHintLayer->AutoRemindHintCards().empty(); }, 3));
    CommonPokerCardItemForMoveHint* ghost = table->cardHintLayer->AutoRemindHintCards().front().Get();
    EXPECT_EQ(ghost->GetPokerCardId(), PokerCardId::Spade_A);
    const Vec2 ace = table->GetCardItemByID(SolitaireHelper::GetCardId(PokerSuit::Spade, 0))->GetNode().LocalPosition();
    EXPECT_NEAR(glm::distance(ghost->GetNode().LocalPosition(), ace), 0, 1);
    EXPECT_TRUE(table->cardHintLayer->autoHintArrow->GetNode().IsActiveInHierarchy());
    // Takes away ghost and arrow in the same call, with no frame needed.
    remind->StopAutoTip();
    EXPECT_TRUE(table->cardHintLayer->AutoRemindHintCards().empty());
    EXPECT_FALSE(table->cardHintLayer->autoHintArrow->GetNode().IsActiveInHierarchy());
    ExpectSettled();
}

TEST_F(PlaygroundLayerTest, TheHintButtonsStockPulseHoldsTheReminderBackUntilTheHintButtonEndsIt) {
    Deal(1);
    PlaygroundCardHintLayer* hint = table->cardHintLayer.Get();
    AutoRemindTapCard* remind = table->GetAutoRemindTapCard();
    // The argument tells who asks: false for the hint button, true for the reminder. The state
    // reads 1 while the button's pulse runs, -1 for the reminder's and 0 for none.
    hint->StartDealCloseHint(false);
    EXPECT_EQ(hint->ResetingHintState(), 1);
    EXPECT_TRUE(hint->IsDoingNormalResetingHint());
    remind->StartAutoRemindCircle(true);
    // Longer than the 8 s quiet time with its ticks, so the missing reminder shows that the pulse
    // holds it back.
    RunSeconds(10);
    EXPECT_FALSE(remind->IsReminding());
    EXPECT_TRUE(hint->AutoRemindHintCards().empty());
    // The reminder's own stop leaves the hint button's pulse; only the hint button's ends it.
    hint->StopDealCloseHint(true);
    EXPECT_EQ(hint->ResetingHintState(), 1);
    hint->StopDealCloseHint(false);
    EXPECT_EQ(hint->ResetingHintState(), 0);
    // With the pulse gone the reminder may come again; 9 leaves room for a fresh quiet time and
    // one tick.
    ASSERT_TRUE(RunUntil([&] { return !hint->AutoRemindHintCards().empty(); }, 9));

    // A pulse the reminder started is ended by either stop, and does not hold the reminder back.
    remind->StopAutoTip();
    // Four pairings of who started the pulse and who stops it. The start is a member function
    // pointer, so one loop body covers them all.
    const struct {
        const char* name;
        void (ArrowAnim::*start)();
        bool stopIsAuto;
        int stateAfterStop;
    } cases[] = {
        {"reminder's, its stop", &ArrowAnim::PlayAll, true, 0},
        {"reminder's, the button's stop", &ArrowAnim::PlayAll, false, 0},
        {"button's, the reminder's stop", &ArrowAnim::PlayNoAuto, true, 1},
        {"button's, its stop", &ArrowAnim::PlayNoAuto, false, 0},
    };
    // SCOPED_TRACE adds the pairing's name to a failure, which would otherwise point at the same
    // lines for all four.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        (hint->autoHintArrowPosForReset.Get()->*each.start)();
        EXPECT_EQ(hint->ResetingHintState(), each.start == &ArrowAnim::PlayAll ? -1 : 1);
        EXPECT_TRUE(hint->autoHintArrowPosForReset->IsPlaying());
        hint->StopDealCloseHint(each.stopIsAuto);
        EXPECT_EQ(hint->ResetingHintState(), each.stateAfterStop);
        // One pairing leaves the button's pulse running, so it is ended here and the next begins
        // from state 0.
        hint->StopDealCloseHint(false);
    }
    ExpectSettled();
}

/// Random bursts of taps, draws, drags, undos, hints and shuffles, many of them while cards still travel.
class PlaygroundBurstTest : public PlaygroundLayerTest, public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(PlaygroundBurstTest, AfterBurstsOfMovesUndosAndShufflesTheViewsSettleExactlyToTheModel) {
    // The parameter is a pair of seed and draw-three flag.
    Deal(GetParam().first, GetParam().second);
    // Seeded from the deal, so a failing run repeats exactly. The raw output with a modulo is used
    // because the standard fixes the engine's numbers, while the distributions may differ between
    // libraries.
    std::mt19937 chance(static_cast<unsigned>(GetParam().first));
    for (int burst = 0; burst < 6; ++burst) {
        for (int operation = 0; operation < 30; ++operation) {
            // Of ten values, 0 to 2 tap, 3 and 4 draw, 5 and 6 drag, 7 undoes, 8 hints and 9
            // shuffles.
            const int kind = static_cast<int>(chance() % 10);
            const auto all = table->AllCards();
            GameCardItem* card = all[chance() % all.size()];
            if (kind < 3) {
                // Any card may come up, covered and face-down ones too, so refused taps are part
                // of the mix.
                table->TapDragEventHandler()->PointClickEventHandler(card, Vec3(0));
            } else if (kind < 5) {
                TapStock();
            } else if (kind < 7) {
                // Gives 2 to 12, the foundations and columns. The stock and waste are left out as
                // targets.
                const SolitairePos target = ToPos(2 + static_cast<int>(chance() % 11));
                // Drops at the index one past the pile's last card, the slot a card landing there
                // would take. Legality is left to the engine, so many drags fly back.
                DragTo(card,
                       posLayer->GetCardPos(target, static_cast<int>(play.GetDeskData().GetCardList(target).size()),
                                            PlaygroundLayout::GetFanArgument(play.GetDeskData(), target)));
            } else if (kind == 7) {
                // The table is told only when a step was really taken back; an empty result skips
                // the update.
                if (const std::optional<SolitaireStep> undone = play.CanUndo() ? play.Undo() : std::nullopt) {
                    table->UpdateCardsState(SolitaireMoveType::Undo, undone);
                }
            } else if (kind == 8) {
                table->ShowHintSteps(play.GetHintStepsWithHint());
            } else if (play.UseShuffle(true)) {
                table->UpdateCardsState(SolitaireMoveType::Shuffle, std::nullopt);
            }
            // Between 0 and 3 frames, much less than a flight takes, so the next operation often
            // meets moving cards. With 0 it falls in the same frame.
            RunFrames(static_cast<int>(chance() % 4));
        }
        ExpectSettled();
    }
    // Guards against bursts in which nearly everything was refused, which would settle without
    // testing anything.
    EXPECT_GT(play.GetMoveStepCount(), 20);
}

// One draw-one deal and two draw-three deals, each run as a test of its own.
INSTANTIATE_TEST_SUITE_P(SeedsAndDraws, PlaygroundBurstTest,
                         testing::Values(std::pair(7, false), std::pair(100, true), std::pair(1, true)));

TEST_F(PlaygroundLayerTest, SwitchingHandsMirrorsStockWasteAndFoundationsAndSwitchingBackRestoresThem) {
    Deal(1);
    // Three draws with no frame between them, so the waste has a full fan of three.
    for (int draw = 0; draw < 3; ++draw) {
        TapStock();
    }
    const Vec2 stock = posLayer->GetCardPos(SolitairePos::Close, 0, 0);
    // The top of a three-card fan, whose cards lie 36 apart: the leftmost is at waste.x - 72.
    // Mirrored, that becomes 72 - waste.x, the place the top card takes when the fan keeps its
    // direction.
    const Vec2 waste = posLayer->GetCardPos(SolitairePos::Open, 2, 2);
    // The event's flag is false for the left hand and true for the right.
    EventData left("ui_gameplay_refresh_handdirection", false);
    posLayer->HandleEvent(left);
    ExpectSettled();
    EXPECT_EQ(posLayer->GetCardPos(SolitairePos::Close, 0, 0), Vec2(-stock.x, stock.y));
    // The fan still opens to the left, its top card the rightmost.
    EXPECT_EQ(posLayer->GetCardPos(SolitairePos::Open, 2, 2).x, 2 * 36 - waste.x);
    EXPECT_EQ(posLayer->GetCardPos(SolitairePos::Final0, 0, 0).x, 0);
    EventData right("ui_gameplay_refresh_handdirection", true);
    posLayer->HandleEvent(right);
    ExpectSettled();
    // Compared exactly, so switching there and back may leave no drift in the slots.
    EXPECT_EQ(posLayer->GetCardPos(SolitairePos::Close, 0, 0), stock);
    EXPECT_EQ(posLayer->GetCardPos(SolitairePos::Open, 2, 2), waste);
}

TEST_F(PlaygroundLayerTest, AutoCollectCarriesEveryCardHomeAndTheWinAnimationRunsItsPathAndEnds) {
    Deal(1);
    // With any depth allowed, the fresh deal can be collected straight away without a move being
    // played.
    play.SetRapidPass();
    // Set before collecting. It also relieves the settled check of asking for touchable cards,
    // which an ended level need not have.
    ui.lifeState = GameLevelLifeState::AutoComplete;
    int perCard = 0;
    Run(table->AutoCollectAllCards([&perCard] { ++perCard; }));
    // The callback comes once per card, so 52 calls mean that none was skipped or counted twice.
    EXPECT_EQ(perCard, 52);
    ASSERT_TRUE(play.IsLevelFinished());
    // The first free suit is asked for only while a foundation is empty.
    EXPECT_FALSE(log.Contains("GetSuitOfFinalNeed"));
    ExpectSettled();

    ui.lifeState = GameLevelLifeState::WinAnimation;
    PlaygroundWinAniLayer* win = table->WinAniLayer();
    // An id without a path: the animation is declined and the log names the id.
    win->SetWinAniIdBeforePlayWinAni(59999);
    EXPECT_FALSE(win->IsNeedWinAni());
    EXPECT_TRUE(log.Contains("59999"));
    win->SetWinAniIdBeforePlayWinAni(50001);
    ASSERT_TRUE(win->IsNeedWinAni());
    const RoutineHandle running = table->StartRoutine(table->StartWiniAni());
    // The last card leaves 50.5 spacings of 3/52 s after the first and flies for 0.5 s.
    RunSeconds(3.3f);
    // A card joins the path 0.5 s after leaving, so those that left by 2.8 s are on it: about 2.8
    // / (3/52) = 48 spacings, hence more than 45 but not yet 52.
    EXPECT_GT(win->InCircleCards().size(), 45u);
    EXPECT_LT(win->InCircleCards().size(), 52u);
    // Now at 3.5 s, just past the last arrival at 50.5 × 3/52 + 0.5 = 3.41 s.
    RunSeconds(0.2f);
    // Every card has joined the path, and the king of the first foundation is drawn above the rest.
    EXPECT_EQ(win->InCircleCards().size(), 52u);
    GameCardItem* king = table->GetCardItemByLocation(SolitaireCardLocation{SolitairePos::Final0, 12});
    // 51 is the last of 52 siblings, and later siblings are drawn over earlier ones.
    EXPECT_EQ(king->GetNode().SiblingIndex(), 51);
    EXPECT_TRUE(running.IsRunning());
    // Brackets the end of the animation: still running at 8.0 s, over by 9.2 s.
    RunSeconds(4.5f);
    EXPECT_TRUE(running.IsRunning());
    RunSeconds(1.2f);
    EXPECT_FALSE(running.IsRunning());
    EXPECT_TRUE(win->InCircleCards().empty());

    // A tap on the strip ends it within a frame; cards still in flight do not join the path.
    const RoutineHandle skipped = table->StartRoutine(table->StartWiniAni());
    // One second in, some cards ride the path while others are in flight or have not left.
    RunSeconds(1);
    EXPECT_TRUE(skipped.IsRunning());
    ui.skipWinAni = true;
    RunFrames(1);
    EXPECT_FALSE(skipped.IsRunning());
    // Twice the flight time, so a card that still joined after the skip would have shown up.
    RunSeconds(1);
    EXPECT_TRUE(win->InCircleCards().empty());
}

TEST_F(PlaygroundLayerTest, TheWinAnimationKeepsItsSpacingAtDoubleSpeedAndAFreshLevelEmptiesItsPath) {
    Deal(1);
    play.SetRapidPass();
    ui.lifeState = GameLevelLifeState::AutoComplete;
    Run(table->AutoCollectAllCards({}));
    ASSERT_TRUE(play.IsLevelFinished());
    ui.lifeState = GameLevelLifeState::WinAnimation;
    PlaygroundWinAniLayer* win = table->WinAniLayer();
    EXPECT_EQ(win->GetPlaygroundLayer(), table);
    EXPECT_EQ(win->GetBasePlayCtrl(), &play);
    win->SetWinAniIdBeforePlayWinAni(50001);
    ASSERT_TRUE(win->IsNeedWinAni());
    // The time scale is global. The destructor restores it even when an ASSERT leaves the test
    // early, so later tests keep normal speed.
    struct NormalSpeedAfter {
        ~NormalSpeedAfter() { Time::SetScale(1); }
    } normalSpeedAfter;
    Time::SetScale(2);
    const RoutineHandle running = table->StartRoutine(table->StartWiniAni());
    // At twice the speed the last card leaves after about 1.46 s and flies for 0.25 s; the stay lasts 3 s.
    RunSeconds(1.65f);
    EXPECT_LT(win->InCircleCards().size(), 52u);
    RunSeconds(0.1f);
    EXPECT_EQ(win->InCircleCards().size(), 52u);
    EXPECT_FALSE(win->IsFinished());
    // 4.25 s in all, still within the 3 s stay, so the path is emptied under a running animation.
    RunSeconds(2.5f);
    EXPECT_TRUE(running.IsRunning());
    // Entering a level empties the path: the cards stop where they are.
    win->InitOnEnterLevel();
    EXPECT_TRUE(win->InCircleCards().empty());
    GameCardItem* king = table->GetCardItemByLocation(SolitaireCardLocation{SolitairePos::Final0, 12});
    const Vec2 at = king->GetNode().LocalPosition();
    RunFrames(3);
    // Exact equality over three frames shows that nothing carries the card any further.
    EXPECT_EQ(king->GetNode().LocalPosition(), at);
    RunSeconds(0.5f);
    // The routine still ends by itself after its path was emptied, and does not wait for cards to
    // return.
    EXPECT_FALSE(running.IsRunning());
}

TEST_F(PlaygroundLayerTest, ANewDealOnTheSameTableEndsTheLastDealsHintAndReusesItsCardViews) {
    Deal(1);
    table->ShowHintSteps(play.GetHintStepsWithHint());
    // Long enough for the ghost to appear, so the new deal starts with a hint in progress.
    RunFrames(20);
    ASSERT_FALSE(table->cardHintLayer->HintCards().empty());
    // A copy of the view pointers, to be compared after the cards have been made again.
    const auto before = table->AllCards();

    // Back to dealing before the new level starts, as in the first deal, so no card counts as
    // playable while it is laid out.
    ui.lifeState = GameLevelLifeState::DealCardsToDesk;
    play.seed = 100;
    play.StartLevel(2, {});
    table->Init(&play, &ui);
    EXPECT_TRUE(table->cardHintLayer->HintCards().empty());
    EXPECT_FALSE(table->IsNormalHinting());
    Run(table->ReCreateCards());
    // The same pointers in any order: the views are taken over, though each may now stand for
    // another card.
    EXPECT_THAT(table->AllCards(), testing::UnorderedElementsAreArray(before));
    Run(table->DealCardsToDesk());
    Run(table->FlipTopDeskCardOneByOne());
    ui.lifeState = GameLevelLifeState::InGame;
    table->SetAllCardsTriggerAreaEnable(true, true);
    ExpectSettled();
}

TEST_F(PlaygroundLayerTest, EveryWinAnimationOfTheCosmeticsTableHasItsClosedPath) {
    Deal(1);
    const WinAniPathCurve* library = WinAniPathCurve::InstanceIfLoaded();
    ASSERT_NE(library, nullptr);
    ASSERT_EQ(ConfigManager::GetCardAniConfigData().size(), 7u);
    // A fixed count keeps the loop from passing on an empty or shortened table.
    for (const WinAniPathConfig& row : ConfigManager::GetCardAniConfigData()) {
        const Path* path = library->GetWinAniPathCreator(row.Id);
        ASSERT_NE(path, nullptr) << row.Id;
        EXPECT_TRUE(path->IsClosed()) << row.Id;
    }
}

// Cards landing on foundations show the foundation's hit effect at the foundation, sorted above the cards, each for
// 1.7 s.
TEST_F(PlaygroundLayerTest, TheFoundationsHitEffectShowsAboveTheCardsAtItsFoundation) {
    Deal(1);
    play.SetRapidPass();
    ui.lifeState = GameLevelLifeState::AutoComplete;
    // Finds a hit effect that is showing now. Finished ones stay as inactive children for reuse,
    // so the name alone does not suffice.
    const auto shown = [this]() -> Node* {
        for (Node* child : table->cardEffectLayer->Children()) {
            if (child->Name() == "table/HitFinalAreaEffect" && child->IsActiveSelf()) {
                return child;
            }
        }
        return nullptr;
    };
    // Started without Run, because the effect has to be examined while collecting still goes on.
    const RoutineHandle collecting = table->StartRoutine(table->AutoCollectAllCards([] {}));
    ASSERT_TRUE(RunUntil([&] { return shown() != nullptr; }, 10));
    // No frame passes between the wait and this call, so the same effect is still showing.
    const auto* layers = shown()->GetComponent<Effect::ParticleLayerSet>();
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->TargetLayer, 100);
    // Starts above any distance on the table, so the first foundation compared replaces it.
    float nearest = 1e6f;
    for (const SolitairePos final :
         {SolitairePos::Final0, SolitairePos::Final1, SolitairePos::Final2, SolitairePos::Final3}) {
        // Which foundation is hit first is left open, so the distance to the nearest one counts.
        nearest =
            std::min(nearest, glm::distance(shown()->LocalPosition(), table->cardPosLayer->GetCardPos(final, 0, 0)));
    }
    EXPECT_LT(nearest, 1);
    // Its glow, anchored by the layer setter to the effect's frame, keeps its place and reaches past the slot.
    const Node* shine = shown()->Find("Shine");
    ASSERT_NE(shine, nullptr);
    // With no size of its own the glow is measured by its anchors alone; they reach below 0 and
    // above 1, past the parent's frame, and give 150 by 210.
    EXPECT_EQ(shine->SizeDelta(), Vec2(0));
    EXPECT_LT(shine->AnchorMin().x, 0);
    EXPECT_GT(shine->AnchorMax().y, 1);
    EXPECT_NEAR(shine->Size().x, 150, 0.5f);
    EXPECT_NEAR(shine->Size().y, 210, 0.5f);
    EXPECT_EQ(shine->GetComponent<Canvas>()->sortingOrder, 99) << "under the sparkles";
    ASSERT_TRUE(RunUntil([&] { return !collecting.IsRunning(); }, 60));
    // The last card lands a moment after the routine has let go of it.
    RunSeconds(2.5f);
    EXPECT_EQ(shown(), nullptr) << "each goes back to the pool";
}

// The quick finish lands a card at a foundation every few frames, each with its score: at no frame do two of the
// pop-ups that show overlap, two at a time stacking and a burst taking the older ones away.
TEST_F(PlaygroundLayerTest, ScorePopUpsOfQuickMovesNeverPrintOverEachOther) {
    Deal(1);
    play.SetRapidPass();
    ui.lifeState = GameLevelLifeState::AutoComplete;
    const RoutineHandle collecting = table->StartRoutine(table->AutoCollectAllCards([] {}));
    // The largest number of pop-ups seen at once, kept to show that the overlap check had
    // something to compare.
    size_t together = 0;
    int overlaps = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Gathered inside the wait's condition, so the check is repeated whenever the
            // condition is polled and not just at the end.
            std::vector<Rect> shown;
            for (Node* child : table->cardEffectLayer->Children()) {
                // Pop-ups waiting for reuse are inactive and are skipped, as are children of other
                // kinds.
                if (const auto* effect = child->IsActiveSelf() ? child->GetComponent<IAddScoreEffect>() : nullptr) {
                    shown.push_back(effect->ShownBounds());
                }
            }
            together = std::max(together, shown.size());
            for (size_t one = 0; one < shown.size(); ++one) {
                // Starts after the first index, so a pair is tested once and no pop-up against
                // itself: three showing make three tests.
                for (size_t other = one + 1; other < shown.size(); ++other) {
                    overlaps += shown[one].Overlaps(shown[other]) ? 1 : 0;
                }
            }
            return !collecting.IsRunning();
        },
        60));
    // With fewer than two at once, zero overlaps would prove nothing.
    EXPECT_GE(together, 2u) << "scores came quickly enough to show at once";
    EXPECT_EQ(overlaps, 0);
}

TEST_F(PlaygroundLayerTest, AMissingCardTemplateOrStickEffectNeverHoldsTheLevel) {
    Deal(1);
    // A template that does not exist. Making the cards must still come to an end, which Run
    // checks, and leaves no views, not even the earlier ones.
    table->cardItemTemplate = "table/NoSuchCard";
    Run(table->ReCreateCards());
    EXPECT_TRUE(table->AllCards().empty());
    EXPECT_TRUE(log.Contains("could not be made"));

    // With the real template back, the views are made and dealt anew for the same desk data, which
    // the failed attempt left alone.
    table->cardItemTemplate = "GameCardItem";
    Run(table->ReCreateCards());
    Run(table->DealCardsToDesk());
    Run(table->FlipTopDeskCardOneByOne());
    table->SetAllCardsTriggerAreaEnable(true, true);
    ExpectSettled();
    // Without its effect the stick's move is made at once.
    table->magicStickTemplate = "table/NoSuchStick";
    // Asks the engine for a step it would play for free; the end pile it names is the place
    // checked afterwards.
    const SolitaireFreeStep step = play.MagicFreeCheatStep();
    ASSERT_TRUE(step.IsValid());
    const int cardId = step.cardData->GetId();
    // Must finish without the effect, and the move has to be in the model by then.
    Run(table->StartUseMagicStick(step));
    EXPECT_EQ(play.GetDeskData().GetCardLocation(cardId)->position, step.end);
    ExpectSettled();
}

} // namespace
} // namespace Velmora
