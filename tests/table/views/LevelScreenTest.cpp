#include <gmock/gmock.h>

#include "data/app/OneOffEventCtrl.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "framework/Components.h"
#include "home/views/BaseButtonColtroller.h"
#include "play/MainLevelPlayCtrl.h"
#include "services/logic/GameLogController.h"
#include "support/engine/LogCapture.h"
#include "support/logic/ShippedGameTest.h"
#include "table/views/GameCardItem.h"
#include "table/views/PlaygroundLayer.h"
#include "table/views/level/ButtonInGame.h"
#include "table/views/level/GameDiamondRewardTopTipItem.h"
#include "table/views/level/GameUIBonusRewardItem.h"
#include "table/views/level/GameUIBottomBar.h"
#include "table/views/level/GameUIMultiTimesRvLayer.h"
#include "table/views/level/GameUITopInfo.h"
#include "table/views/level/MainGameUI.h"
#include "tools/views/guide/GuideItemMgr.h"
#include "tools/views/guide/GuideReorderItem.h"
#include "ui/data/BaseCompleteData.h"
#include "ui/data/BaseGameUIData.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

/// The level screen of a new install's first level, built from the shipped pack over the shipped tables and handed
/// its record as the window controller would; the window controller's callbacks are counted instead.
class LevelScreenTest : public ShippedGameTest {
protected:
    LevelScreenTest() {
        Node::Create("GameEntry")->AddComponent<GameMain>()->Init();
        StartGame();
        record = std::make_shared<MainGameUIData>();
        record->MainLevelPlayCtrl = game->GetMainLevelPlayCtrl();
        record->levelID = game->MainMaxLevel();
        record->isTutorialLevel = record->levelID == 1;
        record->ShowMainCompleteUI = [this](std::shared_ptr<MainCompleteUIData> result) {
            results.push_back(std::move(result));
        };
        Node* root = Assets::Instantiate("level/MainGameUI");
        level = root ? root->GetComponent<MainGameUI>() : nullptr;
        if (level) {
            level->InitExternalData(std::shared_ptr<BaseGameUIData>(record));
        }
        EXPECT_TRUE(RunUntil([this] { return level && level->GameLifeState() == GameLevelLifeState::InGame; }, 20));
    }

    ~LevelScreenTest() override {
        // The screen listens on the entry's bus, so it goes first, as the window manager's root does in the game.
        if (level) {
            level->GetNode().Destroy();
            RunFrames(1);
        }
    }

    /// Cards drawn from the stock onto the waste.
    int WasteCount() const {
        return static_cast<int>(level->PlayCtrl()->GetDeskData().GetCardList(SolitairePos::Open).size());
    }

    /// The rules engine's piles as card ids, bottom first.
    std::vector<std::vector<int>> Piles() const {
        std::vector<std::vector<int>> piles;
        const KlondikeSolitaireSDK::SolitaireDeskData& desk = level->PlayCtrl()->GetDeskData();
        for (int pile = 0; pile < KlondikeSolitaireSDK::SolitaireDeskData::kPileCount; ++pile) {
            std::vector<int>& ids = piles.emplace_back();
            for (const KlondikeSolitaireSDK::SolitaireCardPtr& card :
                 desk.GetCardList(KlondikeSolitaireSDK::ToPos(pile))) {
                ids.push_back(card->GetId());
            }
        }
        return piles;
    }

    std::shared_ptr<MainGameUIData> record;
    MainGameUI* level = nullptr;
    std::vector<std::shared_ptr<MainCompleteUIData>> results;
};

TEST_F(LevelScreenTest, ADealPaysOnceHoweverOftenItIsFinished) {
    ASSERT_NE(level, nullptr);
    const int before = game->MainMaxLevel();
    level->OnLevelPass();
    level->OnLevelPass();
    EXPECT_TRUE(RunUntil([this] { return !results.empty(); }, 30));
    level->OnLevelPass();
    RunSeconds(2);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(game->MainMaxLevel(), before + 1);
    EXPECT_EQ(level->GameLifeState(), GameLevelLifeState::LevelSummary);
    EXPECT_FALSE(Input::IsLocked());
}

