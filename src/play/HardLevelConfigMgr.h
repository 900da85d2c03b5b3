#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "framework/Singleton.h"
#include "solitaire/SolitaireTypes.h"

namespace Velmora {

class GameCtrl;
using KlondikeSolitaireSDK::SolitaireHardLevel;

/// One difficulty's seed library: the pass-rate ranges of its draw-one and draw-three seeds and the seeds in them.
struct HardLevelConfigEasy {
    HardLevelConfig config;
    std::int32_t minPassRateDraw1 = 0, maxPassRateDraw1 = 0;
    std::vector<std::int32_t> seedsDraw1;
    std::int32_t minPassRateDraw3 = 0, maxPassRateDraw3 = 0;
    std::vector<std::int32_t> seedsDraw3;
};

/// The deal library: every seed of the seed table belongs to the first difficulty whose pass-rate range holds its
/// measured pass rate, except the always-winnable difficulty, whose seeds are listed by hand. The main-level play
/// picks its deals from here, avoiding those it used lately.
class HardLevelConfigMgr : public Singleton<HardLevelConfigMgr> {
public:
    static constexpr float MIN_ALL_WIN_RATE = 0.4f;

    void Init(GameCtrl* pGameCtrl);
    /// Builds the library from the packed tables.
    void LoadDictConfig();
    void LoadRows(const std::vector<HardLevelConfig>& levels, const std::vector<SeedConfig>& seeds,
                  const std::vector<HardLevelSeedConfig>& listedSeeds);

    /// Null, logged, for a difficulty the table does not have.
    const HardLevelConfigEasy* GetHardLevelConfigData(SolitaireHardLevel hardLevel);
    int GetNoRepeatCount(SolitaireHardLevel hardLevel, bool isDraw3);
    int GetMinSeedCountRequired(SolitaireHardLevel hardLevel, bool isDraw3);
    bool CheckOldSolitaireAllWin(int finishedMainLevelCount) const;

private:
    GameCtrl* gameCtrl = nullptr;
    std::map<SolitaireHardLevel, HardLevelConfigEasy> hardLevelConfigDict;
    /// The difficulties in table order, which decides where a seed in two ranges goes.
    std::vector<SolitaireHardLevel> order;
};

/// The difficulty of each main level: the table's row, or past its end a rotating default from the feature values.
class MainLevelConfigMgr : public Singleton<MainLevelConfigMgr> {
public:
    static constexpr size_t kDefaultHardLevelCount = 10;

    void Init(GameCtrl* pGameCtrl) { gameCtrl = pGameCtrl; }
    void LoadDictConfig();
    void LoadRows(const std::vector<MainLevelConfig>& rows);
    /// Never null: a level the table and the defaults cannot place is logged and plays an unscripted Medium deal.
    MainLevelConfig GetMainLevelConfigData(int levelId);
    int GetMainLevelCountInConfig();

private:
    GameCtrl* gameCtrl = nullptr;
    std::map<int, MainLevelConfig> configDict;
};

/// The difficulty of each bet level; no play mode uses it at present.
class BetLevelConfigMgr : public Singleton<BetLevelConfigMgr> {
public:
    void LoadDictConfig();
    /// A level not in the table falls back to the last level of an event, or null.
    const BetLevelConfig* GetBetLevelConfigData(int levelId);

private:
    std::map<int, BetLevelConfig> configDict;
};

} // namespace Velmora
