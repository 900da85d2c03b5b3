/*
 * Exercises the small home-screen widgets (countdown, buttons, tips, page selector) by building
 * each on the fixture's canvas and driving it with touches, clicks and time. Time is virtual: Run
 * moves the clock frame by frame together with the UI, while a bare Clock::Advance moves the clock
 * with no frame in between. Callbacks add to local counters or lists, which the checks read back.
 * Many waits end just below and just above a limit, so a change of a widget's timing shows up
 * here.
 */
#include <fmt/format.h>

#include "assets/localization/TextLocalizaionMgr.h"
#include "engine/core/Clock.h"
#include "engine/ui/UiFixture.h"
#include "home/views/BaseButtonColtroller.h"
#include "home/views/CommonTipMgr.h"
#include "home/views/GlobalRewardsTip.h"
#include "home/views/LongPressButtonController.h"
#include "home/views/PageButtonController.h"
#include "home/views/SimpleCountDown.h"
#include "utils/TimeSpan.h"

namespace Velmora {
namespace {

/// The small widgets on a virtual clock that moves with the frames.
class WidgetsTest : public UiTest {
protected:
    WidgetsTest() { Clock::SetVirtual(*DateTime::FromParts(2026, 3, 1, 10, 0, 0)); }
    // The clock is shared by the whole process, so the system one is given back; otherwise the
    // next test would inherit the virtual time.
    ~WidgetsTest() override { Clock::UseSystem(); }

