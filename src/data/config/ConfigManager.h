#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/config/ConfigTable.h"
#include "utils/Debugger.h"

namespace Velmora {

/// The rows of the one dictionary table: character id to its record.
class CharacterConfigDataDictionary : public BaseConfigDataDictionary<int, CharacterConfig> {};

/// Loads the game's tuning data from the content pack while the loading screen shows, and answers typed queries for
/// the rest of the run. `LoadAllConfig` starts all 42 loads at once; each completion is counted, a missing or broken
/// asset included, so `IsLoadOver` turns true once every load has answered. Tables are the pack's comma-separated
/// record tables; "FeatureConfig" and "WhiteList" are AES-encrypted texts, "ads_revenue_segment" a plain one.
///
/// Every asset goes by its name in the address table and is loaded by that name's address, under which both caches
/// keep it: a list table is "<Record>DataList", the one dictionary "CharacterConfigDataDictionary". The readers take
/// the same names.
class ConfigManager {
public:
    static constexpr const char* kFeatureConfig = "FeatureConfig";

    struct LoadEntry {
        std::string_view name;
        enum class Kind { Table, Dictionary, EncryptedText, PlainText } kind;
        /// The record of a table's rows or of the dictionary's values; none for a text.
        const std::type_info* record = nullptr;
    };
    /// In load order, by the names of the address table.
    static const std::vector<LoadEntry>& LoadList();

    static void LoadAllConfig();
    static bool IsLoadOver();
    static int LoadedCount();

    /// The rows of a table, made once and shared by every caller.
    template <HasFields T>
    static const std::vector<T>& GetConfigData(std::string_view configName);
    template <HasFields T>
    static std::vector<T> GetConfigDataCopy(std::string_view configName) {
        return GetConfigData<T>(configName);
    }
    static CharacterConfigDataDictionary* GetConfigDictionary(std::string_view configName);
    /// The decoded text cached under the name's address; "" when there is none.
    static std::string GetConfigStr(std::string_view configName);

