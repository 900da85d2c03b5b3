#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"
#include "services/views/NotificationPromptUI.h"
#include "services/views/OptoutUIController.h"
#include "services/views/RateUsUI.h"

namespace Velmora {
namespace {

class PromptWindowsTest : public UiTest {};

// The colour tag 14 characters before the link turns orange; a link nearer the start, or none, leaves the text.
TEST_F(PromptWindowsTest, APressedLinkTakesThePressColour) {
    const std::string text = "Read <color=#3366FF><link=privacy>our policy</link></color>.";
    const std::string pressed = OptoutUIController::PressColoured(text, "privacy");
    EXPECT_EQ(pressed, "Read <color=#FF7500><link=privacy>our policy</link></color>.");
    struct Case {
        std::string text, link;
    };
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
    record.ClickSureCallBack = [&heard] { heard.emplace_back("settings"); };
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

    Engine::Get().ReportPause(true);
    Engine::Get().ReportPause(false);
    EXPECT_TRUE(heard.empty()) << "a return without the tap changes nothing";

    window->sureBtn->onClick();
    EXPECT_TRUE(window->IsWaitingForReturn());
    Engine::Get().ReportPause(true);
    Engine::Get().ReportPause(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"settings", "asked", "closed"}));
    EXPECT_FALSE(window->IsWaitingForReturn());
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
    window->CloseView();
    window->InitExternalData(record);
    window->OnRateUsClicked();
    EXPECT_EQ(reports, (std::vector<RateUsCloseType>{RateUsCloseType::close, RateUsCloseType::rate}));
}

} // namespace
} // namespace Velmora
