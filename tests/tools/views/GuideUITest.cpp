/*
 * Tests the guide overlay and the markers it works with. The overlay is given step data, looks up
 * controls by item ID in a shared registry, and lifts them above its mask by changing their canvas
 * order; closing it puts them back. Showing and closing take time, so the tests run the engine for
 * a while before they look. The first test covers the static rules alone, and the last two use
 * markers and the registry without the overlay.
 */
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/engine/EngineTest.h"
#include "tools/views/guide/GuideItemMgr.h"
#include "tools/views/guide/GuidePanelPositionItem.h"
#include "tools/views/guide/GuideReorderItem.h"
#include "tools/views/guide/GuideUI.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(GuideUIRulesTest, ReadsItemListsAndTellsAPlayableLiftFromOneThatWouldBlockTheGame) {
    // Empty pieces and spaces around a number are skipped, so stray commas in a table cell do not
    // yield an ID of 0.
    EXPECT_THAT(GuideUI::ParseIds("101,102"), ElementsAre(101, 102));
    EXPECT_THAT(GuideUI::ParseIds(",7,, 8,"), ElementsAre(7, 8));
    EXPECT_THAT(GuideUI::ParseIds(""), IsEmpty());

    // wanted and found count the controls to be tapped; shownFound tells whether the items that
    // are merely shown were there. A missing shown item fails the step even when its control is
    // found and an outside tap could close it.
    struct Case {
        int wanted, found;
        bool shownFound;
        int closeType;
        bool playable;
    };
    for (const Case& c : std::vector<Case>{
             {1, 1, true, 1, true},  // the step's control is there
             {2, 1, true, 1, true},  // one of two is enough
             {1, 0, true, 1, false}, // nothing to tap and no outside tap: the mask would hold the game
             {1, 0, true, 4, true},  // an outside tap ends it
             {1, 0, true, 6, true},
             {0, 0, true, 2, true},   // a step that only shows
             {1, 1, false, 4, false}, // a shown-only item missing
         }) {
        EXPECT_EQ(GuideUI::LiftIsPlayable(c.wanted, c.found, c.shownFound, c.closeType), c.playable)
            << c.wanted << " " << c.found << " " << c.shownFound << " " << c.closeType;
    }
}

/// The overlay's template with one marked control beside it, as a window would hold it.
class GuideUITest : public EngineTest {
protected:
    GuideUITest() {
        // A fatal ASSERT cannot be used in a constructor, so a failed mount is recorded here and
        // the setup goes on.
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        Screen::SetWindow({750, 1334});
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        guide = Assets::Instantiate("tools/GuideUI", canvas)->GetComponent<GuideUI>();
        Node* control = Node::Create("Control", canvas);
        control->SetSize({120, 110});
        control->AddComponent<Button>();
        marker = control->AddComponent<GuideReorderItem>();
        // Set before the first frame runs; after that frame the registry finds the marker under
        // this ID.
        marker->itemID = 9101;
        RunFrames(1);
    }

    // The lifted cell and the hand's target both name the fixture's marker, 9101, so any step
    // built here lifts the same control. Tests vary just the step ID and the close type.
    GuideStepData Step(int id, int closeType) const {
        GuideStepData step;
        step.configData.ID = id;
        step.configData.EventType = 1001;
        step.configData.CloseType = closeType;
        step.configData.MoveLayerCellId = "9101";
        step.configData.IsShowHand = 1;
        step.configData.HandTargetCellId = 9101;
        step.configData.MaskTransparency = 160;
        return step;
    }

    GuideUI* guide = nullptr;
    GuideReorderItem* marker = nullptr;
};

