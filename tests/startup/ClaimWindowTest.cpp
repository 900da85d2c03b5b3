#include <string>
#include <vector>

#include <fmt/format.h>

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/TextConfigManager.h"
#include "economy/views/ClaimUI.h"
#include "engine/text/Label.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/CommonrewardItemUI.h"
#include "startup/MainSceneTest.h"
#include "support/engine/LogCapture.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClaimWindowTest : public MainSceneTest {
protected:
    /// A claim record from the controller's opener, with the flights written down instead of flown.
    ClaimUIData Record(ItemGotSourceType source, std::vector<CommonRewardItemData> rewards) {
        ClaimUIData record = GameViewController::Instance().MakeClaimUIData(source, rewards, [this] {
            ++claims;
            GameViewController::Instance().CloseView(Id::ClaimUI);
        });
        record.FlyCoinAction = [this](Node* start, int amount, Action<>) {
            flights.push_back(fmt::format("coins {} from {}", amount, From(start)));
        };
        record.FlyDiamondAction = [this](Node* start, Node*, int amount, Action<>, float) {
            flights.push_back(fmt::format("diamonds {} from {}", amount, From(start)));
        };
        record.FlyCardBackOrFaceAction = [this](int id, Node* start, FlyItemType kind, Action<>) {
            flights.push_back(fmt::format("{} {} from {}", EnumName(kind), id, From(start)));
        };
        return record;
    }

    static std::string From(const Node* start) {
        return start && start->Parent() ? start->Parent()->Name() + "/" + start->Name() : "nowhere";
    }

    static std::vector<std::string> ShownSlots() {
        std::vector<std::string> shown;
        for (const char* slot : {"Slot1", "Slot2", "Slot3", "Slot4"}) {
            Node* node = Window(Id::ClaimUI)->GetNode().Find(std::string("Window/Rewards/") + slot);
            if (node && node->IsActiveSelf()) {
                shown.emplace_back(slot);
            }
        }
        return shown;
    }

    int claims = 0;
    std::vector<std::string> flights;
};

// The button is inert while the rewards come in, and the rays turn behind them; then collecting runs the opener's
// claim, and the closing window flies all its coins as one flight from the cell of the last coin record and each
// card from its own cell.
TEST_F(ClaimWindowTest, CollectsOnceTheRewardsAreInAndFliesCoinsTogetherAndCardsOneByOne) {
    StartToMainScene();
    GameViewController::Instance().ShowView(
        Id::ClaimUI, Record(ItemGotSourceType::minigame_puzzle, {{20001, 100}, {20001, 20}, {11003, 1}, {12002, 1}}));
    ASSERT_TRUE(RunUntil([] {
        const UIWindowBase* window = Window(Id::ClaimUI);
        return window && window->GetViewLifeState() == ViewLifeState::Normal;
    }));
    Press(Id::ClaimUI, "Window/Panel/Content/Collect");
    EXPECT_EQ(claims, 0);
    ASSERT_TRUE(RunUntil([] { return Ready(Id::ClaimUI); }, 1));
    EXPECT_THAT(ShownSlots(), ElementsAre("Slot1", "Slot2", "Slot3", "Slot4"));
    EXPECT_EQ(Window(Id::ClaimUI)->GetNode().Find<Label>("Window/Ribbon/Title")->text,
              TextConfigManager::Instance().GetText("Claim_Title_Reward"));
    // The rays behind the rewards turn a full circle every 20 s.
    const Node* rays = Window(Id::ClaimUI)->GetNode().Find("Window/Panel/Content/Rays");
    ASSERT_NE(rays, nullptr);
    const float turned = rays->Rotation();
    RunSeconds(1);
    EXPECT_NEAR(rays->Rotation() - turned, -18, 0.5f);

    Press(Id::ClaimUI, "Window/Panel/Content/Collect");
    EXPECT_EQ(claims, 1);
    ASSERT_TRUE(RunUntil([] { return Gone(Id::ClaimUI); }));
    EXPECT_THAT(flights, ElementsAre("coins 120 from Slot2/Icon", "Fly_CardBack 11003 from Slot3/Icon",
                                     "Fly_CardFace 12002 from Slot4/Icon"));
}

// Two rewards show two cells; stars do not fly and are no error; a purchase has its own title.
TEST_F(ClaimWindowTest, ShowsAsManyCellsAsRewardsAndFliesNothingForStars) {
    StartToMainScene();
    LogCapture log;
    GameViewController::Instance().ShowView(Id::ClaimUI, Record(ItemGotSourceType::iap, {{20003, 3}, {20004, 5}}));
    ASSERT_TRUE(RunUntil([] { return Ready(Id::ClaimUI); }));
    EXPECT_THAT(ShownSlots(), ElementsAre("Slot1", "Slot2"));
    EXPECT_EQ(Window(Id::ClaimUI)->GetNode().Find<Label>("Window/Ribbon/Title")->text,
              TextConfigManager::Instance().GetText("Claim_Title"));
    Press(Id::ClaimUI, "Window/Panel/Content/Collect");
    ASSERT_TRUE(RunUntil([] { return Gone(Id::ClaimUI); }));
    EXPECT_THAT(flights, ElementsAre("diamonds 5 from Slot2/Icon"));

    flights.clear();
    GameViewController::Instance().ShowView(Id::ClaimUI, Record(ItemGotSourceType::minigame_puzzle, {{20003, 3}}));
    ASSERT_TRUE(RunUntil([] { return Ready(Id::ClaimUI); }));
    EXPECT_THAT(ShownSlots(), ElementsAre("Slot1"));
    Press(Id::ClaimUI, "Window/Panel/Content/Collect");
    ASSERT_TRUE(RunUntil([] { return Gone(Id::ClaimUI); }));
    EXPECT_THAT(flights, IsEmpty());
    EXPECT_FALSE(log.Contains("error in FlyThingsCallback"));
}

// A reused reward cell shows the picture of the reward it shows now, even when an earlier reward's picture arrives
// after it.
TEST_F(ClaimWindowTest, AReusedRewardCellKeepsThePictureOfItsLatestReward) {
    StartToMainScene();
    const CommonRewardItemData earlier(10002, 1);
    const CommonRewardItemData latest(20004, 5);
    ASSERT_NE(earlier.config.IconName, latest.config.IconName);
    ASSERT_FALSE(AASceneObjectPool::CheckObjectPreloadByKey(earlier.config.IconName));
    SpriteRef latestPicture;
    AASceneObjectPool::GetObjectByKey<SpriteRef>(
        latest.config.IconName, [&latestPicture](SpriteRef sprite, std::string) { latestPicture = sprite; });
    ASSERT_TRUE(RunUntil([&latestPicture] { return latestPicture != nullptr; }));

    Node* node = Node::Create("Cell");
    auto* cell = node->AddComponent<CommonrewardItemUI>();
    cell->icon = node->AddComponent<SpriteImage>();
    cell->SetData(earlier, false, false);
    cell->SetData(latest, false, false);
    EXPECT_EQ(cell->icon->sprite, latestPicture);
    ASSERT_TRUE(RunUntil([&earlier] { return AASceneObjectPool::CheckObjectPreloadByKey(earlier.config.IconName); }));
    RunFrames(2);
    EXPECT_EQ(cell->icon->sprite, latestPicture);
}

} // namespace
} // namespace Velmora
