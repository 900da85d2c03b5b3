/*
 * Checks what the in-level windows show and how they answer clicks. A window test instantiates a
 * template from the mounted pack, fills a shared record, passes it to InitExternalData and then
 * reads the window's nodes or clicks its buttons. The record has to be filled before that call,
 * because the tests read the resulting look straight after it. The record's actions are lambdas
 * that write to locals of the test, so the effect of a click can be checked at once. Rules that
 * need no window, such as icon names, record types, page clamping and settings parsing, are called
 * directly with plain values.
 */
#include <gmock/gmock.h>

#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "support/engine/EngineTest.h"
#include "support/logic/ShippedGameTest.h"
#include "table/views/dialogs/AutoCompleteConfirmUI.h"
#include "table/views/dialogs/CardGameStuckDialog.h"
#include "table/views/dialogs/GamePauseUI.h"
#include "table/views/dialogs/GameStuckOnlyRvUI.h"
#include "table/views/dialogs/RoundRewardDialog.h"
#include "table/views/level/GameDiamondRewardOnLevelPassItem.h"
#include "table/views/level/GameUIBonusRewardItem.h"
#include "table/views/level/RemindUseItem.h"
#include "table/views/level/SubmarineLayer.h"
#include "ui/data/AutoCompleteConfirmUIData.h"
#include "ui/data/BaseCompleteData.h"
#include "ui/data/GamePauseUIData.h"
#include "ui/data/GameStuckUIData.h"
#include "ui/data/HelpContentUIData.h"

namespace Velmora {
namespace {

using KlondikeSolitaireSDK::SolitaireMode;

/// The in-level windows built from the shipped pack, fed records as the window controller would.
class InLevelWindowsTest : public EngineTest {
protected:
    // Mounting comes first because Make finds its templates by name in the mounted pack. It is an
    // EXPECT because gtest's ASSERT macros return from the function, which a constructor does not
    // allow.
    InLevelWindowsTest() { EXPECT_TRUE(Assets::Mount(Assets::DefaultPack())); }

    template <class Window>
    Window* Make(std::string_view name) {
        // A missing template is reported here and gives null; a template without the wanted
        // component gives whatever GetComponent returns. Callers therefore check the result with
        // ASSERT_NE before using it. ASSERT cannot be used inside, since this function returns a
        // value.
        Node* root = Assets::Instantiate(name);
        EXPECT_NE(root, nullptr) << name;
        return root ? root->GetComponent<Window>() : nullptr;
    }