TEST_F(GuideUITest, LiftsTheStepsControlAndAStepShownDuringACloseKeepsItLifted) {
    ASSERT_EQ(GuideItemMgr::Instance().FindReOrderItem(9101), marker);
    guide->InitGuideData(Step(1, 1));
    guide->ShowGuide();
    // Long enough for the overlay to come up; the lift and the blocking are checked only after it.
    RunSeconds(0.6f);
    ASSERT_TRUE(guide->IsBlocking());
    EXPECT_TRUE(marker->IsLifted());
    EXPECT_TRUE(marker->showCanvas->overrideSorting);
    EXPECT_EQ(marker->showCanvas->sortingOrder, guide->GetCanvasLayer() + 1);

    // Between two steps of one event the next shows before the first close has run out: it keeps its lift and
    // the overlay stays up.
    guide->CloseGuide(GuideFinishResultType::JustOneStep);
    // Much shorter than the close, so the second step arrives while the first one is still
    // closing.
    RunSeconds(0.05f);
    guide->InitGuideData(Step(2, 1));
    guide->ShowGuide();
    // Runs well past the time the first close would have needed. Had that close still taken
    // effect, it would have dropped the lift and the step by now.
    RunSeconds(0.6f);
    EXPECT_TRUE(guide->HasStep());
    EXPECT_TRUE(marker->IsLifted());

    // The end of the event puts it back and frees the screen.
    guide->CloseGuide(GuideFinishResultType::WholeEventWithoutNext);
    RunSeconds(0.3f);
    EXPECT_FALSE(guide->IsBlocking());
    EXPECT_FALSE(marker->IsLifted());
    EXPECT_FALSE(marker->showCanvas->overrideSorting);
}

using GuideMarkerTest = EngineTest;

TEST_F(GuideMarkerTest, ALiftRaisesTheControlsEffectsWithItAndPutsThemBack) {
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* control = Node::Create("Control", canvas);
    Node* glow = Node::Create("Glow", control);
    auto* glowCanvas = glow->AddComponent<Canvas>();
    glowCanvas->overrideSorting = true;
    // An order of its own, other than 0, shows that a lift adds to it and that putting back
    // restores this exact value.
    glowCanvas->sortingOrder = 3;
    // As a template builds it: the fields are set before the marker first wakes.
    control->SetActive(false);
    auto* marker = control->AddComponent<GuideReorderItem>();
    marker->itemID = 9201;
    // The marker is handed the particle system, not the canvas; the canvas whose order has to
    // change sits on the same node.
    marker->subParticles = {glow->AddComponent<ParticleSystem>()};
    control->SetActive(true);
    RunFrames(1);

    // The numbers add up as 100 + 2 + 3 = 105 for the effect and 100 + 2 + 1 = 103 for the
    // control's own canvas, so the glow stays above the control it belongs to.
    marker->PutSelfInNewParent(nullptr, true, 100, 2);
    EXPECT_EQ(glowCanvas->sortingOrder, 105) << "the lift's order plus the effect's own";
    EXPECT_EQ(marker->showCanvas->sortingOrder, 103);
    marker->PutSelfBackToOriginal();
    EXPECT_EQ(glowCanvas->sortingOrder, 3);
}

TEST_F(GuideMarkerTest, PanelSpotsRegisterOnceAndLeaveWhenDestroyed) {
    GuideItemMgr& items = GuideItemMgr::Instance();
    Node* spot = Node::Create("Spot");
    spot->SetWorldPosition({40, 70});
    auto* panel = spot->AddComponent<GuidePanelPositionItem>();
    panel->itemID = 9301;
    panel->anchorPos = GuidePanelAnchorPos::Bottom;
    RunFrames(1);
    // The item has already registered itself during the frame above, so this is the duplicate. If
    // it were stored as well, the single removal below would leave an entry behind.
    items.RegisterPanelPositionItem(panel);

    ASSERT_EQ(items.GetPanelPositionItem(9301), panel);
    EXPECT_EQ(items.GetPanelPositionItem(9301)->GetAnchorPosType(), GuidePanelAnchorPos::Bottom);
    EXPECT_EQ(items.GetPanelPosition(9301), Vec2(40, 70));
    items.UnregisterPanelPositionItem(panel);
    EXPECT_EQ(items.GetPanelPositionItem(9301), nullptr)
        << "a second registration was refused, so one removal clears it";

    Node* other = Node::Create("Other");
    other->AddComponent<GuidePanelPositionItem>()->itemID = 9302;
    RunFrames(1);
    ASSERT_NE(items.GetPanelPositionItem(9302), nullptr);
    // No explicit removal this time: the item must leave the registry by itself, or a lookup would
    // return a destroyed component.
    other->Destroy();
    RunFrames(1);
    EXPECT_EQ(items.GetPanelPositionItem(9302), nullptr);
    // An unknown ID gives the zero position, which looks the same as a spot at the origin; the
    // item lookup, which returns null, tells the two apart.
    EXPECT_EQ(items.GetPanelPosition(9302), Vec2(0));
}

} // namespace
} // namespace Velmora
