#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "services/logic/AdsUserDefineData.h"
#include "services/logic/PlatformManager.h"
#include "support/engine/EngineTest.h"
#include "support/logic/FakeAdLayer.h"
#include "table/views/level/FreeCoinUICtrl.h"

namespace Velmora {
namespace {

class FreeCoinUICtrlTest : public EngineTest {
protected:
    FreeCoinUICtrlTest() {
        Node* root = Node::Create("FreeCoin", nullptr);
        ctrl = root->AddComponent<FreeCoinUICtrl>();
        button = Node::Create("Button", root);
        ctrl->rvButton = button->AddComponent<Button>();
        ctrl->rvEffect = effect = Node::Create("Effect", root);
        ctrl->rvTip = tip = Node::Create("Tip", root);
        for (Node* part : {button, effect, tip}) {
            part->SetActive(false);
        }
        auto layer = std::make_shared<FakeAdLayer>();
        layer->rewardReady = true;
        PlatformManager::Instance().InitAds(layer, ads);
    }

    bool PartsShown() const { return button->IsActiveSelf() && effect->IsActiveSelf() && tip->IsActiveSelf(); }

    AdsUserDefineData ads;
    FreeCoinUICtrl* ctrl = nullptr;
    Node* button = nullptr;
    Node* effect = nullptr;
    Node* tip = nullptr;
};

// No level offers the video, so a ready video never brings the button out, however long the checks go on.
TEST_F(FreeCoinUICtrlTest, AReadyVideoLeavesTheButtonHiddenWhileNoLevelOffersIt) {
    ASSERT_TRUE(PlatformManager::Instance().IsRewardAdReady());
    ctrl->Init(KlondikeSolitaireSDK::SolitaireMode::Main, nullptr, nullptr);
    ctrl->StartCheck();
    RunSeconds(FreeCoinUICtrl::kFirstCheck + 2 * FreeCoinUICtrl::kCheckInterval + 0.5f);
    EXPECT_FALSE(ctrl->IsRvButtonShow());
    EXPECT_FALSE(effect->IsActiveSelf() || tip->IsActiveSelf());
    EXPECT_TRUE(ctrl->IsChecking());
}

// Showing the button brings its glow and tip and ends the checks; hiding it takes them away and checks again.
TEST_F(FreeCoinUICtrlTest, ShowingStopsTheChecksAndHidingStartsThem) {
    ctrl->Init(KlondikeSolitaireSDK::SolitaireMode::Main, nullptr, nullptr);
    ctrl->ShowWatRVForBtn(true);
    EXPECT_TRUE(PartsShown());
    EXPECT_FALSE(ctrl->IsChecking());

    ctrl->ShowWatRVForBtn(false);
    EXPECT_FALSE(button->IsActiveSelf() || effect->IsActiveSelf() || tip->IsActiveSelf());
    EXPECT_TRUE(ctrl->IsChecking());
    // The first check finds no offer in the level and keeps the button down.
    RunSeconds(FreeCoinUICtrl::kFirstCheck + 0.5f);
    EXPECT_FALSE(ctrl->IsRvButtonShow());
}

} // namespace
} // namespace Velmora
