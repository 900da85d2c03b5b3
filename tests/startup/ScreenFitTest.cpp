#include <memory>
#include <string>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/FishingMainDialogUI.h"
#include "aquarium/views/SelectAquariumDialogUI.h"
#include "engine/anim/Animator.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "home/views/CommonTipMgr.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "table/views/dialogs/LevelSummaryUI.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BaseCompleteData.h"

namespace Velmora {
namespace {

/// A phone or tablet window and what the pictures that fit themselves to it come to there.
struct Shape {
    Vec2Int pixels;
    /// The record banner's burst grows by this on screens taller than the layout.
    float tall;
    /// The fishing scene's light shafts, grown to cover wider, or much taller, screens.
    float shafts;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.pixels.x << "x" << shape.pixels.y;
}

class ScreenFitTest : public MainSceneTest, public ::testing::WithParamInterface<Shape> {
protected:
    static Node* Find(Id id, std::string_view path) {
        UIWindowBase* window = Window(id);
        return window ? window->GetNode().Find(path) : nullptr;
    }
};

// The design's own shape, a tall phone and a tablet.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFitTest,
                         ::testing::Values(Shape{{750, 1334}, 1, 1.1499f}, Shape{{1170, 2532}, 1.2167f, 1.3129f},
                                           Shape{{1536, 2048}, 1, 1.334f}));

// On each shape, the aquarium switch's dimming covers the whole screen and its bubbles breathe with the new bowl;
// a beaten record's burst reaches the top and bottom edges; and the fishing scene's light shafts are grown to reach
// across it.
TEST_P(ScreenFitTest, FullScreenPicturesReachEveryEdge) {
    const Shape shape = GetParam();
    Screen::SetWindow(shape.pixels);
    StoreText("Guide", R"({"Version":1,"stepStates":[{"id":1,"state":2},{"id":2,"state":2},)"
                       R"({"id":7,"state":2},{"id":8,"state":2}]})");
    StartToMainScene();
    const Vec2 screen = Screen::LayoutSize();

    AquariumController& aquariums = *GameCtrl::Instance()->Aquarium();
    aquariums.UnlockAquarium(41102, ItemGotSourceType::none);
    GameViewController::Instance().ClickShowAquaiumListUI();
    const auto row = [] {
        Node* rows = Find(Id::SelectAquariumDialog, "Window/Panel/Content/List/Rows");
        return rows ? rows->Child(3) : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return Ready(Id::SelectAquariumDialog) && row(); }, 10));
    row()->GetComponent<SelectAquariumItem>()->Switch_btn->Click();
    ASSERT_TRUE(RunUntil([] { return Window(Id::SelectAquariumLoading) != nullptr; }, 5));
    RunSeconds(0.3f);
    const Node* backdrop = Find(Id::SelectAquariumLoading, "Backdrop");
    ASSERT_NE(backdrop, nullptr);
    const Rect dimmed = backdrop->WorldRect();
    EXPECT_NEAR(backdrop->Size().x, 1335 * shape.tall + 2, 1);
    EXPECT_GE(dimmed.Width(), screen.x);
    EXPECT_GE(dimmed.Height(), screen.y - 1);
    const Node* bowl = Find(Id::SelectAquariumLoading, "Window/Panel/Content/New");
    const Node* bubbles = Find(Id::SelectAquariumLoading, "Window/Panel/Content/Way");
    ASSERT_TRUE(bowl && bubbles);
    EXPECT_NEAR(bubbles->Scale().x, bowl->Scale().x, 0.01f);
    EXPECT_LT(bowl->Scale().x, 0.9f) << "the new bowl is still small before it pops";
    RunSeconds(1);
    EXPECT_NEAR(bubbles->Scale().x, bowl->Scale().x, 0.01f);
    EXPECT_GT(bowl->Scale().x, 0.95f);
    ASSERT_TRUE(RunUntil([] { return Gone(Id::SelectAquariumLoading); }, 6));

    auto record = std::make_shared<MainCompleteUIData>();
    record->CurLevelId = 2;
    record->curLevelSummary = {5000, 95, 120, 0};
    record->bestLevelSummary = {4000, 120, 90, 0};
    record->bestLevelSummaryToday = {4000, 120, 90, 0};
    GameViewController::Instance().ShowView(Id::LevelSummaryUI, std::static_pointer_cast<BaseCompleteData>(record));
    ASSERT_TRUE(RunUntil(
        [] {
            const auto* summary = dynamic_cast<LevelSummaryUI*>(Window(Id::LevelSummaryUI));
            return summary && summary->breakRecordFullScreenAnimator->CurrentState() == "Appear";
        },
        5));
    RunFrames(2);
    const Node* burst = Find(Id::LevelSummaryUI, "Banner/Burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->Scale().x, shape.tall, 0.001f);
    EXPECT_GE(burst->WorldRect().Height(), screen.y);
    dynamic_cast<LevelSummaryUI*>(Window(Id::LevelSummaryUI))->CloseView();
    ASSERT_TRUE(RunUntil([] { return Gone(Id::LevelSummaryUI); }, 5));

    GameViewController::Instance().ShowFishingMainDialog();
    const auto shafts = [] {
        Node* light = Find(Id::FishingMainDialog, "Window/Move/BGDH");
        return light && light->ChildCount() > 0 ? light->Child(0)->Find("Shafts") : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return Ready(Id::FishingMainDialog) && shafts(); }, 10));
    RunFrames(2);
    EXPECT_NEAR(shafts()->Scale().x, shape.shafts, 0.001f);
    const Rect underwater = Find(Id::FishingMainDialog, "Window/Move/BGDH")->WorldRect();
    EXPECT_NEAR(shafts()->WorldRect().max.y, underwater.max.y, 1) << "the shafts still hang from the surface";
}

