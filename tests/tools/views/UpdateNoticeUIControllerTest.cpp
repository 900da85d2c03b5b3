/*
 * Fills the update notice from its packed template and checks which buttons show and how tall the
 * text area becomes. Fill builds a record with as many buttons as asked for, hands it to the
 * notice and runs a frame, after which the tests read the state of the nodes. A notice can be
 * filled again, and the tests do so to see one state replace another.
 */
#include "tools/views/update/UpdateNoticeUIController.h"

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "home/views/BaseButtonColtroller.h"
#include "support/engine/EngineTest.h"
#include "ui/window/BaseDialogUIController.h"

namespace Velmora {
namespace {

/// The shipped notice, filled directly as the window manager would.
class UpdateNoticeTest : public EngineTest {
protected:
    UpdateNoticeTest() {
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Node* made = Assets::Instantiate("tools/UpdateNoticeUI", canvas);
        notice = made != nullptr ? made->GetComponent<UpdateNoticeUIController>() : nullptr;
    }

    void Fill(std::string content, int buttons) {
        UpdateNoticeUIData record;
        record.TitleInfo = "New";
        record.ContentInfo = std::move(content);
        for (int i = 0; i < buttons; ++i) {
            // Buttons are labelled from zero, so two buttons are B0 and B1, and each callback
            // keeps its own copy of i.
            record.ButtonInfo.push_back({"B" + std::to_string(i), {notice, [this, i] { clicked = i; }}});
        }
        record.CloseAction = {notice, [this] { closedByTopBar = true; }};
        notice->InitExternalData(record);
        RunFrames(1);
    }

    bool CloseShown() const { return notice->topCtrl->closeButtonCtrl->GetNode().IsActiveInHierarchy(); }

    UpdateNoticeUIController* notice = nullptr;
    int clicked = -1;
    bool closedByTopBar = false;
};

TEST_F(UpdateNoticeTest, OneButtonHidesTheCloseButtonAndTwoShowIt) {
    ASSERT_NE(notice, nullptr);
    Fill("Short.", 1);
    EXPECT_FALSE(CloseShown());
    EXPECT_TRUE(notice->singleButtonParent->IsActiveInHierarchy());
    EXPECT_FALSE(notice->doubleButtonParent->IsActiveInHierarchy());
    // The same notice is filled again, so the second filling has to undo what the first one hid.
    Fill("Short.", 2);
    EXPECT_TRUE(CloseShown());
    EXPECT_TRUE(notice->doubleButtonParent->IsActiveInHierarchy());
    EXPECT_EQ(notice->buttonCtrlx2_1->GetNode().Find<Label>("Label")->text, "B1");
}

TEST_F(UpdateNoticeTest, TheTextAreaKeepsItsBaseHeightAndGrowsWithALongText) {
    ASSERT_NE(notice, nullptr);
    Fill("Short.", 1);
    EXPECT_FLOAT_EQ(notice->contentParent->Size().y, UpdateNoticeUIController::contentBaseH);
    std::string longText;
    for (int i = 0; i < 40; ++i) {
        longText += "A long line of news about the new version. ";
    }
    Fill(longText, 1);
    // Forty copies of a 43-character sentence make 1720 characters, enough to need more than the
    // base height.
    const float preferred = notice->contentLabel->PreferredSize().y;
    EXPECT_GT(preferred, UpdateNoticeUIController::contentBaseH);
    // A long text gets its preferred height plus one space above and one below, with a tolerance
    // of one unit for rounding.
    EXPECT_NEAR(notice->contentParent->Size().y, preferred + 2 * UpdateNoticeUIController::space, 1);
}

} // namespace
} // namespace Velmora
