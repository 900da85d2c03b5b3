#include <string>
#include <utility>
#include <vector>

#include "economy/logic/DailyMissionCtrl.h"
#include "engine/core/Clock.h"
#include "engine/text/Label.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/ScrollView.h"
#include "events/logic/StarRankCtrl.h"
#include "events/views/StarRankUI.h"
#include "framework/BuildSettings.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/StarRankUIData.h"

namespace Velmora {
namespace {

/// The rank list in the main scene, over a record of ten places made here or over the shipped tournament.
class RankListWindowTest : public MainSceneTest {
protected:
    /// Ten places; the player ("Me") holds `mine`, the others are "AI 1" to "AI 9" in order.
    static std::vector<UserRankData> Places(int mine) {
        std::vector<UserRankData> rows;
        for (int rank = 1, ai = 1; rank <= 10; ++rank) {
            UserRankData row;
            row.rank = rank;
            row.isAI = rank != mine;
            row.userName = row.isAI ? "AI " + std::to_string(ai++) : "Me";
            row.score = 100 - rank;
            row.rewardNum = 1000 / rank;
            rows.push_back(row);
        }
        return rows;
    }

    RankListUIData Record(std::vector<UserRankData> rows) {
        RankListUIData record;
        record.GetRankListUIData = [rows] { return rows; };
        record.endTimePoint = Clock::LocalNow().AddSeconds(3600);
        record.getMyOldRankDataForRankList = [this] { return std::pair(oldRank, 0); };
        record.onChangeAnimComplete = [this] {
            oldRank = 2;
            ++stored;
        };
        return record;
    }

    static RankListUI* List() { return dynamic_cast<RankListUI*>(Window(Id::RankListUI)); }

    static std::string NameAt(int index) {
        RankListItemCellView* row = List()->RowAt(index);
        return row && row->nameText ? row->nameText->text : std::string("?");
    }
    static std::string PlaceAt(int index) {
        RankListItemCellView* row = List()->RowAt(index);
        return row && row->rankText ? row->rankText->text : std::string("?");
    }

    int oldRank = 0;
    int stored = 0;
};

// Risen from 6th to 2nd: while the row travels, places 2 to 5 show the order from before and 6th shows the player,
// each with its own place and reward; once it has landed every place shows its own row and the rank is stored once.
TEST_F(RankListWindowTest, APlayerWhoMovedUpPassesTheOldOrderOnTheWay) {
    StartToMainScene();
    oldRank = 6;
    const std::vector<UserRankData> rows = Places(2);
    GameViewController::Instance().ShowView(Id::RankListUI, Record(rows));
    ASSERT_TRUE(RunUntil([] { return List() && List()->RowAt(9); }, 5));
    RunSeconds(0.8f);
    EXPECT_EQ(NameAt(0), "AI 1");
    for (int index = 1; index <= 4; ++index) {
        EXPECT_EQ(NameAt(index), rows[index + 1].userName) << "place " << index + 1;
        EXPECT_EQ(PlaceAt(index), std::to_string(index + 1));
    }
    EXPECT_EQ(NameAt(5), "Me");
    EXPECT_EQ(PlaceAt(5), "6");
    EXPECT_EQ(NameAt(6), rows[6].userName);
    EXPECT_EQ(stored, 0);

    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::RankListUI); }, 5));
    RunSeconds(0.2f);
    EXPECT_EQ(stored, 1);
    for (int index = 0; index < 10; ++index) {
        EXPECT_EQ(NameAt(index), rows[index].userName) << "place " << index + 1;
    }
    EXPECT_EQ(List()->GetNode().Find("Row"), nullptr) << "the travelling copy is gone";
}