TEST_F(LevelScreenTest, LeavingDuringTheWinSequenceStopsItAndGivesBackTheInput) {
    ASSERT_NE(level, nullptr);
    level->OnLevelPass();
    RunFrames(2);
    GameMain::Event()->Broadcast("ui_pause_home");
    EXPECT_EQ(level->GameLifeState(), GameLevelLifeState::ExitFromGame);
    RunSeconds(10);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(Input::IsLocked());
    // Back does nothing once the deal is passed.
    int pauses = 0;
    record->AndroidBackAction = [&pauses](BaseGameUIData*, bool) { ++pauses; };
    level->DoAndroidBack();
    EXPECT_EQ(pauses, 0);
}

TEST_F(LevelScreenTest, DealingAgainStopsTheLastDealsRoutines) {
    ASSERT_NE(level, nullptr);
    level->OnLevelPass();
    RunFrames(2);
    // A replay hands the open window a new record; the last deal's win must not reach the new one.
    auto again = std::make_shared<MainGameUIData>(*record);
    level->InitExternalData(std::shared_ptr<BaseGameUIData>(again));
    EXPECT_TRUE(RunUntil([this] { return level->GameLifeState() == GameLevelLifeState::InGame; }, 20));
    RunSeconds(8);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(level->IsLevelPassed());
    EXPECT_FALSE(Input::IsLocked());
}

TEST_F(LevelScreenTest, TheClockWaitsForTheFirstOperationAndAgainAfterACover) {
    ASSERT_NE(level, nullptr);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(level->PlayCtrl()->GetLevelDuration(), 0);
    EXPECT_FALSE(game->OneOffEvents()->CheckNewbieStepTrigger("guide_start"));
    level->OnClickHintItem();
    EXPECT_TRUE(game->OneOffEvents()->CheckNewbieStepTrigger("guide_start"));
    RunSeconds(2);
    const float played = level->PlayCtrl()->GetLevelDuration();
    EXPECT_GT(played, 1.5f);
    level->OnCover();
    level->OnReveal();
    RunSeconds(2);
    EXPECT_FLOAT_EQ(level->PlayCtrl()->GetLevelDuration(), played);
}

// The video offer's bubble: the level starts it in Init, under the table, with its deals from the stock counted;
// without an offer in the deal nothing shows it. Shown, it swims in from the side of the hand over the table, loops
// the next time, and 2 s later lies under the table again; its video button, with no window bound, only logs.
TEST_F(LevelScreenTest, TheVideoOfferSwimsInOverTheTableAndSettlesUnderIt) {
    ASSERT_NE(level, nullptr);
    GameUIMultiTimesRvLayer* offer = level->multiRvLayer.Get();
    ASSERT_NE(offer, nullptr);
    Node* below = offer->parentNodeBelowGamePlay.Get();
    Node* above = offer->parentNodeAboveGamePlay.Get();
    ASSERT_TRUE(below && above && below != above);
    EXPECT_EQ(offer->State(), MultiTimesRvInLevelState::Init);
    EXPECT_EQ(offer->GetNode().Parent(), below);

    offer->AddDealCardStep();
    offer->TryShowBeforeRvItem();
    EXPECT_EQ(offer->CloseToOpenCount(), 1);
    EXPECT_EQ(offer->State(), MultiTimesRvInLevelState::Init) << "a deal without an offer shows none";

    offer->EnterNewState(MultiTimesRvInLevelState::BeforeRv, true);
    EXPECT_EQ(offer->GetNode().Parent(), above);
    EXPECT_EQ(offer->animator->CurrentState(), "AppearRight");
    RunSeconds(2.1f);
    EXPECT_EQ(offer->GetNode().Parent(), below);

    LogCapture log;
    offer->ShowRvUI();
    EXPECT_TRUE(log.Contains("error in ShowRvUI"));
    EXPECT_EQ(offer->State(), MultiTimesRvInLevelState::BeforeRv);
    offer->EnterNewState(MultiTimesRvInLevelState::Init, true);
    offer->EnterNewState(MultiTimesRvInLevelState::BeforeRv, true);
    EXPECT_EQ(offer->animator->CurrentState(), "Loop") << "it swims in once a level";
}

