/*
 * Drives the aquarium store through small hand-made tables and checks what it keeps in memory,
 * what it saves and what it logs. The fixture hands each new store its tables, a recording log, a
 * player level and a clock, then initialises it from the save. A test changes the level or the
 * clock by assigning a fixture member, and simulates a new launch by saving, destroying the store
 * and starting another one on the stored text. Pointers and references obtained from a store
 * therefore have to be fetched again after a restart.
 */
#include "aquarium/logic/AquariumController.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/save/SaveLoadMgr.h"
#include "services/logic/GameLogController.h"
#include "support/base/SaveFixture.h"
#include "utils/ToolDateTime.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

// Turns each call into one line of text, so a test can check kind, id, source and order together,
// and see that nothing was logged twice.
class RecordingLog : public GameLogController {
public:
    void AquariumGot(int id, ItemGotSourceType source) override {
        lines.push_back(fmt::format("aqua_got {} {}", id, EnumName(source)));
    }
    void FishGot(int id, ItemGotSourceType source) override {
        lines.push_back(fmt::format("fish_got {} {}", id, EnumName(source)));
    }
    void DecoGot(int id, ItemGotSourceType source) override {
        lines.push_back(fmt::format("deco_got {} {}", id, EnumName(source)));
    }
    std::vector<std::string> lines;
};

// The defaults describe a fish with a single price of 100; tests pass an empty cost list or order
// 0 to leave that pattern.
FishConfig Fish(int id, int aquarium, int color, int maxNum, std::vector<int> cost = {100}, int order = 1) {
    FishConfig row;
    row.ID = id;
    row.UnlockAquarium = aquarium;
    row.ColorType = color;
    row.MaxNum = maxNum;
    row.Cost = std::move(cost);
    row.Order = order;
    row.FishType = 1;
    row.StockType = 1;
    return row;
}

// Left at their defaults, the last three arguments give an aquarium with no period and no level
// limit.
AquariumsConfig Aquarium(int id, int maxFish, int unlockType = 0, std::string period = {}, int limitLevel = 0) {
    AquariumsConfig row;
    row.ID = id;
    row.MaxFishNum = maxFish;
    row.UnLockType = unlockType;
    row.Period = std::move(period);
    row.LimitLevel = limitLevel;
    return row;
}

// The row's own id and its reward id differ: the store is asked for a decoration by reward id
// (42001), while the album test reads back the row id (1).
DecoConfig Deco(int id, int rewardId, int aquarium) {
    DecoConfig row;
    row.ID = id;
    row.RewardID = rewardId;
    row.AQuariumID = aquarium;
    return row;
}

/// Two normal aquariums and two fish rows in the first; the first aquarium has three album boxes.
AquariumTables SmallTables() {
    // The first aquarium holds three fish and each of its species two, so a handful of fish can
    // reach either limit.
    AquariumTables tables;
    tables.aquariums = {Aquarium(41101, 3), Aquarium(41102, 10)};
    // Box 99 gets no reward row below, which tests that such a box is left out.
    tables.aquariums[0].AquariumBoxId = {1, 2, 99, 3};
    // The last fish belongs to no aquarium and has an empty price list.
    tables.fish = {Fish(40001, 41101, 1, 2), Fish(40002, 41101, 3, 2), Fish(40100, 0, 1, 1, {}, 0)};
    tables.decos = {Deco(1, 42001, 41101), Deco(2, 42002, 41102)};
    for (int box = 1; box <= 3; ++box) {
        AquariumsRewardConfig row;
        row.ID = box;
        // Each box needs as many entries as its id: 1, 2 and 3.
        row.NeedFish = box;
        tables.rewards.push_back(row);
    }
    return tables;
}

class AquariumTest : public SaveTest {
protected:
    AquariumTest() { Start(); }

