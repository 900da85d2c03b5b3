/*
 * Opens the star reward window from the default pack and checks its chests, bar and count for
 * several points along a chain of boxes. Each case builds a record, passes it to the window
 * through Open and reads the result straight away, with no frames run. The window is then
 * destroyed, so no case sees another's state.
 */
#include <vector>

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "events/views/StarRewardCycleChestItem.h"
#include "home/views/StarRewardCycleUI.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using State = RewardClaimState;

// Coins follow from the stars needed: Box(2, 6) offers 60 to 90. The next id is always id + 1, so
// the last box of a chain names one that is not in it.
StarBoxOneBoxUIData Box(int id, int need) {
    StarBoxOneBoxUIData box;
    box.boxId = id;
    box.nextId = id + 1;
    box.needStarNum = need;
    box.minCoins = need * 10;
    box.maxCoins = need * 15;
    return box;
}

class StarRewardCycleUITest : public EngineTest {
protected:
    StarRewardCycleUITest() { EXPECT_TRUE(Assets::Mount(Assets::DefaultPack())); }

    // Returns null when the template or its component is missing, so the caller has to check
    // before use and destroy the window's node afterwards.
    StarRewardCycleUI* Open(const StarRewardCycleUIData& record) {
        Node* root = Assets::Instantiate("starbox/StarRewardCycleUI");
        EXPECT_NE(root, nullptr);
        StarRewardCycleUI* window = root ? root->GetComponent<StarRewardCycleUI>() : nullptr;
        if (window) {
            window->InitExternalData(record);
        }
        return window;
    }
};

// Chests before the one being filled are open, that one glows once its stars are in, the rest stay closed; the bar
// counts the stars of the chest being filled, and chests beyond the chain are hidden.
TEST_F(StarRewardCycleUITest, ChestsShowTheirStateAroundTheChestBeingFilled) {
    struct Case {
        std::vector<StarBoxOneBoxUIData> boxes;
        int curBoxId, curStarNum;
        // One state for each chest that should be visible; chests from this size on must be
        // inactive.
        std::vector<State> states;
        float bar;
        std::string count;
    };
    // Six of six stars unlock box 2 but do not claim it. Box 4 with 20 stars is capped at its
    // need, giving 15/15 and a full bar.
    const std::vector<StarBoxOneBoxUIData> chain{Box(1, 3), Box(2, 6), Box(3, 10), Box(4, 15)};
    const std::vector<Case> cases{
        {chain, 1, 0, {State::Lock, State::Lock, State::Lock, State::Lock}, 0, "0/3"},
        {chain, 2, 4, {State::Claimed, State::Lock, State::Lock, State::Lock}, 4 / 6.0f, "4/6"},
        {chain, 2, 6, {State::Claimed, State::Unlock, State::Lock, State::Lock}, 1, "6/6"},
        {chain, 4, 20, {State::Claimed, State::Claimed, State::Claimed, State::Unlock}, 1, "15/15"},
        {{Box(1, 3), Box(2, 6)}, 2, 1, {State::Claimed, State::Lock}, 1 / 6.0f, "1/6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "box " << c.curBoxId << ", " << c.curStarNum << " stars");
        StarRewardCycleUIData record{c.boxes, c.curBoxId, c.curStarNum};
        StarRewardCycleUI* window = Open(record);
        ASSERT_NE(window, nullptr);
        // The window has four chests even for a chain of two, and the loop below relies on that to
        // check the hidden ones.
        ASSERT_EQ(window->chests.size(), 4u);
        for (size_t i = 0; i < window->chests.size(); ++i) {
            StarRewardCycleChestItem& chest = *window->chests[i];
            ASSERT_EQ(chest.GetNode().IsActiveSelf(), i < c.states.size()) << i;
            if (i < c.states.size()) {
                EXPECT_EQ(chest.State(), c.states[i]) << i;
                EXPECT_EQ(chest.costText->text, std::to_string(c.boxes[i].needStarNum)) << i;
            }
        }
        EXPECT_FLOAT_EQ(window->progress->Value(), c.bar);
        EXPECT_EQ(window->progressTxt->text, c.count);
        window->GetNode().Destroy();
    }
}

} // namespace
} // namespace Velmora