// Risen from 12th to 2nd, past more rows than the view holds: the lifted row never leaves the list's view, and once
// it shows its new place no row lies under it, so no place is shown twice.
TEST_F(RankListWindowTest, TheLiftedRowStaysInViewAndLandsOnAnEmptyPlace) {
    StartToMainScene();
    oldRank = 12;
    std::vector<UserRankData> rows;
    for (int rank = 1; rank <= 15; ++rank) {
        UserRankData row;
        row.rank = rank;
        row.isAI = rank != 2;
        row.userName = row.isAI ? "AI " + std::to_string(rank) : "Me";
        row.score = 100 - rank;
        rows.push_back(row);
    }
    GameViewController::Instance().ShowView(Id::RankListUI, Record(rows));
    ASSERT_TRUE(RunUntil([] { return List() && List()->RowAt(0); }, 5));
    int outside = 0;
    int under = 0;
    bool landed = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            RankListUI& list = *List();
            Node* copy = list.GetNode().Find("Row");
            const auto* view = copy ? copy->GetComponent<RankListItemCellView>() : nullptr;
            if (!view || !list.scroll || !copy->IsActiveInHierarchy()) {
                return TakesInput(Id::RankListUI);
            }
            const Rect lifted = copy->WorldRect();
            const Rect shown = list.scroll->GetNode().WorldRect();
            outside += lifted.min.y < shown.min.y - 1 || lifted.max.y > shown.max.y + 1 ? 1 : 0;
            if (view->rankText && view->rankText->text == "2") {
                landed = true;
                for (int index = 0; index < 15; ++index) {
                    RankListItemCellView* row = list.RowAt(index);
                    if (row && row->container && row->container->IsActiveInHierarchy()) {
                        const Rect met = row->container->WorldRect().Intersection(lifted);
                        under += !met.IsEmpty() && met.Height() > lifted.Height() / 4 ? 1 : 0;
                    }
                }
            }
            return false;
        },
        10));
    EXPECT_TRUE(landed);
    EXPECT_EQ(outside, 0) << "frames with the lifted row outside the list";
    EXPECT_EQ(under, 0) << "rows seen under the landed row";
}

// The stand-ins apply only to a player who moved up, and only between the new place and the old.
TEST_F(RankListWindowTest, StandInsCoverOnlyThePlacesThePlayerPassed) {
    StartToMainScene();
    const std::vector<UserRankData> rows = Places(2);
    GameViewController::Instance().ShowView(Id::RankListUI, Record(rows));
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::RankListUI); }, 5));
    RankListUI& list = *List();
    struct Case {
        int old;
        int place;
        std::string shows;
    };
    for (const Case& c : std::vector<Case>{{6, 1, ""},
                                           {6, 2, "AI 2"},
                                           {6, 5, "AI 5"},
                                           {6, 6, "Me"},
                                           {6, 7, ""},
                                           {-1, 3, ""},
                                           {2, 2, ""},
                                           {1, 2, ""},
                                           {11, 10, "AI 9"}}) {
        oldRank = c.old;
        const std::optional<UserRankData> stand = list.GetFakeRankData(c.place);
        EXPECT_EQ(stand ? stand->userName : std::string(), c.shows) << "old " << c.old << ", place " << c.place;
    }
}

// The reward number is outlined in its place's colour: one each for the first three, the last for every place below.
TEST_F(RankListWindowTest, EachPlaceOutlinesItsRewardInItsOwnColour) {
    StartToMainScene();
    GameViewController::Instance().ShowView(Id::RankListUI, Record(Places(5)));
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::RankListUI); }, 5));
    const RankListUI& list = *List();
    ASSERT_EQ(list.rewardNumMats.size(), 4u);
    EXPECT_EQ(list.GetRewardNumMat(0), nullptr);
    EXPECT_EQ(list.GetRewardNumMat(9), list.GetRewardNumMat(4));
    for (int index = 0; index < 10; ++index) {
        const Color& want = list.rewardNumMats[std::min(index, 3)];
        const Color& got = list.RowAt(index)->rewardText->outlineColor;
        EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b) << "place " << index + 1;
    }
}

// The automatic opening comes once a round, while it runs and the player has stars.
TEST_F(RankListWindowTest, TheListOpensByItselfOnceARoundWhenThePlayerHasStars) {
    StartToMainScene();
    StarRankCtrl* rank = GameCtrl::Instance()->StarRank();
    ASSERT_NE(rank, nullptr);
    rank->ActivityStart();
    GameViewController& view = GameViewController::Instance();
    EXPECT_FALSE(view.TryActivelyShowRankList()) << "no stars yet";
    rank->SetStarNumBD(4);
    ASSERT_TRUE(view.TryActivelyShowRankList());
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::RankListUI); }, 5));
    EXPECT_TRUE(rank->IsRanklistEverPopedThisRound());
    List()->CloseView();
    ASSERT_TRUE(RunUntil([] { return Gone(Id::RankListUI); }, 5));
    EXPECT_FALSE(view.TryActivelyShowRankList()) << "once a round";
}

