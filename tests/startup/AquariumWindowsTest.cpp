#include <string>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/logic/CharacterCtrl.h"
#include "aquarium/views/AlbumDetailDialogUI.h"
#include "aquarium/views/AlbumHomeUIBtnUI.h"
#include "aquarium/views/AlbumRewardBoxItemUI.h"
#include "aquarium/views/CommonBgRoot.h"
#include "aquarium/views/FishingHomeUIBtnUI.h"
#include "aquarium/views/FishingMainDialogUI.h"
#include "aquarium/views/SelectAquariumDialogUI.h"
#include "assets/sound/AASoundMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "home/views/HomeUI.h"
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

    /// Every guide of the table behind the player.
    void StartWithEveryGuideDone() {
        StoreText("Guide", R"({"Version":1,"stepStates":[{"id":1,"state":2},{"id":2,"state":2},{"id":3,"state":2},)"
                           R"({"id":4,"state":2},{"id":5,"state":2},{"id":6,"state":2},{"id":7,"state":2},)"
                           R"({"id":8,"state":2},{"id":9,"state":2},{"id":10,"state":2}]})");
        StartToMainScene();
    }

    /// The time of the last broadcast of each of the names it is made with.
    struct Heard : IEventObserver {
        explicit Heard(std::vector<std::string> names) : names(std::move(names)) {
            VelmoraEntry::GetModule<IEventManager>()->Bus().Subscribe(this);
        }
        std::vector<std::string> ListEventInterests() override { return names; }
        void HandleEvent(EventData& event) override { at[event.Name()] = Time::Now(); }
        std::vector<std::string> names;
        std::map<std::string, double> at;
    };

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
    // Each box plays "Award", and its window opens a second later.
    const auto boxAnimator = [](const char* box) {
        UIWindowBase* album = Window(Id::AlbumMainDialog);
        Node* view = album ? album->GetNode().Find(std::string("Window/Panel/Content/Bar/Boxes/") + box) : nullptr;
        return view ? view->GetComponent<Animator>() : nullptr;
    };
    const auto secondsFromAwardToWindow = [&](const char* box) {
        EXPECT_TRUE(RunUntil([&] { return boxAnimator(box) && boxAnimator(box)->IsInState("Award"); }, 5)) << box;
        const double award = Time::Now();
        EXPECT_TRUE(RunUntil([] { return Window(Id::AlbumRewardDialog) != nullptr; }, 5)) << box;
        return Time::Now() - award;
    };
    EXPECT_NEAR(secondsFromAwardToWindow("Box1"), 1.0, 0.1);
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
    EXPECT_NEAR(secondsFromAwardToWindow("Box2"), 1.0, 0.1);
    ASSERT_TRUE(RunUntil([] { return Ready(Id::AlbumRewardDialog); }, 5));
    // Not a currency, so it closes at once: its own "Close" plays for 0.5 s before the box's close step.
    Press(Id::AlbumRewardDialog, "Window/Panel/Content/Collect");
    const double collected = Time::Now();
    ASSERT_TRUE(RunUntil([] { return Gone(Id::AlbumRewardDialog); }, 10));
    EXPECT_NEAR(Time::Now() - collected, 0.5, 0.05);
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
TEST_F(AquariumWindowsTest, HomesAlbumAndFishingButtonsShowTheCollectionAndWhatWaitsBehindThem) {
    StartGuided(true);
    auto* home = dynamic_cast<HomeUI*>(Window(Id::HomeUI));
    ASSERT_NE(home, nullptr);
    Node* album = home->GetNode().Find("Window/Bottom/Album");
    Node* fishing = home->GetNode().Find("Window/Bottom/Fishing");
    ASSERT_TRUE(album && fishing);
    Slider* bar = album->Find<Slider>("Progress");
    Node* albumRed = album->Find("Red");
    Node* fishingRed = fishing->Find("Red");
    auto* albumButton = album->GetComponent<AlbumHomeUIBtnUI>();
    auto* fishingButton = fishing->GetComponent<FishingHomeUIBtnUI>();
    ASSERT_TRUE(bar && albumRed && fishingRed && albumButton && fishingButton);
    int collected = 0;
    const int total = static_cast<int>(Store().GetAlbumExclusiveList(41101, collected).size());
    ASSERT_GT(total, 8);

    // Three fish reach no box yet; four reach the first.
    for (int fish = 40101; fish <= 40103; ++fish) {
        Store().GetNewFish(fish, ItemGotSourceType::none, 41101);
    }
    albumButton->RefreshData();
    Store().GetAlbumExclusiveList(41101, collected);
    EXPECT_NEAR(bar->Value(), static_cast<float>(collected) / static_cast<float>(total), 1e-4f);
    EXPECT_FALSE(albumRed->IsActiveSelf());
    Store().GetNewFish(40104, ItemGotSourceType::none, 41101);
    albumButton->RefreshData();
    EXPECT_TRUE(albumRed->IsActiveSelf());
    // The album pays the box as it opens; home, shown again, no longer calls.
    GameViewController::Instance().ShowAlbumMainDialog();
    ASSERT_TRUE(RunUntil([] { return Ready(Id::AlbumRewardDialog); }, 10));
    Press(Id::AlbumRewardDialog, "Window/Panel/Content/Collect");
    ASSERT_TRUE(RunUntil([] { return Gone(Id::AlbumRewardDialog); }, 10));
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::AlbumMainDialog); }, 5));
    Window(Id::AlbumMainDialog)->CloseView();
    ASSERT_TRUE(RunUntil([] { return Gone(Id::AlbumMainDialog); }, 5));
    EXPECT_FALSE(albumRed->IsActiveSelf());

    CharacterCtrl& characters = *GameCtrl::Instance()->Character();
    EXPECT_FALSE(fishingRed->IsActiveSelf());
    int locked = 0;
    for (const auto& [id, row] : characters.AllConfigs()) {
        if (!characters.HasCharacter(id)) {
            locked = id;
            break;
        }
    }
    ASSERT_NE(locked, 0);
    characters.UnlockCharacter(locked);
    fishingButton->RefreshData();
    EXPECT_TRUE(fishingRed->IsActiveSelf());
    characters.RemoveNewTip(locked);
    fishingButton->RefreshData();
    EXPECT_FALSE(fishingRed->IsActiveSelf());
}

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

