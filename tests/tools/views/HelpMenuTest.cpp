/*
 * Builds the help menu from its packed template and checks which topics its buttons open, how long
 * a click holds the buttons, and how its preview fills it. The fixture pins the clock, mounts the
 * assets and loads the configuration before it makes the menu, so the texts are ready when the
 * menu is filled. Open then hands over a record whose callback appends to a shared list, and the
 * tests click buttons and compare that list.
 */
#include <utility>
#include <vector>

#include "data/config/ConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "home/views/BaseButtonColtroller.h"
#include "support/engine/EngineTest.h"
#include "tools/views/debug/WindowPreviews.h"
#include "tools/views/help/HelpUI.h"
#include "ui/window/BaseDialogUIController.h"

namespace Velmora {
namespace {

/// The help menu made from its template, its record noting every topic it is asked to open.
class HelpMenuTest : public EngineTest {
protected:
    HelpMenuTest() {
        // The hold is timed, so the tests start from a fixed moment and move the clock themselves.
        // The destructor returns to the system clock, or later tests would inherit this one.
        Clock::SetVirtual(*DateTime::FromParts(2026, 3, 1, 10, 0, 0));
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        ConfigManager::LoadAllConfig();
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
        TextConfigManager::Instance().Init();
        Node* made = Assets::Instantiate("tools/HelpMenuUI", canvas);
        menu = made ? made->GetComponent<HelpUI>() : nullptr;
    }
    ~HelpMenuTest() override { Clock::UseSystem(); }

    void Open() {
        HelpUIData record;
        record.OnClickShowHelpContent = [this](HelpContentType type, ShowHelpContentType show) {
            opened.emplace_back(type, show);
        };
        menu->InitExternalData(record);
    }
    std::string LabelOf(size_t index) const { return menu->btnArray[index]->GetNode().Find<Label>("Label")->text; }
    bool Free(size_t index) const { return menu->btnArray[index]->clickButton->interactable; }

    HelpUI* menu = nullptr;
    std::vector<std::pair<HelpContentType, ShowHelpContentType>> opened;
};

TEST_F(HelpMenuTest, TheFirstAndThirdButtonsOpenTheirTopicsAndTheMiddleOneIsLeftAlone) {
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->btnArray.size(), 3U);
    Open();
    EXPECT_EQ(menu->topCtrl->titleLabel->text, "Help");
    EXPECT_EQ(LabelOf(0), "How to Play");
    EXPECT_EQ(LabelOf(1), "") << "the tournament's topic keeps its template";
    EXPECT_EQ(LabelOf(2), "Daily Challenge");

    menu->btnArray[0]->OnClick();
    menu->btnArray[1]->OnClick();
    menu->btnArray[2]->OnClick();
    using Opened = std::pair<HelpContentType, ShowHelpContentType>;
    // All three buttons were clicked, so two entries instead of three show that the middle one
    // stayed silent. The comparison also fixes the order of the topics.
    EXPECT_EQ(opened, (std::vector<Opened>{{HelpContentType::HowToPlay, ShowHelpContentType::Normal},
                                           {HelpContentType::DailyChallenge, ShowHelpContentType::Normal}}));
}

TEST_F(HelpMenuTest, ATopicHoldsEveryButtonForHalfASecond) {
    ASSERT_NE(menu, nullptr);
    Open();
    menu->btnArray[0]->OnClick();
    for (const size_t index : {0U, 1U, 2U}) {
        EXPECT_FALSE(Free(index)) << index;
    }
    EXPECT_FALSE(menu->topCtrl->closeButtonCtrl->clickButton->interactable);
    EXPECT_TRUE(menu->GetCurrentButtonLockState());
    // Clock and frames move together. 27 steps must fall short of half a second and 27 + 6 = 33
    // must pass it, which holds for a kFrame between about 15.2 and 18.5 ms.
    for (int frame = 0; frame < 27; ++frame) {
        Clock::Advance(kFrame);
        RunFrames();
    }
    EXPECT_FALSE(Free(2)) << "still held just before half a second";
    for (int frame = 0; frame < 6; ++frame) {
        Clock::Advance(kFrame);
        RunFrames();
    }
    EXPECT_TRUE(Free(0));
    EXPECT_TRUE(Free(2));
    EXPECT_TRUE(menu->topCtrl->closeButtonCtrl->clickButton->interactable);
    EXPECT_FALSE(menu->GetCurrentButtonLockState());
}

// The preview hands the menu an empty record: the buttons carry their texts and open nothing.
TEST_F(HelpMenuTest, ThePreviewFillsTheMenuWithAnEmptyRecord) {
    ASSERT_NE(menu, nullptr);
    auto* preview = menu->GetNode().AddComponent<HelpUITest>();
    // Open is not called in this test, so the record that the preview passes is the only one the
    // menu gets.
    preview->Fill();
    EXPECT_EQ(LabelOf(2), "Daily Challenge");
    menu->btnArray[2]->OnClick();
    EXPECT_TRUE(opened.empty());
}

} // namespace
} // namespace Velmora