// The home button: a player without stars in a running round gets the start window, once a day; one with stars
// gets the list.
TEST_F(RankListWindowTest, TheTournamentButtonOffersTheStartWindowOnceThenTheList) {
    StartToMainScene();
    StarRankCtrl* rank = GameCtrl::Instance()->StarRank();
    ASSERT_NE(rank, nullptr);
    for (int win = 0; win < 20; ++win) {
        GameCtrl::Instance()->PlayerInfo()->OnLevelPass(KlondikeSolitaireSDK::SolitaireMode::Main, false);
    }
    ASSERT_TRUE(rank->IsActivityUnlocked());
    rank->ActivityStart();
    GameViewController& view = GameViewController::Instance();
    view.TryShowRanklistUI();
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::StarRankStartUI); }, 5));
    EXPECT_TRUE(rank->StarRankStartTipPoped()) << "the showing is noted";
    Window(Id::StarRankStartUI)->CloseView();
    ASSERT_TRUE(RunUntil([] { return Gone(Id::StarRankStartUI); }, 5));
    EXPECT_FALSE(view.CheckShowRankListStartUI()) << "shown today already";

    rank->SetStarNumBD(3);
    view.TryShowRanklistUI();
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::RankListUI); }, 5));
    EXPECT_TRUE(Gone(Id::StarRankStartUI));
}

// A mission's "go" leads to where it is done: the calendar for the daily deal, a main level for the others.
TEST_F(RankListWindowTest, AMissionsGoLeadsToWhereItIsDone) {
    StartToMainScene();
    GameViewController& view = GameViewController::Instance();
    view.DailyMissionOnGoClick(DailyMissionConst::MISSION_ID_INIT);
    RunSeconds(0.5f);
    EXPECT_TRUE(Gone(Id::DailyChallengeUI));
    EXPECT_TRUE(Gone(Id::MainGameUI));
    view.DailyMissionOnGoClick(DailyMissionConst::MISSION_ID_DAILY_CHALLENGE);
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::DailyChallengeUI); }, 5));
    Window(Id::DailyChallengeUI)->CloseView();
    ASSERT_TRUE(RunUntil([] { return Gone(Id::DailyChallengeUI); }, 5));
    view.DailyMissionOnGoClick(DailyMissionConst::MISSION_ID_MAIN_LEVEL);
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MainGameUI); }, 10));
    EXPECT_EQ(GameCtrl::Instance()->CurGameMode(), KlondikeSolitaireSDK::SolitaireMode::Main);
}

// In debug builds the list carries the panel of the active opponents, the longest planned first.
TEST_F(RankListWindowTest, ADebugBuildListsTheActiveOpponentsLongestPlannedFirst) {
    StartToMainScene();
    BuildSettings settings = BuildSettings::Instance();
    settings.isDebug = true;
    BuildSettings::SetInstance(settings);
    std::vector<UserRankData> rows = Places(2);
    for (const auto& [index, planned] : std::vector<std::pair<int, int>>{{0, 300}, {3, 900}, {5, 600}}) {
        rows[index].isActive = true;
        rows[index].expectiveActiveTime = planned;
    }
    GameViewController::Instance().ShowView(Id::RankListUI, Record(rows));
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::RankListUI); }, 5));
    std::vector<std::string> names;
    for (const UserRankData& row : List()->ActiveOpponents()) {
        names.push_back(row.userName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{rows[3].userName, rows[5].userName, rows[0].userName}));
    Node* overlay = List()->GetNode().Find("DebugOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(overlay->GetComponent<ImGuiLayer>(), nullptr);
    settings.isDebug = false;
    BuildSettings::SetInstance(settings);
}

} // namespace
} // namespace Velmora