    // Init comes last, so that the tables, log, level and clock are in place when the store loads
    // its record. The lambdas read the fixture's members at each call, so a later assignment takes
    // effect without a restart.
    void Start(AquariumTables tables = SmallTables()) {
        store = std::make_unique<AquariumController>();
        store->SetTables(std::move(tables));
        store->SetLogController(&log);
        store->SetPlayerLevelSource([this] { return level; });
        store->SetClock([this] { return now; });
        store->Init(nullptr);
    }

    void RestartGame(AquariumTables tables = SmallTables()) {
        // Saving has to come before the store is destroyed, or changes not yet written would be
        // lost to the next one.
        SaveLoadMgr::Instance().SaveAll();
        store.reset();
        Restart();
        Start(std::move(tables));
    }

    // Reads the stored text and not the live record, so a test saves first; with nothing stored
    // the result is a JSON null.
    nlohmann::json Stored() { return nlohmann::json::parse(StoredText("Aquarium").value_or("null")); }

    // Declared before the store, so it is destroyed after it and the store's pointer to it stays
    // valid. Lines also pile up across restarts.
    RecordingLog log;
    int level = 1;
    DateTime now = *DateTime::FromParts(2030, 1, 5, 12);
    std::unique_ptr<AquariumController> store;
};

TEST_F(AquariumTest, NewInstallOwnsTheFirstAquariumAndKeepsTheFishMarkAtZero) {
    SaveLoadMgr::Instance().SaveAll();
    nlohmann::json saved = Stored();
    EXPECT_EQ(saved["currentAquariumID"], 41101);
    ASSERT_EQ(saved["ownedSceneFishesList"].size(), 1u);
    EXPECT_EQ(saved["ownedSceneFishesList"][0]["aquariumID"], 41101);
    EXPECT_TRUE(saved["ownedSceneFishesList"][0]["fishes"].empty());
    EXPECT_TRUE(saved["ownedSceneFishesList"][0]["decos"].empty());
    EXPECT_EQ(saved["historyMaxFishNum"], 0);
    EXPECT_EQ(store->GetOwnAquariumCount(), 1);

    store->GetNewFishToAquariumOrBag(40001, ItemGotSourceType::ball);
    store->GetNewFishToAquariumOrBag(40002, ItemGotSourceType::ball);
    RestartGame();
    // Two fish are owned by now, yet the mark stays at 0 both in the reloaded store and in the
    // saved text.
    EXPECT_EQ(store->GetHistoryMaxFishCount(), 0);
    EXPECT_EQ(Stored()["historyMaxFishNum"], 0);
    EXPECT_THAT(store->GetAllOwnedFishes(41101), ElementsAre(40001, 40002));
}

TEST_F(AquariumTest, SavedRecordsThatDoNotFitFallBackToTheFirstAquarium) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<int> owned;
    };
    // Each case pairs a saved text with the aquariums expected in the next save, in order. With
    // 41102 owned and an unknown current one, 41101 is added behind it, giving 41102, 41101; an
    // entry without a table row, such as 47777, is dropped.
    const std::vector<Case> cases = {
        {"unknown current",
         R"({"currentAquariumID":41999,"ownedSceneFishesList":[{"aquariumID":41102}]})",
         {41102, 41101}},
        {"current not owned", R"({"currentAquariumID":41102})", {41101}},
        {"null containers",
         R"({"currentAquariumID":41101,"ownedSceneFishesList":null,"fishBag":null,"aquariumBox":null,)"
         R"("Album_newFishID":null})",
         {41101}},
        {"no aquariums", R"({"currentAquariumID":41102,"ownedSceneFishesList":[]})", {41101}},
        {"unreadable", "{oops", {41101}},
        {"rowless and repeated entries",
         R"({"ownedSceneFishesList":[{"aquariumID":41101,"fishes":[40001]},{"aquariumID":47777},)"
         R"({"aquariumID":41101,"fishes":[40002,40002]}]})",
         {41101}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        store.reset();
        Restart();
        // Put in place after the restart and before Start, because the new store reads it while
        // initialising.
        StoreText("Aquarium", each.text);
        Start();
        store->TodaySpecialPoped();
        SaveLoadMgr::Instance().SaveAll();
        EXPECT_EQ(store->CurrentAquariumID(), 41101);
        ASSERT_NE(store->GetCurrentAquariumConfig(), nullptr);
        std::vector<int> owned;
        const nlohmann::json saved = Stored();
        for (const auto& entry : saved["ownedSceneFishesList"]) {
            owned.push_back(entry["aquariumID"]);
        }
        EXPECT_EQ(owned, each.owned);
        EXPECT_EQ(store->GetAquariumDatas_New().front()->state, AquariumState::eCurrentSelected);
    }
    // The later of two entries for one aquarium wins, and its fish are the ones counted.
    EXPECT_THAT(store->GetAllOwnedFishes(41101), ElementsAre(40002, 40002));
    // These checks use the store left by the loop's last case, so the case with repeated entries
    // has to stay last.
    EXPECT_EQ(store->GetTotalFishCountByFishId(40001), 0);
    EXPECT_EQ(store->GetTotalFishCountByFishId(40002), 2);
}

