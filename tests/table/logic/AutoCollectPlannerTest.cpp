/*
 * Runs the auto-collect planner over hand-built desks, checking the order of its moves and the
 * result it stops with, and then checks how the foundation hit sounds climb. Put lays out the
 * cards. Play asks the planner for a step, carries it out on the same desk and reports it done,
 * until a result other than Move comes back. The desk is thus the state that planner and test
 * share, and a step is right only if the one before it was applied. The combo test needs no desk
 * and passes its own clock and level state in.
 */
#include "table/logic/AutoCollectPlanner.h"

#include <gmock/gmock.h>

#include "engine/core/DateTime.h"
#include "solitaire/SolitaireHelper.h"
#include "support/engine/LogCapture.h"
#include "table/logic/FinalAreaComboData.h"

namespace Velmora {
namespace {

using KlondikeSolitaireSDK::SolitaireCardData;
using KlondikeSolitaireSDK::SolitaireDeskData;
using KlondikeSolitaireSDK::SolitaireHelper;
using KlondikeSolitaireSDK::SolitairePos;
using Result = AutoCollectPlanner::Result;

// Appends, so the card put last is the top of its pile. Ranks count from 0: the ace is 0 and the
// king 12.
void Put(SolitaireDeskData& desk, SolitairePos pos, PokerSuit suit, int num, bool visible = true) {
    auto card = std::make_shared<SolitaireCardData>(suit, num);
    card->visible = visible;
    desk.GetCardList(pos).push_back(card);
}

/// Plays the planner's moves on the table, as the level screen would, and lists them as (card id, foundation).
std::vector<std::pair<int, SolitairePos>> Play(SolitaireDeskData& desk, bool rapidPass, Result& result) {
    std::vector<std::pair<int, SolitairePos>> moves;
    AutoCollectPlanner planner;
    SolitaireFreeStep move;
    // Gives the first suit, in the order heart, diamond, club, spade, that heads no foundation. It
    // reads the desk afresh on each call, so a suit drops out once its ace has moved: with the
    // heart ace on Final0 the answer is Diamond.
    const auto firstFreeSuit = [&desk] {
        for (const PokerSuit suit : {PokerSuit::Heart, PokerSuit::Diamond, PokerSuit::Club, PokerSuit::Spade}) {
            bool taken = false;
            // Positions 2 to 5 are Final0 to Final3. The bottom card settles a foundation's suit,
            // and front() is read only after the check for an empty pile.
            for (int pos = 2; pos <= 5; ++pos) {
                const auto& pile = desk.GetCardList(static_cast<SolitairePos>(pos));
                taken = taken || (!pile.empty() && pile.front()->suit == suit);
            }
            if (!taken) {
                return suit;
            }
        }
        // Reached only when all four suits already have a foundation.
        return PokerSuit::Count;
    };
    while ((result = planner.Next(desk, firstFreeSuit, rapidPass, move)) == Result::Move) {
        auto& from = desk.GetCardList(move.start);
        auto card = from[move.startIndex];
        // Erases at the index instead of popping the back, since a step may take a card from the
        // middle of the stock or waste.
        from.erase(from.begin() + move.startIndex);
        // Must come before the push: the step names the slot the card is about to fill, which is 0
        // on an empty foundation.
        EXPECT_EQ(move.endIndex, static_cast<int>(desk.GetCardList(move.end).size()));
        desk.GetCardList(move.end).push_back(card);
        moves.emplace_back(card->GetId(), move.end);
        planner.OnMoved();
    }
    return moves;
}

TEST(AutoCollectPlannerTest, FillsOneFoundationAsFarAsItCanTakingStockAndWasteCardsFromAnyDepth) {
    SolitaireDeskData desk;
    desk.Clear();
    // Hearts: the ace deep in the stock, the two under the waste's top, the three on a column.
    Put(desk, SolitairePos::Close, PokerSuit::Heart, 0, false);
    // Covers the heart ace, which therefore lies at index 0 and is not the stock's top card.
    Put(desk, SolitairePos::Close, PokerSuit::Spade, 5, false);
    Put(desk, SolitairePos::Open, PokerSuit::Heart, 1);
    Put(desk, SolitairePos::Open, PokerSuit::Club, 7);
    Put(desk, SolitairePos::Desk4, PokerSuit::Heart, 2);
    Result result;
    LogCapture log;
    const auto moves = Play(desk, false, result);
    // Ends the test here if moves are missing, because the lines below index the first three.
    ASSERT_GE(moves.size(), 3u);
    EXPECT_EQ(moves[0], std::pair(SolitaireHelper::GetCardId(PokerSuit::Heart, 0), SolitairePos::Final0));
    EXPECT_EQ(moves[1], std::pair(SolitaireHelper::GetCardId(PokerSuit::Heart, 1), SolitairePos::Final0));
    EXPECT_EQ(moves[2], std::pair(SolitaireHelper::GetCardId(PokerSuit::Heart, 2), SolitairePos::Final0));
    // The four of hearts is nowhere: a broken model ends it.
    EXPECT_EQ(result, Result::Broken);
}

TEST(AutoCollectPlannerTest, AColumnCardUnderAnotherIsMissedUntilItComesToTheTop) {
    SolitaireDeskData desk;
    desk.Clear();
    Put(desk, SolitairePos::Final0, PokerSuit::Heart, 0);
    Put(desk, SolitairePos::Desk0, PokerSuit::Heart, 1);
    Put(desk, SolitairePos::Desk0, PokerSuit::Spade, 0);
    for (const PokerSuit suit : {PokerSuit::Club, PokerSuit::Diamond}) {
        // Counting down leaves the ace on top, so the column gives up a suit in playing order.
        // Clubs go in first, so all 13 diamonds must leave before the club ace is free.
        for (int num = 12; num >= 0; --num) {
            Put(desk, SolitairePos::Desk3, suit, num);
        }
    }
    // Stops at the two, as the spade ace already lies on Desk0.
    for (int num = 12; num >= 1; --num) {
        Put(desk, SolitairePos::Desk5, PokerSuit::Spade, num);
    }
    Result result;
    LogCapture log;
    const auto moves = Play(desk, false, result);
    // The two of hearts under the spade ace is a miss; empty foundations take the first free suit in turn.
    ASSERT_EQ(moves.size(), 40u);
    // The 40 moves are 13 diamonds, 13 clubs, 13 spades and the heart two, so the suits start at
    // moves 0, 13 and 26.
    EXPECT_EQ(moves[0], std::pair(SolitaireHelper::GetCardId(PokerSuit::Diamond, 0), SolitairePos::Final1));
    EXPECT_EQ(moves[13], std::pair(SolitaireHelper::GetCardId(PokerSuit::Club, 0), SolitairePos::Final2));
    EXPECT_EQ(moves[26], std::pair(SolitaireHelper::GetCardId(PokerSuit::Spade, 0), SolitairePos::Final3));
    // A full foundation is passed without a miss, and the heart comes up once the spade ace has gone.
    EXPECT_EQ(moves[39], std::pair(SolitaireHelper::GetCardId(PokerSuit::Heart, 1), SolitairePos::Final0));
    // Final0 now needs the three of hearts, which is not on this desk.
    EXPECT_EQ(result, Result::Broken);
    EXPECT_TRUE(log.Contains("error in AutoCollectAllCards cardLocation is null"));
}

TEST(AutoCollectPlannerTest, GivesUpAfterFiveMissesInARowUnlessTheDebugPassTakesCardsFromAnyDepth) {
    SolitaireDeskData stuck;
    stuck.Clear();
    for (const PokerSuit suit : {PokerSuit::Heart, PokerSuit::Diamond, PokerSuit::Club, PokerSuit::Spade}) {
        // Counting up buries each ace under its own suit and leaves the spade king on top of the
        // column, a card no empty foundation can start with.
        for (int num = 0; num <= 12; ++num) {
            Put(stuck, SolitairePos::Desk6, suit, num);
        }
    }
    // Cloned so that both passes start from the same layout, since Play changes the desk it is
    // given.
    SolitaireDeskData rapid = stuck.DeepClone();
    Result result;
    LogCapture log;
    EXPECT_TRUE(Play(stuck, false, result).empty());
    EXPECT_EQ(result, Result::GaveUp);
    EXPECT_TRUE(log.Contains("Fatal Error, no available card found in Autocomplete step"));
    EXPECT_EQ(Play(rapid, true, result).size(), 52u);
    EXPECT_EQ(result, Result::Finished);
    for (int pos = 2; pos <= 5; ++pos) {
        // Suit values start at 0 in the order firstFreeSuit tries them, so position 2 must be
        // headed by Heart.
        EXPECT_EQ(static_cast<int>(rapid.GetCardList(static_cast<SolitairePos>(pos)).front()->suit), pos - 2);
    }
}

TEST(FinalAreaComboDataTest, HitsClimbTheFifteenSoundsAndAutoCompleteSwitchesOnceToTheLongSound) {
    FinalAreaComboData combo;
    DateTime now = DateTime::FromUnixSeconds(1'800'000'000);
    EXPECT_EQ(combo.OnHit(now, GameLevelLifeState::InGame).name, "au_game_Collect1");
    now = now.AddSeconds(9.9);
    EXPECT_EQ(combo.OnHit(now, GameLevelLifeState::InGame).name, "au_game_Collect2");
    // A gap of 9.9 seconds kept the combo going; 10.1 seconds starts it again at the first sound.
    now = now.AddSeconds(10.1);
    EXPECT_EQ(combo.OnHit(now, GameLevelLifeState::InGame).name, "au_game_Collect1");
    // Hits 2 to 15 of the combo restarted above, all at one instant: hit 14 expects sound 15.
    for (int hit = 1; hit < 15; ++hit) {
        EXPECT_EQ(combo.OnHit(now, GameLevelLifeState::InGame).name, "au_game_Collect" + std::to_string(hit + 1));
    }
    // The sixteenth hit of a combo in auto-complete is the long sound, and the rest is silent.
    const FinalAreaComboData::HitSound sixteenth = combo.OnHit(now, GameLevelLifeState::AutoComplete);
    EXPECT_EQ(sixteenth.name, "au_game_autoCollect");
    EXPECT_TRUE(sixteenth.isLong);
    EXPECT_EQ(combo.OnHit(now, GameLevelLifeState::AutoComplete).name, "");
    EXPECT_EQ(combo.OnHit(now, GameLevelLifeState::WinAnimation).name, "");
}

} // namespace
} // namespace Velmora
