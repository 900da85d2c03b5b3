#include "data/config/ConfigManager.h"

#include <fmt/format.h>

#include "assets/AAConst.h"
#include "data/config/BuildInfoMgr.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "data/config/SolitaireArtRunTimeTool.h"
#include "engine/assets/Assets.h"
#include "engine/core/Settings.h"
#include "engine/scene/Node.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestPack.h"
#include "utils/BlockCipher.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ShippedConfigTest : public EngineTest {
protected:
    ShippedConfigTest() {
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        EXPECT_FALSE(ConfigManager::IsLoadOver());
        ConfigManager::LoadAllConfig();
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
    }
};

// Every asset of the load list is in the pack and loads, the two encrypted texts included, and the tables that are
// filled now have their rows.
TEST_F(ShippedConfigTest, AllFortyTwoAssetsLoadFromThePack) {
    EXPECT_EQ(ConfigManager::LoadList().size(), 42u);
    EXPECT_EQ(ConfigManager::LoadedCount(), 42);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();

    const std::vector<FeatureConfig> features = ConfigManager::GetFeatureData();
    EXPECT_EQ(features.size(), EnumValues<FeatureConfigEnum>().size());
    EXPECT_EQ(features.size(), 277u);
    EXPECT_THAT(ConfigManager::GetConfigStr("WhiteList"), HasSubstr("\"GameLogWhiteList\""));
    EXPECT_THAT(ConfigManager::GetConfigStr("ads_revenue_segment"), HasSubstr("segment,"));
    EXPECT_EQ(ConfigManager::GetSolitaireArtConfigData().size(), 40u);
    EXPECT_EQ(ConfigManager::GetSoundConfigData().size(), 95u);
    EXPECT_FALSE(ConfigManager::GetTextData().empty());
    EXPECT_FALSE(ConfigManager::GetSeedConfigData().empty());
    EXPECT_NE(ConfigManager::GetCharacterConfigs(), nullptr);

    // A table's rows are shared; the JSON-backed feature rows are made anew.
    EXPECT_EQ(&ConfigManager::GetShopData(), &ConfigManager::GetShopData());
    EXPECT_TRUE(ConfigManager::GetLevelRewardConfigData().empty());
}

// A table keeps the record type the load list gives it: read as another one first or later, or read as the other
// kind of table, it is refused with an error and never handed out as the wrong type's rows.
TEST_F(ShippedConfigTest, ATableReadAsAnotherRecordTypeIsRefusedLoudly) {
    log.Clear();
    EXPECT_TRUE(ConfigManager::GetConfigData<ItemConfig>("ShopConfigDataList").empty());
    const std::vector<ShopConfig>& shop = ConfigManager::GetShopData();
    ASSERT_FALSE(shop.empty());
    EXPECT_FALSE(shop.front().IAPKey.empty());
    EXPECT_TRUE(ConfigManager::GetConfigData<FishConfig>("ShopConfigDataList").empty());
    EXPECT_TRUE(ConfigManager::GetConfigData<CharacterConfig>("CharacterConfigDataDictionary").empty());
    EXPECT_EQ(ConfigManager::GetConfigDictionary("ShopConfigDataList"), nullptr);
    EXPECT_THAT(log.errors, ElementsAre("[default]: configPath data is NULL", "[default]: configPath data is NULL",
                                        "[default]: configPath data is NULL",
                                        "[default]: " + AAConst::GetUIAddress("ShopConfigDataList") + " data is NULL"));
    EXPECT_EQ(&ConfigManager::GetShopData(), &shop);
    EXPECT_NE(ConfigManager::GetCharacterConfigs(), nullptr);
}

// The shipped feature values keep the rules that later readers rely on.
TEST_F(ShippedConfigTest, TheFeatureAndArtTablesHaveEveryKeyWithUsableValues) {
    FeatureConfigMgr::LoadDictData(false);
    for (const FeatureConfigEnum key : EnumValues<FeatureConfigEnum>()) {
        EXPECT_TRUE(FeatureConfigMgr::Contains(EnumName(key))) << EnumName(key);
    }
    EXPECT_GE(FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::AppConfig_VersionCodeGoogle), 110);
    for (const FeatureConfigEnum weights :
         {FeatureConfigEnum::Fish_LayersWeight, FeatureConfigEnum::MainLevel_LuckyWheelWeights,
          FeatureConfigEnum::MainLevel_RewardGoldWeightArrayByRV}) {
        int sum = 0;
        for (const int weight : FeatureConfigMgr::GetValueListByKey<int>(weights)) {
            sum += weight;
        }
        EXPECT_EQ(sum, 100) << EnumName(weights);
    }
    for (const FeatureConfigEnum range :
         {FeatureConfigEnum::AB_PauseUIReplay_Stay_InstallVersionB, FeatureConfigEnum::AB_FishPrice_InstallVersionB,
          FeatureConfigEnum::AB_QuickPlay_InstallVersionB}) {
        EXPECT_EQ(FeatureConfigMgr::GetValueListByKey<int>(range).size(), 2u) << EnumName(range);
    }

    SolitaireArtConfigMgr::LoadDictData(false);
    EXPECT_FALSE(SolitaireArtConfigMgr::GetValueByKey<bool>(SolitaireArtConfigEnum::Design_DebugLookThrough));
    EXPECT_GT(SolitaireArtConfigMgr::GetValueByKey<int>(SolitaireArtConfigEnum::Design_MaxHintSteps), 0);
    EXPECT_GT(SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Common_CardMoveDuration), 0);
    EXPECT_EQ(SolitaireArtConfigMgr::GetValueByKey<std::string>(SolitaireArtConfigEnum::Design_DebugForceSeed), "");
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

