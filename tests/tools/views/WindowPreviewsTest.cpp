/*
 * Drives the debug previews that fill windows with sample data, and checks the result on the
 * window itself. Each test puts a preview component on the same node as the window or view it
 * feeds, sets the preview's fields and then either calls Fill or lets frames run until the preview
 * notices the change. The clock is pinned for the whole fixture because the gift preview's texts
 * depend on the time left.
 */
#include "tools/views/debug/WindowPreviews.h"

#include <gmock/gmock.h>

#include "data/config/ConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/views/BasePromote.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "home/views/CommonrewardItemUI.h"
#include "services/views/OptoutUIController.h"
#include "support/engine/EngineTest.h"
#include "support/engine/LogCapture.h"
#include "tools/views/help/HelpContentUIOld.h"
#include "tools/views/update/UpdateNoticeUIController.h"

namespace Velmora {
namespace {

class WindowPreviewsTest : public EngineTest {
protected:
    WindowPreviewsTest() {
        Clock::SetVirtual(*DateTime::FromParts(2026, 3, 1, 10, 0, 0));
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    ~WindowPreviewsTest() override { Clock::UseSystem(); }

    Node* canvas = nullptr;
};

// The preview finds the notice beside it, and its sample decides between one button and two; every click names
// itself in the error log.
TEST_F(WindowPreviewsTest, TheUpdateNoticePreviewFillsOneOrTwoButtonsThatLogTheirClicks) {
    // The packed content is mounted per test instead of in the constructor, because the gift and
    // side score tests build their nodes by hand and need none of it.
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    Node* made = Assets::Instantiate("tools/UpdateNoticeUI", canvas);
    ASSERT_NE(made, nullptr);
    auto* notice = made->GetComponent<UpdateNoticeUIController>();
    auto* preview = made->AddComponent<UpdateNoticeUITest>();
    preview->title = "Sample title";
    preview->content = "Sample news";
    preview->buttonInfo_0 = "First";
    preview->buttonInfo_1 = "Second";
    preview->singleButton = true;
    preview->Fill();
    RunFrames(1);
    EXPECT_EQ(notice->contentLabel->text, "Sample news");
    EXPECT_TRUE(notice->singleButtonParent->IsActiveInHierarchy());
    EXPECT_EQ(notice->buttonCtrlx1->GetNode().Find<Label>("Label")->text, "First");
    {
        // This capture lives only for the first click, so the checks further down read a fresh log
        // and cannot be met by this message.
        LogCapture log;
        notice->buttonCtrlx1->Click();
        EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("buttonInfo_0")));
    }

    preview->singleButton = false;
    preview->Fill();
    RunFrames(1);
    EXPECT_TRUE(notice->doubleButtonParent->IsActiveInHierarchy());
    EXPECT_EQ(notice->buttonCtrlx2_1->GetNode().Find<Label>("Label")->text, "Second");
    LogCapture log;
    notice->buttonCtrlx2_0->Click();
    notice->buttonCtrlx2_1->Click();
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("button_0")));
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("button_1")));
}

// The opt-out preview finds the notice beside it and shows the text of its key, not the key.
TEST_F(WindowPreviewsTest, TheOptOutPreviewShowsTheTextOfItsKey) {
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    ConfigManager::LoadAllConfig();
    ASSERT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
    Node* node = Node::Create("OptoutUI", canvas);
    auto* notice = node->AddComponent<OptoutUIController>();
    notice->contentTextLabel = Node::Create("Content", node)->AddComponent<Label>();
    auto* preview = node->AddComponent<OptoutUITest>();
    // Two keys in a row show that a second Fill replaces the first text. The second check in the
    // loop matters because a lookup that merely handed the key back would satisfy the first one.
    for (const char* key : {"Optout_iOS_Content", "Optout_Title"}) {
        preview->contentKey = key;
        preview->Fill();
        EXPECT_EQ(notice->contentTextLabel->text, TextConfigManager::Instance().GetText(key));
        EXPECT_NE(notice->contentTextLabel->text, key);
    }
}

