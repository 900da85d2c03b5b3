/*
 * Turns the packed config tables into dictionaries: seeds grouped by difficulty, main-level rows
 * and bet-level rows. The three row getters load their dictionary on demand when it is empty, and
 * bad or missing rows are logged while loading goes on. The seed library is built in a fixed
 * order: ranges are read, seeds are shared out by pass rate, the always-winnable lists are
 * replaced, and only then are the counts checked. Pointers handed out lead into the dictionaries,
 * so a reload ends their life.
 */
#include "play/HardLevelConfigMgr.h"

#include <algorithm>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

// Reads "40-60" as low 40 and high 60. Text with fewer than two numbers gives 1 to 0, a range that
// no pass rate can satisfy, so that difficulty gets no seeds by range and the load still finishes.
void ReadRange(const std::string& text, std::int32_t& low, std::int32_t& high) {
    const std::vector<int> ends = ToolString::SplitStringToIntList(text, "-");
    if (ends.size() < 2) {
        Debugger::LogDError(fmt::format("error in HardLevelConfig: pass-rate range \"{}\" is not min-max", text));
        low = 1;
        high = 0;
        return;
    }
    low = ends[0];
    high = ends[1];
}

} // namespace

void HardLevelConfigMgr::Init(GameCtrl* pGameCtrl) {
    gameCtrl = pGameCtrl;
    // The result is ignored: the call is made to load the tables now, if nothing has loaded them
    // yet, instead of during the first deal.
    GetHardLevelConfigData(SolitaireHardLevel::OldSolitaireAllWin);
}

void HardLevelConfigMgr::LoadDictConfig() {
    LoadRows(ConfigManager::GetHardLevelConfigData(), ConfigManager::GetSeedConfigData(),
             ConfigManager::GetHardLevelSeedConfigData());
}