    void Run(float seconds) {
        // Rounded rather than truncated, since a quotient such as 29.99 would otherwise lose a
        // frame. The clock moves before the frame, so each frame already sees its own time.
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            Clock::Advance(kFrame);
            RunFrames();
        }
    }
};

TEST_F(WidgetsTest, ACountdownShowsHoursUnderADayAndDaysAndHoursBeyond) {
    // The units come from the texts, as the shipped ones give them in English.
    TextLocalizaionMgr::Instance().LoadTextConfig(
        {{.textKey = "Time_Days_Hours", .en = "{0}d {1}h"}, {.textKey = "Time_Days_Short", .en = "{0}d"}});
    auto* countDown = Node::Create("Count", canvas)->AddComponent<SimpleCountDown>();
    countDown->text = countDown->GetNode().AddComponent<Label>();
    struct Case {
        TimeSpan left;
        const char* shown;
    };
    // Parts are days, hours, minutes and seconds. Under a day the hours show only when there are
    // some, so 30 minutes gives 30:00; from a day on, zero hours are dropped, so two days and five
    // seconds give just 2d.
    for (const Case& each :
         {Case{TimeSpan::FromParts(0, 1, 30, 0), "01:30:00"}, Case{TimeSpan::FromParts(0, 0, 30, 0), "30:00"},
          Case{TimeSpan::FromParts(1, 1, 0, 0), "1d 1h"}, Case{TimeSpan::FromParts(2, 0, 0, 5), "2d"}}) {
        countDown->Init(Clock::LocalNow() + each.left, nullptr);
        EXPECT_EQ(countDown->Shown(), each.shown);
    }

    int finished = 0;
    countDown->Init(
        Clock::LocalNow() + TimeSpan::FromSeconds(2), [&finished] { ++finished; }, 1, {}, "Done!");
    // After 0.5 s there are 1.5 s left, shown as 00:01, so the fraction is cut off. The next 2 s
    // pass the end, and the last 2 s show that the finish callback does not repeat.
    Run(0.5f);
    EXPECT_EQ(countDown->Shown(), "00:01");
    Run(2);
    EXPECT_EQ(countDown->Shown(), "Done!");
    Run(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(WidgetsTest, HoldingALongPressButtonRepeatsAndATapFiresOnceOnRelease) {
    Node* node = Area("Undo", canvas, {0, 0}, {120, 120});
    auto* button = node->AddComponent<LongPressButtonController>();
    int fired = 0;
    button->Init([&fired] { ++fired; });
    RunFrames();
    Press({0, 0});
    Run(1.3f);
    // Both come from the hold itself, before the finger lifts; a hold that has already fired must
    // not count as a tap too.
    EXPECT_EQ(fired, 2);
    Release({0, 0});
    EXPECT_EQ(fired, 2) << "not again on release";

    fired = 0;
    Tap({0, 0});
    EXPECT_EQ(fired, 1);

    fired = 0;
    Press({0, 0});
    MoveTo({400, 400});
    Run(0.6f);
    Release({400, 400});
    EXPECT_EQ(fired, 0) << "dragged off before the first repeat";
}

TEST_F(WidgetsTest, AnyTouchHidesTheRewardTipAndItsStayEndsIt) {
    auto* tip = Node::Create("RewardTip", canvas)->AddComponent<GlobalRewardsTip>();
    RunFrames();
    tip->ShowTextContent({0, 0}, "Win three levels in a row");
    RunFrames(2);
    EXPECT_TRUE(tip->IsShowInView());
    // No frame runs between the touch and the check, so the tip has to hide on the press itself,
    // even one far from it.
    Press({300, -500});
    EXPECT_FALSE(tip->IsShowInView());
    Release({300, -500});

    tip->ShowTextContent({0, 0}, "Win three levels in a row", {}, 0, 2);
    RunFrames(2);
    // The stay given above is 2 s: 1.9 s leaves the tip up, and 0.2 s more takes it past the
    // limit.
    Run(1.9f);
    EXPECT_TRUE(tip->IsShowInView());
    Run(0.2f);
    EXPECT_FALSE(tip->IsShowInView());
    tip->ShowTip(false, true);
    EXPECT_FALSE(tip->IsShowInView());
}

TEST_F(WidgetsTest, TipsWithoutATemplateRunTheirActionsAtOnce) {
    auto* tips = Node::Create("Tips", canvas)->AddComponent<CommonTipMgr>();
    RunFrames();
    ASSERT_EQ(CommonTipMgr::Instance(), tips);
    int opened = 0;
    tips->ShowTip(CommonTipType::Normal, "Not enough coins", [&opened] { ++opened; });
    tips->ShowTip(static_cast<CommonTipType>(9), "?", [&opened] { ++opened; });
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(tips->OpenCount(), 0);
}

// Driven through the tip interface alone, the short form stays the tip's own 1.2 s before it closes and hands itself
// back; an early close with an action of its own runs that action in place of the one given at the showing.
TEST_F(WidgetsTest, ATipShownThroughItsInterfaceStaysItsOwnTimeAndClosesOnce) {
    auto* plain = Node::Create("Tip", canvas)->AddComponent<CommonTipUI>();
    int handedBack = 0;
    plain->Init([&handedBack](CommonTipUI*) { ++handedBack; });
    ICommonTipUIInterface& tip = *plain;
    std::vector<std::string> heard;
    tip.ShowTip(
        "Saved", [&heard] { heard.emplace_back("opened"); }, [&heard] { heard.emplace_back("closed"); });
    EXPECT_EQ(heard, (std::vector<std::string>{"opened"})) << "a tip without an animator opens at once";
    // 1.1 s stays short of the 1.2 s and 1.3 s in all goes past it, so the hand-back must fall
    // between the two checks.
    Run(1.1f);
    EXPECT_EQ(handedBack, 0);
    Run(0.2f);
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_EQ(handedBack, 1);
    Run(2);
    EXPECT_EQ(handedBack, 1) << "a closed tip counts no more";

    heard.clear();
    plain->Init([&handedBack](CommonTipUI*) { ++handedBack; });
    tip.ShowTip("Saved", 5, nullptr, [&heard] { heard.emplace_back("given"); });
    // No frame runs after this call, so the close action and the hand-back both have to happen
    // inside it.
    tip.CloseTip([&heard] { heard.emplace_back("early"); });
    EXPECT_EQ(heard, (std::vector<std::string>{"early"}));
    EXPECT_EQ(handedBack, 2);
    EXPECT_FLOAT_EQ(static_cast<CommonTipUIBase&>(*plain).DELAY_CLOSE_TIME(), 1.2f);
}

TEST_F(WidgetsTest, ABoosterCoolsDownAfterAUseThatWorkedAndABackButtonTakesOneClickIn0_8s) {
    Node* node = Area("Shuffle", canvas, {0, 0}, {120, 120});
    auto* booster = node->AddComponent<GameItemButtonController>();
    booster->clickArea = node->AddComponent<TransparentButton>();
    int uses = 0;
    bool works = true;
    booster->InitWithReturnActoin([&]() -> std::optional<UseItemResult> {
        ++uses;
        return UseItemResult{works};
    });
    RunFrames();
    EXPECT_FALSE(booster->TakesTaps()) << "off without a can-use check";
    booster->SetUseItemCD(21004, 2, [](int) { return true; });
    RunFrames();
    booster->OnClick();
    EXPECT_EQ(uses, 1);
    EXPECT_FALSE(booster->TakesTaps());
    booster->OnClick();
    EXPECT_EQ(uses, 1) << "no use while cooling down";
    Run(2.1f);
    EXPECT_TRUE(booster->TakesTaps());
    works = false;
    booster->OnClick();
    EXPECT_EQ(booster->UseItemCD(), 0) << "a failed use charges nothing";
    works = true;
    booster->SetUseItemCD(21004, 0.05f, [](int) { return true; });
    booster->OnClick();
    EXPECT_TRUE(booster->TakesTaps()) << "under 0.1 s the button stays on";

    auto* back = Node::Create("Back", canvas)->AddComponent<BackItem>();
    int backs = 0;
    back->Init([&backs] { ++backs; });
    back->ClickBtn();
    // Exactly 0.8 s is still refused. The 0.81 s that follow clear the limit whether counted from
    // the accepted click or from the refused one.
    Clock::Advance(0.8);
    back->ClickBtn();
    EXPECT_EQ(backs, 1);
    Clock::Advance(0.81);
    back->ClickBtn();
    EXPECT_EQ(backs, 2);
}

TEST_F(WidgetsTest, APageSelectorUsesDotsUpToSixPagesAndKeepsItsIndexInRange) {
    Node* node = Node::Create("Pages", canvas);
    auto* pages = node->AddComponent<PageButtonController>();
    pages->pointTemplate = Node::Create("Dot", node);
    pages->numberLabel = Node::Create("Number", node)->AddComponent<Label>();
    std::vector<int> asked;
    pages->Init(6, 0, [&asked](int index) {
        asked.push_back(index);
        return true;
    });
    EXPECT_EQ(pages->PointCount(), 6);
    EXPECT_EQ(node->Size().x, 40 * 6 + 62 * 2);
    pages->SetIndex(-3, true);
    EXPECT_EQ(pages->CurrentIndex(), 0);
    pages->SetIndex(99, true);
    EXPECT_EQ(pages->CurrentIndex(), 5);
    // The callback gets the clamped index, so -3 asks for 0 and 99 for 5. Init asks for nothing,
    // and page 0 is asked for although it was the starting page.
    EXPECT_EQ(asked, (std::vector<int>{0, 5}));

    pages->Init(7, 0, [](int) { return true; });
    EXPECT_EQ(pages->PointCount(), 0);
    EXPECT_EQ(pages->LabelText(), "-Pages_Numbers-") << "a label, with the text the test has not got";
}

} // namespace
} // namespace Velmora
