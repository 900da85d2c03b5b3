#include <algorithm>
#include <string>
#include <vector>

#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "events/logic/MiniGamePigCtrl.h"
#include "events/views/MiniGamePigUI.h"
#include "home/views/HomeUI.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/MiniGamePigUIData.h"

namespace Velmora {
namespace {

/// The piggy windows in the main scene over a running bank of the shipped tuning (740 to 2200).
class PiggyWindowsTest : public MainSceneTest {
protected:
    void StartWithBank(int coins) {
        StartToMainScene();
        pig = GameCtrl::Instance()->GetPigCtrl();
        ASSERT_NE(pig, nullptr);
        ASSERT_TRUE(pig->StartNewMiniGameCycle());
        pig->SetCoin(coins);
    }

    static MiniGamePigUI* PigWindow() { return dynamic_cast<MiniGamePigUI*>(Window(Id::MiniGamePigUI)); }

    void Open(bool isAuto, bool isMax) {
        MiniGamePigUIData record = GameViewController::Instance().GetMiniGamePigUIData();
        record.isAuto = isAuto;
        record.isMax = isMax;
        GameViewController::Instance().ShowMiniGamePigUI(record);
        ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MiniGamePigUI); }, 5));
    }

    static std::vector<std::string> Texts(UIWindowBase* window) {
        std::vector<std::string> texts;
        for (const Label* label : window->GetNode().GetComponentsInChildren<Label>()) {
            if (label->GetNode().IsActiveInHierarchy()) {
                texts.push_back(label->text);
            }
        }
        return texts;
    }

    static bool Usable(const Handle<Button>& button) { return button && button->interactable; }

    int Coins() const { return GameCtrl::Instance()->PlayerProperty()->GetItemCount(ItemHelper::Coin, false); }

    MiniGamePigCtrl* pig = nullptr;
};

// A full bank of 740 to 2200 shows its gain over the starting sum, 197%, with the full mark, whether the player
// opened it or the home queue did because it is full.
TEST_F(PiggyWindowsTest, AFullBankShowsItsGainWhicheverWayItOpened) {
    StartWithBank(2200);
    for (const bool isAuto : {false, true}) {
        Open(isAuto, isAuto);
        RunSeconds(1);
        const std::vector<std::string> texts = Texts(PigWindow());
        EXPECT_THAT(texts, testing::Contains("197%")) << "auto " << isAuto;
        EXPECT_THAT(texts, testing::Contains("2200/2200")) << "auto " << isAuto;
        EXPECT_TRUE(PigWindow()->maxObj->IsActiveInHierarchy());
        PigWindow()->CloseView();
        ASSERT_TRUE(RunUntil([] { return Gone(Id::MiniGamePigUI); }, 5));
    }
}

// Below 20% the label stays hidden; the automatic opening counts the cached coins in and commits them.
TEST_F(PiggyWindowsTest, TheGainShowsFromTwentyPercentAndASaveCommitsTheCache) {
    StartWithBank(800);
    pig->AddCoin(50, true);
    Open(true, false);
    EXPECT_EQ(pig->GetCoinCountOnlyInCache(), 0);
    EXPECT_EQ(pig->GetCoinCount(false), 850);
    RunSeconds(1.5f);
    EXPECT_FALSE(PigWindow()->disCountObj->IsActiveInHierarchy()) << "14% is below the label's 20%";
    EXPECT_THAT(Texts(PigWindow()), testing::Contains("850"));
    EXPECT_EQ(MiniGamePigUI::Percent(888, 740), 20);
    EXPECT_EQ(MiniGamePigUI::Percent(887, 740), 19);
}

// Opened by a tap while a won deal's coins wait in the cache, the window commits them and shows one count: the big
// number, the bar's text and its fill (the coins out of the most) agree. A new bank's 740 fills a third of the bar.
TEST_F(PiggyWindowsTest, ATapOpeningShowsOneCountOnTheNumberAndTheBar) {
    StartWithBank(890);
    pig->AddCoin(50, true);
    Open(false, false);
    const std::vector<std::string> texts = Texts(PigWindow());
    EXPECT_THAT(texts, testing::Contains("940"));
    EXPECT_THAT(texts, testing::Contains("940/2200"));
    EXPECT_THAT(texts, testing::Not(testing::Contains("890/2200")));
    EXPECT_NEAR(PigWindow()->progressInfo->Value(), 940.f / 2200, 0.001);
    PigWindow()->CloseView();
    ASSERT_TRUE(RunUntil([] { return Gone(Id::MiniGamePigUI); }, 5));

    pig->SetCoin(740);
    Open(false, false);
    EXPECT_THAT(Texts(PigWindow()), testing::Contains("740/2200"));
    EXPECT_NEAR(PigWindow()->progressInfo->Value(), 740.f / 2200, 0.001) << "a new bank's bar is not empty";
}

