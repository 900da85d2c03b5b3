#include <map>
#include <memory>
#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "home/logic/UserSystemSettingsCtrl.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "tools/views/update/VersionUpgradeUI.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/TvUIBaseData.h"

namespace Velmora {
namespace {

/// The update prompt opened in the main scene under a row of its own, as it has no id, with the tip laid into the
/// settings controller's table.
class VersionUpgradeUITest : public MainSceneTest {
protected:
    static UserSystemSettingsCtrl& Settings() { return *GameCtrl::Instance()->GetUserSystemSettingsCtrl(); }

    VersionUpgradeUI* Open(const std::string& button1App, const std::string& button2App) {
        Settings().SetTipTable({{"title", "New"},
                                {"content", "First line\\nsecond line"},
                                {"button1_title", "One"},
                                {"button2_title", "Two"},
                                {"button1_app", button1App},
                                {"button2_app", button2App}});
        row = std::make_shared<TvUIBaseData>();
        row->TemplateName = "VersionUpgradeUI";
        row->ViewType = ViewType::SecondPopupView;
        TvUIMgr::Instance()->ShowView(row);
        EXPECT_TRUE(RunUntil([this] { return Prompt() && Prompt()->GetViewLifeState() == ViewLifeState::Normal; }, 5));
        return Prompt();
    }

    VersionUpgradeUI* Prompt() const {
        for (UIWindowBase* window : TvUIMgr::Instance()->WindowsBottomToTop()) {
            if (window->TvUiMgrData() == row && window->IsActive()) {
                return dynamic_cast<VersionUpgradeUI*>(window);
            }
        }
        return nullptr;
    }

    static bool Shown(const Handle<Node>& node) { return node && node->IsActiveInHierarchy(); }

    std::shared_ptr<TvUIBaseData> row;
};

// The table's texts, a written line break made a real one; missing keys leave their parts empty.
TEST_F(VersionUpgradeUITest, TheTipComesFromItsTable) {
    StartToMainScene();
    Settings().SetTipTable({{"content", "a\\nb\\nc"}, {"button2_app", "1"}});
    std::optional<VersionUpgradeTipInfo> tip = GameViewController::Instance().GetTipInfo();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->Content, "a\r\nb\r\nc");
    EXPECT_EQ(tip->Title, "");
    EXPECT_FALSE(tip->UpdateButton1App);
    EXPECT_TRUE(tip->UpdateButton2App);
}

// Both buttons update: the agree button alone, no close button, and a tap on it leaves the prompt open.
TEST_F(VersionUpgradeUITest, APromptThatOnlyUpdatesCannotBeDismissed) {
    StartToMainScene();
    VersionUpgradeUI* prompt = Open("1", "1");
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(Shown(prompt->allAgreePoint));
    EXPECT_FALSE(Shown(prompt->notAllAgreePoint));
    EXPECT_FALSE(prompt->closeBtn->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(prompt->buttonTitleTxt->text, "One");
    EXPECT_EQ(prompt->titleTxt->text, "New");
    prompt->agreeBtn->Click();
    RunSeconds(1);
    EXPECT_EQ(Prompt(), prompt);
    EXPECT_FALSE(Settings().GetRecord().IsHasShowTip);
}

// One update button and one later button: each shows its own look; the update tap marks the tip shown for the run,
// the later tap and the close button record a decline, and each closes the prompt.
TEST_F(VersionUpgradeUITest, EachButtonShowsItsLookAndDoesItsJob) {
    StartToMainScene();
    struct Case {
        const char* tapped;
        bool declined;
    };
    // The update tap last: it holds the tip back for the rest of the run.
    for (const Case& c : {Case{"button2", true}, Case{"close", true}, Case{"button1", false}}) {
        Settings().RecoverSaveData(R"({"Version":1,"IsHasShowTip":false,"LastShowDatrTime":""})");
        ASSERT_TRUE(Settings().IsNeedShowVersionUpgradeTips()) << c.tapped;
        VersionUpgradeUI* prompt = Open("1", "0");
        ASSERT_NE(prompt, nullptr) << c.tapped;
        EXPECT_FALSE(Shown(prompt->allAgreePoint));
        EXPECT_TRUE(Shown(prompt->notAllAgreePoint));
        EXPECT_TRUE(prompt->closeBtn->GetNode().IsActiveInHierarchy());
        EXPECT_TRUE(Shown(prompt->btn1Objs[0]));
        EXPECT_FALSE(Shown(prompt->btn1Objs[1]));
        EXPECT_FALSE(Shown(prompt->btn2Objs[0]));
        EXPECT_TRUE(Shown(prompt->btn2Objs[1]));
        EXPECT_EQ(prompt->button2TitleTxt->text, "Two");
        EXPECT_NEAR(prompt->bgRectTransform->Size().y,
                    prompt->contentTxt->PreferredSize().y + VersionUpgradeUI::kBackgroundMargin, 0.5f);
        const std::string tapped = c.tapped;
        Button* button = tapped == "button1"   ? prompt->button1.Get()
                         : tapped == "button2" ? prompt->button2.Get()
                                               : prompt->closeBtn.Get();
        button->Click();
        ASSERT_TRUE(RunUntil([this] { return Prompt() == nullptr; }, 5)) << c.tapped;
        EXPECT_EQ(Settings().GetRecord().IsHasShowTip, c.declined) << c.tapped;
        EXPECT_FALSE(Settings().IsNeedShowVersionUpgradeTips()) << c.tapped;
        RunSeconds(0.5f);
    }
}

} // namespace
} // namespace Velmora
