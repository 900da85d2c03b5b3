#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/config/TextConfigManager.h"
#include "economy/views/DailyBonusDialog.h"
#include "engine/core/Clock.h"
#include "engine/text/Label.h"
#include "startup/MainSceneTest.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class DailyBonusWindowTest : public MainSceneTest {
protected:
    DailyBonusWindowTest() {
        Clock::SetFixedZone(0);
        Clock::SetVirtual(*DateTime::FromParts(2021, 1, 5, 23, 59, 50));
    }
    ~DailyBonusWindowTest() override {
        Clock::UseSystem();
        Clock::UseSystemZone();
    }

    /// The controller's record with a video always at hand, watched at once, and the flights written down.
    void Open() {
        DailyBonusDialogData record = GameViewController::Instance().MakeDailyBonusDialogData();
        record.videoAvailable = [] { return true; };
        record.playVideo = [](Action<bool> watched) { watched(true); };
        record.flyCoins = [this](Node*, int amount, int multiples, Action<> finish) {
            flights.push_back(fmt::format("{} x{}", amount, multiples));
            if (finish) {
                finish();
            }
        };
        GameViewController::Instance().ShowView(Id::DailyBonusDialog, record);
        ASSERT_TRUE(RunUntil([] { return Ready(Id::DailyBonusDialog); }));
    }

    static std::string Text(std::string_view path) {
        const Label* label = Window(Id::DailyBonusDialog)->GetNode().Find<Label>(path);
        return label ? label->text : "no label at " + std::string(path);
    }

    static bool Shown(std::string_view path) {
        const Node* node = Window(Id::DailyBonusDialog)->GetNode().Find(path);
        return node && node->IsActiveInHierarchy();
    }

    static std::string Key(std::string_view key) { return TextConfigManager::Instance().GetText(key); }

    std::vector<std::string> flights;
};

// A new player claims day 1 (no video before three wins); the button turns to Continue and the window stays. An
// open window rolls over at midnight by itself: day 2 becomes today and can be claimed, then Continue closes it.
TEST_F(DailyBonusWindowTest, ClaimsTodayOnceAndMovesOnAtMidnightWhileOpen) {
    StartToMainScene();
    Open();
    const std::string content = "Window/Panel/Content/";
    EXPECT_FALSE(Shown(content + "Buttons/Video"));
    EXPECT_EQ(Text(content + "Day1/Title"), Key("DailyReward_today_title"));
    EXPECT_EQ(Text(content + "Buttons/Collect/Label"), Key("DailyBonus_Btn_Collect"));

    Press(Id::DailyBonusDialog, content + "Buttons/Collect");
    EXPECT_THAT(flights, ElementsAre("100 x1"));
    EXPECT_TRUE(Shown(content + "Day1/Completed"));
    EXPECT_EQ(Text(content + "Buttons/Collect/Label"), Key("DailyBonus_Btn_Continue"));
    EXPECT_TRUE(Ready(Id::DailyBonusDialog));

    Clock::Advance(15);
    RunSeconds(1.1f);
    EXPECT_EQ(Text(content + "Day2/Title"), Key("DailyReward_today_title"));
    EXPECT_EQ(Text(content + "Buttons/Collect/Label"), Key("DailyBonus_Btn_Collect"));
    EXPECT_TRUE(Shown(content + "Day1/Completed"));
    Press(Id::DailyBonusDialog, content + "Buttons/Collect");
    EXPECT_THAT(flights, ElementsAre("100 x1", "150 x1"));
    Press(Id::DailyBonusDialog, content + "Buttons/Collect");
    EXPECT_TRUE(RunUntil([] { return Gone(Id::DailyBonusDialog); }));
}

} // namespace
} // namespace Velmora