class ArtContentTest : public EngineTest {};

// Rows from a JSON text join the art table as the packaged rows do: the first of a key stays unless reloading.
TEST_F(ArtContentTest, RowsFromATextFollowTheTableRules) {
    const auto value = [] {
        return SolitaireArtConfigMgr::GetValueByKey<int>(SolitaireArtConfigEnum::Init_CardMoveCD);
    };
    const auto row = [](int number) {
        return fmt::format(R"([{{"Key": "Init_CardMoveCD", "Value": "{}", "Curve": 0}}])", number);
    };
    EXPECT_TRUE(SolitaireArtConfigMgr::LoadConfigByContent(row(7), false));
    EXPECT_EQ(value(), 7);
    EXPECT_TRUE(SolitaireArtConfigMgr::LoadConfigByContent(row(9), false));
    EXPECT_EQ(value(), 7);
    EXPECT_TRUE(SolitaireArtConfigMgr::LoadConfigByContent(row(9), true));
    EXPECT_EQ(value(), 9);
    for (const std::string_view broken : {"", "null", R"({"Key": "Init_CardMoveCD"})", "[{"}) {
        EXPECT_FALSE(SolitaireArtConfigMgr::LoadConfigByContent(broken, true)) << broken;
    }
    EXPECT_EQ(value(), 9);

    ASSERT_TRUE(SolitaireArtConfigMgr::LoadConfigByContent(
        R"([{"Key": "Design_DebugForceSeedList", "Value": "12,7,,30", "Curve": 0}])", false));
    EXPECT_THAT(SolitaireArtConfigMgr::GetValueListByKey<int>(SolitaireArtConfigEnum::Design_DebugForceSeedList),
                testing::ElementsAre(12, 7, 30));
    EXPECT_THAT(SolitaireArtConfigMgr::GetValueListByKey<std::string>(SolitaireArtConfigEnum::Design_MaxHintSteps),
                testing::IsEmpty());
}

TEST_F(ShippedConfigTest, BuildInfoLoadsOnceAndPrintsEachTime) {
    log.Clear();
    BuildInfoMgr::PrintBuildInfo();
    EXPECT_TRUE(log.warnings.empty());
    ASSERT_TRUE(RunUntil([&] { return !log.warnings.empty(); }));
    EXPECT_THAT(log.warnings.back(), testing::StartsWith("[default]: EncryptTime:"));
    EXPECT_THAT(log.warnings.back(), HasSubstr("\nBuildTime:"));
    BuildInfoMgr::PrintBuildInfo();
    EXPECT_EQ(log.warnings.size(), 2u) << "the second print needs no load";
}

/// A small pack holding only some of the assets, to see what a missing or broken one does. The loader finds each
/// by the address that the address table gives its name, whatever the pack calls it; the shop's table lies under its
/// record's name at an address of its own, which the loader never asks for.
class PartialConfigTest : public EngineTest {
protected:
    void Load(const std::string& featureBytes, const std::string& wheelTable) {
        pack.Write("config/FeatureConfig.bytes", featureBytes);
        pack.Write("tables/LuckyWheelConfig.csv", wheelTable);
        pack.Write("tables/ShopConfig.csv", "SortId,IAPKey\n1,coins_small\n");
        pack.Write("catalogue.json", fmt::format(R"({{"entries": [
                       {{"address": "{}", "name": "features", "kind": "Text", "file": "config/FeatureConfig.bytes"}},
                       {{"address": "{}", "name": "wheel", "kind": "Table", "file": "tables/LuckyWheelConfig.csv"}},
                       {{"address": "{:032x}", "name": "ShopConfig", "kind": "Table", "file": "tables/ShopConfig.csv"}}
                   ], "atlases": []}})",
                                                 AAConst::GetUIAddress("FeatureConfig"),
                                                 AAConst::GetUIAddress("LuckyWheelConfigDataList"), 3));
        EXPECT_TRUE(Assets::Mount(pack.Directory()));
        ConfigManager::LoadAllConfig();
        EXPECT_FALSE(ConfigManager::IsLoadOver());
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
        EXPECT_EQ(ConfigManager::LoadedCount(), 42);
    }

    TestPack pack;
};

