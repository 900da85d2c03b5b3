#include <string>
#include <vector>

#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "events/logic/PassController.h"
#include "events/views/PassUI.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

/// The pass window in the main scene over the shipped first season (20 levels, level 5 a fish), unlocked by the
/// player's level.
class PassWindowsTest : public MainSceneTest {
protected:
    void StartAtLevel(int level) {
        StartToMainScene();
        GameCtrl::Instance()->PlayerInfo()->BD_SetPlayerLevel(20);
        pass = GameCtrl::Instance()->Pass();
        pass->RefreshSeasonData(true);
        pass->BackDoorSetPassLevel(level);
    }

    void Open(bool levelUp) {
        GameViewController::Instance().ShowView(Id::PassDialog, levelUp);
        ASSERT_TRUE(RunUntil([] { return TakesInput(Id::PassDialog); }, 5));
    }

    static PassMainDialogUI* PassWindow() { return dynamic_cast<PassMainDialogUI*>(Window(Id::PassDialog)); }

    static Button* ButtonOf(int level, std::string_view path) {
        Node* row = PassWindow()->RowOf(level);
        return row ? row->Find<Button>(path) : nullptr;
    }

    static bool Usable(Button* button) { return button && button->GetNode().IsActiveInHierarchy(); }

    int Coins() const { return GameCtrl::Instance()->PlayerProperty()->GetItemCount(ItemHelper::Coin, true); }

    PassController* pass = nullptr;
};

// Reached levels offer their claims and levels above the current one are locked; a free claim pays once and leaves
// the video claim of its row.
TEST_F(PassWindowsTest, ReachedLevelsClaimOnceAndLevelsAboveAreLocked) {
    StartAtLevel(4);
    Open(false);
    EXPECT_TRUE(Usable(ButtonOf(1, "Free/Claim")));
    EXPECT_TRUE(Usable(ButtonOf(4, "Rv/Claim")));
    EXPECT_FALSE(Usable(ButtonOf(6, "Free/Claim"))) << "level 6 is above level 4";
    EXPECT_FALSE(Usable(ButtonOf(5, "Claim"))) << "the fish of level 5 is not reached";

    // A video that does not play to its end pays nothing and leaves the claim.
    const int coins = Coins();
    ButtonOf(1, "Rv/Claim")->Click();
    RunSeconds(12);
    EXPECT_EQ(pass->GetRvStatus(1), 0);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(Usable(ButtonOf(1, "Rv/Claim")));

    ButtonOf(1, "Free/Claim")->Click();
    RunSeconds(1);
    EXPECT_EQ(pass->GetFreeStatus(1), 1);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_FALSE(Usable(ButtonOf(1, "Free/Claim")));
    EXPECT_TRUE(Usable(ButtonOf(1, "Rv/Claim")));
}

// A big level pays its coins and experience, closes the pass and shows its fish.
TEST_F(PassWindowsTest, ABigLevelShowsItsFishAfterTheClaim) {
    StartAtLevel(5);
    Open(false);
    ASSERT_TRUE(Usable(ButtonOf(5, "Claim")));
    ButtonOf(5, "Claim")->Click();
    EXPECT_EQ(pass->GetFreeStatus(5), 1);
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::BallRewardDialog); }, 6));
    EXPECT_TRUE(Gone(Id::PassDialog));
}

// A level-up opening first shows the progress from before the last deal, then climbs to the new level.
TEST_F(PassWindowsTest, ALevelUpOpeningShowsTheOldProgressThenClimbs) {
    StartAtLevel(3);
    GameViewController::Instance().ShowView(Id::PassDialog, true);
    ASSERT_TRUE(RunUntil([] { return Window(Id::PassDialog) != nullptr; }, 5));
    RunSeconds(0.5f);
    const int need = pass->GetLevelNeedExp(3);
    EXPECT_EQ(PassWindow()->progressTxt->text,
              std::to_string(std::max(need + pass->CurExp() - pass->LevelExp(), 0)) + "/" + std::to_string(need));
    EXPECT_EQ(PassWindow()->levelTxt->text, "3");
    // The ladder's lock stands in the gap under level 2, its gold reaching down to it.
    PassMainDialogUI& window = *PassWindow();
    EXPECT_GT(window.GapDepth(3), window.GapDepth(2));
    EXPECT_FLOAT_EQ(window.lockLine->AnchoredPosition().y, -window.GapDepth(2));
    EXPECT_FLOAT_EQ(window.mainProgressImage->SizeDelta().y, window.GapDepth(2) - window.BadgeDepth(1));
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::PassDialog) && !PassWindow()->touchMask->IsActiveSelf(); }, 8));
    EXPECT_EQ(PassWindow()->levelTxt->text, "4");
    EXPECT_EQ(PassWindow()->progressTxt->text, "0/" + std::to_string(pass->GetLevelNeedExp(4)));
    EXPECT_NEAR(window.lockLine->AnchoredPosition().y, -window.GapDepth(3), 0.5f);
    EXPECT_NEAR(window.lockLight->AnchoredPosition().y, -window.GapDepth(3), 0.5f);
    EXPECT_NEAR(window.mainProgressImage->SizeDelta().y, window.GapDepth(3) - window.BadgeDepth(1), 0.5f);
    EXPECT_TRUE(window.lockLine->IsActiveSelf());
}

// At the top level the rail is gold to the last badge and the lock is gone; the rail runs from the first badge to
// the last.
TEST_F(PassWindowsTest, AtTheTopLevelTheLadderIsGoldToTheLastBadge) {
    StartAtLevel(20);
    const int last = pass->MaxLevel();
    ASSERT_EQ(last, 20);
    Open(false);
    PassMainDialogUI& window = *PassWindow();
    ASSERT_NE(window.RowOf(last), nullptr);
    EXPECT_FLOAT_EQ(window.mainProgressBg->SizeDelta().y, window.BadgeDepth(last) - window.BadgeDepth(1));
    EXPECT_FLOAT_EQ(window.mainProgressImage->SizeDelta().y, window.BadgeDepth(last) - window.BadgeDepth(1));
    EXPECT_FALSE(window.lockLine->IsActiveSelf());
    EXPECT_FALSE(window.lockLight->IsActiveSelf());
}

} // namespace
} // namespace Velmora
