#include <string>
#include <vector>

#include "data/config/TextConfigManager.h"
#include "economy/views/DailyChallengeUI.h"
#include "economy/views/DailyEntrances.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/views/BaseProgressBarUIController.h"
#include "home/views/GlobalRewardsTip.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

class DailyChallengeWindowTest : public MainSceneTest {
protected:
    DailyChallengeWindowTest() {
        Clock::SetFixedZone(0);
        Clock::SetVirtual(*DateTime::FromParts(2021, 1, 5, 10));
    }
    ~DailyChallengeWindowTest() override {
        Clock::UseSystem();
        Clock::UseSystemZone();
    }

    static DailyChallengeUI* Calendar() { return dynamic_cast<DailyChallengeUI*>(Window(Id::DailyChallengeUI)); }

    static std::string Label(std::string_view path) {
        const auto* label = Calendar()->GetNode().Find<Velmora::Label>(path);
        return label ? label->text : "no label at " + std::string(path);
    }
};

// January 2021 starts on a Friday: its 42 cells show days 1 to 31 from the sixth cell, today (the 5th) is chosen,
// later days are shut, and the first deal is the one to play. Play starts the deal in the day's first deal and
// closes the window; a day in the past can be chosen, a later one cannot.
TEST_F(DailyChallengeWindowTest, ShowsTheMonthFromItsWeekdayAndPlaysTheChosenDaysNextDeal) {
    StartToMainScene();
    std::vector<int> played;
    DailyChallengeUIData record = GameViewController::Instance().MakeDailyChallengeUIData();
    record.PlayDailyChallengeLevel = [&played](const DailyChallengeDayData& day) {
        played.push_back(day.Day * 10 + static_cast<int>(day.enterLevel));
    };
    GameViewController::Instance().ShowView(Id::DailyChallengeUI, record);
    ASSERT_TRUE(RunUntil([] { return Ready(Id::DailyChallengeUI) && Calendar()->Cells().size() == 42; }));

    const std::vector<DailyChallengeDayCell*>& cells = Calendar()->Cells();
    EXPECT_FALSE(cells[4]->IsVisible());
    ASSERT_TRUE(cells[5]->IsVisible());
    EXPECT_EQ(cells[5]->DayData()->Day, 1);
    EXPECT_EQ(cells[35]->DayData()->Day, 31);
    EXPECT_FALSE(cells[36]->IsVisible());
    ASSERT_NE(Calendar()->ChosenCell(), nullptr);
    EXPECT_EQ(Calendar()->ChosenCell()->DayData()->Day, 5);
    EXPECT_EQ(Label("Window/Panel/Content/Month"),
              TextConfigManager::Instance().GetText("DailyChallenge_Month_1") + " 2021");
    EXPECT_TRUE(cells[5 + 2]->IsOpen());
    EXPECT_FALSE(cells[5 + 9]->IsOpen());

    cells[5 + 9]->clickBtn->Click();
    EXPECT_EQ(Calendar()->ChosenCell()->DayData()->Day, 5);
    cells[5 + 2]->clickBtn->Click();
    EXPECT_EQ(Calendar()->ChosenCell()->DayData()->Day, 3);
    EXPECT_EQ(Label("Window/Panel/Content/DayTitle"),
              TextConfigManager::Instance().GetText("DailyChallenge_MonthS_1") + " 3");

    Press(Id::DailyChallengeUI, "Window/Panel/Content/Play");
    EXPECT_EQ(played, std::vector<int>{31});
    EXPECT_TRUE(RunUntil([] { return Gone(Id::DailyChallengeUI); }));
}

// The first visit of a day points out the third deal's three-card draw: the bubble keeps clear of the date heading
// above the deals, and its arrow stands over the third deal.
TEST_F(DailyChallengeWindowTest, PointsOutTheThirdDealWithoutCoveringTheDate) {
    StartToMainScene();
    GameViewController::Instance().ShowView(Id::DailyChallengeUI,
                                            GameViewController::Instance().MakeDailyChallengeUIData());
    ASSERT_TRUE(
        RunUntil([] { return GlobalRewardsTip::Instance() && GlobalRewardsTip::Instance()->IsShowInView(); }, 5));
    // Past the bubble's opening bounce.
    RunSeconds(0.4f);
    const GlobalRewardsTip& tip = *GlobalRewardsTip::Instance();
    ASSERT_TRUE(tip.parentLayer && tip.arrowBottom);
    const Rect bubble = tip.parentLayer->WorldRect();
    const Rect date = Calendar()->dayTitle->GetNode().WorldRect();
    const Rect third = Calendar()->levelBtnList[2]->GetNode().WorldRect();
    EXPECT_FALSE(bubble.Overlaps(date)) << "the bubble covers the date heading";
    EXPECT_TRUE(tip.arrowBottom->IsActiveSelf());
    const float arrow = tip.arrowBottom->WorldRect().Center().x;
    EXPECT_GT(arrow, third.min.x);
    EXPECT_LT(arrow, third.max.x);
}