// A cancelled purchase leaves both buttons usable; a paid one pays the bank's coins through the break and the claim
// window, and the next bank starts at 740 at once.
TEST_F(PiggyWindowsTest, ACancelLeavesTheButtonsUsableAndAPurchasePaysThroughBreakAndClaim) {
    StartWithBank(2200);
    Open(false, false);
    MiniGamePigUI* window = PigWindow();
    window->LockAllButton();
    window->OnPurchaseResult(false);
    EXPECT_TRUE(Usable(window->closeBtn));
    EXPECT_TRUE(Usable(window->playBtn));
    EXPECT_EQ(pig->GetCoinCount(true), 2200);

    const int before = Coins();
    window->OnPurchaseResult(true);
    EXPECT_EQ(pig->GetRecord().coinCount, 740);
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MiniGamePigBreakUI); }, 5));
    Press(Id::MiniGamePigBreakUI, "Window/Pig");
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MiniGamePigRewardUI); }, 5));
    EXPECT_THAT(Texts(Window(Id::MiniGamePigRewardUI)), testing::Contains("+2200"));
    Press(Id::MiniGamePigRewardUI, "Window/Panel/Content/Collect");
    ASSERT_TRUE(RunUntil([] { return Gone(Id::MiniGamePigRewardUI); }, 5));
    RunSeconds(3);
    EXPECT_EQ(Coins(), before + 2200);
}

// The break window is made once a run: opened again for a second bank, it shows the whole pig to tap, not the
// coins and flash that the last break left.
TEST_F(PiggyWindowsTest, ASecondBankOfTheSameRunBreaksByATapOnThePigToo) {
    StartWithBank(2200);
    for (int bank = 1; bank <= 2; ++bank) {
        SCOPED_TRACE(bank);
        pig->SetCoin(2200);
        Open(false, false);
        PigWindow()->OnPurchaseResult(true);
        ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MiniGamePigBreakUI); }, 5));
        RunSeconds(0.5f);
        const auto targets = EventSystem::TapTargets();
        EXPECT_TRUE(std::ranges::any_of(targets, [](const EventSystem::TapTarget& target) {
            return target.node->Path().ends_with("MiniGamePigBreakUI/Window/Pig");
        })) << "no pig to tap";
        Press(Id::MiniGamePigBreakUI, "Window/Pig");
        ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MiniGamePigRewardUI); }, 5));
        Press(Id::MiniGamePigRewardUI, "Window/Panel/Content/Collect");
        ASSERT_TRUE(RunUntil([] { return Gone(Id::MiniGamePigRewardUI) && Gone(Id::MiniGamePigBreakUI); }, 5));
    }
}

// The home queue's step: with new coins in the cache, the bank's first addition and every fourth one of a run open
// the window by themselves; the others drop the coins in on the entrance ("save") and the queue goes on 1.5 s later.
TEST_F(PiggyWindowsTest, TheQueueOpensTheWindowOnTheFirstAdditionAndOnEveryFourth) {
    StartWithBank(740);
    auto* home = dynamic_cast<HomeUI*>(Window(Id::HomeUI));
    ASSERT_NE(home, nullptr);
    std::vector<int> opened;
    for (int addition = 1; addition <= 9; ++addition) {
        pig->AddCoin(50, true);
        home->ResetForTest();
        ASSERT_TRUE(home->TryProcessMiniGamePig()) << "addition " << addition;
        if (home->PigEntrance()->State() != "save") {
            opened.push_back(addition);
            const bool up = RunUntil([] { return TakesInput(Id::MiniGamePigUI); }, 5);
            ASSERT_TRUE(up) << "addition " << addition;
            PigWindow()->CloseView();
            ASSERT_TRUE(RunUntil([] { return Gone(Id::MiniGamePigUI); }, 5));
            // Home's reveal runs the rest of its queue, where the rate prompt is due by now.
            RunSeconds(1);
            if (UIWindowBase* rate = Window(Id::RateUsUI)) {
                rate->CloseView();
                ASSERT_TRUE(RunUntil([] { return Gone(Id::RateUsUI); }, 5));
            }
        }
        EXPECT_EQ(pig->GetCoinCountOnlyInCache(), 0) << "addition " << addition;
        EXPECT_FALSE(home->TryProcessMiniGamePig()) << "plays once per opening of home";
        RunSeconds(1.5f);
    }
    EXPECT_EQ(opened, (std::vector<int>{1, 4, 8}));
    EXPECT_EQ(pig->GetCoinCount(false), 740 + 9 * 50);
}

} // namespace
} // namespace Velmora
