#include <string>

#include "engine/host/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SpriteImage.h"
#include "startup/MainSceneTest.h"
#include "table/views/level/BaseGameUI.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

class PressFeedbackTest : public MainSceneTest {
protected:
    /// A player with one win whose first guides are behind them, so that no guide holds the screen.
    void StartAtHome() {
        StoreText("Guide", R"({"Version":1,"stepStates":[{"id":1,"state":2},{"id":2,"state":2},)"
                           R"({"id":7,"state":2},{"id":8,"state":2}]})");
        StartToMainScene();
        // Home's queue puts the rate prompt up after the first win; the player closes it.
        ASSERT_TRUE(RunUntil([] { return Ready(Id::RateUsUI); }, 10));
        Window(Id::RateUsUI)->CloseView();
        ASSERT_TRUE(RunUntil([] { return Gone(Id::RateUsUI) && TakesInput(Id::HomeUI); }, 10));
    }

    /// The window pixel where a finger reaches the control, as the hit test finds it.
    static Vec2 Middle(const Node& node) {
        for (const EventSystem::TapTarget& target : EventSystem::TapTargets()) {
            if (target.node == &node) {
                return target.pixel;
            }
        }
        ADD_FAILURE() << "no tap reaches " << node.Path();
        return {};
    }

    static Node& At(Id id, const std::string& path) {
        Node* node = Window(id)->GetNode().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }

    static void Down(Vec2 pixel) { Input::Feed({InputEvent::Kind::PointerDown, pixel}); }
    static void Up(Vec2 pixel) { Input::Feed({InputEvent::Kind::PointerUp, pixel}); }

    static std::string SpriteOf(const Node& node) {
        const auto* image = node.GetComponent<SpriteImage>();
        return image && image->sprite ? image->sprite->name : "none";
    }
};

// Home's top bar under a finger: the level bar sinks while held and comes back when let go; the coin bar's plus
// is pressed in while held and springs back out. The finger slides off before it lets go, so neither opens its
// window.
TEST_F(PressFeedbackTest, TheLevelBarSinksAndTheCoinPlusIsPressedInWhileHeld) {
    StartAtHome();
    const Vec2 away{375, 700};

    Node& level = At(Id::HomeUI, "Window/Top/Level");
    Down(Middle(level));
    RunSeconds(0.3f);
    EXPECT_NEAR(level.Scale().x, 0.95f, 0.005f);
    Up(away);
    RunSeconds(0.2f);
    EXPECT_NEAR(level.Scale().x, 1, 0.005f);

    Node& coins = At(Id::HomeUI, "Window/Top/Coins");
    Node& face = At(Id::HomeUI, "Window/Top/Coins/Plus/Face");
    EXPECT_EQ(SpriteOf(face), "ui/icon_button_green");
    Down(Middle(coins));
    RunSeconds(0.2f);
    EXPECT_EQ(SpriteOf(face), "ui/icon_button_green_pressed");
    EXPECT_LT(At(Id::HomeUI, "Window/Top/Coins/Plus").Scale().x, 1);
    Up(away);
    RunSeconds(0.3f);
    EXPECT_EQ(SpriteOf(face), "ui/icon_button_green");
    EXPECT_NEAR(At(Id::HomeUI, "Window/Top/Coins/Plus").Scale().x, 1, 0.01f);
    EXPECT_TRUE(TakesInput(Id::HomeUI));
}

// The level's round bar buttons: a ring of light shows round the face while a finger holds it and goes when it
// lets go, and the tap bounces the button past its size and back.
TEST_F(PressFeedbackTest, ARoundBarButtonShowsItsRingWhileHeldAndBouncesOnTheTap) {
    StartAtHome();
    Press(Id::HomeUI, "Window/Bottom/Play");
    ASSERT_TRUE(RunUntil(
        [] {
            const auto* level = dynamic_cast<const BaseGameUI*>(Window(Id::MainGameUI));
            return level && level->GameLifeState() == GameLevelLifeState::InGame && TakesInput(Id::MainGameUI);
        },
        15));
    RunSeconds(1);

    for (const char* name : {"Row/Hint", "Row/Menu"}) {
        SCOPED_TRACE(name);
        Node& button = At(Id::MainGameUI, std::string("BottomBar/Content/") + name);
        const Node& ring = At(Id::MainGameUI, std::string("BottomBar/Content/") + name + "/Ring");
        EXPECT_FALSE(ring.IsActiveSelf());
        const Vec2 onButton = Middle(button);
        Down(onButton);
        RunSeconds(0.1f);
        EXPECT_TRUE(ring.IsActiveSelf());
        Up(onButton);
        RunSeconds(0.1f);
        EXPECT_FALSE(ring.IsActiveSelf());
        EXPECT_GT(button.Scale().x, 1.1f);
        RunSeconds(0.3f);
        EXPECT_NEAR(button.Scale().x, 1, 0.005f);
        // The menu's tap opened the pause window.
        if (Window(Id::GamePauseUI)) {
            ASSERT_TRUE(RunUntil([] { return Ready(Id::GamePauseUI); }, 5));
            GameViewController::Instance().CloseView(Id::GamePauseUI);
            ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MainGameUI); }, 5));
        }
    }
}

} // namespace
} // namespace Velmora
