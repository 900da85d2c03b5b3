/*
 * Checks the rules shared by the play controllers: time bonus, stars, timed penalties, stuck
 * detection, bonus cards, one-off events and analytics counters. A test subclass replaces level
 * loading and the choice of seed but still deals through the real engine, so each start gives the
 * same cards. Tests that need a table start a level on the fixture's controller, feed it events
 * and read the state back; LevelSaveData is driven alone. A new start resets the deal's state, and
 * some tests start twice to show it.
 */
#include "play/BasePlayCtrl.h"

#include <gmock/gmock.h>

#include "data/config/FeatureConfigMgr.h"
#include "play/GameCtrl.h"
#include "support/base/SaveFixture.h"
#include "support/engine/LogCapture.h"

namespace Velmora {
namespace {

using KlondikeSolitaireSDK::SolitaireDeskData;

/// Deals a fixed seed in draw-one.
class FixedSeedPlayCtrl : public BasePlayCtrl {
public:
    SolitaireMode GameMode() const override { return mode; }
    void UpdateNotificationHintContent(const std::string& keyword, const std::string& subword) override {
        hintRefreshes.push_back(keyword + "|" + subword);
    }
    using BasePlayCtrl::stuckDeskData;

    SolitaireMode mode = SolitaireMode::Main;
    std::vector<std::string> hintRefreshes;

protected:
    void CreateSDKPlayController(int, const LevelStartData& uiData) override {
        // The seed has to be in the parameters before the deal is generated, and bonuses go on
        // dealt cards, so they come last.
        solitaireParam->curSeed = 8498;
        EnsureEngine();
        sdkPlayCtrl->GenerateSolitaire();
        CreateBonusByMode(uiData);
    }
    LoadLevelResult LoadLevelData(int) override { return LoadLevelResult::Design; }
};

class PlayTest : public SaveTest {
protected:
    PlayTest() {
        FeatureConfigMgr::LoadRows({{"GamePlay_ScoreBarValue1", "4000"},
                                    {"GamePlay_ScoreBarValue2", "8000"},
                                    {"GamePlay_ScoreBarValue3", "12000"}},
                                   true);
        game.InitNecessaryData();
        play.Init(&game);
    }