    // An unbound button counts as hidden: it passes where a case expects false and fails where it
    // expects true.
    static bool Shown(const Handle<Button>& button) { return button && button->GetNode().IsActiveSelf(); }
};

// One row of the pause table: the first fields go into the record, and those from replay onwards
// are what the window must then show.
struct PauseCase {
    const char* name;
    SolitaireMode mode;
    bool tutorial;
    bool fromStuck;
    // Decides about replay in an ordinary main level. The daily challenge and the tutorial after a
    // give-up have it false below and still expect the replay button.
    bool replayAllowed;
    bool replay, newDeal, home, close;
    // The number of false values among replay, newDeal and home. The close button is no row: "main
    // after give-up" hides home alone and gives 1, while the tutorial after a give-up also hides
    // close and still gives 2.
    int hiddenRows;
};

TEST_F(InLevelWindowsTest, PauseShowsTheRowsThatApplyAndShrinksByRow) {
    const PauseCase cases[] = {
        {"main level", SolitaireMode::Main, false, false, true, true, true, true, true, 0},
        {"main, no-replay group", SolitaireMode::Main, false, false, false, false, true, true, true, 1},
        {"tutorial", SolitaireMode::Main, true, false, true, true, false, false, true, 2},
        // The tutorial after a give-up keeps replay even in the no-replay group: it is the only way on.
        {"tutorial after give-up, no-replay group", SolitaireMode::Main, true, true, false, true, false, false, false,
         2},
        {"daily challenge", SolitaireMode::DailyChallenge, false, false, false, true, false, true, true, 1},
        {"main after give-up", SolitaireMode::Main, false, true, true, true, true, false, true, 1},
    };
    for (const PauseCase& each : cases) {
        SCOPED_TRACE(each.name);
        GamePauseUI* pause = Make<GamePauseUI>("level/GamePauseUI");
        ASSERT_NE(pause, nullptr);
        // Read before InitExternalData, which shrinks the panel; read afterwards, it would already
        // lack the hidden rows.
        const float fullHeight = pause->panel->SizeDelta().y;
        auto record = std::make_shared<GamePauseUIData>();
        record->gameMode = each.mode;
        record->isTutorialLevel = each.tutorial;
        record->isFromGameStuck = each.fromStuck;
        record->isShowReplayInMainLevel = each.replayAllowed;
        pause->InitExternalData(record);
        EXPECT_EQ(Shown(pause->replayBtn), each.replay);
        EXPECT_EQ(Shown(pause->newLevelBtn), each.newDeal);
        EXPECT_EQ(Shown(pause->backHomeBtn), each.home);
        EXPECT_EQ(Shown(pause->closeBtn), each.close);
        // The panel loses one kRowHeight for each hidden row, so the plain tutorial, without new
        // deal and home, ends two row heights below the template's size.
        EXPECT_FLOAT_EQ(pause->panel->SizeDelta().y, fullHeight - GamePauseUI::kRowHeight * each.hiddenRows);
        // The next case builds a new window, so its height starts from the template again and not
        // from this case's shrunken panel.
        pause->GetNode().DestroyImmediately();
    }
}

TEST_F(InLevelWindowsTest, PauseChoicesRunTheirActionsOnceAndCloseAfterAGiveUpGoesHome) {
    GamePauseUI* pause = Make<GamePauseUI>("level/GamePauseUI");
    ASSERT_NE(pause, nullptr);
    auto record = std::make_shared<GamePauseUIData>();
    int home = 0, replay = 0;
    // This flag turns the close button into the way home. The table above shows why it has to:
    // after a give-up the home button itself is hidden.
    record->isFromGameStuck = true;
    record->isShowReplayInMainLevel = true;
    record->backHomeAction = [&home] { ++home; };
    record->replayThisLevelAction = [&replay] { ++replay; };
    pause->InitExternalData(record);
    // No frame is run between the click and the checks, so the action has to run, and the buttons
    // have to go off, within the click itself.
    pause->closeBtn->Click();
    EXPECT_EQ(home, 1);
    // Every button is off once a choice is made.
    EXPECT_FALSE(pause->replayBtn->interactable);
}

TEST_F(InLevelWindowsTest, StuckUseButtonWearsTheLookOfHowTheStickIsHad) {
    struct Case {
        // The tutorial outranks the video: the first case has both set and must come out free.
        // Without either, the stick costs gold.
        bool tutorial, video;
        bool free, rv, gold;
        const char* action;
    } const cases[] = {
        {true, true, true, false, false, "free"},
        {false, true, false, true, false, "video"},
        {false, false, false, false, true, "gold"},
    };
    for (const Case& each : cases) {
        CardGameStuckDialog* stuck = Make<CardGameStuckDialog>("level/CardGameStuckDialog");
        ASSERT_NE(stuck, nullptr);
        auto record = std::make_shared<GameStuckUIData>();
        record->isTutorialLevel = each.tutorial;
        record->isRVReady = each.video;
        record->goldCost = 200;
        // Starts empty for each case, so a click that runs no action fails the comparison instead
        // of passing on the previous case's word.
        std::string used;
        record->useItemByFree = [&used] { used = "free"; };
        record->useItemByRvAction = [&used] { used = "video"; };
        record->useItemByGold = [&used] { used = "gold"; };
        stuck->InitExternalData(record);
        EXPECT_EQ(stuck->freeGo->IsActiveSelf(), each.free);
        EXPECT_EQ(stuck->rvGo->IsActiveSelf(), each.rv);
        EXPECT_EQ(stuck->goldGo->IsActiveSelf(), each.gold);
        // The price is filled in for every look, also while the gold node is hidden.
        EXPECT_EQ(stuck->goldNum->text, "200");
        // The same button serves all three looks; the record decides which of the three actions it
        // runs.
        stuck->rvButton->Click();
        EXPECT_EQ(used, each.action);
        stuck->GetNode().DestroyImmediately();
    }
}

TEST_F(InLevelWindowsTest, StuckGiveUpWithFewWinsGivesUpAtOnce) {
    CardGameStuckDialog* stuck = Make<CardGameStuckDialog>("level/CardGameStuckDialog");
    ASSERT_NE(stuck, nullptr);
    auto record = std::make_shared<GameStuckUIData>();
    int gaveUp = 0;
    // Nothing but the give-up action is set, so the window opens on the record's defaults. It must
    // start at stage 1, and a single click must reach the action without a further stage in
    // between.
    record->giveUpAction = [&gaveUp] { ++gaveUp; };
    stuck->InitExternalData(record);
    EXPECT_EQ(stuck->Stage(), 1);
    EXPECT_TRUE(stuck->magicImg->IsActiveSelf());
    stuck->giveUpButton->Click();
    EXPECT_EQ(gaveUp, 1);
}

TEST_F(InLevelWindowsTest, AutoCompleteQuestionAnswersOneClickPerOpening) {
    AutoCompleteConfirmUI* question = Make<AutoCompleteConfirmUI>("level/AutoCompleteConfirmUI");
    ASSERT_NE(question, nullptr);
    auto record = std::make_shared<AutoCompleteConfirmUIData>();
    int ok = 0, cancel = 0;
    record->okEventAction = [&ok] { ++ok; };
    record->cancelEventAction = [&cancel] { ++cancel; };
    question->InitExternalData(record);
    // The first answer locks out the later ones: of ok, cancel, ok only the first counts, which
    // leaves ok at 1 and cancel at 0.
    question->okBtn->Click();
    question->cancelBtn->Click();
    question->okBtn->Click();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 0);
    // Initialising again, even with the same record, is what lifts the lock. The second round
    // answers cancel first, so this time the ok that follows is ignored.
    question->InitExternalData(record);
    question->cancelBtn->Click();
    question->okBtn->Click();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
    // The close button is not covered by the answer lock: it still registers although cancel has
    // already been taken in this opening.
    question->closeBtn->Click();
    EXPECT_TRUE(question->ClosedByCloseBtn());
}

// In main mode an owned stick goes before a ready video, and a video before gold. Bet mode differs
// in that gold stays on offer beside the video, as the fourth case shows.
TEST_F(InLevelWindowsTest, StickOfferShowsOneWayToPayAndSizesItsPanelByRow) {
    const struct {
        bool inventory, video;
        SolitaireMode mode;
        bool newDeal, replay;
        bool shownInventory, shownVideo, shownGold;
        // The number of visible buttons minus two, as the template's height stands for two rows.
        // The stick button alone gives -1; gold with new deal and replay gives 1; video and gold
        // together in bet mode give 0.
        float rowsBeyondTwo;
    } cases[] = {
        {true, true, SolitaireMode::Main, false, false, true, false, false, -1},
        {false, true, SolitaireMode::Main, true, false, false, true, false, 0},
        {false, false, SolitaireMode::Main, true, true, false, false, true, 1},
        {false, true, SolitaireMode::Bet, false, false, false, true, true, 0},
        {false, false, SolitaireMode::Bet, false, true, false, false, true, 0},
    };
    for (const auto& each : cases) {
        GameStuckOnlyRvUI* offer = Make<GameStuckOnlyRvUI>("level/GameStuckOnlyRvUI");
        ASSERT_NE(offer, nullptr);
        auto record = std::make_shared<GameStuckUIData>();
        record->isByInventory = each.inventory;
        record->isRVReady = each.video;
        record->gameMode = each.mode;
        record->isShowNewDeal = each.newDeal;
        record->isShowReplay = each.replay;
        record->isOnlyRvOption = true;
        record->goldCost = 90;
        // Stands in for the player's bag: three of item 21003 in the inventory case, and none of
        // any other id or in any other case.
        record->GetItemCount = [&each](int itemId, bool) { return each.inventory && itemId == 21003 ? 3 : 0; };
        offer->InitExternalData(record);
        SCOPED_TRACE(testing::Message() << "inventory " << each.inventory << " video " << each.video << " mode "
                                        << static_cast<int>(each.mode));
        EXPECT_EQ(Shown(offer->useItemBtnInventory), each.shownInventory);
        EXPECT_EQ(Shown(offer->useItemBtnByRv), each.shownVideo);
        EXPECT_EQ(Shown(offer->useItemBtnByGold), each.shownGold);
        EXPECT_EQ(Shown(offer->newDealBtn), each.newDeal);
        EXPECT_EQ(Shown(offer->replayBtn), each.replay);
        EXPECT_EQ(offer->goldCostText->text, "90");
        EXPECT_EQ(offer->totalCountLayer->IsActiveSelf(), each.inventory);
        // Measured from the window's own remembered height, so the check holds whatever size the
        // template has. A negative row count makes the panel shorter than the template.
        EXPECT_FLOAT_EQ(offer->panel->SizeDelta().y,
                        offer->WindowHeightOriginal() + GameStuckOnlyRvUI::kRowHeight * each.rowsBeyondTwo);
        offer->GetNode().DestroyImmediately();
    }
}

TEST_F(InLevelWindowsTest, StickOfferPausesItsButtonsForAVideoAndKeepsThemOffForCoins) {
    GameStuckOnlyRvUI* offer = Make<GameStuckOnlyRvUI>("level/GameStuckOnlyRvUI");
    ASSERT_NE(offer, nullptr);
    auto record = std::make_shared<GameStuckUIData>();
    record->isRVReady = true;
    record->isShowNewDeal = true;
    int video = 0, coins = 0;
    record->useItemByRvAction = [&video] { ++video; };
    record->useItemByGold = [&coins] { ++coins; };
    offer->InitExternalData(record);
    offer->useItemBtnByRv->Click();
    EXPECT_EQ(video, 1);
    EXPECT_FALSE(offer->newDealBtn->interactable);
    // The pause after a video click is temporary: new deal is off right after the click and must
    // be back within 0.6 s.
    RunSeconds(0.6f);
    EXPECT_TRUE(offer->newDealBtn->interactable);
    // Switched on by hand so the gold path can be clicked in this same window, whichever way to
    // pay the offer had chosen to show.
    offer->useItemBtnByGold->GetNode().SetActive(true);
    offer->useItemBtnByGold->Click();
    EXPECT_EQ(coins, 1);
    // Waits longer than the 0.6 s that brought the buttons back after the video, so a coin
    // purchase that used the same timed pause would be caught.
    RunSeconds(1);
    EXPECT_FALSE(offer->newDealBtn->interactable);
    offer->GetNode().DestroyImmediately();
}

TEST(CardGameStuckDialogTest, TheLossPictureShowsTheFirstPrizeAtStake) {
    using State = CardGameStuckDialog::LossState;
    // Tried in order: bingo, puzzle, pass, then the star as the fallback. The puzzle needs both
    // its flags: running without a collected fragment falls through to the pass, and a fragment
    // without a running puzzle falls through to the star.
    const struct {
        State state;
        std::string_view icon;
    } cases[] = {
        {{.bingoRuns = true, .puzzleRuns = true, .puzzleFragmentCollected = true, .passOpen = true},
         "ui_item_icon_bingo_ball"},
        {{.puzzleRuns = true, .puzzleFragmentCollected = true, .passOpen = true}, "MiniGamePuzzle"},
        {{.puzzleRuns = true, .passOpen = true}, "ui_item_icon_pass"},
        {{.puzzleFragmentCollected = true}, "ui_item_icon_star_big"},
        {{}, "ui_item_icon_star_big"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(CardGameStuckDialog::LossIconName(each.state), each.icon);
    }
}

TEST_F(InLevelWindowsTest, ResultRecordTitleNeedsABetterScore) {
    BaseCompleteData record;
    record.bestLevelSummary.score = 500;
    record.bestLevelSummaryToday.score = 300;
    // Both comparisons are strict, so a tie is no record. Against 300 today and 500 overall, 300
    // gives 0, 301 and 500 beat only today's best and give 1, and 501 beats both and gives 2.
    const std::pair<int, int> cases[] = {{300, 0}, {301, 1}, {500, 1}, {501, 2}};
    for (const auto& [score, type] : cases) {
        record.curLevelSummary.score = score;
        EXPECT_EQ(RoundRewardDialog::GetRecordType(record, LevelSummaryRecordParamType::Score), type) << score;
    }
    // A score of 900 would be a record, but the question is about time, which is left at its
    // default in all three summaries. The type follows the asked field alone.
    record.curLevelSummary.score = 900;
    EXPECT_EQ(RoundRewardDialog::GetRecordType(record, LevelSummaryRecordParamType::Time), 0);
}

TEST_F(InLevelWindowsTest, ResultShowsTheDealAndHidesWhatItDidNotWin) {
    RoundRewardDialog* result = Make<RoundRewardDialog>("level/RoundRewardDialog");
    ASSERT_NE(result, nullptr);
    auto record = std::make_shared<MainCompleteUIData>();
    // Score, seconds and moves come first. 3725 s is 3600 + 120 + 5, hence "01:02:05" below.
    record->curLevelSummary = {300, 3725, 40, 0};
    record->addGoldCount = 40;
    record->addPuzzleFragmentCount = 2;
    record->addBingoBallCount = 3;
    // The multiplier is not applied on opening: the coin label still reads 40, not 120.
    record->rewardTimesByRv = 3;
    record->NeedShowRvBtn = false;
    result->InitExternalData(std::shared_ptr<MainCompleteUIData>(record));
    // Compares pointers, not contents: the dialog must hold the very record it was given.
    ASSERT_EQ(result->Record(), record);
    EXPECT_EQ(result->scoreNum->text, "300");
    EXPECT_EQ(result->timeNum->text, "01:02:05");
    EXPECT_EQ(result->moveNum->text, "40");
    EXPECT_EQ(result->coinNum->text, "40");
    EXPECT_EQ(result->puzzleNum->text, "2");
    EXPECT_FALSE(result->keyHolder->IsActiveSelf());
    EXPECT_FALSE(result->rvBtn->GetNode().IsActiveSelf());
}

// With or without the video button the buttons stand at even gaps under the rewards, the panel closing up when the
// video is away, and the multiplier badge stays off the rewards box.
TEST_F(InLevelWindowsTest, ResultButtonsStandEvenlyUnderTheRewards) {
    for (const bool video : {true, false}) {
        RoundRewardDialog* result = Make<RoundRewardDialog>("level/RoundRewardDialog");
        ASSERT_NE(result, nullptr);
        auto record = std::make_shared<MainCompleteUIData>();
        record->addGoldCount = 40;
        record->rewardTimesByRv = 2;
        record->NeedShowRvBtn = video;
        result->InitExternalData(std::shared_ptr<MainCompleteUIData>(record));
        Node* rewards = result->GetNode().FindDescendant("RewardsBack");
        Node* panel = result->GetNode().FindDescendant("Window/Panel");
        ASSERT_TRUE(rewards && panel);
        const Rect box = rewards->WorldRect();
        const Rect ok = result->okBtn->GetNode().WorldRect();
        // World y grows upwards, so min.y is a rectangle's lower edge and max.y its upper one.
        // Each gap below is the lower edge of the upper item minus the upper edge of the lower
        // one.
        const float under = panel->WorldRect().min.y;
        const float bottomMargin = ok.min.y - under;
        if (video) {
            const Rect rv = result->rvBtn->GetNode().WorldRect();
            const float above = box.min.y - rv.max.y;
            // The gap from the rewards to the video button must match the gap from there to
            // continue within 8 units. The next check keeps both from collapsing together.
            EXPECT_NEAR(above, rv.min.y - ok.max.y, 8);
            EXPECT_GT(above, 20);
            Node* badge = result->rvBtn->GetNode().FindDescendant("Times");
            ASSERT_NE(badge, nullptr);
            EXPECT_LT(badge->WorldRect().max.y, box.min.y);
        } else {
            const float above = box.min.y - ok.max.y;
            EXPECT_GT(above, 20);
            // The upper bound catches a panel that hides the video button but keeps its space.
            EXPECT_LT(above, 60) << "an empty band above continue";
        }
        EXPECT_GT(bottomMargin, 0);
        EXPECT_LT(bottomMargin, 80) << video;
    }
}

// A record title sits between the ribbon and the score; without one the score takes its place, with no empty band
// above it, and the panel is as much shorter.
TEST_F(InLevelWindowsTest, ResultScoreClosesUpUnderTheRibbonWithoutARecord) {
    float withoutRecord = 0;
    // The order matters: 5000 is not beaten by 3120, so the first pass stores the height without a
    // record, and the second pass, with 100 beaten, compares against it.
    for (const int best : {5000, 100}) {
        RoundRewardDialog* result = Make<RoundRewardDialog>("level/RoundRewardDialog");
        ASSERT_NE(result, nullptr);
        auto record = std::make_shared<MainCompleteUIData>();
        record->curLevelSummary = {3120, 95, 88, 0};
        // Time and moves are the same in both passes, so the score alone decides whether there is
        // a title. Both bests get the same value, so the score beats both or neither.
        record->bestLevelSummary = {best, 120, 90, 0};
        record->bestLevelSummaryToday = {best, 120, 90, 0};
        record->NeedShowRvBtn = true;
        result->InitExternalData(std::shared_ptr<MainCompleteUIData>(record));
        Node* panel = result->GetNode().FindDescendant("Window/Panel");
        Node* title = result->GetNode().FindDescendant("Content/Record");
        Node* rewards = result->GetNode().FindDescendant("RewardsBack");
        ASSERT_TRUE(panel && title && rewards && result->highScore);
        const bool isRecord = best < 3120;
        // The title shows as the opening show plays it, which this test does not run.
        const Rect first = isRecord ? title->WorldRect() : result->highScore->GetNode().WorldRect();
        const float above = panel->WorldRect().max.y - first.max.y;
        // The ribbon hangs over the panel's top, so what comes first stands a little under it.
        EXPECT_LT(above, 100) << "an empty band above the " << (isRecord ? "record title" : "score");
        EXPECT_GT(first.min.y - rewards->WorldRect().max.y, 100) << "the score and the stats squeezed";
        if (isRecord) {
            EXPECT_NEAR(panel->Size().y - withoutRecord, RoundRewardDialog::kRecordBand, 0.5f);
        } else {
            withoutRecord = panel->Size().y;
        }
    }
}

// Coins, experience, stars, keys and pieces: all five sit inside the row's panel.
TEST_F(InLevelWindowsTest, FiveRewardsFitThePanel) {
    RoundRewardDialog* result = Make<RoundRewardDialog>("level/RoundRewardDialog");
    ASSERT_NE(result, nullptr);
    auto record = std::make_shared<MainCompleteUIData>();
    record->addGoldCount = 1500;
    record->addExpCount = 10;
    record->addStarCount = 3;
    record->addKeyCount = 2;
    record->addPuzzleFragmentCount = 3;
    result->InitExternalData(std::shared_ptr<MainCompleteUIData>(record));
    // The stars show while the star box is open, which needs the running game.
    result->starHolder->SetActive(true);
    Node* row = result->GetNode().FindDescendant("Rewards");
    Node* panel = result->GetNode().FindDescendant("RewardsBack");
    ASSERT_TRUE(row && panel);
    // The star holder was switched on after the window had been filled, so the row has to be laid
    // out again before the positions are read.
    Layout::Rebuild(*row);
    const Rect room = panel->WorldRect();
    int shown = 0;
    for (Node* reward : row->Children()) {
        if (!reward->IsActiveSelf()) {
            continue;
        }
        ++shown;
        const Rect at = reward->WorldRect();
        // With both opposite corners inside, the whole upright rectangle is inside.
        EXPECT_TRUE(room.Contains(at.min) && room.Contains(at.max)) << reward->Name();
    }
    // Also keeps the loop from passing with nothing checked, should the rewards be missing or
    // inactive.
    EXPECT_EQ(shown, 5);
}

TEST(HelpContentUIDataTest, PagesByContentTypeWithTheIndexClamped) {
    // How to play has six pages, so index 9 is pulled back to 5, the last one. A negative index
    // goes up to 0, and the None type gives 0 even when 4 is asked for.
    EXPECT_EQ(HelpContentUIData::Make(HelpContentType::HowToPlay, 9, ShowHelpContentType::Normal).ContentCount, 6);
    EXPECT_EQ(HelpContentUIData::Make(HelpContentType::HowToPlay, 9, ShowHelpContentType::Normal).ShowIndex, 5);
    EXPECT_EQ(HelpContentUIData::Make(HelpContentType::DailyChallenge, -3, ShowHelpContentType::Normal).ShowIndex, 0);
    EXPECT_EQ(HelpContentUIData::Make(HelpContentType::DailyChallenge, 1, ShowHelpContentType::Normal).ContentCount, 2);
    EXPECT_EQ(HelpContentUIData::Make(HelpContentType::None, 0, ShowHelpContentType::Normal).ShowIndex, 0);
    EXPECT_EQ(HelpContentUIData::Make(HelpContentType::None, 4, ShowHelpContentType::Normal).ShowIndex, 0);
}

} // namespace
} // namespace Velmora

