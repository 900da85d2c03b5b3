#include <string>
#include <vector>

#include "engine/ui/UiFixture.h"
#include "home/views/CommonItemMiddleUI.h"
#include "home/views/FlyLetterItem.h"
#include "home/views/SelectEventCustomHandler.h"

namespace Velmora {
namespace {

class KitWidgetsTest : public UiTest {};

// A tip made the selected object hears its selection, Escape and each frame while selected, and its deselection on
// a press elsewhere; once reset it hears nothing more.
TEST_F(KitWidgetsTest, SelectionEventsReachTheBoundActionsUntilReset) {
    Node* tip = Area("Tip", canvas, {0, 300});
    Area("Elsewhere", canvas, {0, -300});
    auto* handler = tip->AddComponent<SelectEventCustomHandler>();
    std::vector<std::string> heard;
    int updates = 0;
    handler->BindingSelectAction([&heard] { heard.emplace_back("select"); });
    handler->BindingCancelAction([&heard] { heard.emplace_back("cancel"); });
    handler->BindingUpdateSelectedAction([&updates] { ++updates; });
    handler->BindingDeselectedAction([&heard] { heard.emplace_back("deselect"); });
    RunFrames();

    EventSystem::SetSelected(tip);
    RunFrames(3);
    EXPECT_TRUE(handler->IsSelected());
    EXPECT_GE(updates, 3);
    PressKey(Key::Escape);
    RunFrames();
    Tap({0, -300});
    EXPECT_FALSE(handler->IsSelected());
    EXPECT_EQ(heard, (std::vector<std::string>{"select", "cancel", "deselect"}));

    const int before = updates;
    handler->ResetBindingAction();
    EventSystem::SetSelected(tip);
    RunFrames(2);
    EventSystem::SetSelected(nullptr);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(updates, before);
}

// The promotion entry parks 300 to the left, slides in only once it may show, and the strip's canvas takes the
// order it is given. Without its template in the game no strip is found.
TEST_F(KitWidgetsTest, PromotionStripParksItsEntryUntilItMayShow) {
    EXPECT_EQ(CommonItemMiddleUI::GetCommonItem(), nullptr);
    Node* node = Node::Create("Strip", canvas);
    auto* strip = node->AddComponent<CommonItemMiddleUI>();
    strip->baseCanvas = node->AddComponent<Canvas>();
    Node* entryNode = Node::Create("Promote", node);
    Node* shown = Node::Create("Panel", entryNode);
    auto* entry = entryNode->AddComponent<MoveBaseController>();
    entry->showPoint = shown;
    strip->basePromote = entry;
    RunFrames();
    EXPECT_EQ(CommonItemMiddleUI::GetCommonItem(), strip);

    strip->InitPromoteData(std::string("starter"));
    EXPECT_EQ(shown->AnchoredPosition(), Vec2(-300, 0));
    EXPECT_FALSE(entry->IsShow());
    strip->TryShow();
    EXPECT_FALSE(entry->IsShow());
    strip->ShowItem(true);
    strip->TryShow();
    EXPECT_TRUE(entry->IsShow());

    strip->SetNormalLayer(42);
    EXPECT_TRUE(strip->baseCanvas->overrideSorting);
    EXPECT_EQ(strip->baseCanvas->sortingOrder, 42);
}

// A letter shows what it is given and fades in from nothing; a second fade starts again from nothing.
TEST_F(KitWidgetsTest, FlyingLetterShowsItsLetterAndFadesIn) {
    Node* node = Node::Create("Letter", canvas);
    auto* letter = node->AddComponent<FlyLetterItem>();
    letter->letterText = node->AddComponent<Label>();
    letter->contentCG = node->AddComponent<CanvasGroup>();
    letter->SetLetter("W");
    letter->SetFontSize(48);
    EXPECT_EQ(letter->StrLetter(), "W");
    EXPECT_EQ(letter->letterText->text, "W");
    EXPECT_EQ(letter->letterText->fontSize, 48);

    letter->FadeIn(0.5f);
    EXPECT_EQ(letter->contentCG->alpha, 0);
    RunSeconds(0.25f);
    EXPECT_GT(letter->contentCG->alpha, 0.2f);
    EXPECT_LT(letter->contentCG->alpha, 0.8f);
    letter->FadeIn(0.5f);
    EXPECT_EQ(letter->contentCG->alpha, 0);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(letter->contentCG->alpha, 1);
    letter->contentCG->alpha = 0.3f;
    letter->FadeIn(0);
    EXPECT_FLOAT_EQ(letter->contentCG->alpha, 1);
}

} // namespace
} // namespace Velmora