class ScreenFitOnTheDesignTest : public MainSceneTest {};

// The star box preview's box widgets draw one canvas order above the preview's own, wherever the manager sorts it.
TEST_F(ScreenFitOnTheDesignTest, TheStarBoxPreviewDrawsItsBoxesAboveItsCard) {
    StartToMainScene();
    ASSERT_TRUE(RunUntil([] { return Ready(Id::HomeUI); }, 10));
    Press(Id::HomeUI, "Window/StarBox");
    ASSERT_TRUE(RunUntil([] { return Ready(Id::BoxPop); }, 5));
    const Canvas* window = Window(Id::BoxPop)->GetNode().GetComponent<Canvas>();
    ASSERT_NE(window, nullptr);
    EXPECT_GT(window->sortingOrder, 0) << "the manager has sorted the preview";
    int shown = 0;
    for (const char* path : {"Window/SituationOne/Today", "Window/SituationTwo/Today"}) {
        const Node* today = Window(Id::BoxPop)->GetNode().Find(path);
        ASSERT_NE(today, nullptr);
        if (today->IsActiveInHierarchy()) {
            ++shown;
            const Canvas* boxes = today->GetComponent<Canvas>();
            EXPECT_TRUE(boxes->overrideSorting);
            EXPECT_EQ(boxes->sortingOrder, window->sortingOrder + 1) << path;
        }
    }
    EXPECT_EQ(shown, 1);

    // The thin links between the boxes draw their frame's corners at half size and keep the link's own size.
    Node* link = Window(Id::BoxPop)->GetNode().Find("Window/SituationOne/Path/Link1");
    const Node* frame = link ? link->Find("Frame") : nullptr;
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->Scale().x, 0.5f);
    EXPECT_NEAR(frame->WorldRect().Width(), link->WorldRect().Width() + 4, 0.5f);
    EXPECT_NEAR(frame->WorldRect().Height(), link->WorldRect().Height() + 6, 0.5f);
}

// A message tip keeps to one line in its bubble: a long one comes down in size until it fits, and the next short one
// in the same bubble is back at the template's size.
TEST_F(ScreenFitOnTheDesignTest, ATipFitsItsLineToTheBubble) {
    StartToMainScene();
    CommonTipMgr* tips = CommonTipMgr::Instance();
    ASSERT_NE(tips, nullptr);
    const auto shown = [](const std::string& text) -> Label* {
        for (CommonTipUI* tip :
             TvUIMgr::Instance()->CommonTipRootPoint()->GetComponentsInChildren<CommonTipUI>(Search::IncludeInactive)) {
            if (tip->tipText && tip->tipText->text == text) {
                return tip->tipText.Get();
            }
        }
        return nullptr;
    };
    const std::string longer = "La pioche ne change pas dans cette partie";
    tips->ShowTip(CommonTipType::Normal, longer);
    RunFrames(2);
    Label* label = shown(longer);
    ASSERT_NE(label, nullptr);
    EXPECT_LT(label->fontSize, 30);
    EXPECT_GE(label->fontSize, 20);
    EXPECT_LE(label->PreferredSize().x, label->GetNode().Size().x);
    RunSeconds(3);
    ASSERT_EQ(tips->OpenCount(), 0);

    tips->ShowTip(CommonTipType::Normal, "Not enough coins");
    RunFrames(2);
    label = shown("Not enough coins");
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->fontSize, 30);
}

} // namespace
} // namespace Velmora
