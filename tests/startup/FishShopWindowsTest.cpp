#include <optional>
#include <string>
#include <vector>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AquariumListUI.h"
#include "aquarium/views/AquariumSellSwitchUI.h"
#include "aquarium/views/FishShopUI.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "economy/views/DrawCardUI.h"
#include "economy/views/NotEnoughCoinsUIController.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "home/views/GlobalRewardsTip.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "tools/views/guide/GuideReorderItem.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/NotEnoughCoinsUIData.h"
#include "ui/window/TvUIMgr.h"

namespace Velmora {
namespace {

constexpr int kCoins = 20001;
constexpr int kLagoon = 41101;

/// The fish shop's purchase, one aquarium's fish list, the sale's confirmation and the not-enough-coins window, in
/// the running game over the shipped pack.
class FishShopWindowsTest : public MainSceneTest {
protected:
    static AquariumController& Store() { return *GameCtrl::Instance()->Aquarium(); }
    static PlayerPropertyCtrl& Property() { return *GameCtrl::Instance()->PlayerProperty(); }

    /// Leaves exactly `permanent` coins in the balance and `temporary` on their way to the bar.
    static void SetCoins(int permanent, int temporary) {
        Property().CleanTempPropertyDic(CleanPropertyCacheType::normal);
        const int now = Property().GetItemCount(kCoins, false);
        if (now > 0) {
            Property().UseItem(kCoins, now, ItemUsedSourceType::unknown, SpendCoinTargetType::Fish, false);
        }
        Property().AddItem(kCoins, permanent, ItemGotSourceType::none, false);
        if (temporary > 0) {
            Property().AddItem(kCoins, temporary, ItemGotSourceType::none, true);
        }
    }

    template <class T>
    static T* Open(Id id) {
        UIWindowBase* window = Window(id);
        return window ? window->GetNode().GetComponent<T>() : nullptr;
    }