TEST_F(LevelScreenTest, TheFragmentCounterSlidesInOverTheTableCountsEachLandingAndLeavesTwoSecondsAfterTheLast) {
    ASSERT_NE(level, nullptr);
    GameUIBonusRewardItem* bonus = level->bonusRewardItem.Get();
    ASSERT_NE(bonus, nullptr);
    std::map<int, CardBonusData> cards;
    cards[3] = {ItemConst::MiniGamePuzzleFragment, 1, false};
    cards[30] = {ItemConst::MiniGamePuzzleFragment, 1, false};
    bonus->Init(cards);
    EXPECT_EQ(bonus->progressText->text, "0/2");
    EXPECT_FALSE(bonus->tipInfoLayer->IsActiveSelf());
    bonus->UpdateBonusTipCount(3);
    EXPECT_TRUE(bonus->tipInfoLayer->IsActiveSelf());
    EXPECT_EQ(bonus->bonusCountText->text, "3");
    bonus->UpdateBonusTipCount(0);
    EXPECT_FALSE(bonus->tipInfoLayer->IsActiveSelf());

    const Vec2 shown = bonus->movingLayerPosShow->LocalPosition();
    const Vec2 hidden = bonus->movingLayerPosHide->LocalPosition();
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1; };
    EXPECT_TRUE(near(bonus->movingLayer->LocalPosition(), hidden));
    Node* card = Node::Create("Card");
    card->SetWorldPosition({-2, -3});
    level->FlyBonusRewardToTarget(card, CommonRewardItemData{ItemConst::MiniGamePuzzleFragment, 1});
    EXPECT_TRUE(bonus->canvas->overrideSorting);
    EXPECT_EQ(bonus->canvas->sortingOrder, level->GetBaseCanvas() + 1);
    // Half way through its landing the piece has shrunk; it is back to full size when the pulse is over.
    ASSERT_TRUE(RunUntil([&] { return bonus->ProgressCount() == 1; }, 1.5f));
    EXPECT_EQ(bonus->progressText->text, "1/2");
    EXPECT_TRUE(near(bonus->movingLayer->LocalPosition(), shown));
    RunSeconds(GameUIBonusRewardItem::kHitSeconds / 2);
    EXPECT_LT(bonus->scaleLayerOnHit->Scale().x, 0.9f);
    RunSeconds(GameUIBonusRewardItem::kHitSeconds);
    EXPECT_FLOAT_EQ(bonus->scaleLayerOnHit->Scale().x, 1);
    bool landed = false;
    for (Node* child : bonus->flyTargetPos->Parent()->Children()) {
        landed = landed || child->Name() == GameUIBonusRewardItem::kLandingEffect;
    }
    EXPECT_TRUE(landed) << "the landing burst sits beside the piece";
    for (Node* child : bonus->flyItemLayer->Children()) {
        EXPECT_FALSE(child->IsActiveSelf()) << "a landed fragment goes back to the pool";
    }

    // A second fragment a second later keeps the counter in until 2 s after it was sent.
    int arrived = 0;
    bonus->ShowBonusLayer(true, true);
    bonus->FlyBonusRewardToTarget(card->WorldPosition(), [&arrived] { ++arrived; });
    RunSeconds(1.9f);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(bonus->progressText->text, "2/2");
    EXPECT_TRUE(near(bonus->movingLayer->LocalPosition(), shown));
    RunSeconds(0.2f + GameUIBonusRewardItem::kSlideSeconds + 0.1f);
    EXPECT_TRUE(near(bonus->movingLayer->LocalPosition(), hidden));

    // A long stay keeps it in.
    bonus->ShowBonusLayer(true, true);
    bonus->SetLongTimeStay();
    RunSeconds(10);
    EXPECT_TRUE(near(bonus->movingLayer->LocalPosition(), shown));
    EXPECT_EQ(bonus->GetFlyTargetNode(), bonus->flyTargetPos.Get());
    card->Destroy();

    // The fragment the table collects is the deal's, for the puzzle to pay when the deal is won.
    MiniGamePuzzleCtrl puzzle;
    record->miniGamePuzzleCtrl = &puzzle;
    level->AddPuzzleFragmentInLevel();
    EXPECT_EQ(puzzle.CurLevelData().baseCount, 1);
    record->miniGamePuzzleCtrl = nullptr;
}