TEST_F(AquariumTest, FishGoToTheAquariumWhileTheyFitElseToTheBag) {
    EXPECT_TRUE(store->GetNewFishToAquariumOrBag(40001, ItemGotSourceType::ball));
    EXPECT_TRUE(store->GetNewFishToAquariumOrBag(40001, ItemGotSourceType::ball));
    // The species holds two.
    EXPECT_FALSE(store->GetNewFishToAquariumOrBag(40001, ItemGotSourceType::ball));
    EXPECT_TRUE(store->GetNewFishToAquariumOrBag(40002, ItemGotSourceType::pass));
    // The aquarium holds three.
    EXPECT_FALSE(store->GetNewFishToAquariumOrBag(40002, ItemGotSourceType::pass));
    // A fish without a row never goes into an aquarium.
    EXPECT_FALSE(store->GetNewFishToAquariumOrBag(40555, ItemGotSourceType::pass));
    EXPECT_THAT(store->GetAllOwnedFishes(41101), ElementsAre(40001, 40001, 40002));
    EXPECT_EQ(store->GetFishBagCount(40001), 1);
    EXPECT_EQ(store->GetFishBagCount(40002), 1);
    // Two in the aquarium and one in the bag.
    EXPECT_EQ(store->GetTotalFishCountByFishId(40001), 3);
    EXPECT_EQ(log.lines.front(), "fish_got 40001 ball");
    // A fish is marked as new once, however many copies were got, and even without a row.
    EXPECT_THAT(store->GetRecord().Album_newFishID, ElementsAre(40001, 40002, 40555));

    // Both limits stand in the way: the species already has its two, and the aquarium its three.
    EXPECT_FALSE(store->CanBagToAquarium(40001, 41101));
    const AquariumsConfig& aquarium = *store->GetAquariumConfig(41101);
    const FishConfig& first = *store->GetFishConfig(40001);
    // Three copies are asked for but the aquarium has two, so the bag goes from 1 to 3 and the
    // extra request does nothing.
    store->MoveFishToBag({&first, &first, &first}, aquarium);
    EXPECT_EQ(store->GetFishBagCount(40001), 3);
    EXPECT_THAT(store->GetAllOwnedFishes(41101), ElementsAre(40002));
    store->PlaceFish(40002, 41101);
    EXPECT_EQ(store->GetFishBagCount(40002), 0);
    // Placing the last bagged copy removes the entry from the bag; it does not stay behind with a
    // count of 0.
    EXPECT_FALSE(store->GetRecord().fishBag.contains(40002));

    // A sold fish still counts as got for the run, and not after a restart without one.
    store->RemoveFish({store->GetFishConfig(40002), store->GetFishConfig(40002)}, aquarium);
    EXPECT_TRUE(store->IsHaveFish(40002));
    RestartGame();
    EXPECT_FALSE(store->IsHaveFish(40002));
    EXPECT_EQ(store->GetTotalFishCountByFishId(40001), 1);
}