    GameCtrl game;
    FixedSeedPlayCtrl play;
};

TEST_F(PlayTest, AQuickDealEarnsItsBonusCountingAtLeastThirtySeconds) {
    // The results fit 2,000,000 / (max(first, 30) + second) without the fraction: 12 counts as 30,
    // so 2,000,000 / 70 gives 28571, while 95 stays as it is and 2,000,000 / 215 gives 9302.
    EXPECT_EQ(BasePlayCtrl::GetLevelExtraScoreByDuration(12, 40), 28571);
    EXPECT_EQ(BasePlayCtrl::GetLevelExtraScoreByDuration(95, 120), 9302);
    EXPECT_EQ(BasePlayCtrl::GetLevelExtraScoreByDuration(10, 60), 22222);
    // A threshold itself earns its star: 8000 gives two, 7999 one. Asking for the cost of star 5,
    // past the third, gives the last threshold.
    EXPECT_EQ(play.GetStarCount(7999), 1);
    EXPECT_EQ(play.GetStarCount(8000), 2);
    EXPECT_EQ(play.GetStarCount(3999), 0);
    EXPECT_EQ(play.GetStarScoreCost(5), 12000);
}

TEST_F(PlayTest, OnlyADesignedMainDealRefreshesTheNotificationHint) {
    play.StartLevel(1, {});
    EXPECT_THAT(play.hintRefreshes, testing::ElementsAre("|"));
    play.mode = SolitaireMode::DailyChallenge;
    play.StartLevel(1, {});
    EXPECT_EQ(play.hintRefreshes.size(), 1u);
    const AnswerResultData answer = play.OnAnswerResult({true}, {}, 0);
    EXPECT_TRUE(answer.coreData.isCorrect);
}

TEST_F(PlayTest, EachTenthSecondOfPlayCostsItsPenaltyOnce) {
    // Adds time and returns the mark that keeps a tenth second from being charged twice. The mark
    // lies one past the charged second: 11 after second 10, 21 after second 20.
    const auto markAfter = [&](float seconds, GameLevelLifeState state = GameLevelLifeState::InGame) {
        play.AddLevelDuration(seconds, state);
        return play.LevelDealGameLogDataInBase().levelDurationForScoreLossTime;
    };
    play.StartLevel(1, {});
    EXPECT_EQ(markAfter(9.99f), 0.0f);
    EXPECT_EQ(markAfter(0.02f), 11.0f);
    EXPECT_EQ(markAfter(0.5f), 11.0f);
    // The marks fit a total that runs on in the summary: 10.01 + 0.5 + 9 = 19.51 here, and the 0.6
    // s of play below makes 20.11, which charges second 20.
    EXPECT_EQ(markAfter(9.0f, GameLevelLifeState::LevelSummary), 11.0f) << "only play is charged";
    EXPECT_EQ(markAfter(0.6f), 21.0f);

    play.StartLevel(1, {});
    EXPECT_EQ(play.GetLevelDuration(), 0.0f);
    EXPECT_EQ(markAfter(10.0f), 11.0f);
}

TEST_F(PlayTest, TheSameDeadEndMetAgainIsNoNewStuck) {
    play.StartLevel(1, {});
    EXPECT_TRUE(play.OnLevelStuck());
    EXPECT_FALSE(play.OnLevelStuck());
    SolitaireDeskData changed;
    for (size_t pile = 0; pile < changed.deskData.size(); ++pile) {
        for (const auto& card : play.stuckDeskData.stuckDeskData->deskData[pile]) {
            // Cloned cards make a desk equal in content but built of other objects, so the refusal
            // below shows that stuck desks are compared by content. Hiding one card then makes it
            // a new one.
            changed.deskData[pile].push_back(card->Clone());
        }
    }
    EXPECT_FALSE(play.stuckDeskData.OnLevelStuck(changed));
    changed.GetCardList(SolitairePos::Desk6).back()->visible = false;
    EXPECT_TRUE(play.stuckDeskData.OnLevelStuck(changed));
}

TEST_F(PlayTest, APuzzleFragmentGoesOnAColumnsTopCard) {
    play.StartLevel(1, {true});
    ASSERT_EQ(play.BonusCards().size(), 1u);
    EXPECT_TRUE(game.HasPuzzleFrag);
    const int cardId = play.BonusCards().begin()->first;
    // Item 0 matches whatever the card carries, while a given id must match it. Collecting takes
    // the bonus off the card, so the same query then finds nothing.
    EXPECT_NE(play.GetBonusCardData(cardId, 0, true), nullptr);
    EXPECT_EQ(play.GetBonusCardData(cardId, 20060, true), nullptr);
    EXPECT_EQ(play.CollectCardBonus(cardId, 20021), (CommonRewardItemData{20021, 1}));
    EXPECT_EQ(play.GetBonusCardData(cardId, 0, true), nullptr);
    EXPECT_EQ(play.GetSuitOfFinalNeed(), PokerSuit::Heart);

    play.StartLevel(1, {});
    EXPECT_TRUE(play.BonusCards().empty());
    EXPECT_FALSE(game.HasPuzzleFrag);
}

TEST(LevelSaveData, ALevelIsTooHardOnceTwoOfItsDealsGotStuck) {
    LevelSaveData level;
    level.CleanOnFirstEnterLevel(5);
    level.CleanOnEnterLevel(5);
    level.OnLevelStuck();
    // A second stuck in the same deal adds nothing; entering the level again opens a new deal,
    // whose stuck is the second that counts.
    level.OnLevelStuck();
    EXPECT_FALSE(level.IsTooHardForPlayer());
    level.CleanOnEnterLevel(9);
    level.OnLevelStuck();
    EXPECT_TRUE(level.IsTooHardForPlayer());
    EXPECT_EQ(level.levelDealStartTimes, 2);
    level.CleanOnPassLevel();
    EXPECT_EQ(level.curSeed, 0);

    LogCapture log;
    level.OnLevelStuck();
    EXPECT_TRUE(log.Contains("error in LevelSaveData OnLevelStuck"));
    // Values fill the fields in order, so 3 is the undo count and 11 the penalty mark. The clone
    // keeps the count but starts with no mark.
    LevelDealGameLogData counters{1, 2, 3, 4, 5, 6.5f, 11};
    EXPECT_EQ(counters.Clone().levelDurationForScoreLossTime, 0.0f);
    EXPECT_EQ(counters.Clone().undoCount, 3);
}

// A one-off event shows once; one with a precondition shows only after it, and waiting does not use it up.
TEST_F(PlayTest, AnEventShowsOnceAndOnlyAfterItsPrecondition) {
    // With two arguments the first is the precondition and the second the event to show.
    EXPECT_FALSE(play.CanShowEvent(OneOffEventType::FirstUndo, OneOffEventType::TutorNoAdsTip)) << "before the undo";
    EXPECT_TRUE(play.CanShowEvent(OneOffEventType::FirstUndo));
    EXPECT_FALSE(play.CanShowEvent(OneOffEventType::FirstUndo));
    EXPECT_TRUE(play.CanShowEvent(OneOffEventType::FirstUndo, OneOffEventType::TutorNoAdsTip));
    EXPECT_FALSE(play.CanShowEvent(OneOffEventType::FirstUndo, OneOffEventType::TutorNoAdsTip));
    EXPECT_TRUE(game.OneOffCheckTriggered(OneOffEventType::TutorNoAdsTip)) << "kept by the once-only flags";
}

// The analytics read the deal's counters of each booster, and nothing for another item.
TEST_F(PlayTest, TheAnalyticsReadEachBoostersCountOfTheDeal) {
    play.AddUpItemForGameLog(GameLogPropDataEnum::Hint, 3);
    play.AddUpItemForGameLog(GameLogPropDataEnum::Shuffle, 2);
    play.AddUpItemForGameLog(GameLogPropDataEnum::MagicStick, 1);
    play.AddUpItemForGameLog(GameLogPropDataEnum::Undo, 4);
    // Counted here, yet read back as 0 below, since this kind is not a booster.
    play.AddUpItemForGameLog(GameLogPropDataEnum::GameStuck, 5);
    for (const auto& [item, count] :
         std::vector<std::pair<GameLogPropDataEnum, int>>{{GameLogPropDataEnum::Hint, 3},
                                                          {GameLogPropDataEnum::Shuffle, 2},
                                                          {GameLogPropDataEnum::MagicStick, 1},
                                                          {GameLogPropDataEnum::Undo, 4},
                                                          {GameLogPropDataEnum::GameStuck, 0}}) {
        EXPECT_EQ(play.GetItemCountForGTA(item), count) << EnumName(item);
    }
    EXPECT_EQ(play.GetGtaLastDailyPuzzleId(), -1);
    play.SetCurrentLevelID(7);
    play.RefreshGTADailyPuzzleId();
    EXPECT_EQ(play.GetGtaLastDailyPuzzleId(), 7);
}

} // namespace
} // namespace Velmora