TEST_F(LevelScreenTest, ThePearlTipAppearsOnlyForADealThatPaysPearls) {
    ASSERT_NE(level, nullptr);
    GameDiamondRewardTopTipItem* tip = level->diamondRewardTopTipItem.Get();
    ASSERT_NE(tip, nullptr);
    // The fixture's deal pays none, so its deal left the tip hidden.
    EXPECT_EQ(tip->animator->CurrentState(), "Hide");
    level->PlayDiamondRewardAppearAni();
    EXPECT_EQ(tip->animator->CurrentState(), "Hide");
    record->withDiamondReward = true;
    level->PlayDiamondRewardAppearAni();
    EXPECT_EQ(tip->animator->CurrentState(), "Appear");
    RunSeconds(1);
    EXPECT_FLOAT_EQ(tip->GetNode().GetComponent<CanvasGroup>()->alpha, 1);
}

// The undo button undoes once for a short press, on its release, and every 0.3 s while held (on the device's clock,
// which moves here with the frames); nothing more when it is let go after repeating.
TEST_F(LevelScreenTest, HoldingUndoUndoesEveryThreeTenthsOfASecondAndATapUndoesOnce) {
    ASSERT_NE(level, nullptr);
    GameUIBottomBar* bar = level->BottomBarItem();
    ASSERT_TRUE(bar && bar->undoBtn);
    EXPECT_FALSE(bar->IsUndoEnabled()) << "nothing to undo on a fresh deal";
    for (int deal = 0; deal < 6; ++deal) {
        level->MoveCardsByTap(SolitairePos::Close, level->PlayCtrl()->GetDrawCount(),
                              KlondikeSolitaireSDK::SolitaireMoveType::DealCard);
        RunSeconds(0.5f);
    }
    ASSERT_EQ(WasteCount(), 6);
    ASSERT_TRUE(bar->IsUndoEnabled());

    Clock::SetVirtual(Clock::UtcNow());
    const auto run = [this](float seconds) {
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            Clock::Advance(kFrame);
            RunFrames();
        }
    };
    LongPressButtonInGame& undo = *bar->undoBtn;
    undo.OnPointerDown({});
    run(1);
    EXPECT_EQ(WasteCount(), 3) << "held 1 s: undone after 0.3, 0.6 and 0.9 s";
    undo.OnPointerUp({});
    RunFrames();
    EXPECT_EQ(WasteCount(), 3) << "not again on release";

    undo.OnPointerDown({});
    run(0.2f);
    undo.OnPointerUp({});
    RunFrames();
    EXPECT_EQ(WasteCount(), 2) << "a tap undoes once";
    Clock::UseSystem();
}

