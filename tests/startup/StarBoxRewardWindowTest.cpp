/*
 * Opens the box reward dialog with three different items and then with extra coins, checking what
 * its second reward slot shows. All four records go through the same window id, so each item's
 * dialog is closed and gone before the next one is shown.
 */
#include <memory>
#include <string>

#include "engine/text/Label.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/BoxRewardDialogUI.h"
#include "startup/MainSceneTest.h"
#include "ui/data/BoxRewardDialogUIData.h"

namespace Velmora {
namespace {

class StarBoxRewardWindowTest : public MainSceneTest {};

// The day's item shows its own picture over its name, whichever kind it is; the box's extra coins show none.
TEST_F(StarBoxRewardWindowTest, TheDaysItemShowsItsPictureOverItsName) {
    StartToMainScene();
    const struct {
        int item;
        // The sprite name does not always contain the item id: 12002 maps to a deck cover.
        const char* picture;
    } cases[] = {{11001, "card_back_11001"}, {12002, "ui_card_deck2_cover"}, {50001, "win_ani_50001"}};
    for (const auto& each : cases) {
        auto record = std::make_shared<BoxRewardDialogUIData>();
        record->CoinsNum = 112;
        record->OtherID = each.item;
        TvUIMgr::Instance()->ShowView(Id::BoxRewardDialog, record);
        // This wait ends as soon as the window exists, so the half second after it gives the
        // dialog time to fill and open.
        ASSERT_TRUE(RunUntil([] { return Window(Id::BoxRewardDialog) != nullptr; }, 5)) << each.item;
        RunSeconds(0.5f);
        auto* window = static_cast<BoxRewardDialogUI*>(Window(Id::BoxRewardDialog));
        ASSERT_NE(window->Reward2_ItemIcon, nullptr);
        const SpriteImage& icon = *window->Reward2_ItemIcon;
        EXPECT_TRUE(icon.GetNode().IsActiveInHierarchy()) << each.item;
        EXPECT_EQ(icon.sprite ? icon.sprite->name : "none", each.picture);
        EXPECT_FALSE(window->Reward2_ItemText->text.empty()) << each.item;
        TvUIMgr::Instance()->CloseImmediately(Id::BoxRewardDialog);
        // Without this wait the next pass could find the old dialog and check the previous item's
        // picture.
        ASSERT_TRUE(RunUntil([] { return Gone(Id::BoxRewardDialog); }, 3));
    }

    auto coins = std::make_shared<BoxRewardDialogUIData>();
    coins->CoinsNum = 112;
    coins->OtherID = 20001;
    // The slot must show this 40 and not the 112 of the box's main coins.
    coins->OtherCoinsNum = 40;
    TvUIMgr::Instance()->ShowView(Id::BoxRewardDialog, coins);
    ASSERT_TRUE(RunUntil([] { return Window(Id::BoxRewardDialog) != nullptr; }, 5));
    RunSeconds(0.5f);
    auto* window = static_cast<BoxRewardDialogUI*>(Window(Id::BoxRewardDialog));
    EXPECT_FALSE(window->Reward2_ItemIcon->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(window->Reward2_CoinsText->text, "40");
}

} // namespace
} // namespace Velmora
