/*
 * Opens the shop reward dialog with one, two and three rewards in turn, and checks its layout, its
 * counts and the timing of its claim. The record handed to the dialog carries a callback that
 * writes to the fixture's two fields, which the test reads once the window has gone. Each pass
 * must end with the window gone before the next opens it under the same id.
 */
#include <memory>
#include <string>
#include <vector>

#include "economy/views/ShopUI.h"
#include "engine/text/Label.h"
#include "startup/MainSceneTest.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/ShopUIData.h"

namespace Velmora {
namespace {

class ShopRewardWindowTest : public MainSceneTest {
protected:
    std::shared_ptr<ShopRewardUIData> Record(std::vector<CommonRewardItemData> rewards) {
        auto record = std::make_shared<ShopRewardUIData>();
        record->rewards = std::move(rewards);
        record->claimClickCallback = [this] {
            ++claims;
            // The window's state is sampled inside the callback, since later it could not show the
            // order. A window already gone counts as closed too.
            const UIWindowBase* window = Window(Id::ShopRewardDialog);
            closedBeforeClaim = !window || window->GetViewLifeState() != ViewLifeState::Normal;
        };
        return record;
    }

    // Needs the dialog to be open, as the window pointer is used unchecked. Reads the node's own
    // switch, not its parents', and a missing node counts as hidden.
    static bool Shown(std::string_view path) {
        const Node* node = Window(Id::ShopRewardDialog)
                               ->GetNode()
                               .Find(std::string("Window/Panel/Content/Picture/") + std::string(path));
        return node && node->IsActiveSelf();
    }

    static std::string Count(std::string_view path) {
        const auto* label = Window(Id::ShopRewardDialog)
                                ->GetNode()
                                .Find<Label>(std::string("Window/Panel/Content/Picture/") + std::string(path));
        // A missing label yields a text that matches no expected count, so the comparison fails
        // instead of crashing.
        return label ? label->text : "no label";
    }

    int claims = 0;
    bool closedBeforeClaim = false;
};

// One reward fills the single layout and several the other, both counting the first coin reward; the claim waits
// for the window's close, runs once however often the button is pressed, and only after the window has begun to go.
TEST_F(ShopRewardWindowTest, ShowsOneLayoutForOneRewardAndClaimsOnceAfterTheClose) {
    StartToMainScene();
    struct Case {
        std::vector<CommonRewardItemData> rewards;
        bool single;
        std::string coins;
        std::string extra;
    };
    const Case cases[] = {
        {{{20001, 1200}}, true, "1.2K", ""},
        {{{20001, 1500}, {20004, 10}}, false, "1.5K", "10"},
        {{{20004, 30}, {20001, 700}, {20001, 5}}, false, "700", "30"},
    };
    for (const Case& shown : cases) {
        claims = 0;
        GameViewController::Instance().ShowView(Id::ShopRewardDialog, Record(shown.rewards));
        ASSERT_TRUE(RunUntil([] { return Ready(Id::ShopRewardDialog); }));
        EXPECT_EQ(Shown("Reward1"), shown.single) << shown.coins;
        EXPECT_EQ(Shown("Reward2"), !shown.single) << shown.coins;
        EXPECT_EQ(Count(shown.single ? "Reward1/Count" : "Reward2/Coins/Count"), shown.coins);
        if (!shown.single) {
            EXPECT_EQ(Count("Reward2/Extra/Count"), shown.extra);
        }

        Press(Id::ShopRewardDialog, "Window/Panel/Content/Confirm");
        Press(Id::ShopRewardDialog, "Window/Panel/Content/Confirm");
        RunSeconds(0.3f);
        EXPECT_EQ(claims, 0) << "the claim waits for the close";
        EXPECT_FALSE(Gone(Id::ShopRewardDialog));
        ASSERT_TRUE(RunUntil([] { return Gone(Id::ShopRewardDialog); }, 3));
        EXPECT_EQ(claims, 1);
        EXPECT_TRUE(closedBeforeClaim);
    }
}

} // namespace
} // namespace Velmora
