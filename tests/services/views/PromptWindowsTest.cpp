/*
 * Builds small node trees for several prompt windows, wires their public fields by hand and checks
 * what taps, pauses and passing time do to them. The components are added and wired first, then
 * some frames run, and only then does the window get its record or its texts. The callbacks in
 * those records write to local lists or counters, so both the order and the number of reports can
 * be checked. Taps are made by calling the handlers directly.
 */
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"
#include "services/views/NotificationPromptUI.h"
#include "services/views/OptoutUIController.h"
#include "services/views/PrivateClick.h"
#include "services/views/RateUsUI.h"
#include "services/views/TermsUICtrl.h"

namespace Velmora {
namespace {

class PromptWindowsTest : public UiTest {};

// The colour tag 14 characters before the link turns orange; a link nearer the start, or none, leaves the text.
TEST_F(PromptWindowsTest, APressedLinkTakesThePressColour) {
    // The link's name starts at index 26 here, so the colour starts at 26 - 14 = 12, on the '#'.
    // The seven characters from there are exchanged and the closing bracket at 19 stays.
    const std::string text = "Read <color=#3366FF><link=privacy>our policy</link></color>.";
    const std::string pressed = OptoutUIController::PressColoured(text, "privacy");
    EXPECT_EQ(pressed, "Read <color=#FF7500><link=privacy>our policy</link></color>.");
    struct Case {
        std::string text, link;
    };
    // In the second case the link starts at index 14 exactly, which would put the colour at index
    // 0, and the text is still left alone. The other two are a link that does not occur in the
    // text and an empty one.
    for (const Case& c : {Case{text, "elsewhere"}, Case{"01234567890123privacy", "privacy"}, Case{text, ""}}) {
        EXPECT_EQ(OptoutUIController::PressColoured(c.text, c.link), c.text) << c.link;
    }
}

// The walk-through's button leads away and the prompt stays; only the return to the front after that tap closes
// it, which tells its record once.
TEST_F(PromptWindowsTest, TheNotificationWalkThroughClosesOnTheReturnFromSettings) {
    Node* node = Node::Create("NotificationTutorialUI", canvas);
    auto* window = node->AddComponent<NotificationTutorialUIController>();
    Node* sure = Area("Sure", node, {0, -200});
    window->sureBtn = sure->AddComponent<Button>();
    window->contentArea = Node::Create("Content", node);
    std::vector<std::string> heard;
    NotificationTutorialUIData record;
    // Each callback adds its own word to one list, so the final comparison checks their order as
    // well as their number.
    record.ClickSureCallBack = [&heard] { heard.emplace_back("settings"); };
    // Answering true lets the window close on the return; the question is put at that moment, not
    // at the tap.
    record.CurrentNeedAutoClose = [&heard] {
        heard.emplace_back("asked");
        return true;
    };
    record.CloseCallback = [&heard] {
        heard.emplace_back("closed");
        return true;
    };
    RunFrames();
    window->InitExternalData(record);
    EXPECT_FLOAT_EQ(window->contentArea->SizeDelta().y, NotificationTutorialUIController::contentAreaSizeH);

    // A pause followed by its end stands for the player leaving the game and coming back.
    Engine::Get().ReportPause(true);
    Engine::Get().ReportPause(false);
    EXPECT_TRUE(heard.empty()) << "a return without the tap changes nothing";

    // The tap reports "settings" at once and marks the window as waiting. That mark is what sets
    // the next return apart from the one above.
    window->sureBtn->onClick();
    EXPECT_TRUE(window->IsWaitingForReturn());
    Engine::Get().ReportPause(true);
    Engine::Get().ReportPause(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"settings", "asked", "closed"}));
    EXPECT_FALSE(window->IsWaitingForReturn());
    // The button is dead once the window is closing, so a late tap cannot send the player to the
    // settings again.
    EXPECT_FALSE(window->sureBtn->interactable);
}

// The rate button reports a rating, the close button a close, and a second close during the first reports nothing.
TEST_F(PromptWindowsTest, TheStarFormReportsHowItClosedOnce) {
    Node* node = Node::Create("RateUs", canvas);
    auto* window = node->AddComponent<RateUsUI>();
    std::vector<RateUsCloseType> reports;
    RateUsUIData record;
    record.CloseAction = [&reports](RateUsCloseType type, int stars) {
        EXPECT_EQ(stars, 0);
        reports.push_back(type);
    };
    RunFrames();
    window->InitExternalData(record);
    window->CloseView();
    // No time passes between the two calls, so this one falls within the first close.
    window->CloseView();
    // Handing the record over again starts a new showing, which may report once more. The list
    // therefore reads close, rate.
    window->InitExternalData(record);
    window->OnRateUsClicked();
    EXPECT_EQ(reports, (std::vector<RateUsCloseType>{RateUsCloseType::close, RateUsCloseType::rate}));
}