TEST_F(PartialConfigTest, MissingAndBrokenAssetsStillCountAndReadAsEmpty) {
    Load("not encrypted", "Reward_ID,Reward_ItemID\n3,30\n1,10\n2,20\n1,11\n");
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("exception in GetConfigDataFromEncrypFile ")));
    log.Clear();
    EXPECT_TRUE(ConfigManager::GetFeatureData().empty());
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("configFile " + AAConst::GetUIAddress("FeatureConfig") + " does not exists")));

    // Sorted by id; equal ids keep their order.
    std::vector<int> items;
    for (const LuckyWheelConfig& row : ConfigManager::GetWheelData()) {
        items.push_back(row.Reward_ItemID);
    }
    EXPECT_THAT(items, ElementsAre(10, 11, 20, 30));

    // The shop's rows lie under the record's own name, not at its table's address: nothing reads them.
    log.Clear();
    EXPECT_TRUE(ConfigManager::GetShopData().empty());
    EXPECT_THAT(log.errors, ElementsAre("[default]: configPath data is NULL"));
}

TEST_F(PartialConfigTest, TheEncryptedFeatureTextDecryptsWithTheConfigurationKey) {
    const std::string json = R"([{"Key":"Shuffle_Cost","Value":"30"},{"Key":"Shuffle_Cost","Value":"40"}])";
    Load(BlockCipher::Aes(BlockCipher::Direction::Encrypt, json, Settings::Text("configKey")), "Reward_ID\n");
    const std::vector<FeatureConfig> rows = ConfigManager::GetFeatureData();
    ASSERT_EQ(rows.size(), 2u);
    FeatureConfigMgr::LoadRows(rows, false);
    EXPECT_EQ(FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Shuffle_Cost), 30);
}

// The map is made from the packed lists once; written, it gives the lists back in its own order.
TEST(ConfigDictionary, TheMapComesFromTheListsOnceAndWritesThemBack) {
    BaseConfigDataDictionary<int, std::string> table;
    table.keys = {9, 3, 7};
    table.values = {"nine", "three", "seven"};
    const auto& map = table.DataMap();
    EXPECT_THAT(map, ElementsAre(std::pair(3, "three"), std::pair(7, "seven"), std::pair(9, "nine")));
    table.keys.push_back(1);
    EXPECT_EQ(&table.DataMap(), &map);
    EXPECT_EQ(table.DataMap().size(), 3u);

    table.SetDataMap({{5, "five"}, {2, "two"}});
    EXPECT_THAT(table.keys, ElementsAre(2, 5));
    EXPECT_THAT(table.values, ElementsAre("two", "five"));
    EXPECT_EQ(table.DataMap().at(5), "five");

    BaseConfigDataDictionary<int, std::string> twice;
    twice.keys = {4, 4};
    twice.values = {"a", "b"};
    EXPECT_THROW(twice.DataMap(), std::invalid_argument);
    BaseConfigDataDictionary<int, std::string> shortOfValues;
    shortOfValues.keys = {1, 2};
    shortOfValues.values = {"a"};
    EXPECT_THROW(shortOfValues.DataMap(), std::invalid_argument);
}

class ArtToolTest : public EngineTest {};

TEST_F(ArtToolTest, RowsGoToTheGroupOfTheirPrefixAndComeBackInGroupOrder) {
    auto* tool = Node::Create("ArtTool")->AddComponent<SolitaireArtRunTimeTool>();
    for (const char* key : {"Deal_CardMoveDuration", "Win_ScoreForTimeProgressDuration", "Init_CardFlipCD",
                            "HitFinalAreaEffect", "Design_MaxHintSteps", "Final_Glow", "Desk_Gap"}) {
        tool->FillData({.Key = key});
    }
    std::vector<std::string> keys;
    for (const SolitaireArtConfig& row : tool->GetAllItemInView()) {
        keys.push_back(row.Key);
    }
    EXPECT_THAT(
        keys, ElementsAre("Design_MaxHintSteps", "Init_CardFlipCD", "Deal_CardMoveDuration", "Desk_Gap", "Final_Glow"));
    EXPECT_TRUE(tool->commonInfos.empty());
    tool->ClearData();
    EXPECT_TRUE(tool->GetAllItemInView().empty());
}

} // namespace
} // namespace Velmora
