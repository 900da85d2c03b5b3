#include <algorithm>

#include "effects/WaveManager.h"
#include "engine/host/Input.h"
#include "startup/MainSceneTest.h"

namespace Velmora {
namespace {

using HomeWaterRippleTest = MainSceneTest;

int Playing(const Effect::WaveManager& waves) {
    return static_cast<int>(
        std::ranges::count_if(waves.Effects(), [](const auto& ripple) { return ripple && ripple->IsEnabled(); }));
}

void TapWater() {
    // Window pixels from the top left; the middle of home is water.
    Input::Feed({InputEvent::Kind::PointerDown, {375, 640}});
    Input::Feed({InputEvent::Kind::PointerUp, {375, 640}});
}

// A tap on the water behind home ripples it for a second, each tap with a ripple of its own.
TEST_F(HomeWaterRippleTest, ATapOnTheAquariumBehindHomeRipplesTheWater) {
    // A player with one win whose first guides are behind them, so that no guide holds the screen.
    StoreText("Guide", R"({"Version":1,"stepStates":[{"id":1,"state":2},{"id":2,"state":2},)"
                       R"({"id":7,"state":2},{"id":8,"state":2}]})");
    StartToMainScene();
    // Home's queue puts the rate prompt up after the first win; the player closes it.
    ASSERT_TRUE(RunUntil([] { return Ready(Id::RateUsUI); }, 10));
    Window(Id::RateUsUI)->CloseView();
    ASSERT_TRUE(RunUntil([] { return Gone(Id::RateUsUI) && TakesInput(Id::HomeUI); }, 10));
    Effect::WaveManager* waves = Effect::WaveManager::Instance();
    ASSERT_NE(waves, nullptr);
    ASSERT_EQ(Playing(*waves), 0);

    TapWater();
    RunFrames(2);
    EXPECT_EQ(Playing(*waves), 1);
    TapWater();
    RunFrames(2);
    EXPECT_EQ(Playing(*waves), 2) << "a second tap starts a second ripple";
    RunSeconds(Effect::WaveManager::kRippleSeconds + 0.2f);
    EXPECT_EQ(Playing(*waves), 0);
}

} // namespace
} // namespace Velmora