// The bar's buttons for the hand and its switch: undo is on only when there is something to undo and the whole bar is
// on, and it wears its grey art while off; the menu and hint dim their icons.
TEST_F(LevelScreenTest, TheBarOrdersItsButtonsForTheHandAndKeepsUndoOffWhileTheBarIsOff) {
    ASSERT_NE(level, nullptr);
    GameUIBottomBar* bar = level->BottomBarItem();
    ASSERT_TRUE(bar && bar->playMenuBtn && bar->hintBtn && bar->undoBtn);
    const auto order = [bar] {
        return std::vector<int>{bar->playMenuBtn->GetNode().SiblingIndex(), bar->hintBtn->GetNode().SiblingIndex(),
                                bar->undoBtn->GetNode().SiblingIndex()};
    };
    GameMain::Event()->Broadcast("ui_gameplay_refresh_handdirection", false);
    EXPECT_EQ(order(), (std::vector<int>{2, 1, 0}));
    EXPECT_FALSE(record->isRightHanded);
    GameMain::Event()->Broadcast("ui_gameplay_refresh_handdirection", true);
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2}));

    LongPressButtonInGame& undo = *bar->undoBtn;
    ASSERT_TRUE(undo.iconImage && undo.iconGrayImage && undo.bgImage && undo.bgGrayImage);
    EXPECT_FALSE(log.Contains("error in LongPressButtonInGame"));
    Node::Create("Bare")->AddComponent<LongPressButtonInGame>()->Init({});
    EXPECT_TRUE(log.Contains("error in LongPressButtonInGame")) << "a button without its pictures says so";
    const auto looksOn = [&undo] {
        return undo.iconImage->GetNode().IsActiveSelf() && undo.bgImage->GetNode().IsActiveSelf() &&
               !undo.iconGrayImage->GetNode().IsActiveSelf() && !undo.bgGrayImage->GetNode().IsActiveSelf();
    };
    const auto looksOff = [&undo] {
        return !undo.iconImage->GetNode().IsActiveSelf() && !undo.bgImage->GetNode().IsActiveSelf() &&
               undo.iconGrayImage->GetNode().IsActiveSelf() && undo.bgGrayImage->GetNode().IsActiveSelf();
    };
    struct Case {
        bool undoable;
        bool barOn;
    };
    for (const Case each : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "undoable " << each.undoable << ", bar on " << each.barOn);
        bar->UpdateUndoBtnAvailable(each.undoable);
        bar->SetAllButtonEnable(each.barOn);
        const bool on = each.undoable && each.barOn;
        EXPECT_EQ(bar->IsUndoEnabled(), on);
        EXPECT_EQ(undo.interactable, on);
        EXPECT_TRUE(on ? looksOn() : looksOff());
        for (ButtonInGame* button : {bar->playMenuBtn.Get(), bar->hintBtn.Get()}) {
            EXPECT_EQ(button->clickButton->interactable, each.barOn);
            EXPECT_FLOAT_EQ(button->iconImage->color.a, each.barOn ? 1 : 0.5f);
        }
    }
    // The template's buttons reach the bar's actions.
    int pauses = 0;
    record->OnClickPlayMenu = [&pauses](BaseGameUIData*, bool) { ++pauses; };
    bar->playMenuBtn->clickButton->Click();
    EXPECT_EQ(pauses, 1);
    bar->hintBtn->clickButton->Click();
    EXPECT_TRUE(level->Playground()->IsNormalHinting());

    bar->SetAllButtonEnable(false);
    bar->UpdateUndoBtnAvailable(true);
    EXPECT_FALSE(bar->IsUndoEnabled()) << "the bar's switch holds while undo becomes possible";
    bar->SetAllButtonEnable(true);
    EXPECT_TRUE(bar->IsUndoEnabled());
    EXPECT_TRUE(looksOn());
}

// The reminder's pulse over the hint button stays 4 s; a key or a touch ends it sooner.
TEST_F(LevelScreenTest, TheHintPulseStaysFourSecondsUnlessAKeyOrATouchEndsIt) {
    ASSERT_NE(level, nullptr);
    GameUIBottomBar* bar = level->BottomBarItem();
    ASSERT_TRUE(bar && bar->tutorialClickItem);
    const auto pulsing = [bar] { return bar->tutorialClickItem->IsActiveSelf(); };
    const auto feed = [](InputEvent::Kind kind) {
        InputEvent event;
        event.kind = kind;
        event.key = Key::Other;
        event.position = {375, 700};
        Input::Feed(event);
    };
    GameMain::Event()->Broadcast("ui_gameplay_use_hint_auto_tip_show");
    EXPECT_TRUE(pulsing());
    RunSeconds(3.9f);
    EXPECT_TRUE(pulsing());
    RunSeconds(0.2f);
    EXPECT_FALSE(pulsing());

    for (const auto& [down, up] : {std::pair{InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp},
                                   std::pair{InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}}) {
        GameMain::Event()->Broadcast("ui_gameplay_use_hint_auto_tip_show");
        RunSeconds(1);
        ASSERT_TRUE(pulsing());
        feed(down);
        RunFrames();
        EXPECT_FALSE(pulsing()) << (down == InputEvent::Kind::KeyDown ? "a key" : "a touch");
        feed(up);
        RunFrames();
    }
}

