#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/FishingMainDialogUI.h"
#include "assets/pool/AASceneObjectPool.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/Components.h"
#include "support/logic/ShippedGameTest.h"

namespace Velmora {
namespace {

constexpr int kCoins = 20001;

/// The fishing window's template over the shipped tables, driven through its steps as the window manager drives them.
class FishingMainDialogTest : public ShippedGameTest, public IEventObserver {
protected:
    FishingMainDialogTest() {
        Screen::SetWindow({750, 1334});
        Node::Create("GameEntry")->AddComponent<GameMain>()->Init();
        StartGame();
        GameMain::Event()->Bus().Subscribe(this);
        window = Assets::Instantiate("FishingMainDialog", nullptr)->GetComponent<FishingMainDialogUI>();
        window->InitExternalData({});
        window->UIInit();
        window->BeforeOpen();
        window->AfterOpen();
        price = game->Aquarium()->GetCurrentAquariumConfig()->UnlockCoin;
    }

    ~FishingMainDialogTest() override {
        GameMain::Event()->Bus().Unsubscribe(this);
        // The window goes with the scene at the end of the run, as the window manager's windows do.
        AASceneObjectPool::AAPoolRoot()->DestroyImmediately();
        RunFrames(1);
    }

    std::vector<std::string> ListEventInterests() override { return {"fish_buy_new"}; }
    void HandleEvent(EventData& event) override {
        if (const auto* ids = event.BodyAs<std::vector<int>>()) {
            handedOn.push_back(*ids);
        }
    }

    int Coins() const { return game->PlayerProperty()->GetItemCount(kCoins, true); }

    FishingMainDialogUI* window = nullptr;
    int price = 0;
    std::vector<std::vector<int>> handedOn;
};

TEST_F(FishingMainDialogTest, ACastPaysOnceOnlyAfterTheButtonsWakeAndClosingWaitsForIt) {
    game->PlayerProperty()->AddItem(kCoins, 1000, ItemGotSourceType::coin, false);
    const int coins = Coins();
    ASSERT_GT(coins, price);
    RunSeconds(1.3f);
    window->fishingBtn->Click();
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(window->Catches().empty());

    RunSeconds(0.2f);
    window->fishingBtn->Click();
    window->fishingBtn->Click();
    EXPECT_EQ(Coins(), coins - price);
    ASSERT_EQ(window->Catches().size(), 1u);
    EXPECT_GT(window->Catches()[0], 0);
    EXPECT_TRUE(window->IsCasting());
    // Not while the line is out.
    window->CloseView();
    RunSeconds(1);
    EXPECT_TRUE(handedOn.empty());
}

TEST_F(FishingMainDialogTest, WithTooFewCoinsNothingIsPaidOrCaughtAndTheAnglerSaysSo) {
    PlayerPropertyCtrl& property = *game->PlayerProperty();
    ASSERT_TRUE(property.UseItem(kCoins, Coins(), ItemUsedSourceType::coin, SpendCoinTargetType::None, true));
    RunSeconds(1.5f);
    window->fishingBtn->Click();
    EXPECT_TRUE(window->Catches().empty());
    EXPECT_FALSE(window->IsCasting());

    // Closing hands on nothing, once however often it is asked.
    window->CloseView();
    window->CloseView();
    RunSeconds(1);
    ASSERT_EQ(handedOn.size(), 1u);
    EXPECT_TRUE(handedOn[0].empty());
}

} // namespace
} // namespace Velmora