TEST_F(AquariumTest, DecorationsNeedARowAndAnOwnedAquarium) {
    // 42002 has a row, but its aquarium 41102 is not owned yet; 42999 has no row at all.
    EXPECT_FALSE(store->GetNewDecoration(42002, ItemGotSourceType::player_levelup));
    EXPECT_FALSE(store->GetNewDecoration(42999, ItemGotSourceType::player_levelup));
    EXPECT_TRUE(store->GetNewDecoration(42001, ItemGotSourceType::player_levelup));
    EXPECT_TRUE(store->GetNewDecoration(42001, ItemGotSourceType::player_levelup));
    // Getting an owned decoration again succeeds without a second line, and the refused ones left
    // none.
    EXPECT_THAT(log.lines, ElementsAre("deco_got 42001 player_levelup"));
    EXPECT_TRUE(store->IsCachedDeco(41101, 42001));
    EXPECT_TRUE(store->Album_IsNewGetDeco(42001));

    EXPECT_TRUE(store->UnlockAquarium(41102, ItemGotSourceType::player_levelup));
    EXPECT_TRUE(store->UnlockAquarium(41102, ItemGotSourceType::player_levelup));
    EXPECT_EQ(log.lines.back(), "aqua_got 41102 player_levelup");
    // Unlocking twice works the same way: both calls succeed and only the first is logged.
    EXPECT_EQ(log.lines.size(), 2u);
    // The list mixes both kinds of id: 41101, its decoration 42001, then 41102.
    EXPECT_THAT(store->GetAllUnlockDecoID(), ElementsAre(41101, 42001, 41102));
}

TEST_F(AquariumTest, AlbumOrdersCollectedFirstThenFishByColourAndMarksNewOnes) {
    AquariumTables tables;
    tables.aquariums = {Aquarium(41101, 10)};
    tables.fish = {Fish(40005, 41101, 1, 2), Fish(40009, 41101, 3, 2), Fish(40002, 41101, 3, 2)};
    tables.decos = {Deco(3, 42003, 41101), Deco(1, 42001, 41101)};
    RestartGame(tables);
    store->GetNewFish(40005, ItemGotSourceType::ball);
    // This one goes to the bag and still counts as collected in the album.
    store->GetNewFishToBag(40002, ItemGotSourceType::ball);
    store->GetNewDecoration(42003, ItemGotSourceType::ball);
    int collected = 0;
    const auto entries = store->GetAlbumExclusiveList(41101, collected);
    std::vector<int> order;
    for (const auto& entry : entries) {
        order.push_back(entry.isFish ? entry.fishConfig->ID : entry.decoConfig->ID);
    }
    // Collected entries lead: colour 3 before colour 1, then the decoration. The missing fish
    // 40009 and the missing decoration 1 follow in the same manner.
    EXPECT_THAT(order, ElementsAre(40002, 40005, 3, 40009, 1));
    EXPECT_EQ(collected, 3);
    EXPECT_TRUE(entries[0].isShowBox);
    EXPECT_TRUE(entries[0].IsNew);
    store->RemoveAlbumNew(entries);
    EXPECT_TRUE(store->GetRecord().Album_newFishID.empty());
    EXPECT_TRUE(store->GetRecord().Album_newDecoID.empty());
}

TEST_F(AquariumTest, BoxesOpenAtTheirFishCountAndStayClaimed) {
    // Box 99 has no row, so three boxes need 1, 2 and 3 entries.
    auto* boxes = store->GetAquariumBox(41101, 2);
    ASSERT_NE(boxes, nullptr);
    ASSERT_EQ(boxes->size(), 3u);
    EXPECT_TRUE((*boxes)[0].isCan);
    EXPECT_TRUE((*boxes)[1].isCan);
    EXPECT_FALSE((*boxes)[2].isCan);
    EXPECT_EQ(store->GetAquariumBox(41999, 2), nullptr);

    store->SetAquariumBox(41102, 1);
    // The second aquarium has no boxes, so the claim leaves an entry for it with nothing inside.
    EXPECT_THAT(store->GetRecord().aquariumBox.at(41102), ElementsAre());
    store->SetAquariumBox(41101, 2);
    RestartGame();
    // Fetched anew, as the earlier pointer came from the store that the restart destroyed. Three
    // entries would open all the boxes, but box 2 was claimed before and now shows as rewarded
    // instead of open.
    boxes = store->GetAquariumBox(41101, 3);
    EXPECT_TRUE((*boxes)[0].isCan);
    EXPECT_TRUE((*boxes)[1].isReward);
    EXPECT_FALSE((*boxes)[1].isCan);
    EXPECT_TRUE((*boxes)[2].isCan);
}