namespace Velmora {
namespace {

TEST(SubmarineSettingsTest, RemoteValuesThatCannotCrossLeaveTheSubmarineOut) {
    const auto good = SubmarineSettings::Read("30,60", 10, 3, 100);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->appearTimeMin, 30);
    EXPECT_EQ(good->appearTimeMax, 60);
    // Exactly two numbers parted by a comma are accepted, the smaller one first and neither
    // negative: "60,30" fails on order, "30;60" on the separator and "30,60,90" on the count.
    for (const char* bad : {"", "30", "30,60,90", "a,b", "60,30", "30;60", "-5,10"}) {
        EXPECT_FALSE(SubmarineSettings::Read(bad, 10, 3, 100)) << bad;
    }
    // The range is good here, so the refusal comes from the second argument, which must be above
    // zero.
    EXPECT_FALSE(SubmarineSettings::Read("30,60", 0, 3, 100));
    EXPECT_FALSE(SubmarineSettings::Read("30,60", -2, 3, 100));
}

TEST_F(InLevelWindowsTest, ARisingRewardShowsTheDecksItemAndItsCountAndEndsAfterItsRise) {
    // The deck in the name does not follow from the second argument alone: with the same 12003,
    // item 24003 gets a deck3 picture and the bingo ball a deck1 one.
    EXPECT_EQ(GameUIBonusRewardUpwardMoveItem::IconName(24003, 12003), "ui_card_deck3_bonus_24003");
    EXPECT_EQ(GameUIBonusRewardUpwardMoveItem::IconName(ItemConst::MiniGameBingoBall, 12003),
              "ui_card_deck1_bonus_bingo");
    auto* rising = Make<GameUIBonusRewardUpwardMoveItem>("level/BonusRewardUpwardMoveItem");
    ASSERT_NE(rising, nullptr);
    rising->SetItemData(24003, 12003, 2);
    EXPECT_EQ(rising->countText->text, "+2");
    int ended = 0;
    rising->PlayUpwardMoveAni(Vec2(40, 50), [&ended] { ++ended; });
    // Checked before any frame runs: the start position has to be set by the call itself, not by
    // the first step of the movement.
    EXPECT_EQ(rising->GetNode().WorldPosition(), Vec2(40, 50));
    // The two waits bracket the end: nothing at 0.8 of the move time, exactly one call by 1.2.
    // This leaves room for frame steps without pinning the exact frame.
    RunSeconds(rising->moveTime * 0.8f);
    EXPECT_EQ(ended, 0);
    RunSeconds(rising->moveTime * 0.4f);
    EXPECT_EQ(ended, 1);
    rising->GetNode().DestroyImmediately();
}

/// Over the shipped texts.
class PearlPanelTest : public ShippedGameTest {};

TEST_F(PearlPanelTest, ItShowsTheCountBeforeItsMultiplierAndTheMultiplierOnlyAboveOne) {
    StartGame();
    Node* root = Node::Create("Panel");
    // The panel is put together by hand, so every node that SetDiamondCount writes to has to be
    // bound before the first case.
    auto* panel = root->AddComponent<GameDiamondRewardOnLevelPassItem>();
    const auto label = [root](const char* name) {
        Node* node = Node::Create(name);
        node->SetParent(root);
        return node->AddComponent<Label>();
    };
    panel->countText = label("Count");
    panel->rewardTimesText = label("Times");
    panel->textDescription = label("Description");
    panel->doubleLayer = Node::Create("Double");
    panel->doubleLayer->SetParent(root);
    const struct {
        int diamonds, times;
        const char* count;
        // The diamonds are the total with the multiplier already in it, so the count shown is the
        // total divided by it, rounded down: 9 by 3 and 10 by 3 both read "+3". A multiplier of 0
        // is treated like 1 and shows the full 10.
        bool doubled;
    } cases[] = {{10, 1, "+10", false}, {10, 0, "+10", false}, {9, 3, "+3", true}, {10, 3, "+3", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.diamonds << " x" << each.times);
        panel->SetDiamondCount(each.diamonds, each.times);
        EXPECT_EQ(panel->countText->text, each.count);
        EXPECT_EQ(panel->doubleLayer->IsActiveSelf(), each.doubled);
        EXPECT_EQ(panel->rewardTimesText->text,
                  each.doubled ? TextConfigManager::GetScoreSpriteText("x3") : std::string());
        // The description carries the undivided total, 9 in the third case, while the count beside
        // it reads "+3".
        EXPECT_THAT(panel->textDescription->text, testing::HasSubstr(std::to_string(each.diamonds)));
    }
    root->DestroyImmediately();
}

TEST(GameUIBonusRewardItemTest, TheFragmentTotalIsTheDealsFragmentCards) {
    std::map<int, CardBonusData> cards;
    cards[3] = {ItemConst::MiniGamePuzzleFragment, 1, false};
    cards[17] = {ItemConst::MiniGameBingoBall, 1, false};
    // The differing last flag does not matter: cards 3 and 40 both count, the bingo ball does not,
    // which makes 2.
    cards[40] = {ItemConst::MiniGamePuzzleFragment, 1, true};
    EXPECT_EQ(GameUIBonusRewardItem::FragmentCount(cards), 2);
    EXPECT_EQ(GameUIBonusRewardItem::FragmentCount({}), 0);
}

} // namespace
} // namespace Velmora

namespace Velmora {
namespace {

TEST(RemindUseItemTest, OnlyPlayersInTheConfiguredRangeOfLevelsAreReminded) {
    // From the third level to the twentieth, counted as total wins + 1.
    EXPECT_FALSE(RemindUseItem::IsEnabledFor(1, 3, 20));
    // Both ends belong to the range: 2 wins mean level 3 and 19 wins mean level 20, while 1 win
    // (level 2) and 20 wins (level 21) fall just outside.
    EXPECT_TRUE(RemindUseItem::IsEnabledFor(2, 3, 20));
    EXPECT_TRUE(RemindUseItem::IsEnabledFor(19, 3, 20));
    EXPECT_FALSE(RemindUseItem::IsEnabledFor(20, 3, 20));
}

} // namespace
} // namespace Velmora