// The overlay's button answers once per showing, however often it is tapped, and closing leaves nothing that could
// catch a tap.
TEST_F(PromptWindowsTest, TheTermsOverlayAnswersOncePerShowingAndFadesAway) {
    Node* node = Node::Create("Terms", canvas);
    auto* terms = node->AddComponent<TermsUICtrl>();
    // The overlay is a child of the node that carries the controller, so hiding it leaves the
    // controller's own node active and able to show it again.
    terms->ui = Node::Create("Overlay", node);
    terms->canvasGroup = terms->ui->AddComponent<CanvasGroup>();
    terms->titleLabel = Node::Create("Title", terms->ui)->AddComponent<Label>();
    RunFrames();
    int accepted = 0;
    terms->ShowTerms("Terms", "Read them", "OK", [&accepted] { ++accepted; });
    EXPECT_EQ(terms->titleLabel->text, "Terms");
    // A showing starts fully transparent and has to reach full opacity within 0.3 seconds.
    EXPECT_FLOAT_EQ(terms->canvasGroup->alpha, 0);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(terms->canvasGroup->alpha, 1);
    terms->OnClickSure();
    terms->OnClickSure();
    EXPECT_EQ(accepted, 1);

    terms->CloseTerms();
    RunSeconds(0.1f);
    EXPECT_GT(terms->canvasGroup->alpha, 0) << "it fades rather than vanishing";
    RunSeconds(0.2f);
    // After 0.3 seconds in all the overlay is inactive, not merely transparent; an active node
    // with alpha 0 could still be in the way of taps.
    EXPECT_FALSE(terms->ui->IsActiveSelf());

    // Adding 10 instead of 1 tells the two callbacks apart: 1 + 10 = 11 means that the new one
    // answered once and the old one not again.
    terms->ShowTerms("Terms", "Again", "OK", [&accepted] { accepted += 10; });
    EXPECT_TRUE(terms->ui->IsActiveSelf());
    terms->OnClickSure();
    EXPECT_EQ(accepted, 11);
}

// Pressing a link of the notice turns it orange until the finger lifts; a tap elsewhere in the text changes nothing.
TEST_F(PromptWindowsTest, PressingALinkOfTheOptOutTextColoursItUntilRelease) {
    Node* node = Node::Create("OptoutUI", canvas);
    auto* window = node->AddComponent<OptoutUIController>();
    Node* text = Node::Create("Text", node);
    text->SetSizeDelta({600, 80});
    window->contentTextLabel = text->AddComponent<Label>();
    // Without wrapping the link stays on one line, so a single rectangle covers it and its centre
    // lies on the link.
    window->contentTextLabel->wrap = false;
    window->clickCtrl = text->AddComponent<PrivateClick>();
    window->clickCtrl->allWordInfo = window->contentTextLabel;
    RunFrames();
    OptoutUIData record;
    record.ContentText = "See <color=#3366FF><link=example.org/privacy>our policy</link></color> here";
    window->InitExternalData(record);

    const TextLayout& layout = window->contentTextLabel->Layout();
    ASSERT_FALSE(layout.links.empty());
    // Link rectangles are local to the text node. The event needs the same point in layout units
    // and in pixels, so the second is worked out from the first.
    const auto at = [text](Vec2 local) {
        PointerEvent event;
        event.position = text->ToWorld(local);
        event.pixel = Screen::LayoutToPixel(event.position);
        return event;
    };
    // The rectangle is copied and both events are made before any press, because a press changes
    // the label's text and `layout` is only a reference.
    const Rect first = layout.links.front().rect;
    const PointerEvent onLink = at(first.Center());
    const PointerEvent offLink = at({first.min.x - 30, first.Center().y});

    window->clickCtrl->OnPointerDown(offLink);
    EXPECT_EQ(window->contentTextLabel->text, record.ContentText);
    window->clickCtrl->OnPointerDown(onLink);
    // The address starts at index 25 here, so the colour is exchanged from 25 - 14 = 11 on.
    EXPECT_EQ(window->contentTextLabel->text,
              "See <color=#FF7500><link=example.org/privacy>our policy</link></color> here");
    window->clickCtrl->OnPointerUp(onLink);
    EXPECT_EQ(window->contentTextLabel->text, record.ContentText);

    EXPECT_EQ(PrivateClick::AddressOf("example.org/privacy"), "http://example.org/privacy");
    EXPECT_EQ(PrivateClick::AddressOf("https://example.org"), "https://example.org");
}

} // namespace
} // namespace Velmora
