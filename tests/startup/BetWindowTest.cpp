#include <memory>
#include <string>
#include <vector>

#include "data/config/FeatureConfigMgr.h"
#include "data/config/TextConfigManager.h"
#include "engine/text/Label.h"
#include "framework/EventManager.h"
#include "home/views/BetMapUI.h"
#include "home/views/CommonTipMgr.h"
#include "startup/MainSceneTest.h"
#include "support/engine/LogCapture.h"
#include "table/views/level/GameUITopInfo.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/TvUIMgr.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class BetWindowTest : public MainSceneTest {
protected:
    void TearDown() override {
        FeatureConfigMgr::RewriteValueByNetTinyConfig(R"({"Bet_LevelCost": "1"})");
        MainSceneTest::TearDown();
    }

    /// The map over `finished` levels of ten, a level costing 100 gold a multiplier step, with `tickets` held.
    BetMapUI* OpenMap(int finished, int tickets, bool firstEver = false) {
        FeatureConfigMgr::RewriteValueByNetTinyConfig(R"({"Bet_LevelCost": "100"})");
        auto record = std::make_shared<BetMapUIData>();
        record->betTimes = 1;
        record->finishedLevelCount = finished;
        record->isCurTheFirstLevelInAllCycle = firstEver;
        record->mapRewardDatas = {{3, {{20001, 100}}}, {7, {{20001, 200}}}};
        record->GotRewardLevelIds = claimed;
        record->GetItemCount = {this, [tickets](int item, bool) { return item == 20006 ? tickets : 0; }};
        record->NextBetTimes = {this, [this] { return nextTimes; }};
        record->ClaimMapReward = {this, [this](int level) { claims.push_back(level); }};
        record->StartBetLevelGame = {this, [this] { ++starts; }};
        record->CloseGuide = {this, [this](GuideFinishResultType) { ++guideClosed; }};
        // Nothing opens the bet windows by their ids; they are opened from their templates.
        TvUIMgr::Instance()->ShowView(Id::BetMapUI, record, "home/BetMapUI");
        EXPECT_TRUE(RunUntil([] { return Ready(Id::BetMapUI); }, 5));
        return static_cast<BetMapUI*>(Window(Id::BetMapUI));
    }

    static bool Shown(const Node* node) { return node && node->IsActiveSelf(); }
    static bool Shown(const Component* component) { return component && component->GetNode().IsActiveSelf(); }

    /// What the start button asks: the ticket part, the plus, the gold part, and both numbers.
    static std::string Costs(const BetMapUI& map) {
        const BetMapStartLevelBtn& start = *map.startBetGameBtn;
        return (Shown(start.ticketCostLayer.Get()) ? "tickets " + start.ticketCostText->text : std::string("-")) +
               (Shown(start.plusCostLayer.Get()) ? " + " : " ") +
               (Shown(start.goldTickCostLayer.Get()) ? "gold " + start.goldCostText->text : std::string("-")) + " [" +
               start.ticketCostText->text + "," + start.goldCostText->text + "]";
    }

    std::vector<int> claimed;
    std::vector<int> claims;
    int nextTimes = 2;
    int starts = 0;
    int guideClosed = 0;
};

// Each step of the multiplier is paid by a ticket while they last, the rest in gold; the button shows only the parts
// that cost something, and the plus only between two.
TEST_F(BetWindowTest, StartButtonSplitsTheStakeIntoTicketsAndGold) {
    StartToMainScene();
    struct Case {
        int tickets, betTimes;
        const char* costs;
    };
    for (const Case& c : {Case{3, 5, "tickets 3 + gold 200 [3,200]"}, Case{0, 5, "- gold 500 [0,500]"},
                          Case{10, 2, "tickets 2 - [2,0]"}}) {
        BetMapUI* map = OpenMap(4, c.tickets);
        ASSERT_NE(map, nullptr);
        map->UpdateBetTimes(c.betTimes);
        EXPECT_EQ(Costs(*map), c.costs) << c.tickets << " tickets at x" << c.betTimes;
        GameViewController::Instance().CloseView(Id::BetMapUI);
        ASSERT_TRUE(RunUntil([] { return Gone(Id::BetMapUI); }, 5));
    }
}

