#include "economy/views/DailyEntrances.h"

#include <vector>

#include <gtest/gtest.h>

#include "economy/logic/DailyBonusCtrl.h"
#include "engine/ui/UiFixture.h"

namespace Velmora {
namespace {

class DailyBonusEntranceTest : public UiTest {};

// The bubble pops up while today's bonus waits, and from then on any touch anywhere puts it away, each time it is
// shown again.
TEST_F(DailyBonusEntranceTest, AnyTouchHidesTheBubble) {
    DailyBonusCtrl bonus;
    std::vector<DailyRewardConfig> rows;
    for (int day = 1; day <= 7; ++day) {
        rows.push_back({day, day, 1, 100, 0, 0});
    }
    bonus.LoadRows(rows);
    ASSERT_TRUE(bonus.CanClaimToday());

    auto* entrance = Node::Create("Entrance", canvas)->AddComponent<DailyBonusEntranceUI>();
    entrance->Tips = Node::Create("Tips", &entrance->GetNode());
    entrance->Tips->SetActive(false);
    entrance->Init({}, &bonus);
    for (int shown = 0; shown < 2; ++shown) {
        entrance->ShowBubble();
        RunFrames();
        ASSERT_TRUE(entrance->Tips->IsActiveSelf());
        Tap({-300, -500});
        EXPECT_FALSE(entrance->Tips->IsActiveSelf()) << "showing " << shown + 1;
    }
}

} // namespace
} // namespace Velmora