TEST_F(AquariumTest, PricesClampTheIndexAndFallBackWithoutAList) {
    FishConfig row = Fish(40001, 41101, 1, 1, {100, 150, 200});
    FishShopItemData offer;
    offer.config = &row;
    std::vector<int> prices;
    for (const int index : {-1, 0, 1, 2, 7}) {
        prices.push_back(offer.GetCurPrice(index));
    }
    // Indexes below 0 use the first price and those past the end the last one: -1 gives 100 and 7
    // gives 200.
    EXPECT_THAT(prices, ElementsAre(100, 100, 150, 200, 200));
    EXPECT_EQ(store->GetCheapestFishPrice(), AquariumController::NO_PRICE);
    EXPECT_EQ(store->GetCurrentBoughtPrice(40001), 100);
    // The price is 1000 both for a row with an empty price list and for a fish without a row.
    EXPECT_EQ(store->GetCurrentBoughtPrice(40100), 1000);
    EXPECT_EQ(store->GetCurrentBoughtPrice(40555), 1000);

    // An empty bag gives no list at all, not an empty one.
    EXPECT_FALSE(store->GetNotInShopStoredFishList(1).has_value());
    store->GetNewFishToBag(40001, ItemGotSourceType::ball);
    store->GetNewFishToBag(40100, ItemGotSourceType::ball);
    store->GetNewFishToBag(40100, ItemGotSourceType::ball);
    const auto bagged = store->GetNotInShopStoredFishList(1);
    ASSERT_TRUE(bagged.has_value());
    // 40001 is in the bag too but is left out, and the two copies of 40100 become one item with a
    // stored count of 2.
    ASSERT_EQ(bagged->size(), 1u);
    EXPECT_EQ((*bagged)[0].config->ID, 40100);
    EXPECT_EQ((*bagged)[0].storedNum, 2);
    EXPECT_EQ((*bagged)[0].state, FishState::eUnlocked);
}

TEST_F(AquariumTest, ListsComeInRowsOfTwoWithAFiller) {
    // Two aquariums fill the first row, so the filler, an entry with a null config, stands alone
    // in the second. The reference is kept, and the state changes below are seen through it
    // without asking again.
    const auto& rows = store->GetAquariumDatas();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].size(), 1u);
    EXPECT_EQ(rows[1][0]->config, nullptr);
    EXPECT_EQ(store->GetAquariumDatas_New().size(), 4u);
    // An aquarium won shows as owned in the lists at once, and switching makes it the current one.
    EXPECT_EQ(rows[0][1]->state, AquariumState::eLocked);
    store->UnlockAquarium(41102, ItemGotSourceType::player_levelup);
    EXPECT_EQ(rows[0][1]->state, AquariumState::eUnlocked);
    store->SwitchAquarium(41102);
    EXPECT_EQ(rows[0][0]->state, AquariumState::eUnlocked);
    EXPECT_EQ(rows[0][1]->state, AquariumState::eCurrentSelected);
    AquariumTables five = SmallTables();
    for (int id : {41103, 41104, 41105}) {
        five.aquariums.push_back(Aquarium(id, 5));
    }
    RestartGame(five);
    // Five aquariums and the filler make six entries, or three full rows, with the filler beside
    // the fifth aquarium.
    ASSERT_EQ(store->GetAquariumDatas().size(), 3u);
    EXPECT_EQ(store->GetAquariumDatas()[2].size(), 2u);
    EXPECT_EQ(store->GetAquariumDatas()[2][1]->config, nullptr);
}