void HardLevelConfigMgr::LoadRows(const std::vector<HardLevelConfig>& levels, const std::vector<SeedConfig>& seeds,
                                  const std::vector<HardLevelSeedConfig>& listedSeeds) {
    hardLevelConfigDict.clear();
    order.clear();
    if (levels.empty() || seeds.empty()) {
        Debugger::LogDError("error in HardLevelConfigMgr LoadDictConfig1");
    }
    for (const HardLevelConfig& row : levels) {
        const auto level = static_cast<SolitaireHardLevel>(row.Id);
        // The first row of a repeated difficulty wins. Skipping the rest keeps `order` and the
        // dictionary holding the same levels, which the `at` lookups below rely on.
        if (hardLevelConfigDict.contains(level)) {
            Debugger::LogDError(fmt::format("error in HardLevelConfigMgr: difficulty {} is listed twice", row.Id));
            continue;
        }
        HardLevelConfigEasy entry;
        entry.config = row;
        ReadRange(row.SeedsForDraw1, entry.minPassRateDraw1, entry.maxPassRateDraw1);
        ReadRange(row.SeedsForDraw3, entry.minPassRateDraw3, entry.maxPassRateDraw3);
        hardLevelConfigDict.emplace(level, std::move(entry));
        order.push_back(level);
    }
    for (const SeedConfig& seed : seeds) {
        for (const SolitaireHardLevel level : order) {
            // Random deals take a free number and not a library seed, so this level must not claim
            // seeds from those after it.
            if (level == SolitaireHardLevel::Random) {
                continue;
            }
            HardLevelConfigEasy& entry = hardLevelConfigDict.at(level);
            const bool draw3 = seed.IsDraw3 != 0;
            const int low = draw3 ? entry.minPassRateDraw3 : entry.minPassRateDraw1;
            const int high = draw3 ? entry.maxPassRateDraw3 : entry.maxPassRateDraw1;
            // Both ends count. With 40-60 listed before 60-80, a seed at 60 goes to the first and
            // the break keeps it out of the second. A seed that fits no range is left out of the
            // library.
            if (seed.PassRate >= low && seed.PassRate <= high) {
                (draw3 ? entry.seedsDraw3 : entry.seedsDraw1).push_back(seed.Id);
                break;
            }
        }
    }
    if (const auto allWin = hardLevelConfigDict.find(SolitaireHardLevel::OldSolitaireAllWin);
        allWin != hardLevelConfigDict.end()) {
        // This level took part in the sharing above, so whatever its range claimed is thrown away
        // here and does not pass to another difficulty. Without a listed row both lists stay
        // empty; with several, the last one counts.
        allWin->second.seedsDraw1.clear();
        allWin->second.seedsDraw3.clear();
        for (const HardLevelSeedConfig& row : listedSeeds) {
            if (row.Id == static_cast<int>(SolitaireHardLevel::OldSolitaireAllWin)) {
                allWin->second.seedsDraw1 = ToolString::SplitStringToIntList(row.SeedsForDraw1, ",");
                allWin->second.seedsDraw3 = ToolString::SplitStringToIntList(row.SeedsForDraw3, ",");
            }
        }
    } else {
        Debugger::LogDError("error in HardLevelConfigMgr. levelLevelOldSolitaireAllWin is null");
    }

    Log::Info("HardConfigInfo ... ");
    for (const SolitaireHardLevel level : order) {
        const HardLevelConfigEasy& entry = hardLevelConfigDict.at(level);
        const std::string name = EnumName(level);
        Log::Info(fmt::format("HardConfigInfo hardLevel: {}, seedCountDraw1: {}, seedCountDraw3: {}", name,
                              entry.seedsDraw1.size(), entry.seedsDraw3.size()));
        // The check has to follow the filling, since the required count is read from the
        // dictionary itself. A shortage is only logged, and the level stays usable.
        if (static_cast<int>(entry.seedsDraw1.size()) < GetMinSeedCountRequired(level, false) ||
            static_cast<int>(entry.seedsDraw3.size()) < GetMinSeedCountRequired(level, true)) {
            Debugger::LogDError(
                fmt::format("error in HardConfigInfo. There are too few seedCount hardLevel: {}, seedCountDraw1: {}, "
                            "seedCountDraw3: {}",
                            name, entry.seedsDraw1.size(), entry.seedsDraw3.size()));
        }
    }
    Log::Info(fmt::format("HardLevelConfigMgr LoadDictConfig success, count: {}", levels.size()));
}

// The pointer stays good until the next LoadRows, which clears the dictionary; do not keep it
// across a reload.
const HardLevelConfigEasy* HardLevelConfigMgr::GetHardLevelConfigData(SolitaireHardLevel hardLevel) {
    if (hardLevelConfigDict.empty()) {
        LoadDictConfig();
    }
    const auto found = hardLevelConfigDict.find(hardLevel);
    if (found == hardLevelConfigDict.end()) {
        Debugger::LogDError("error in HardLevelConfigEasy configData is null. guideStepID:" + EnumName(hardLevel));
        return nullptr;
    }
    return &found->second;
}

// Does not load on demand: LoadRows itself calls this through GetMinSeedCountRequired. A missing
// difficulty gives 0, meaning no repeat window.
int HardLevelConfigMgr::GetNoRepeatCount(SolitaireHardLevel hardLevel, bool isDraw3) {
    const auto found = hardLevelConfigDict.find(hardLevel);
    if (found == hardLevelConfigDict.end()) {
        Debugger::LogDError("error in GetNoRepeatCount");
        return 0;
    }
    return isDraw3 ? found->second.config.NoRepeatCountDraw3 : found->second.config.NoRepeatCountDraw1;
}

int HardLevelConfigMgr::GetMinSeedCountRequired(SolitaireHardLevel hardLevel, bool isDraw3) {
    // Asks for half as many seeds again as the repeat window, cut to a whole number: a window of
    // 10 needs 15, one of 5 needs 7. The surplus leaves a choice once the window is full.
    return static_cast<int>(static_cast<float>(GetNoRepeatCount(hardLevel, isDraw3)) * 1.5f);
}

