#include <string>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AlbumDetailDialogUI.h"
#include "aquarium/views/AlbumRewardBoxItemUI.h"
#include "aquarium/views/SelectAquariumDialogUI.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "tools/logic/GuideCtrl.h"
#include "tools/views/guide/GuideUI.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

/// The aquarium selection, the album's boxes and the first-time guide, in the running game over the shipped pack.
class AquariumWindowsTest : public MainSceneTest {
protected:
    /// A player with one win whose first guides are behind them, so home takes taps.
    void StartGuided(bool guidesDone) {
        if (guidesDone) {
            StoreText("Guide", R"({"Version":1,"stepStates":[{"id":1,"state":2},{"id":2,"state":2},)"
                               R"({"id":7,"state":2},{"id":8,"state":2}]})");
        }
        StartToMainScene();
    }

    static AquariumController& Store() { return *GameCtrl::Instance()->Aquarium(); }

    static Node* Row(int index) {
        Node* rows = Window(Id::SelectAquariumDialog)->GetNode().Find("Window/Panel/Content/List/Rows");
        // The header comes first, then the tutorial's marker, then the rows in order.
        return rows ? rows->Child(index + 2) : nullptr;
    }
};

TEST_F(AquariumWindowsTest, SwitchingTakesOnlyOwnedAquariumsAndTheListFollowsUnderTheLoadingWindow) {
    StartGuided(true);
    Store().UnlockAquarium(41102, ItemGotSourceType::none);
    GameViewController::Instance().ClickShowAquaiumListUI();
    ASSERT_TRUE(RunUntil([] { return Ready(Id::SelectAquariumDialog) && Row(0); }, 10));
    auto* current = Row(0)->GetComponent<SelectAquariumItem>();
    auto* owned = Row(1)->GetComponent<SelectAquariumItem>();
    auto* locked = Row(2)->GetComponent<SelectAquariumItem>();
    ASSERT_TRUE(current && owned && locked);
    EXPECT_TRUE(current->InUse->IsActiveInHierarchy());
    EXPECT_TRUE(owned->Switch->IsActiveInHierarchy());
    EXPECT_TRUE(locked->Locked->IsActiveInHierarchy());
    EXPECT_EQ(locked->LockedText->text, "Unlocks at level 35");

    // A locked row takes the tap and changes nothing: the first catch cannot own it for free.
    locked->Switch_btn->Click();
    EXPECT_EQ(Store().CurrentAquariumID(), 41101);
    EXPECT_FALSE(Store().AquariumIsUnLock(41103));

    owned->Switch_btn->Click();
    EXPECT_EQ(Store().CurrentAquariumID(), 41102);
    EXPECT_TRUE(owned->InUse->IsActiveInHierarchy());
    EXPECT_TRUE(current->Switch->IsActiveInHierarchy());
    ASSERT_TRUE(RunUntil([] { return Ready(Id::SelectAquariumLoading); }, 5));
    RunSeconds(SelectAquariumLoadingUI::kLifeSeconds + 0.5f);
    EXPECT_TRUE(Gone(Id::SelectAquariumLoading));
    EXPECT_TRUE(Ready(Id::SelectAquariumDialog));

    // The row of the current aquarium closes the window without a switch.
    owned->Switch_btn->Click();
    current = nullptr;
    ASSERT_TRUE(RunUntil([] { return Gone(Id::SelectAquariumDialog); }, 5));
    EXPECT_EQ(Store().CurrentAquariumID(), 41102);
}

TEST_F(AquariumWindowsTest, TheAlbumPaysEachReachedBoxOnceInTurnAndStoresTheClaimWithTheGrant) {
    StartGuided(true);
    for (int fish = 40101; fish <= 40108; ++fish) {
        Store().GetNewFish(fish, ItemGotSourceType::none, 41101);
    }
    PlayerPropertyCtrl& property = *GameCtrl::Instance()->PlayerProperty();
    const int coins = property.GetItemCount(20001, false);
    GameViewController::Instance().ShowAlbumMainDialog();
    ASSERT_TRUE(RunUntil([] { return Ready(Id::AlbumRewardDialog); }, 5));

    // The first box (150 coins, 4 fish): the claim is stored as it is granted, before any flight or closing.
    Press(Id::AlbumRewardDialog, "Window/Panel/Content/Collect");
    EXPECT_EQ(property.GetItemCount(20001, false), coins + 150);
    std::vector<AquariumBox>* boxes = Store().GetAquariumBox(41101, 8);
    ASSERT_NE(boxes, nullptr);
    EXPECT_TRUE((*boxes)[0].isReward);
    EXPECT_TRUE((*boxes)[1].isCan);

    // The second (a card back, 8 fish) follows once the first window has gone.
    ASSERT_TRUE(RunUntil([] { return Gone(Id::AlbumRewardDialog); }, 10));
    ASSERT_TRUE(RunUntil([] { return Ready(Id::AlbumRewardDialog); }, 5));
    Press(Id::AlbumRewardDialog, "Window/Panel/Content/Collect");
    ASSERT_TRUE(RunUntil([] { return Gone(Id::AlbumRewardDialog); }, 10));
    EXPECT_TRUE((*Store().GetAquariumBox(41101, 8))[1].isReward);
    // Nothing else is due: the album frees its input.
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::AlbumMainDialog); }, 5));

    // Reopened, it pays nothing more.
    Window(Id::AlbumMainDialog)->CloseView();
    ASSERT_TRUE(RunUntil([] { return Gone(Id::AlbumMainDialog); }, 5));
    GameViewController::Instance().ShowAlbumMainDialog();
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::AlbumMainDialog); }, 5));
    RunSeconds(2);
    EXPECT_TRUE(Gone(Id::AlbumRewardDialog));
    EXPECT_EQ(property.GetItemCount(20001, false), coins + 150);
}