// The caught fish leaps out over the boat for 1.333 s once the line is out, and then its window opens.
TEST_F(AquariumWindowsTest, TheCatchWindowOpensOnceTheFishHasLeaptOutOfTheWater) {
    StartWithEveryGuideDone();
    GameCtrl::Instance()->PlayerProperty()->AddItem(20001, 10000, ItemGotSourceType::coin, false);
    GameViewController::Instance().ShowFishingMainDialog();
    ASSERT_TRUE(RunUntil([] { return Ready(Id::FishingMainDialog); }, 10));
    RunSeconds(1.5f);
    ASSERT_TRUE(CommonBgRoot::Instance()->behindWindowsBlur);
    EXPECT_FALSE(CommonBgRoot::Instance()->behindWindowsBlur->IsEnabled());
    Heard heard({"fishing_on_out"});
    auto* fishing = dynamic_cast<FishingMainDialogUI*>(Window(Id::FishingMainDialog));
    ASSERT_NE(fishing, nullptr);
    fishing->fishingBtn->Click();
    ASSERT_TRUE(fishing->IsCasting());
    ASSERT_TRUE(RunUntil([&heard] { return heard.at.contains("fishing_on_out"); }, 15));
    ASSERT_TRUE(RunUntil([] { return Window(Id::BallRewardDialog) != nullptr; }, 5));
    EXPECT_NEAR(Time::Now() - heard.at["fishing_on_out"], FishingMainDialogUI::kLandSeconds, 0.1);
    // The fishing window shows the scene itself and keeps it sharp; the catch's dimmed window blurs it behind.
    ASSERT_TRUE(RunUntil([] { return Ready(Id::BallRewardDialog); }, 5));
    EXPECT_TRUE(CommonBgRoot::Instance()->behindWindowsBlur->IsEnabled());
}

// New fish drop into the home aquarium with one sound for the lot, however many come at once.
TEST_F(AquariumWindowsTest, FishDroppingInTogetherSoundOnce) {
    StartWithEveryGuideDone();
    RunSeconds(1);
    const AASoundMgr& sounds = AASoundMgr::Instance();
    const int before = sounds.GetAudioPlayCount("au_GetaFish");
    for (const int fish : {40101, 40102, 40103}) {
        Store().GetNewFish(fish, ItemGotSourceType::none, 41101);
    }
    Broadcast("fish_buy_new", std::vector<int>{40101, 40102, 40103});
    RunSeconds(3);
    EXPECT_EQ(sounds.GetAudioPlayCount("au_GetaFish"), before + 1);
    Store().GetNewFish(40104, ItemGotSourceType::none, 41101);
    Broadcast("fish_buy_new", 40104);
    RunSeconds(3);
    EXPECT_EQ(sounds.GetAudioPlayCount("au_GetaFish"), before + 2);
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