// After deals 1 and 2 of 5 January are won, the day is saved with its second crown still to show; opening the
// calendar flies that crown from the second deal to the day, then the save clears it and the third deal is next.
TEST_F(DailyChallengeWindowTest, FliesTheCrownOfTheLastWinFromItsDealToItsDayOnce) {
    StartToMainScene();
    DailyChallengeCtrl& calendar = *GameCtrl::Instance()->DailyChallenge();
    DailyChallengeDayData* day = calendar.GetDayData(2021, 1, 5);
    for (const auto deal : {DailyChallengeEnterLevel::LevelOne, DailyChallengeEnterLevel::LevelTwo}) {
        day->enterLevel = deal;
        calendar.OnLevelStart(*day);
        calendar.OnLevelPass(day);
    }
    EXPECT_EQ(DailyChallengeCtrl::ToSaveData(*day), "2021_1_5_2_1_1_0_2");

    // Once the calendar is open to the player, the home screen's entrance shows the day and the deals won.
    for (int won = 0; won < 50 && !calendar.IsDailyChallengeUnlocked(); ++won) {
        GameCtrl::Instance()->PlayerInfo()->OnLevelPass(KlondikeSolitaireSDK::SolitaireMode::Main, false);
    }
    Node* entrance = Assets::Instantiate("economy/DailyChallengeButton");
    auto* button = entrance != nullptr ? entrance->GetComponent<DailyChallengeButton>() : nullptr;
    ASSERT_NE(button, nullptr);
    button->Refresh(&calendar);
    ASSERT_TRUE(button->dateTxt && button->progressBar && button->progressBar->contentText);
    EXPECT_EQ(button->dateTxt->text, "05");
    EXPECT_EQ(button->progressBar->contentText->text, "2/3");

    std::vector<std::string> flights;
    DailyChallengeUIData record = GameViewController::Instance().MakeDailyChallengeUIData();
    record.flyCrownAnim = [&flights](Node* start, Node* end, std::string sprite, Action<> landed) {
        const auto* cell = end ? end->GetComponent<DailyChallengeDayCell>() : nullptr;
        flights.push_back(start->Parent()->Name() + " " + sprite + " day " +
                          (cell ? std::to_string(cell->DayData()->Day) : "none"));
        landed();
    };
    GameViewController::Instance().ShowView(Id::DailyChallengeUI, record);
    ASSERT_TRUE(RunUntil([] { return Ready(Id::DailyChallengeUI); }, 5));
    EXPECT_EQ(flights, std::vector<std::string>{"Deal2 ui_dailychallenge_level2_icon day 5"});
    EXPECT_EQ(DailyChallengeCtrl::ToSaveData(*day), "2021_1_5_2_1_1_0_0");
    EXPECT_TRUE(Calendar()->ChosenCell()->crownImg->GetNode().IsActiveSelf());
    EXPECT_TRUE(Calendar()->levelBtnList[2]->selectEffect->IsActiveSelf());
    const auto* unlockFade = Calendar()->levelBtnList[2]->lockBg->GetComponent<CanvasGroup>();
    ASSERT_NE(unlockFade, nullptr);
    EXPECT_EQ(unlockFade->alpha, 0) << "the next deal's lock fades out once the crown has landed";

    Press(Id::DailyChallengeUI, "Window/CloseButton");
    ASSERT_TRUE(RunUntil([] { return Gone(Id::DailyChallengeUI); }));
    GameViewController::Instance().ShowView(Id::DailyChallengeUI, record);
    ASSERT_TRUE(RunUntil([] { return Ready(Id::DailyChallengeUI); }, 5));
    EXPECT_EQ(flights.size(), 1u);
}

} // namespace
} // namespace Velmora