    static std::vector<FeatureConfig> GetFeatureData();
    static const std::vector<SolitaireArtConfig>& GetSolitaireArtConfigData();
    static const std::vector<GuideConfig>& GetGuideData();
    static const std::vector<ShopConfig>& GetShopData();
    static const std::vector<TextConfig>& GetTextData();
    static const std::vector<UIAnimConfig>& GetAnimData();
    static const std::vector<GameViewConfig>& GetGameViewData();
    static const std::vector<SoundConfig>& GetSoundConfigData();
    static const std::vector<DailyRewardConfig>& GetDailyRewardData();
    static const std::vector<CardDeckConfig>& GetCardDeckConfigData();
    static const std::vector<HardLevelConfig>& GetHardLevelConfigData();
    static const std::vector<HardLevelSeedConfig>& GetHardLevelSeedConfigData();
    static const std::vector<SeedConfig>& GetSeedConfigData();
    static const std::vector<MainLevelConfig>& GetMainLevelConfigData();
    static const std::vector<DailyChallengeLevelConfig>& GetDailyChallengeLevelConfigData();
    static const std::vector<BetLevelConfig>& GetBetLevelConfigData();
    static const std::vector<BackgroundSourceConfig>& GetBackgroundSourceConfigData();
    static const std::vector<CardBackSourceConfig>& GetCardBackSourceConfigData();
    static const std::vector<StarRankAIConfig>& GetStarRankAIConfigData();
    static const std::vector<RobotNameConfig>& GetRobotNameConfigData();
    static const std::vector<DailyMissionConfig>& GetDailyMissionConfigData();
    static const std::vector<ItemConfig>& GetItemConfigData();
    static const std::vector<PlayerLevelConfig>& GetPlayerlevelConfigData();
    static const std::vector<PlayerHeadImgConfig>& GetHeadPictureConfigData();
    static const std::vector<FishConfig>& GetFishConfig();
    /// Ordered by Reward_ID, equal ids in packaged order; a new list.
    static std::vector<LuckyWheelConfig> GetWheelData();
    static const std::vector<WinAniPathConfig>& GetCardAniConfigData();
    static const std::vector<AquariumsConfig>& GetAquariumConfig();
    static const std::vector<AquariumsRewardConfig>& GetAquariumsRewardConfig();
    static const std::vector<DecoConfig>& GetDecoConfig();
    static const std::vector<StarBoxConfig>& GetStarBoxConfig();
    static const std::vector<PassConfig>& GetPassConfig();
    static const std::vector<MiniGamePuzzleConfig>& GetMiniGamePuzzleConfigs();
    static const std::vector<FishingConfig>& GetFishingConfig();
    static CharacterConfigDataDictionary* GetCharacterConfigs();
    static const std::vector<MiniGameBingoConfig>& GetMiniGameBingoConfigs();
    static const std::vector<RacingNameConfig>& GetRaceNameConfigs();
    static const std::vector<RacingProgressConfig>& GetRaceControlConfigs();
    static const std::vector<RacingRewardConfig>& GetRacingRewardConfigData();
    static const std::vector<CollectMissionConfig>& GetCollectMissionConfigData();
    /// No level reward table is shipped: always empty.
    static std::vector<LevelRewardConfig> GetLevelRewardConfigData() { return {}; }

private:
    struct TableEntry {
        std::shared_ptr<ConfigTableRows> rows;
        /// What the load list says the rows are; a read as anything else is refused.
        LoadEntry::Kind kind = LoadEntry::Kind::Table;
        const std::type_info* record = nullptr;
        /// A BaseConfigDataList of `record`, made on the first read.
        std::shared_ptr<void> records;
    };
    struct State {
        int loadedCount = 0;
        int totalConfigCount = 34;
        std::map<std::string, std::string, std::less<>> configDataCache;
        std::map<std::string, TableEntry, std::less<>> configAssets;
        std::map<std::string, std::unique_ptr<CharacterConfigDataDictionary>, std::less<>> dictionaries;
    };
    static State& Data();
    static void OnTableLoaded(const LoadEntry& load, const std::string& address, std::optional<std::string> text);
    static void OnTextLoaded(const std::string& name, std::optional<std::string> bytes, bool encrypted);
    /// The table's rows as records, or none (logged) when it is missing, is not a list table of T, or does not fit.
    template <class T>
    static const std::vector<T>* Records(std::string_view configName);
    static std::string AddressOf(std::string_view configName);
};

template <class T>
const std::vector<T>* ConfigManager::Records(std::string_view configName) {
    State& state = Data();
    const std::string name = AddressOf(configName);
    const auto found = state.configAssets.find(name);
    if (found == state.configAssets.end()) {
        Debugger::LogDError("configFile " + std::string(name) + " does not exists");
        return nullptr;
    }
    TableEntry& entry = found->second;
    // A table holds the rows of the one record the load list names: the rows made for it are never handed out as
    // another type's.
    if (!entry.rows || entry.kind != LoadEntry::Kind::Table || !entry.record || *entry.record != typeid(T)) {
        Debugger::LogDError("configPath data is NULL");
        return nullptr;
    }
    if (!entry.records) {
        auto table = std::make_shared<BaseConfigDataList<T>>();
        try {
            table->dataList = entry.rows->template As<T>();
        } catch (const JsonError& error) {
            Debugger::LogDError("configFile " + std::string(name) + " " + error.what());
        }
        entry.records = std::move(table);
    }
    return &static_cast<const BaseConfigDataList<T>*>(entry.records.get())->dataList;
}

template <HasFields T>
const std::vector<T>& ConfigManager::GetConfigData(std::string_view configName) {
    static const std::vector<T> none;
    const std::vector<T>* records = Records<T>(configName);
    return records ? *records : none;
}

} // namespace Velmora