// The older help pages are reached only through their preview: its fields decide the title and how many pages.
TEST_F(WindowPreviewsTest, TheOlderHelpPreviewBuildsAsManyPagesAsItsCount) {
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    Node* made = Assets::Instantiate("tools/HelpContentUIOld", canvas);
    ASSERT_NE(made, nullptr);
    auto* help = made->GetComponent<HelpContentUIOld>();
    ASSERT_NE(help, nullptr);
    auto* preview = made->AddComponent<HelpContentUITest>();
    // Going from 3 to 6 on one window shows that a new Fill ends with exactly 6 pages, not 3 + 6 =
    // 9.
    for (const int count : {3, 6}) {
        preview->ContentCount = count;
        preview->Fill();
        RunFrames(2);
        EXPECT_EQ(help->ItemCount(), count);
    }
}

// Unchanged date fields leave the entrance alone; a change of the minute alone sets it up again with the new end.
TEST_F(WindowPreviewsTest, TheGiftPreviewSetsTheEntranceUpAgainOnlyWhenADateFieldChanges) {
    Node* node = Node::Create("Gift", canvas);
    auto* promote = node->AddComponent<BasePromote>();
    promote->remindTimeTxt = Node::Create("Left", node)->AddComponent<Label>();
    auto* preview = node->AddComponent<BasePromoteUnitTesting>();
    preview->year = 2026;
    preview->month = 3;
    preview->day = 2;
    preview->hour = 12;
    RunFrames(3);
    EXPECT_EQ(preview->Applied(), 1);
    // The clock stands at 1 March 10:00 and the end lies on 2 March after 12:00, at least 26 hours
    // ahead, which is shown as whole days.
    EXPECT_EQ(promote->remindTimeTxt->text, "1 Day");
    RunFrames(3);
    EXPECT_EQ(preview->Applied(), 1);

    // Three fields change before the next frame, yet they count as one new setup, so the counter
    // goes from 1 to 2. The end is now 10:30 against a clock at 10:00, hence 30 minutes.
    preview->day = 1;
    preview->hour = 10;
    preview->minute = 30;
    RunFrames(2);
    EXPECT_EQ(preview->Applied(), 2);
    EXPECT_EQ(promote->remindTimeTxt->text, "30 Min");
    preview->minute = 45;
    RunFrames(2);
    EXPECT_EQ(preview->Applied(), 3);
    EXPECT_EQ(promote->remindTimeTxt->text, "45 Min");
}

// Each switch acts once and falls back; adding adds to what is shown, setting replaces it.
TEST_F(WindowPreviewsTest, TheSideScoreSwitchesActOnceEach) {
    Node* node = Node::Create("Side", canvas);
    auto* side = node->AddComponent<SideScore>();
    side->curScoreTxt = Node::Create("Score", node)->AddComponent<Label>();
    auto* preview = node->AddComponent<SideScoreUnitTesting>();
    preview->score = 40;
    preview->isAddScore = true;
    RunFrames(2);
    EXPECT_FALSE(preview->isAddScore);
    EXPECT_EQ(side->Score(), 40);
    // Raising the switch again adds the same 40 to the 40 already shown. Two frames run, so a
    // switch that stayed up would have added twice and given 120.
    preview->isAddScore = true;
    RunFrames(2);
    EXPECT_EQ(side->Score(), 80) << "one addition a raise of the switch";
    preview->score = 7;
    preview->isSetScore = true;
    RunFrames(2);
    EXPECT_FALSE(preview->isSetScore);
    // Setting ignores the 80 that was there; adding would have given 87.
    EXPECT_EQ(side->Score(), 7);
    EXPECT_EQ(side->curScoreTxt->text, "7");
}

} // namespace
} // namespace Velmora