// The shuffle button shows only its icon while the shuffle is free and none is owned, and the count once some are.
// A tap reshuffles, after which it takes no tap for 2 s. The magic button stays parked out of sight.
TEST_F(LevelScreenTest, TheShuffleButtonShowsWhatItCostsAndRestsTwoSecondsAfterEachShuffle) {
    ASSERT_NE(level, nullptr);
    GameItemButtonController* shuffle = level->btnShuffle.Get();
    ASSERT_TRUE(shuffle && shuffle->clickButton && shuffle->centerIcon && shuffle->costCoinItem &&
                shuffle->costBagItem && shuffle->bagNumberLabel);
    EXPECT_TRUE(shuffle->centerIcon->IsActiveSelf());
    EXPECT_FALSE(shuffle->costCoinItem->IsActiveSelf()) << "a shuffle costs nothing";
    EXPECT_FALSE(shuffle->costBagItem->IsActiveSelf());
    game->PlayerProperty()->AddItem(ItemHelper::Shuffle, 2, ItemGotSourceType::backdoor, false);
    level->UpdateButtonState();
    EXPECT_TRUE(shuffle->costBagItem->IsActiveSelf());
    EXPECT_EQ(shuffle->bagNumberLabel->text, "2");

    const std::vector<std::vector<int>> dealt = Piles();
    shuffle->clickButton->Click();
    RunFrames();
    const std::vector<std::vector<int>> shuffled = Piles();
    EXPECT_NE(shuffled, dealt);
    RunSeconds(1.8f);
    shuffle->clickButton->Click();
    RunFrames();
    EXPECT_EQ(Piles(), shuffled) << "a tap within 2 s of a shuffle is ignored";
    RunSeconds(0.3f);
    shuffle->clickButton->Click();
    RunFrames();
    EXPECT_NE(Piles(), shuffled);

    GameItemButtonController* magic = level->btnMagicBar.Get();
    ASSERT_NE(magic, nullptr);
    GameMain::Event()->Broadcast("show_magic_stick", true);
    EXPECT_GT(std::abs(magic->GetNode().LocalPosition().x), 750.0f) << "parked off the screen";
}

// Auto-complete tells the analytics of itself once, when it starts from play; once it has collected every card the
// deal is finished, which is what "busy" means on this table.
TEST_F(LevelScreenTest, AutoCompleteIsReportedOnceFromPlayAndLeavesTheDealBusy) {
    ASSERT_NE(level, nullptr);
    struct Heard : GameLogController {
        std::vector<std::string> operations;
        void FirstLevelLogOthersOperation(const std::string& name) override { operations.push_back(name); }
    };
    auto owned = std::make_unique<Heard>();
    Heard* heard = owned.get();
    game->SetLogController(std::move(owned));
    EXPECT_FALSE(level->IsBusyNow());
    GameMain::Event()->Broadcast("bd_rapid_pass", true);
    level->OnClickAutoCollect();
    EXPECT_EQ(level->GameLifeState(), GameLevelLifeState::AutoComplete);
    level->OnClickAutoCollect();
    EXPECT_THAT(heard->operations, ElementsAre("auto_collect"));
    EXPECT_TRUE(RunUntil([this] { return level->IsBusyNow(); }, 30));
    game->SetLogController(nullptr);
}

