/*
 * Starts the config loads in one pass and files each answer under its address, tables as parsed
 * rows and texts as strings. Control runs from LoadAllConfig through the asset callbacks into
 * OnTableLoaded or OnTextLoaded, and both end by raising the counter that IsLoadOver compares with
 * the total. Readers map a name to the same address, so a read before the first load has answered
 * gets null or an empty result. Typed records and the dictionary are built on the first read and
 * kept in the shared State, while feature rows and wheel rows are made anew on each call.
 */
#include "data/config/ConfigManager.h"

#include <algorithm>
#include <stdexcept>

#include "assets/AAConst.h"
#include "data/config/CommonConst.h"
#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "utils/BlockCipher.h"

namespace Velmora {

// Built once, on the first call. The names are views of string literals and type_info objects last
// until the program ends, so copies of an entry stay valid inside the load callbacks.
const std::vector<ConfigManager::LoadEntry>& ConfigManager::LoadList() {
    using enum LoadEntry::Kind;
// Takes name and type from one token so that they cannot disagree: SoundConfig gives
// "SoundConfigDataList" with typeid(SoundConfig).
#define VELMORA_TABLE(Record)                                                                                          \
    { #Record "DataList", Table, &typeid(Record) }
    static const std::vector<LoadEntry> list = {
        {kFeatureConfig, EncryptedText},
        VELMORA_TABLE(SolitaireArtConfig),
        VELMORA_TABLE(GuideConfig),
        VELMORA_TABLE(ShopConfig),
        VELMORA_TABLE(TextConfig),
        VELMORA_TABLE(UIAnimConfig),
        VELMORA_TABLE(GameViewConfig),
        VELMORA_TABLE(SoundConfig),
        VELMORA_TABLE(DailyRewardConfig),
        VELMORA_TABLE(CardDeckConfig),
        VELMORA_TABLE(HardLevelConfig),
        VELMORA_TABLE(HardLevelSeedConfig),
        VELMORA_TABLE(SeedConfig),
        VELMORA_TABLE(MainLevelConfig),
        VELMORA_TABLE(DailyChallengeLevelConfig),
        VELMORA_TABLE(BetLevelConfig),
        VELMORA_TABLE(BackgroundSourceConfig),
        VELMORA_TABLE(CardBackSourceConfig),
        VELMORA_TABLE(StarRankAIConfig),
        VELMORA_TABLE(RobotNameConfig),
        VELMORA_TABLE(DailyMissionConfig),
        VELMORA_TABLE(CollectMissionConfig),
        VELMORA_TABLE(ItemConfig),
        VELMORA_TABLE(PlayerLevelConfig),
        VELMORA_TABLE(PlayerHeadImgConfig),
        VELMORA_TABLE(FishConfig),
        VELMORA_TABLE(LuckyWheelConfig),
        VELMORA_TABLE(WinAniPathConfig),
        VELMORA_TABLE(AquariumsConfig),
        VELMORA_TABLE(AquariumsRewardConfig),
        VELMORA_TABLE(DecoConfig),
        {"WhiteList", EncryptedText},
        {"ads_revenue_segment", PlainText},
        VELMORA_TABLE(StarBoxConfig),
        VELMORA_TABLE(PassConfig),
        VELMORA_TABLE(MiniGamePuzzleConfig),
        VELMORA_TABLE(FishingConfig),
        {"CharacterConfigDataDictionary", Dictionary, &typeid(CharacterConfig)},
        VELMORA_TABLE(MiniGameBingoConfig),
        VELMORA_TABLE(RacingNameConfig),
        VELMORA_TABLE(RacingProgressConfig),
        VELMORA_TABLE(RacingRewardConfig),
    };
#undef VELMORA_TABLE
    return list;
}

// Loading and reading both go through this mapping; a cache key made any other way would not be
// found.
std::string ConfigManager::AddressOf(std::string_view configName) {
    return AAConst::GetUIAddress(configName);
}

ConfigManager::State& ConfigManager::Data() {
    return PerRun<State>();
}

// Resets the two counters but leaves the caches alone, so on a second call the old data stays
// readable until a new answer replaces it.
void ConfigManager::LoadAllConfig() {
    State& state = Data();
    // Until the first call the counters stand at 0 and 34, which keeps IsLoadOver false. From here
    // the total is counted from the list and ends at 42.
    state.loadedCount = 0;
    state.totalConfigCount = 0;
    for (const LoadEntry& entry : LoadList()) {
        // Raised before the load starts, so a callback that ran at once would still find a total
        // that includes it.
        ++state.totalConfigCount;
        // A name the address table lacks has no address, and its load delivers nothing.
        std::string address = AddressOf(entry.name);
        // Entry and address are captured by value because the callback may run after this pass of
        // the loop, when its locals are gone.
        Assets::LoadText(address, [entry, address](std::optional<std::string> bytes) {
            if (entry.kind == LoadEntry::Kind::Table || entry.kind == LoadEntry::Kind::Dictionary) {
                OnTableLoaded(entry, address, std::move(bytes));
            } else {
                OnTextLoaded(address, std::move(bytes), entry.kind == LoadEntry::Kind::EncryptedText);
            }
        });
    }
}

bool ConfigManager::IsLoadOver() {
    const State& state = Data();
    return state.loadedCount >= state.totalConfigCount;
}

int ConfigManager::LoadedCount() {
    return Data().loadedCount;
}

// Stores an entry even when the text is missing or does not parse. Its rows then stay null, and
// readers report the data as NULL instead of the table as not loaded.
void ConfigManager::OnTableLoaded(const LoadEntry& load, const std::string& name, std::optional<std::string> text) {
    State& state = Data();
    TableEntry entry{.kind = load.kind, .record = load.record};
    if (text) {
        try {
            entry.rows = ConfigTableRows::FromCsv(*text);
        } catch (const JsonError& error) {
            Debugger::LogDError("configFile " + name + " " + error.what());
        }
    }
    // Replacing the entry drops the records built from the old rows, so a reference taken earlier
    // from GetConfigData must not be used past a reload.
    state.configAssets[name] = std::move(entry);
    // The dictionary is a second cache built from these rows; without the erase a reload would go
    // on serving the old characters. Pointers handed out before end here too.
    state.dictionaries.erase(name);
    ++state.loadedCount;
}

void ConfigManager::OnTextLoaded(const std::string& name, std::optional<std::string> bytes, bool encrypted) {
    State& state = Data();
    const std::string_view failure =
        encrypted ? "exception in GetConfigDataFromEncrypFile " : "exception in OnLoadSuccGetStrWithoutEncrypt ";
    try {
        // A missing asset is thrown so that it shares the log line and the skipped store with a
        // failed decrypt.
        if (!bytes) {
            throw std::invalid_argument("no asset " + name);
        }
        // The right side is evaluated before the subscript makes a slot, so an exception from the
        // decrypt leaves no empty entry, and an earlier text under this name stays.
        state.configDataCache[name] = encrypted ? BlockCipher::Aes(BlockCipher::Direction::Decrypt, *bytes,
                                                                   CommonConst::PRIVATE_LEVEL_DATA_KEY_ENCRYPT())
                                                : std::move(*bytes);
    } catch (const std::exception& error) {
        Debugger::LogDError(std::string(failure) + error.what());
    }
    // Reached after a caught failure as well; otherwise one bad text would keep IsLoadOver false
    // for good.
    ++state.loadedCount;
}

// Null means not loaded, no rows or not the character table. The state owns the dictionary and
// every caller shares it, so it must not be deleted.
CharacterConfigDataDictionary* ConfigManager::GetConfigDictionary(std::string_view configName) {
    State& state = Data();
    const std::string name = AddressOf(configName);
    const auto found = state.configAssets.find(name);
    if (found == state.configAssets.end()) {
        Debugger::LogDError("configFile " + std::string(name) + " need load first or does not exists ");
        return nullptr;
    }
    // The null tests come first because the last test dereferences record.
    if (!found->second.rows || found->second.kind != LoadEntry::Kind::Dictionary || !found->second.record ||
        *found->second.record != typeid(CharacterConfig)) {
        Debugger::LogDError(std::string(name) + " data is NULL");
        return nullptr;
    }
    // The subscript makes a null slot on the first read. Later calls skip the conversion, and
    // after an error they get the same empty dictionary without another log line.
    auto& dictionary = state.dictionaries[std::string(name)];
    if (!dictionary) {
        dictionary = std::make_unique<CharacterConfigDataDictionary>();
        try {
            for (CharacterConfig& record : found->second.rows->As<CharacterConfig>()) {
                // Keys and values grow in step, so the key at index 2 belongs to the value at
                // index 2. The loop does not look for repeated ids.
                dictionary->keys.push_back(record.CharacterID);
                dictionary->values.push_back(std::move(record));
            }
        } catch (const JsonError& error) {
            Debugger::LogDError("configFile " + std::string(name) + " " + error.what());
        }
    }
    return dictionary.get();
}

// Logs nothing, and an absent text reads the same as an empty one.
std::string ConfigManager::GetConfigStr(std::string_view configName) {
    const State& state = Data();
    const auto found = state.configDataCache.find(AddressOf(configName));
    return found == state.configDataCache.end() ? std::string() : found->second;
}

// Parses the cached text again on every call, so a frequent caller should keep the result.
std::vector<FeatureConfig> ConfigManager::GetFeatureData() {
    const State& state = Data();
    const std::string address = AddressOf(kFeatureConfig);
    const auto found = state.configDataCache.find(address);
    if (found == state.configDataCache.end()) {
        Debugger::LogDError("configFile " + address + " does not exists");
        return {};
    }
    // An empty text counts as no features and returns without a log line, before the JSON parser
    // sees it.
    if (found->second.empty()) {
        return {};
    }
    try {
        return FromJsonText<std::vector<FeatureConfig>>(found->second);
    } catch (const JsonError& error) {
        Debugger::LogDError("configFile " + address + " " + error.what());
        return {};
    }
}

// Follows the naming rule of the load list: UIAnimConfig asks for "UIAnimConfigDataList". A Record
// with no Table entry there still compiles, but its getter logs and returns an empty list.
#define VELMORA_CONFIG_GETTER(Getter, Record)                                                                          \
    const std::vector<Record>& ConfigManager::Getter() {                                                               \
        return GetConfigData<Record>(#Record "DataList");                                                              \
    }

// Before its table has loaded, a getter returns a static empty list that never fills, so call
// again after loading instead of keeping that reference.
VELMORA_CONFIG_GETTER(GetSolitaireArtConfigData, SolitaireArtConfig)
VELMORA_CONFIG_GETTER(GetGuideData, GuideConfig)
VELMORA_CONFIG_GETTER(GetShopData, ShopConfig)
VELMORA_CONFIG_GETTER(GetTextData, TextConfig)
VELMORA_CONFIG_GETTER(GetAnimData, UIAnimConfig)
VELMORA_CONFIG_GETTER(GetGameViewData, GameViewConfig)
VELMORA_CONFIG_GETTER(GetSoundConfigData, SoundConfig)
VELMORA_CONFIG_GETTER(GetDailyRewardData, DailyRewardConfig)
VELMORA_CONFIG_GETTER(GetCardDeckConfigData, CardDeckConfig)
VELMORA_CONFIG_GETTER(GetHardLevelConfigData, HardLevelConfig)
VELMORA_CONFIG_GETTER(GetHardLevelSeedConfigData, HardLevelSeedConfig)
VELMORA_CONFIG_GETTER(GetSeedConfigData, SeedConfig)
VELMORA_CONFIG_GETTER(GetMainLevelConfigData, MainLevelConfig)
VELMORA_CONFIG_GETTER(GetDailyChallengeLevelConfigData, DailyChallengeLevelConfig)
VELMORA_CONFIG_GETTER(GetBetLevelConfigData, BetLevelConfig)
VELMORA_CONFIG_GETTER(GetBackgroundSourceConfigData, BackgroundSourceConfig)
VELMORA_CONFIG_GETTER(GetCardBackSourceConfigData, CardBackSourceConfig)
VELMORA_CONFIG_GETTER(GetStarRankAIConfigData, StarRankAIConfig)
VELMORA_CONFIG_GETTER(GetRobotNameConfigData, RobotNameConfig)
VELMORA_CONFIG_GETTER(GetCollectMissionConfigData, CollectMissionConfig)
VELMORA_CONFIG_GETTER(GetDailyMissionConfigData, DailyMissionConfig)
VELMORA_CONFIG_GETTER(GetItemConfigData, ItemConfig)
VELMORA_CONFIG_GETTER(GetPlayerlevelConfigData, PlayerLevelConfig)
VELMORA_CONFIG_GETTER(GetHeadPictureConfigData, PlayerHeadImgConfig)
VELMORA_CONFIG_GETTER(GetFishConfig, FishConfig)
VELMORA_CONFIG_GETTER(GetCardAniConfigData, WinAniPathConfig)
VELMORA_CONFIG_GETTER(GetAquariumConfig, AquariumsConfig)
VELMORA_CONFIG_GETTER(GetAquariumsRewardConfig, AquariumsRewardConfig)
VELMORA_CONFIG_GETTER(GetDecoConfig, DecoConfig)
VELMORA_CONFIG_GETTER(GetStarBoxConfig, StarBoxConfig)
VELMORA_CONFIG_GETTER(GetPassConfig, PassConfig)
VELMORA_CONFIG_GETTER(GetMiniGamePuzzleConfigs, MiniGamePuzzleConfig)
VELMORA_CONFIG_GETTER(GetFishingConfig, FishingConfig)
VELMORA_CONFIG_GETTER(GetMiniGameBingoConfigs, MiniGameBingoConfig)
VELMORA_CONFIG_GETTER(GetRaceNameConfigs, RacingNameConfig)
VELMORA_CONFIG_GETTER(GetRaceControlConfigs, RacingProgressConfig)
VELMORA_CONFIG_GETTER(GetRacingRewardConfigData, RacingRewardConfig)

#undef VELMORA_CONFIG_GETTER

std::vector<LuckyWheelConfig> ConfigManager::GetWheelData() {
    // A copy, because sorting the shared rows would change the order for other readers.
    std::vector<LuckyWheelConfig> rows = GetConfigData<LuckyWheelConfig>("LuckyWheelConfigDataList");
    // Reward_ID values 3, 1, 3 become 1, 3, 3.
    std::ranges::stable_sort(rows, {}, &LuckyWheelConfig::Reward_ID);
    return rows;
}

// Null under the same conditions as GetConfigDictionary, so check the result before use.
CharacterConfigDataDictionary* ConfigManager::GetCharacterConfigs() {
    return GetConfigDictionary("CharacterConfigDataDictionary");
}

} // namespace Velmora