TEST_F(AquariumTest, TimeLimitedAquariumsFollowTheirPeriodAndTheLevel) {
    AquariumTables tables = SmallTables();
    // The first period is long over and has no level limit; the second lies around the test's
    // dates and needs level 5.
    tables.aquariums.push_back(Aquarium(41107, 5, 1, "20290101-20290115", 0));
    tables.aquariums.push_back(Aquarium(41106, 5, 1, "20300101-20300115", 5));
    const auto ids = [this] {
        std::vector<int> listed;
        for (const auto& entry : store->GetAquariumDatasSpecial()) {
            // Fillers have no config and are listed as 0.
            listed.push_back(entry->config ? entry->config->ID : 0);
        }
        return listed;
    };
    // One second before the second period begins, and set before the restart so that the store
    // initialises at that time. 41106 is therefore absent from the list below.
    now = *DateTime::FromParts(2029, 12, 31, 23, 59, 59);
    RestartGame(tables);
    EXPECT_FALSE(store->ShouldDisplay(41106));
    EXPECT_FALSE(store->UnlockSpecil());
    // The overdue one never owned is sorted in by id.
    EXPECT_THAT(ids(), ElementsAre(41101, 41102, 41107, 0, 0));

    // Shown once the first day's midnight has passed.
    now = *DateTime::FromParts(2030, 1, 1);
    // At midnight exactly the period has begun, but the aquarium is not displayed yet.
    EXPECT_TRUE(store->IsInPeriod(41106));
    EXPECT_FALSE(store->ShouldDisplay(41106));
    now = *DateTime::FromParts(2030, 1, 1, 0, 0, 1);
    EXPECT_FALSE(store->ShouldDisplay(41106));
    EXPECT_FALSE(store->UnlockSpecil());
    // The level is all that changes between the refused unlock and the granted one. Once won,
    // 41106 moves to the head of the list.
    level = 5;
    EXPECT_TRUE(store->UnlockSpecil());
    EXPECT_EQ(log.lines.back(), "aqua_got 41106 activity");
    EXPECT_THAT(ids(), ElementsAre(41106, 41101, 41102, 41107, 0, 0));
    EXPECT_EQ(store->GetAquariumDatas_New()[1]->state, AquariumState::eLocked);
    EXPECT_EQ(store->CheckSpecialTip(), 41106);
    store->SwitchAquarium(41106);
    store->SwitchAquarium(41106);
    // Switching twice records the use once, and that use is what ends the tip.
    EXPECT_THAT(store->GetRecord().useSpecial, ElementsAre(41106));
    EXPECT_EQ(store->CheckSpecialTip(), 0);
    EXPECT_TRUE(store->ShouldDisplayCountDown(41106));

    // The selection window counts down to the end from the local time.
    now = *DateTime::FromParts(2030, 1, 12, 20, 30);
    // The end is midnight at the start of 15 January: from the 12th at 20:30 that is 2 days and
    // 3.5 hours, and the half hour is dropped.
    EXPECT_EQ(ToolDateTime::GetTimeCountDownStringWithDay(TimeSpan::Between(store->GetAquariumEndTime(41106), now)),
              "2d 3h");
    now = *DateTime::FromParts(2030, 1, 14, 23, 59, 59);
    EXPECT_FALSE(store->IsOverdue(41106));
    // The period's last date is already outside it, so the 14th is the last full day.
    now = *DateTime::FromParts(2030, 1, 15);
    EXPECT_TRUE(store->IsOverdue(41106));
    // Overdue and owned: before the first aquarium not owned.
    EXPECT_THAT(ids(), ElementsAre(41101, 41106, 41102, 41107, 0, 0));

    store->TodaySpecialPoped();
    EXPECT_TRUE(store->HasPopSpecialToday());
    // The clock has not moved, so it is this call that clears the flag, not a comparison of dates.
    store->OnNewLocalDay();
    EXPECT_FALSE(store->HasPopSpecialToday());
}

} // namespace
} // namespace Velmora