bool HardLevelConfigMgr::CheckOldSolitaireAllWin(int finishedMainLevelCount) const {
    // The chance starts at 0.95 with no finished level and loses 0.05 for each one: 5 finished
    // give 0.7, and from 11 on it stays at the 0.4 floor.
    const float chance = std::max(1.0f - 0.05f * static_cast<float>(finishedMainLevelCount + 1), MIN_ALL_WIN_RATE);
    return Random::Value() <= chance;
}

void MainLevelConfigMgr::LoadDictConfig() {
    LoadRows(ConfigManager::GetMainLevelConfigData());
}

void MainLevelConfigMgr::LoadRows(const std::vector<MainLevelConfig>& rows) {
    configDict.clear();
    if (rows.empty()) {
        Debugger::LogDError("error in MainLevelConfigMgr LoadDictConfig1");
    }
    for (const MainLevelConfig& row : rows) {
        // try_emplace keeps the first row of a repeated id, so the dictionary can be smaller than
        // the row count logged below.
        configDict.try_emplace(row.Id, row);
    }
    Log::Info(fmt::format("MainLevelConfigMgr LoadDictConfig success, count: {}", rows.size()));
}

// Returns a copy because the row may be made up on the spot; such a row carries only the level id
// and a difficulty, with the other fields at their defaults.
MainLevelConfig MainLevelConfigMgr::GetMainLevelConfigData(int levelId) {
    if (configDict.empty()) {
        LoadDictConfig();
    }
    if (const auto found = configDict.find(levelId); found != configDict.end()) {
        return found->second;
    }
    const std::vector<int> defaults =
        FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::MainLevel_DefaultHardLevels);
    MainLevelConfig row;
    row.Id = levelId;
    // The exact size matters, as the index below runs over the full constant and not over the
    // list's own length.
    if (defaults.size() != kDefaultHardLevelCount || levelId <= 0) {
        // The values can come from the remote file: a bad list must not stop play.
        Debugger::LogDError(fmt::format("error in MainLevelConfigMgr configData is null. guideStepID:{}", levelId));
        row.Difficulty = static_cast<int>(SolitaireHardLevel::Medium);
        return row;
    }
    PlayerInfoCtrl* profile = gameCtrl != nullptr ? gameCtrl->PlayerInfo() : nullptr;
    const int winsToday = profile != nullptr ? profile->GetWinCountToday() : 0;
    // The rotation follows today's wins, not the level id: no wins takes entry 0, 9 wins entry 9
    // and 12 wins entry 2. Without a profile it stays at entry 0.
    row.Difficulty = defaults[static_cast<size_t>(winsToday % static_cast<int>(kDefaultHardLevelCount))];
    return row;
}

// Counts distinct ids. The main-level play takes this as the length of its scripted run of deals.
int MainLevelConfigMgr::GetMainLevelCountInConfig() {
    if (configDict.empty()) {
        LoadDictConfig();
    }
    return static_cast<int>(configDict.size());
}

void BetLevelConfigMgr::LoadDictConfig() {
    configDict.clear();
    const std::vector<BetLevelConfig>& rows = ConfigManager::GetBetLevelConfigData();
    if (rows.empty()) {
        Debugger::LogDError("error in BetLevelConfigMgr LoadDictConfig1");
    }
    for (const BetLevelConfig& row : rows) {
        configDict.try_emplace(row.Id, row);
    }
    Log::Info(fmt::format("BetLevelConfigMgr LoadDictConfig success, count: {}", rows.size()));
}

const BetLevelConfig* BetLevelConfigMgr::GetBetLevelConfigData(int levelId) {
    if (configDict.empty()) {
        LoadDictConfig();
    }
    auto found = configDict.find(levelId);
    if (found == configDict.end()) {
        Debugger::LogDError("error in BetLevelConfigMgr GetBetLevelConfigData");
        // The substitute row keeps its own Id, so a caller must not read the requested level back
        // from it.
        found = configDict.find(FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Bet_LevelCountPerEvent));
    }
    return found == configDict.end() ? nullptr : &found->second;
}

} // namespace Velmora