// Four levels won: four points passed, the fifth current under the arrow, the first chest ready and the second
// locked. The ready one pays once when tapped; a locked one and one already claimed pay nothing.
TEST_F(BetWindowTest, MapShowsTheCycleAndPaysEachChestOnce) {
    StartToMainScene();
    claimed = {7};
    BetMapUI* map = OpenMap(4, 0);
    ASSERT_NE(map, nullptr);
    std::vector<MapLevelPointState> states;
    for (const Handle<BetMapLevelItem>& item : map->LevelItems()) {
        states.push_back(item->State());
    }
    EXPECT_THAT(states, ElementsAre(MapLevelPointState::Passed, MapLevelPointState::Passed, MapLevelPointState::Passed,
                                    MapLevelPointState::Passed, MapLevelPointState::Current, MapLevelPointState::Lock,
                                    MapLevelPointState::Lock, MapLevelPointState::Lock, MapLevelPointState::Lock,
                                    MapLevelPointState::Lock));
    EXPECT_TRUE(Shown(map->curLevelTipItem.Get()));
    EXPECT_EQ(map->curLevelTipItem->GetNode().AnchoredPosition(), map->levelItemPoses[4]->AnchoredPosition());
    ASSERT_EQ(map->RewardItems().size(), 2u);
    BetMapRewardBoxItem& ready = *map->RewardItems()[0];
    BetMapRewardBoxItem& done = *map->RewardItems()[1];
    EXPECT_EQ(ready.ClaimStateInView(), RewardClaimState::Unlock);
    EXPECT_EQ(done.ClaimStateInView(), RewardClaimState::Claimed);

    ready.triggerBtn->clickButton->Click();
    ready.triggerBtn->clickButton->Click();
    done.triggerBtn->clickButton->Click();
    EXPECT_THAT(claims, ElementsAre(3));
    EXPECT_EQ(ready.ClaimStateInView(), RewardClaimState::Claimed);

    LogCapture log;
    map->ClaimMapReward(7);
    EXPECT_THAT(claims, ElementsAre(3));
    EXPECT_TRUE(log.Contains("error in ClaimMapReward. you have claim this reward"));

    map->startBetGameBtn->clickButton->Click();
    EXPECT_EQ(starts, 1);
    map->nextBetTimesBtn->clickButton->Click();
    EXPECT_EQ(map->Data()->betTimes, 2);
    EXPECT_EQ(map->nextBetTimesBtn->buttonInfoLabel->text,
              TextConfigManager::Instance().GetText("multiplication_sign") + "2");
    EXPECT_EQ(guideClosed, 1);
}

// With the cycle won, the all-solved button takes the start button's place and the arrow and the multiplier go; on
// the very first visit the hand points at the start button, which sits alone in the middle.
TEST_F(BetWindowTest, AllSolvedAndFirstVisitLayouts) {
    StartToMainScene();
    BetMapUI* map = OpenMap(10, 0);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(Shown(map->allLevelPassBtn.Get()));
    EXPECT_FALSE(Shown(map->startBetGameBtn.Get()));
    EXPECT_FALSE(Shown(map->curLevelTipItem.Get()));
    EXPECT_FALSE(Shown(map->nextBetTimesBtn.Get()));
    EXPECT_EQ(map->startBetGameBtn->GetNode().AnchoredPosition().x, 0);
    LogCapture log;
    map->StartBetGame();
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(log.Contains("error in StartBetGame"));
    GameViewController::Instance().CloseView(Id::BetMapUI);
    ASSERT_TRUE(RunUntil([] { return Gone(Id::BetMapUI); }, 5));

    map = OpenMap(0, 0, true);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(Shown(map->handTipLayer.Get()));
    EXPECT_FALSE(Shown(map->nextBetTimesBtn.Get()));
    EXPECT_TRUE(Shown(map->startBetGameBtn.Get()));
    EXPECT_EQ(map->startBetGameBtn->GetNode().AnchoredPosition().x, 0);
}

// Leaving by quitting tells nobody the window closed; resuming runs the resume action and then says so.
TEST_F(BetWindowTest, QuitConfirmationAnnouncesOnlyAResume) {
    StartToMainScene();
    std::vector<std::string> heard;
    struct Listener : IEventObserver {
        std::vector<std::string>* heard;
        std::vector<std::string> ListEventInterests() override {
            return {"ui_show_quit_confirm_bet", "ui_CLOSE_quit_confirm_bet"};
        }
        void HandleEvent(EventData& e) override { heard->push_back(e.Name()); }
    } listener;
    listener.heard = &heard;
    VelmoraEntry::GetModule<IEventManager>()->Bus().Subscribe(&listener);

    const auto open = [this, &heard](std::vector<std::string>& actions) {
        auto record = std::make_shared<BetQuitConfirmUIData>();
        record->goldValue = 600;
        record->starValue = 3;
        record->quitAction = {this, [&actions] {
                                  actions.emplace_back("quit");
                                  GameViewController::Instance().CloseView(Id::BetQuitConfirmUI);
                              }};
        record->resumeAction = {this, [&actions] {
                                    actions.emplace_back("resume");
                                    GameViewController::Instance().CloseView(Id::BetQuitConfirmUI);
                                }};
        TvUIMgr::Instance()->ShowView(Id::BetQuitConfirmUI, record, "home/BetQuitConfirmUI");
        EXPECT_TRUE(RunUntil([] { return Ready(Id::BetQuitConfirmUI); }, 5));
        heard.clear();
    };

    std::vector<std::string> actions;
    open(actions);
    auto* window = static_cast<BetQuitConfirmUI*>(Window(Id::BetQuitConfirmUI));
    EXPECT_EQ(window->goldValueText->text, "600");
    window->quitBtn->clickButton->Click();
    ASSERT_TRUE(RunUntil([] { return Gone(Id::BetQuitConfirmUI); }, 5));
    EXPECT_THAT(actions, ElementsAre("quit"));
    EXPECT_TRUE(heard.empty());

    actions.clear();
    open(actions);
    static_cast<BetQuitConfirmUI*>(Window(Id::BetQuitConfirmUI))->resumeBtn->clickButton->Click();
    ASSERT_TRUE(RunUntil([] { return Gone(Id::BetQuitConfirmUI); }, 5));
    EXPECT_THAT(actions, ElementsAre("resume"));
    EXPECT_THAT(heard, ElementsAre("ui_CLOSE_quit_confirm_bet"));
    VelmoraEntry::GetModule<IEventManager>()->Bus().Unsubscribe(&listener);
}

} // namespace
} // namespace Velmora
