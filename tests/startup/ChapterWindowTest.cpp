#include <memory>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "home/views/ChapterUI.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "ui/anim/BaseButtonAnimPlayer.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/TvUIMgr.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class ChapterWindowTest : public MainSceneTest {
protected:
    /// The level select of a player at level 23 with 22 wins, and the levels its jump action was given.
    void OpenAtLevel23() {
        StartToMainScene();
        record = std::make_shared<ChapterUIData>(GetSelectLevelUIData(*GameCtrl::Instance()));
        record->LocationLevelId = 23;
        record->CurrentMaxLevel = 23;
        record->MaxFinishedLevel = 22;
        for (MainChapterDataForUI& chapter : record->MainChapterDatas) {
            for (MainLevelDataForUI& level : chapter.LevelDatasForUI) {
                level.CanPlayLevel = level.LevelId <= 23;
                level.CurChooseLevel = level.LevelId == 23;
            }
        }
        record->JumpLevelCallback = {this, [this](int level) { jumps.push_back(level); }};
        // Nothing opens the level select by its id; it is opened from its template.
        TvUIMgr::Instance()->ShowView(Id::ChapterUI, record, "home/ChapterUI");
        ASSERT_TRUE(RunUntil([] { return Ready(Id::ChapterUI); }, 5));
        RunSeconds(0.5f);
        window = static_cast<ChapterUI*>(Window(Id::ChapterUI));
        list = window->chapterShowItem.Get();
    }

    ChapterItem* Row(int chapterId) const { return list->GetChapterItem(chapterId); }

    std::shared_ptr<ChapterUIData> record;
    std::vector<int> jumps;
    ChapterUI* window = nullptr;
    ChapterShowItem* list = nullptr;
};

// The player's chapter opens at the fifth of its levels, its rows striped as the list asks, and a playable level is
// handed on once; other chapters open and close on a tap, but a locked one ignores it and has no press look.
TEST_F(ChapterWindowTest, OpensThePlayersChapterAndStartsALevelOnce) {
    OpenAtLevel23();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(window->ChosenChapter(), nullptr);
    EXPECT_EQ(window->ChosenChapter()->ChapterId, 3);
    EXPECT_EQ(list->OpenChapterId(), 3);
    const float offset = -0.5f * window->GetNode().Size().y;
    EXPECT_FLOAT_EQ(list->ContentY(), std::max(3 * 128.0f + 6 * 59.0f + offset, 0.0f));

    ChapterItem* third = Row(3);
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(third->LevelRows().size(), 10u);
    EXPECT_FLOAT_EQ(third->GetHeight(), 10 * 59.0f + 115);
    const auto picture = [third](int index) {
        return third->LevelRows()[index]->tempLevelItemBgController->CurrentImage();
    };
    EXPECT_EQ(picture(9), "ui_chapter_level_bg_3");
    EXPECT_EQ(picture(8), "ui_chapter_level_bg_0");
    EXPECT_EQ(picture(1), "ui_chapter_level_bg_2");
    EXPECT_TRUE(Row(2)->medalObj->IsActiveSelf());
    EXPECT_FALSE(Row(3)->medalObj->IsActiveSelf());

    ChapterItem* fourth = Row(4);
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth->lockObj->IsActiveSelf());
    EXPECT_FALSE(fourth->animCtrl->IsEnabled());
    fourth->clickBtn->Click();
    RunSeconds(0.1f);
    EXPECT_EQ(list->OpenChapterId(), 3);

    third->LevelRows()[1]->clickBtn->Click();
    third->LevelRows()[2]->clickBtn->Click();
    EXPECT_THAT(jumps, ElementsAre(22));

    Row(2)->clickBtn->Click();
    RunSeconds(0.1f);
    EXPECT_EQ(list->OpenChapterId(), 2);
    EXPECT_TRUE(Row(2)->IsOpen());
    Row(2)->clickBtn->Click();
    RunSeconds(0.1f);
    EXPECT_EQ(list->OpenChapterId(), 0);
}

// Only the rows near the view exist; scrolled to the end, the coming-soon chapter shows its text and nothing else,
// and ignores taps.
TEST_F(ChapterWindowTest, RecyclesRowsAndEndsWithTheComingSoonChapter) {
    OpenAtLevel23();
    ASSERT_NE(list, nullptr);
    const std::size_t chapters = record->MainChapterDatas.size();
    ASSERT_GT(chapters, 8u);

    list->scrollRect->SetContentPosition({0, list->scrollRectTransform->Size().y});
    RunSeconds(0.2f);
    EXPECT_LT(list->Rows().size(), chapters);
    const ChapterItem* placeholder = nullptr;
    for (const Handle<ChapterItem>& row : list->Rows()) {
        if (row && row->GetData().IsComeSoon) {
            placeholder = row.Get();
        }
    }
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->comeSoonText->GetNode().IsActiveSelf());
    EXPECT_FALSE(placeholder->lockObj->IsActiveSelf());
    EXPECT_FALSE(placeholder->medalObj->IsActiveSelf());
    EXPECT_TRUE(placeholder->chpaterNameTxt->text.empty());
    EXPECT_EQ(list->OpenChapterId(), 3);
    EXPECT_NE(Row(3), nullptr) << "the open chapter keeps its row";
    EXPECT_EQ(Row(1), nullptr);
    placeholder->clickBtn->Click();
    RunSeconds(0.1f);
    EXPECT_EQ(list->OpenChapterId(), 3);
}

} // namespace
} // namespace Velmora
