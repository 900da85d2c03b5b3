#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/config/TextConfigManager.h"
#include "economy/views/DailyBonusDialog.h"
#include "engine/core/Clock.h"
#include "engine/text/Label.h"
#include "engine/ui/SpriteImage.h"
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

// Each day's box fills its parts: a coin day shows a pile that grows with its coins, at the picture's own size; the
// day that can be claimed is lit and backed, the others not; a fish the player never had is tagged new.
TEST_F(DailyBonusWindowTest, EachDaysBoxShowsItsPileItsTagAndTodaysLight) {
    StartToMainScene();
    Open();
    Node& window = Window(Id::DailyBonusDialog)->GetNode();
    const auto pile = [&window](int day) {
        const auto* icon = window.Find<SpriteImage>(fmt::format("Window/Panel/Content/Day{}/Normal/Coin/Icon", day));
        return icon && icon->sprite ? fmt::format("{} {}", icon->sprite->name, icon->GetNode().Size().x) : "none";
    };
    // The first round: 100, 150, 200, a fish, 300, 400 coins and a fish.
    EXPECT_EQ(pile(1), "shop_icon_coin_1 128");
    EXPECT_EQ(pile(2), "shop_icon_coin_2 128");
    EXPECT_EQ(pile(5), "shop_icon_coin_3 128");
    EXPECT_EQ(pile(6), "shop_icon_coin_4 128");
    const std::string content = "Window/Panel/Content/";
    EXPECT_TRUE(Shown(content + "Day1/Normal/Glow"));
    EXPECT_TRUE(window.Find<SpriteImage>(content + "Day1/Normal/Backing")->IsEnabled());
    EXPECT_FALSE(Shown(content + "Day2/Normal/Glow"));
    EXPECT_FALSE(window.Find<SpriteImage>(content + "Day2/Normal/Backing")->IsEnabled());
    EXPECT_TRUE(Shown(content + "Day4/Normal/Fish/New"));
    EXPECT_EQ(Text(content + "Day4/Normal/Fish/New/Label"), Key("DailyRewardFish_New"));
    EXPECT_FALSE(Shown(content + "Day4/Normal/FishGlow"));
}

// While the grand prize waits, two glints chase each other round its tile: the first starts at once, the second
// half a lap (3 s) later, and both keep to the tile's edge, moving all the time.
TEST_F(DailyBonusWindowTest, TwoGlintsRunRoundTheWaitingGrandPrize) {
    StartToMainScene();
    Open();
    const std::string glints = "Window/Panel/Content/Day7/Normal/Glints/";
    const Node* first = Window(Id::DailyBonusDialog)->GetNode().Find(glints + "Glint1");
    const Node* second = Window(Id::DailyBonusDialog)->GetNode().Find(glints + "Glint2");
    ASSERT_TRUE(first && second);
    RunSeconds(0.2f);
    EXPECT_TRUE(Shown(glints + "Glint1"));
    EXPECT_FALSE(Shown(glints + "Glint2"));
    const auto onTheEdge = [](Vec2 at) {
        return (std::abs(std::abs(at.x) - 184) < 0.5f && std::abs(at.y) <= 84.5f) ||
               (std::abs(std::abs(at.y) - 84) < 0.5f && std::abs(at.x) <= 184.5f);
    };
    Vec2 last = first->LocalPosition();
    for (int step = 0; step < 24; ++step) {
        RunSeconds(0.25f);
        EXPECT_TRUE(onTheEdge(first->LocalPosition())) << first->LocalPosition().x << ", " << first->LocalPosition().y;
        EXPECT_GT(glm::distance(first->LocalPosition(), last), 20);
        last = first->LocalPosition();
    }
    // Six seconds in: the first is back near where it began, the second half a lap round, on the far side.
    EXPECT_TRUE(Shown(glints + "Glint2"));
    EXPECT_TRUE(onTheEdge(second->LocalPosition()));
    EXPECT_NEAR(glm::distance(first->LocalPosition(), -second->LocalPosition()), 0, 40);
}

} // namespace
} // namespace Velmora