// Each move plays its clip, "Back" into the bag or "Enter" into the aquarium, unless one of them is playing; the close
// plays for 0.333 s before the card hears whether the aquarium's copies changed.
TEST_F(AquariumWindowsTest, TheFishDetailShowsEachMoveAndTellsTheCardOnlyOnceItsCloseHasPlayed) {
    StartGuided(true);
    Store().GetNewFish(40101, ItemGotSourceType::none, 41101);
    std::vector<bool> heard;
    AlbumMainDialogData entry;
    entry.isFish = entry.isActive = true;
    entry.fishConfig = Store().GetFishConfig(40101);
    entry.CloseAlbumDetailAction = {[&heard](bool changed) { heard.push_back(changed); }};
    GameViewController::Instance().ShowAlbumDetailDialog(entry);
    ASSERT_TRUE(RunUntil([] { return Ready(Id::AlbumDetailDialog); }, 5));
    auto* detail = dynamic_cast<AlbumDetailDialogUI*>(Window(Id::AlbumDetailDialog));
    ASSERT_NE(detail, nullptr);
    auto* animator = detail->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    Node* token = detail->GetNode().Find("Window/Panel/Content/Counts/Token");
    ASSERT_NE(token, nullptr);
    EXPECT_FALSE(token->IsActiveSelf());

    Press(Id::AlbumDetailDialog, "Window/Panel/Content/ToBag");
    EXPECT_TRUE(animator->IsInState("Back"));
    RunSeconds(0.15f);
    EXPECT_TRUE(token->IsActiveSelf());
    // Put back while the first move still shows: the counts follow, the clip plays on.
    Press(Id::AlbumDetailDialog, "Window/Panel/Content/ToAquarium");
    EXPECT_EQ(Store().GetFishAquariumCount(40101, 41101), 1);
    EXPECT_TRUE(animator->IsInState("Back"));
    RunSeconds(0.5f);
    EXPECT_FALSE(token->IsActiveSelf());
    Press(Id::AlbumDetailDialog, "Window/Panel/Content/ToBag");
    RunSeconds(0.6f);
    Press(Id::AlbumDetailDialog, "Window/Panel/Content/ToAquarium");
    EXPECT_TRUE(animator->IsInState("Enter"));
    RunSeconds(0.6f);

    Press(Id::AlbumDetailDialog, "Window/CloseButton");
    const double pressed = Time::Now();
    EXPECT_TRUE(animator->IsInState("Close"));
    ASSERT_TRUE(RunUntil([&heard] { return !heard.empty(); }, 2));
    EXPECT_NEAR(Time::Now() - pressed, 0.333, 0.05);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(Gone(Id::AlbumDetailDialog));
}

// The first home visit: the guide lifts the fishing entry alone above its veil; the back key does nothing. The
// entrance's tap ends the step, and whatever the fishing window does with the next one, the screen is free again.
TEST_F(AquariumWindowsTest, TheFirstHomeVisitLeadsToFishingAndNeverStrandsThePlayer) {
    StartGuided(false);
    GuideUI* guide = nullptr;
    ASSERT_TRUE(RunUntil(
        [&guide] {
            guide = TvUIMgr::Instance() ? dynamic_cast<GuideUI*>(TvUIMgr::Instance()->GuideUI()) : nullptr;
            return guide && guide->HasStep() && guide->IsBlocking();
        },
        15));
    EXPECT_EQ(GuideCtrl::Instance().CurrentEventType(), GuideEventType::EnterFishing);
    Button* fishing = Window(Id::HomeUI)->GetNode().Find<Button>("Window/Bottom/Fishing");
    ASSERT_NE(fishing, nullptr);
    const Canvas* lifted = fishing->GetNode().GetComponent<Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->overrideSorting);
    EXPECT_GT(lifted->sortingOrder, guide->GetCanvasLayer());

    TvUIMgr::Instance()->AndroidBackEvent();
    RunSeconds(0.5f);
    EXPECT_TRUE(Gone(Id::MessageUI));

    fishing->Click();
    EXPECT_EQ(GuideCtrl::Instance().StepState(1), 2);
    ASSERT_TRUE(RunUntil([] { return Ready(Id::FishingMainDialog); }, 10));
    ASSERT_TRUE(RunUntil([guide] { return !guide->IsBlocking() || guide->HasStep(); }, GuideUI::kNextStepWait + 2));
    // Put back in its place under the home window's canvas.
    EXPECT_FALSE(lifted->overrideSorting);
}

} // namespace
} // namespace Velmora
