#include "economy/views/DailyBoxViews.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFixture.h"
#include "home/views/CommonrewardItemUI.h"

namespace Velmora {
namespace {

class DailyBoxViewsTest : public UiTest {
protected:
    /// A reward view with its chest, its reward group and its reward cell.
    OneThingReward* MakeReward(Node* parent) {
        Node* node = Node::Create("Reward", parent);
        auto* view = node->AddComponent<OneThingReward>();
        Node* box = Node::Create("Box", node);
        view->boxGO = box;
        view->boxOpenAnim = box->AddComponent<Animator>();
        Node* shown = Node::Create("Item", node);
        view->reward = shown->AddComponent<CanvasGroup>();
        view->item = shown->AddComponent<CommonrewardItemUI>();
        view->item->num = Node::Create("Count", shown)->AddComponent<Label>();
        view->boxCount = Node::Create("BoxCount", node)->AddComponent<Label>();
        view->fishParent = Node::Create("Fish", node);
        return view;
    }

    static bool Shown(const Node* node) { return node->IsActiveSelf(); }
};

// A claimed day shows its reward without the chest; a day to come or to claim keeps the reward in a shut chest with its
// amount under it, and only the day to claim opens it, the reward and its own count showing a moment later.
TEST_F(DailyBoxViewsTest, OnlyTheDayToClaimOpensItsChestToShowTheReward) {
    struct Case {
        DailyRewardDayState state;
        bool rewardAtOnce, opens;
    };
    for (const Case& c :
         {Case{DailyRewardDayState::eFinished, true, false}, Case{DailyRewardDayState::eFuture, false, false},
          Case{DailyRewardDayState::eClaimable, false, true}}) {
        OneThingReward* view = MakeReward(canvas);
        view->SetData({{ItemConst::GoldID, 100}}, c.state);
        const int state = static_cast<int>(c.state);
        EXPECT_EQ(Shown(&view->reward->GetNode()), c.rewardAtOnce) << state;
        EXPECT_EQ(Shown(view->boxGO.Get()), !c.rewardAtOnce) << state;
        EXPECT_FALSE(Shown(view->fishParent.Get())) << state;
        EXPECT_EQ(Shown(&view->boxCount->GetNode()), !c.rewardAtOnce) << state;
        EXPECT_EQ(view->boxCount->text, view->item->num->text) << state;
        EXPECT_NE(view->boxCount->text.find("100"), std::string::npos) << state;
        view->CheckAutoOpen();
        RunSeconds(OneThingReward::kRewardDelay + 0.1f);
        EXPECT_EQ(Shown(&view->reward->GetNode()), c.rewardAtOnce || c.opens) << state;
        // One count at a time: the shell's while it is shut, the reward's once it shows.
        EXPECT_NE(Shown(&view->boxCount->GetNode()), Shown(&view->reward->GetNode())) << state;
        view->GetNode().Destroy();
        RunFrames();
    }
}

// Coins go to the gold view and a card back to the other; anything else fills neither.
TEST_F(DailyBoxViewsTest, TwoRewardsGoToTheirOwnViews) {
    auto* two = Node::Create("Two", canvas)->AddComponent<TwoThingReward>();
    two->goldReward = MakeReward(&two->GetNode());
    two->cardBackReward = MakeReward(&two->GetNode());
    two->SetData({{ItemConst::Diamond, 5}, {11003, 1}, {ItemConst::GoldID, 40}}, DailyRewardDayState::eFinished);
    EXPECT_EQ(two->goldReward->item->Data().ID, ItemConst::GoldID);
    EXPECT_EQ(two->goldReward->item->Data().Count, 40);
    EXPECT_EQ(two->cardBackReward->item->Data().ID, 11003);
}

} // namespace
} // namespace Velmora