    static bool Under(const Node* node, const Node* root) {
        for (const Node* at = node; at; at = at->Parent()) {
            if (at == root) {
                return true;
            }
        }
        return false;
    }
};

// A fish of 100 coins: paid from the balance, from coins still on their way to the bar, or refused with the shop.
TEST_F(FishShopWindowsTest, AFishIsGrantedOnlyWhenItsPriceIsSpentAndTheSpendMayUseCoinsOnTheirWay) {
    StartToMainScene();
    const FishShopItemData* offer = Store().GetFishShopItemData(40101);
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(Store().GetCurrentBoughtPrice(40101), 100);
    struct Case {
        int permanent;
        int temporary;
        bool bought;
        int coinsLeft;
    };
    for (const Case& c : {Case{150, 0, true, 50}, Case{0, 120, true, 20}, Case{60, 30, false, 90}}) {
        SCOPED_TRACE(std::to_string(c.permanent) + " + " + std::to_string(c.temporary));
        SetCoins(c.permanent, c.temporary);
        // Each case starts from an empty aquarium, so the fish's own limit never stands in the way.
        Store().SetOwnedFish(kLagoon, {});
        const int fish = Store().GetOwnedFishCount(kLagoon);
        EXPECT_TRUE(GameViewController::Instance().OnBuyFishClick(*offer));
        EXPECT_EQ(Store().GetOwnedFishCount(kLagoon), fish + (c.bought ? 1 : 0));
        EXPECT_EQ(Property().GetItemCount(kCoins, true), c.coinsLeft);
        if (!c.bought) {
            ASSERT_TRUE(RunUntil([] { return Ready(Id::ShopUI); }, 5));
            Window(Id::ShopUI)->CloseView();
            ASSERT_TRUE(RunUntil([] { return Gone(Id::ShopUI); }, 5));
        }
        RunSeconds(1);
    }
}

// A sale pays only for the fish that really leave the aquarium: a fish listed twice, or one no longer there, pays
// nothing more. Placing a fish from an empty bag places nothing.
TEST_F(FishShopWindowsTest, ASalePaysForTheFishRemovedAndAnEmptyBagPlacesNothing) {
    StartToMainScene();
    SetCoins(0, 0);
    Store().SetOwnedFish(kLagoon, {40101, 40102});
    const AquariumsConfig* lagoon = Store().GetAquariumConfig(kLagoon);
    const FishConfig* first = Store().GetFishConfig(40101);
    const FishConfig* second = Store().GetFishConfig(40102);
    ASSERT_TRUE(lagoon && first && second);
    GameViewController::Instance().OnConfirmSellFish({first, first, second}, lagoon, nullptr, nullptr);
    EXPECT_EQ(Property().GetItemCount(kCoins, true), first->SellPrice + second->SellPrice);
    EXPECT_EQ(Store().GetOwnedFishCount(kLagoon), 0);
    GameViewController::Instance().OnConfirmSellFish({first}, lagoon, nullptr, nullptr);
    EXPECT_EQ(Property().GetItemCount(kCoins, true), first->SellPrice + second->SellPrice);
    RunSeconds(1);

    ASSERT_EQ(Store().GetFishBagCount(40103), 0);
    EXPECT_FALSE(Store().PlaceFish(40103, kLagoon));
    EXPECT_EQ(Store().GetOwnedFishCount(kLagoon), 0);
}

// However the fish list closes, by Back, by a sale that empties the aquarium or by a move to the bag, the fish views
// it loaded leave it.
TEST_F(FishShopWindowsTest, TheFishListGivesItsViewsBackHoweverItCloses) {
    StartToMainScene();
    for (const char* way : {"back", "sale", "move"}) {
        SCOPED_TRACE(way);
        Store().SetOwnedFish(kLagoon, {40101, 40102, 40103});
        const AquariumsConfig* lagoon = Store().GetAquariumConfig(kLagoon);
        GameViewController::Instance().ShowView(Id::AquariumListFishListUI,
                                                GameViewController::Instance().MakeAquariumListFishListUIData(lagoon));
        auto* window = static_cast<AquariumListFishListUI*>(nullptr);
        ASSERT_TRUE(RunUntil(
            [&window] {
                window = Open<AquariumListFishListUI>(Id::AquariumListFishListUI);
                return window && Ready(Id::AquariumListFishListUI) && window->LoadResourceOver();
            },
            10));
        std::vector<Node*> views;
        for (int position = 0; position < 3; ++position) {
            AquariumListFishRowView* row = window->Row(0);
            ASSERT_NE(row, nullptr);
            ASSERT_NE(row->cells[position]->HeldFish(), nullptr);
            views.push_back(row->cells[position]->HeldFish());
        }
        const Node* root = &window->GetNode();
        const FishList all = GameViewController::Instance().GetFishList(*lagoon);
        if (std::string(way) == "back") {
            Press(Id::AquariumListFishListUI, "Window/Back");
        } else if (std::string(way) == "sale") {
            GameViewController::Instance().OnConfirmSellFish(all, lagoon, nullptr, nullptr);
        } else {
            GameViewController::Instance().OnMoveFishToBag(all, lagoon);
        }
        ASSERT_TRUE(RunUntil([] { return Gone(Id::AquariumListFishListUI); }, 5));
        EXPECT_EQ(window->LoadedViewCount(), 0);
        for (const Node* view : views) {
            EXPECT_FALSE(Under(view, root));
        }
        RunSeconds(1);
    }
}

// The fish list's selection: what the chosen fish sell for, and Sell free only with something chosen.
TEST_F(FishShopWindowsTest, TheFishListTotalsTheChosenFishByCurrency) {
    StartToMainScene();
    const FishConfig& base = *Store().GetFishConfig(40101);
    FishConfig coin = base;
    coin.SellPrice = 50;
    FishConfig diamond = base;
    diamond.FishType = 2;
    diamond.SellPrice = 2;
    const std::vector<FishConfig> rows{coin, coin, diamond};
    AquariumListFishListUIData record =
        GameViewController::Instance().MakeAquariumListFishListUIData(Store().GetAquariumConfig(kLagoon));
    record.getDataList = [&rows](const AquariumsConfig&) { return FishList{&rows[0], &rows[1], &rows[2]}; };
    GameViewController::Instance().ShowView(Id::AquariumListFishListUI, record);
    AquariumListFishListUI* window = nullptr;
    ASSERT_TRUE(RunUntil(
        [&window] {
            window = Open<AquariumListFishListUI>(Id::AquariumListFishListUI);
            return window && Ready(Id::AquariumListFishListUI) && window->LoadResourceOver();
        },
        10));
    EXPECT_FALSE(window->sellBtn->interactable);
    AquariumListFishRowView* row = window->Row(0);
    for (int i = 0; i < 3; ++i) {
        window->ClickFish(row->cells[i].Get());
    }
    EXPECT_EQ(window->coinTotal->text, "100");
    EXPECT_EQ(window->diamondTotal->text, "2");
    EXPECT_EQ(window->selectedCount->text, "3");
    EXPECT_TRUE(window->sellBtn->interactable);
    EXPECT_TRUE(window->selectedLook->IsActiveSelf());
    for (int i = 0; i < 3; ++i) {
        window->ClickFish(row->cells[i].Get());
    }
    EXPECT_FALSE(window->coinTotal->GetNode().IsActiveSelf());
    EXPECT_FALSE(window->diamondTotal->GetNode().IsActiveSelf());
    EXPECT_FALSE(window->sellBtn->interactable);
    EXPECT_TRUE(window->unselectedLook->IsActiveSelf());
}

// The sale's confirmation: the parts it shows, the sale at once on Confirm, the flight only after it has closed,
// and nothing at all on Cancel.
TEST_F(FishShopWindowsTest, TheSaleIsConfirmedAtOnceAndItsCoinsFlyOnlyOnceTheWindowHasClosed) {
    StartToMainScene();
    FishConfig coin = *Store().GetFishConfig(40101);
    coin.SellPrice = 50;
    FishConfig free = coin;
    free.SellPrice = 0;
    FishConfig diamond = coin;
    diamond.FishType = 2;
    diamond.SellPrice = 2;
    struct Case {
        FishList fish;
        bool coins;
        bool diamonds;
    };
    for (const Case& c :
         {Case{{&coin, &coin, &diamond}, true, true}, Case{{&coin}, true, false}, Case{{&free, &free}, false, false}}) {
        int sold = 0;
        std::vector<std::pair<int, int>> flown;
        AquariumSellFishUIData record;
        record.fishConfig = c.fish;
        record.onConfirmed = [&sold](FishList, const AquariumsConfig*, Node*, Node*) { ++sold; };
        record.afterCloseConfirmSellFish = [&flown](int coins, int diamonds) { flown.emplace_back(coins, diamonds); };
        GameViewController::Instance().ShowView(Id::AquariumSellFishConfirmUI, record);
        ASSERT_TRUE(RunUntil([] { return Ready(Id::AquariumSellFishConfirmUI); }, 5));
        auto* window = Open<AquariumSellFishUI>(Id::AquariumSellFishConfirmUI);
        EXPECT_EQ(window->coinGroup->IsActiveSelf(), c.coins);
        EXPECT_EQ(window->diamondGroup->IsActiveSelf(), c.diamonds);
        EXPECT_EQ(window->fishCount->text, std::to_string(c.fish.size()));
        window->confirmBtn->Click();
        EXPECT_EQ(sold, 1);
        EXPECT_TRUE(flown.empty());
        ASSERT_TRUE(RunUntil([] { return Gone(Id::AquariumSellFishConfirmUI); }, 5));
        ASSERT_EQ(flown.size(), 1U);
        EXPECT_EQ(flown[0], std::make_pair(window->CoinCount(), window->DiamondCount()));
    }
    EXPECT_EQ(GameViewController::SalePriceOf({&coin, &coin, &diamond}).coins, 100);

    int sold = 0;
    int flown = 0;
    AquariumSellFishUIData record;
    record.fishConfig = {&coin};
    record.onConfirmed = [&sold](FishList, const AquariumsConfig*, Node*, Node*) { ++sold; };
    record.afterCloseConfirmSellFish = [&flown](int, int) { ++flown; };
    GameViewController::Instance().ShowView(Id::AquariumSellFishConfirmUI, record);
    ASSERT_TRUE(RunUntil([] { return Ready(Id::AquariumSellFishConfirmUI); }, 5));
    Press(Id::AquariumSellFishConfirmUI, "Window/Panel/Content/Cancel");
    ASSERT_TRUE(RunUntil([] { return Gone(Id::AquariumSellFishConfirmUI); }, 5));
    EXPECT_EQ(sold + flown, 0);
}

// Without a video to play, the video button leaves the window as it was; with one it holds the controls while the
// video runs. The shop button closes the window before the shop opens.
TEST_F(FishShopWindowsTest, TheNotEnoughCoinsVideoButtonHoldsTheControlsOnlyWhenThereIsAVideo) {
    StartToMainScene();
    const auto controls = [] {
        auto* window = Open<NotEnoughCoinsUIController>(Id::NotEnoughCoinsUI);
        return std::vector<bool>{window->videoBtn->interactable, window->shopBtn->interactable,
                                 window->GetNode().Find<Button>("Window/CloseButton")->interactable};
    };
    // The notice's id has no template address: it opens from its template, as its preview does.
    TvUIMgr::Instance()->ShowView(Id::NotEnoughCoinsUI, GameViewController::Instance().MakeNotEnoughCoinUIData(),
                                  "economy/NotEnoughCoinsUI");
    ASSERT_TRUE(RunUntil([] { return Ready(Id::NotEnoughCoinsUI); }, 5));
    Press(Id::NotEnoughCoinsUI, "Window/Panel/Content/Video");
    RunSeconds(0.3f);
    EXPECT_EQ(controls(), std::vector<bool>({true, true, true}));
    EXPECT_TRUE(Ready(Id::NotEnoughCoinsUI));

    // The shop button: the notice is on its way out by the time the shop is asked for.
    bool closingWhenShopAsked = false;
    UIWindowBase* notice = Window(Id::NotEnoughCoinsUI);
    NotEnoughCoinsUIData record = GameViewController::Instance().MakeNotEnoughCoinUIData();
    record.ClickShopCallback = [&closingWhenShopAsked, notice] { closingWhenShopAsked = notice->IsClosing(); };
    Window(Id::NotEnoughCoinsUI)->InitExternalData(record);
    Press(Id::NotEnoughCoinsUI, "Window/Panel/Content/Shop");
    EXPECT_TRUE(closingWhenShopAsked);
    ASSERT_TRUE(RunUntil([] { return Gone(Id::NotEnoughCoinsUI); }, 5));

    int videos = 0;
    record.WatchVideoCallback = [&videos] { ++videos; };
    TvUIMgr::Instance()->ShowView(Id::NotEnoughCoinsUI, record, "economy/NotEnoughCoinsUI");
    ASSERT_TRUE(RunUntil([] { return Ready(Id::NotEnoughCoinsUI); }, 5));
    Press(Id::NotEnoughCoinsUI, "Window/Panel/Content/Video");
    EXPECT_EQ(videos, 1);
    EXPECT_EQ(controls(), std::vector<bool>({false, false, false}));
}

// The shop's two tabs from a small stock: coin fish by their order, the bag's unstocked coin fish first; diamond fish
// three to a row, scrolled to the last row with one for sale. The diamond tab shows its lock while diamond fish are
// off, and a tab shown before comes back at once.
TEST_F(FishShopWindowsTest, TheShopSortsItsTabsAndShowsTheDiamondLockWhileDiamondFishAreOff) {
    StartToMainScene();
    const FishConfig& base = *Store().GetFishConfig(40101);
    std::vector<FishConfig> rows;
    const auto fish = [&base](int id, int order, int type) {
        FishConfig row = base;
        row.ID = id;
        row.Order = order;
        row.FishType = type;
        return row;
    };
    rows = {fish(1, 5, 1),    fish(2, 2, 1),    fish(3, 3, 1),    fish(4, 1000, 2),
            fish(5, 1001, 2), fish(6, 1002, 2), fish(7, 1003, 2), fish(8, 0, 1)};
    std::optional<FishShopMainUIData> record = GameViewController::Instance().MakeFishShopMainUIData();
    ASSERT_TRUE(record);
    record->dataList.clear();
    for (int i = 0; i < 7; ++i) {
        auto offer = std::make_shared<FishShopItemData>();
        offer->config = &rows[i];
        // Diamond fish 5 and 7 are for sale.
        offer->state = i == 4 || i == 6 ? FishState::eUnlocked : FishState::eLocked;
        record->dataList.push_back(offer);
    }
    record->levelToUnlockDiamondFish = 4;
    record->delegates->getNotInShopStoredFishList = [&rows](int type) {
        std::vector<FishShopItemData> stored;
        if (type == 1) {
            stored.push_back({.config = &rows[7], .state = FishState::eUnlocked, .storedNum = 2});
        }
        return stored;
    };
    GameViewController::Instance().ShowView(Id::FishShopUI, *record);
    ASSERT_TRUE(RunUntil([] { return Ready(Id::FishShopUI); }, 5));
    auto* shop = Open<FishShopMainUI>(Id::FishShopUI);
    const auto ids = [](const std::vector<std::vector<std::shared_ptr<FishShopItemData>>>& tab) {
        std::vector<std::vector<int>> out;
        for (const auto& row : tab) {
            out.emplace_back();
            for (const auto& entry : row) {
                out.back().push_back(entry->config->ID);
            }
        }
        return out;
    };
    EXPECT_EQ(ids(shop->CoinRows()), (std::vector<std::vector<int>>{{8, 2, 3}, {1}}));
    EXPECT_EQ(ids(shop->DiamondRows()), (std::vector<std::vector<int>>{{4, 5, 6}, {7}}));
    EXPECT_EQ(shop->ScrollRowOf(FishShopState::diamondFish), 1);
    EXPECT_EQ(shop->CoinRows()[0][0]->storedNum, 2);
    EXPECT_EQ(shop->ShownTab(), FishShopState::normalFish);
    // The first showing fades in.
    EXPECT_LT(shop->content->alpha, 1.0f);
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(shop->content->alpha, 1.0f);

    shop->diamondTab->SetIsOn(true);
    EXPECT_EQ(shop->ShownTab(), FishShopState::diamondFish);
    EXPECT_TRUE(shop->lockPanel->IsActiveSelf());
    EXPECT_FALSE(shop->scroll->GetNode().IsActiveSelf());
    EXPECT_FALSE(shop->helpBtn->GetNode().IsActiveSelf());
    EXPECT_EQ(shop->lockText->text, "Win 4 more deals to unlock diamond fish.");

    shop->coinTab->SetIsOn(true);
    EXPECT_EQ(shop->ShownTab(), FishShopState::normalFish);
    EXPECT_FALSE(shop->lockPanel->IsActiveSelf());
    EXPECT_FLOAT_EQ(shop->content->alpha, 1.0f);
}

// A locked coin fish names the level that unlocks it; one that no level brings (every stocked fish of this game,
// which comes by fishing) shows its padlock without a level, and a tap tells where it is caught.
TEST_F(FishShopWindowsTest, ALockedFishShowsItsUnlockLevelOnlyWhenItHasOne) {
    StartToMainScene();
    std::optional<FishShopMainUIData> record = GameViewController::Instance().MakeFishShopMainUIData();
    ASSERT_TRUE(record);
    record->delegates->getFishUnlockLv = [](int id) { return id == 40102 ? 12 : 0; };
    GameViewController::Instance().ShowView(Id::FishShopUI, *record);
    ASSERT_TRUE(RunUntil([] { return Ready(Id::FishShopUI); }, 5));
    RunSeconds(0.7f);
    const auto cell = [](int id) -> FishShopItemCellView* {
        for (auto* view : Window(Id::FishShopUI)->GetNode().GetComponentsInChildren<FishShopItemCellView>()) {
            if (view->Entry() && view->Entry()->config && view->Entry()->config->ID == id) {
                return view;
            }
        }
        return nullptr;
    };
    FishShopItemCellView* caught = cell(40101);
    FishShopItemCellView* levelled = cell(40102);
    ASSERT_TRUE(caught && levelled);
    ASSERT_EQ(caught->Entry()->state, FishState::eLocked);
    EXPECT_TRUE(caught->lockImage->IsActiveSelf());
    EXPECT_FALSE(caught->lockLook->IsActiveSelf()) << "a fish without an unlock level shows " << caught->lockText->text;
    EXPECT_TRUE(levelled->lockLook->IsActiveSelf());
    EXPECT_EQ(levelled->lockText->text, "Level 12");

    const TextConfigManager& texts = TextConfigManager::Instance();
    const auto bubble = [](FishShopItemCellView* view) {
        view->Click();
        const GlobalRewardsTip* tip = GlobalRewardsTip::Instance();
        return tip && tip->descriptionText ? tip->descriptionText->text : std::string("no tip");
    };
    EXPECT_EQ(bubble(caught), texts.GetText(caught->Entry()->config->UnlockNotice));
    EXPECT_EQ(bubble(levelled).substr(0, 9), texts.GetText("FishStore_fish_unlockTips").substr(0, 9));
}

TEST(DrawCardUITest, ScrollsTheRowAboveTheDrawnCardsRowToTheTop) {
    struct Case {
        PokerCardId card;
        float contentHeight;
        float target;
    };
    for (const Case& c : {Case{PokerCardId::Heart_A, 3000, 0}, Case{PokerCardId::Spade_K, 3000, 0},
                          Case{PokerCardId::Club_Q, 3000, 210}, Case{PokerCardId::Diamond_2, 3000, 2310},
                          Case{PokerCardId::Diamond_2, 1000, 1000}}) {
        EXPECT_FLOAT_EQ(DrawCardUI::ScrollTargetFor(c.card, c.contentHeight), c.target) << EnumName(c.card);
    }
}

// Pictures by id: a fish's and a card back's load by their rows' asset names; an id without a row answers none.
TEST_F(FishShopWindowsTest, TheFirstPurchaseTutorialTargetsTheFirstCellOnlyWhileItIsDue) {
    StartToMainScene();
    for (const bool due : {true, false}) {
        std::optional<FishShopMainUIData> record = GameViewController::Instance().MakeFishShopMainUIData();
        ASSERT_TRUE(record);
        // A coin fish on sale, which the tutorial waits for.
        for (const std::shared_ptr<FishShopItemData>& offer : record->dataList) {
            if (offer->config && offer->config->FishType == 1 && offer->config->Order > 0) {
                offer->state = FishState::eUnlocked;
                break;
            }
        }
        bool checked = false;
        record->delegates->getCurrentGuideEventType = [due] {
            return due ? GuideEventType::EnterFishShopBuyUI : GuideEventType::None;
        };
        record->delegates->afterShowCheckGuide = [&checked] { checked = true; };
        GameViewController::Instance().ShowView(Id::FishShopUI, *record);
        ASSERT_TRUE(RunUntil([] { return Ready(Id::FishShopUI); }, 5));
        RunSeconds(1.5f);
        auto* shop = Open<FishShopMainUI>(Id::FishShopUI);
        FishShopItemRowView* row = shop ? shop->Row(0) : nullptr;
        FishShopItemCellView* first = row ? row->Cell(0) : nullptr;
        ASSERT_NE(first, nullptr) << due;
        // The window and its rows are pooled: the second opening must not find the first one's mark.
        const auto* marker = first->GetNode().GetComponent<GuideReorderItem>();
        EXPECT_EQ(marker != nullptr && marker->itemID == FishShopItemRowView::kBuyGuideItemId, due);
        EXPECT_EQ(checked, due);
        shop->CloseView();
        ASSERT_TRUE(RunUntil([] { return Gone(Id::FishShopUI); }, 5));
    }
}

TEST_F(FishShopWindowsTest, FishAndCardBackPicturesLoadByTheirRowsNames) {
    StartToMainScene();
    GameViewController& views = GameViewController::Instance();
    struct Got {
        bool called = false;
        SpriteRef sprite;
    };
    struct Case {
        bool fish;
        int id;
        bool found;
    };
    for (const Case& c :
         {Case{true, 40101, true}, Case{true, 1, false}, Case{false, 11002, true}, Case{false, 5, false}}) {
        SCOPED_TRACE(std::to_string(c.id));
        auto got = std::make_shared<Got>();
        Action<SpriteRef, std::string> done = {[got](SpriteRef sprite, std::string) {
            got->called = true;
            got->sprite = std::move(sprite);
        }};
        if (c.fish) {
            views.GetFishSpriteByID(c.id, done);
        } else {
            views.GetCardBackSpriteByID(c.id, done);
        }
        ASSERT_TRUE(RunUntil([got] { return got->called; }, 5));
        EXPECT_EQ(got->sprite != nullptr, c.found);
    }
}

} // namespace
} // namespace Velmora