// The guide's hooks: the answer tip hides only on the first level while it is the player's highest and no answer is
// found, and a card given a reorder marker can be found by the guide under its id, with one marker however often.
TEST_F(LevelScreenTest, TheGuideFindsAMarkedCardAndTheAnswerTipHidesOnlyOnAFirstLevelWithoutAnswers) {
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->PlayCtrl()->CurrentLevelID(), 1);
    EXPECT_TRUE(level->CheckHideAnswerTip(0));
    EXPECT_FALSE(level->CheckHideAnswerTip(1));
    level->PlayCtrl()->SetCurrentLevelID(2);
    EXPECT_FALSE(level->CheckHideAnswerTip(0)) << "not the first level";
    level->PlayCtrl()->SetCurrentLevelID(1);

    GameCardItem* card = level->Playground()->GetCardItemByLocation(SolitaireCardLocation{SolitairePos::Desk6, 6});
    ASSERT_NE(card, nullptr);
    level->AddReorderComponentToGameCard(card, 901);
    level->AddReorderComponentToGameCard(card, 902);
    RunFrames();
    EXPECT_EQ(card->GetNode().GetComponents<GuideReorderItem>().size(), 1u);
    GuideReorderItem* marker = GuideItemMgr::Instance().FindReOrderItem(902);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetItemTransform(), &card->GetNode());
    EXPECT_EQ(GuideItemMgr::Instance().FindReOrderItem(901), nullptr);
}

/// A bet deal as far as the top bar sees it: a mode and what the deal stands to win.
class BetStandInPlayCtrl : public BasePlayCtrl {
public:
    SolitaireMode GameMode() const override { return SolitaireMode::Bet; }
    int GetBetRewardOfGold() const override { return 250; }
    int GetBetRewardOfStar() const override { return 3; }

protected:
    void CreateSDKPlayController(int, const LevelStartData&) override {}
    LoadLevelResult LoadLevelData(int) override { return LoadLevelResult::None; }
};

// In bet mode the top bar closes up its row, slides it left and shows the bet's rewards: the stars at once, the gold
// rolling up by the template's step a second, no further than the bet. Collected, the gold counts down to "+0". The
// bet's quit confirmation hides and shows the rewards on their own; a main deal shows none of it.
TEST_F(LevelScreenTest, InBetModeTheTopBarRollsUpTheBetsGoldAndShowsItsStars) {
    ASSERT_NE(level, nullptr);
    GameUITopInfo* bar = level->TopInfoItem();
    ASSERT_TRUE(bar && bar->layoutGroup && bar->allBetContentCG && bar->betRewardGold && bar->betRewardStar &&
                bar->GetGoldCoinPos());
    ASSERT_GT(bar->betTimes, 0);
    ASSERT_EQ(250 % bar->betTimes, 50) << "the step leaves a remainder, so the cap shows";
    Node& row = bar->layoutGroup->GetNode();
    Node& bet = bar->allBetContentCG->GetNode();
    const auto laidFor = [&](bool isBet) {
        return !bet.IsActiveSelf() == !isBet &&
               bar->layoutGroup->spacing ==
                   static_cast<float>(isBet ? bar->layoutIntervalTight : bar->layoutIntervalLoose) &&
               row.LocalPosition().x == static_cast<float>(isBet ? bar->infoLeftPosBetInX : bar->infoLeftPosNormalInX);
    };
    EXPECT_TRUE(laidFor(false));

    BetStandInPlayCtrl betPlay;
    bar->Init(&betPlay, level);
    EXPECT_TRUE(laidFor(true));
    bar->ShowTopBar(true, true);
    EXPECT_EQ(bar->betRewardStar->text, "3");
    EXPECT_EQ(bar->betRewardGold->text, "0");
    std::vector<std::string> shown;
    for (int second = 0; second < 4; ++second) {
        bar->UpdatePerSecond();
        shown.push_back(bar->betRewardGold->text);
    }
    EXPECT_THAT(shown, ElementsAre("100", "200", "250", "250"));

    GameMain::Event()->Broadcast("ui_show_quit_confirm_bet");
    EXPECT_TRUE(bar->allBetContentCG->ignoreParentGroups);
    EXPECT_EQ(bar->allBetContentCG->alpha, 0);
    GameMain::Event()->Broadcast("ui_CLOSE_quit_confirm_bet");
    EXPECT_EQ(bar->allBetContentCG->alpha, 1);

    bar->StartBeCollectedBetReward(ItemHelper::Coin);
    RunSeconds(0.5f);
    EXPECT_EQ(bar->betRewardGold->text, "+0");

    bar->Init(level->PlayCtrl(), level);
    EXPECT_TRUE(laidFor(false));
}

} // namespace
} // namespace Velmora
