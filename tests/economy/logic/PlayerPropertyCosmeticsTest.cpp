/*
 * Runs the cosmetic side of the property store (backgrounds, card backs, card decks and win
 * animations) over the shipped tables. Start loads the tables and the starting choices first and
 * then builds a store, which takes up the stored record or begins a new one. Tests either act on
 * that store and restart the game around it, or write a record text and start over from it. A
 * granted deck or back also leaves a pending mark, which stays until the matching unlock call.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/assets/Assets.h"
#include "support/base/SaveFixture.h"
#include "table/logic/CardDeckConfigMgr.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

// Takes a pointer to the id member, so one helper serves decks and backgrounds alike and keeps the
// list's order.
template <class Data, class Id>
std::vector<int> Ids(const std::vector<Data>& list, Id id) {
    std::vector<int> ids;
    for (const Data& data : list) {
        ids.push_back(data.*id);
    }
    return ids;
}

/// The store over the shipped cosmetic tables, with the starting choices given here.
class CosmeticsTest : public SaveTest {
protected:
    CosmeticsTest() { Start(); }

    void LoadConfiguration() {
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        ConfigManager::LoadAllConfig();
        // The tables load over several turns of the loop; a store built before they are complete
        // would find no rows to grant from.
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
        FeatureConfigMgr::LoadRows({{"CommonConst_InitLevel", "1"},
                                    {"CommonConst_InitChooseBackground", "10001"},
                                    {"CommonConst_InitChooseCardBack", "11001"},
                                    {"CommonConst_InitDefaultCardDeck", basicDecks},
                                    {"CommonConst_InitChooseCardDeck", "12001"},
                                    {"CommonConst_InitChooseCardAni", "50001,50002"}},
                                   true);
    }

    void Start() {
        LoadConfiguration();
        store = std::make_unique<PlayerPropertyCtrl>();
        store->Init(nullptr);
    }

    // The save has to come before the store is dropped, because the record lives in it. Start then
    // builds a second store from what was written.
    void RestartGame() {
        SaveLoadMgr::Instance().SaveAll();
        store.reset();
        Restart();
        Start();
    }

    // Set by its initializer before the constructor body calls Start, which reads it. A test that
    // changes it must call RestartGame for the change to take effect.
    std::string basicDecks = "12001";
    std::unique_ptr<PlayerPropertyCtrl> store;
};

TEST_F(CosmeticsTest, ANewPlayerGetsTheStartingGiftsAndLaterBasicDecksReachEveryone) {
    const PlayerPropertySaveData& saved = store->GetRecord();
    EXPECT_THAT(saved.ownBackgrounds, ElementsAre(10001, 10002));
    EXPECT_EQ(saved.curChooseBackground, 10001);
    EXPECT_THAT(saved.ownCardBacks, ElementsAre(11001));
    EXPECT_EQ(saved.curChooseCardBack, 11001);
    EXPECT_THAT(saved.ownCardDecks, ElementsAre(12001));
    EXPECT_EQ(saved.defaultCardDeck, 12001);
    EXPECT_THAT(saved.ownCardAnis, ElementsAre(50001, 50002));
    EXPECT_THAT(saved.allChooseCardAni, ElementsAre(50001, 50002));

    // A deck can be used without being owned, unlike a back. The restart adds the new basic deck
    // 12002 to the owned ones but neither grants 12004 nor takes it out of use.
    store->UseCardDeck(store->GetOwnCardDeckDataById(12004));
    basicDecks = "12001,12002";
    RestartGame();
    EXPECT_THAT(store->GetRecord().ownCardDecks, ElementsAre(12001, 12002));
    EXPECT_EQ(store->GetCurrentUseCardDeckId(), 12004);
}

TEST_F(CosmeticsTest, DecksAndBacksNeedARowAndAGrantBecomesThePendingUnlock) {
    EXPECT_FALSE(store->AddCardDeck(12099));
    store->AddItem(12099, 1, ItemGotSourceType::starBox, false);
    EXPECT_FALSE(store->AddCardBack(11099));
    EXPECT_THAT(store->GetRecord().ownCardDecks, ElementsAre(12001));
    EXPECT_FALSE(store->CheckUnCompleteAniFaceOrFace());

    EXPECT_TRUE(store->AddCardDeck(12003));
    EXPECT_EQ(store->CurUnCompleteAniFace(), 12003);
    store->UnlockFaceAni();
    // False because 11001 is owned already, yet the back still becomes the pending one. The face
    // mark was cleared just before, so the back alone makes the next check true.
    EXPECT_FALSE(store->AddCardBack(11001));
    EXPECT_EQ(store->CurUnCompleteAniBack(), 11001);
    EXPECT_TRUE(store->CheckUnCompleteAniFaceOrFace());
    store->UnlockBackAni();
    EXPECT_FALSE(store->CheckUnCompleteAniFaceOrFace());

    // Owned decks first in grant order, then the rest by unlock order; a back is used only when owned.
    EXPECT_THAT(Ids(store->GetAllOwnCardDeckDatas(), &OwnCardDeckData::CardDeckId),
                ElementsAre(12001, 12003, 12002, 12004, 12005));
    EXPECT_FALSE(store->UseCardBack(store->GetCardBackDataById(11002)));
    EXPECT_EQ(store->GetCardBackResByID(11002), "card_back_11002");
    EXPECT_EQ(store->GetCardBackResByID(11099), "");

    // Only the deck in use can be taken off. Once 12003 is in use the same call succeeds and falls
    // back to the default deck, 12001.
    EXPECT_FALSE(store->UnuseCardDeck(store->GetOwnCardDeckDataById(12003)));
    EXPECT_TRUE(store->UseCardDeck(store->GetOwnCardDeckDataById(12003)));
    // The table asks by card id; every card shows the skin of the deck in use, whose id no card bears.
    for (const int cardId : {1, 52}) {
        const CardDeckConfigEasy* skin = store->GetCurUseDeckConfigEasyByPokerId(cardId);
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->config.Id, 12003);
    }
    EXPECT_TRUE(store->UnuseCardDeck(store->GetOwnCardDeckDataById(12003)));
    EXPECT_EQ(store->GetCurrentUseCardDeckId(), 12001);
    EXPECT_EQ(store->GetCurUseDeckConfigEasyByPokerId(7)->config.Id, 12001);
}

TEST_F(CosmeticsTest, SavedDecksWithoutARowAreLeftOutOfTheListAndThePendingMark) {
    // Written without the SaveAll that RestartGame makes, which would put the running store's
    // record over this text. Deck 12077 has no table row but is both owned and pending here.
    StoreText("PropertySave", R"({"Version":1,"ownCardDecks":[12001,12077],"curChooseCardDeck":12001,)"
                              R"("defaultCardDeck":12001,"curUnCompleteAniFace":12077,"ownCardBacks":[11001],)"
                              R"("ownBackgrounds":[10001],"ownCardAnis":[50001],"allChooseCardAni":[50001]})");
    Restart();
    Start();
    EXPECT_EQ(store->CurUnCompleteAniFace(), 0);
    EXPECT_FALSE(store->CheckUnCompleteAniFaceOrFace());
    EXPECT_THAT(Ids(store->GetAllOwnCardDeckDatas(), &OwnCardDeckData::CardDeckId),
                ElementsAre(12001, 12002, 12003, 12004, 12005));
}

TEST_F(CosmeticsTest, BackgroundsAndTheWinAnimationRotation) {
    StoreText("PropertySave", R"({"Version":1,"ownBackgrounds":[10001],"curChooseBackground":10001,)"
                              R"("ownCardBacks":[11001],"ownCardDecks":[12001],"ownCardAnis":[50001]})");
    Restart();
    Start();
    EXPECT_FALSE(store->UseBackground(10002));
    EXPECT_EQ(store->GetCurBackgroundId(), 10001);
    store->AddItem(10002, 1, ItemGotSourceType::starBox, true);
    EXPECT_FALSE(store->GetBackgroundDataById(10002).IsOwn);
    store->CleanTempPropertyDic(CleanPropertyCacheType::normal);
    // The second commit finds nothing left to move; a repeated grant would show as a second 10002
    // in the owned list.
    store->CleanTempPropertyDic(CleanPropertyCacheType::normal);
    EXPECT_THAT(store->GetRecord().ownBackgrounds, ElementsAre(10001, 10002));
    EXPECT_THAT(Ids(store->GetAllBackgroundDatas(), &BackgroundData::BackgroundId), ElementsAre(10001, 10002));

    for (const int id : {50001, 50003, 50004}) {
        store->UnlockAni(id);
        store->UseCardAni(id);
    }
    EXPECT_TRUE(store->hasNewCardAni());
    std::vector<int> played;
    for (int deal = 0; deal < 4; ++deal) {
        // Reading the id leaves the rotation where it is, and the use call below moves it on. With
        // three chosen animations the fourth deal wraps round to 50001.
        played.push_back(store->GetWinAniIdForGame());
        store->UseWinAniIdForGame();
    }
    EXPECT_THAT(played, ElementsAre(50001, 50003, 50004, 50001));
    for (const int id : {50001, 50003, 50004}) {
        store->CancelCardAni(id);
    }
    // With no animation chosen the answer is 0, not the last one played.
    EXPECT_EQ(store->GetWinAniIdForGame(), 0);
}

} // namespace
} // namespace Velmora
