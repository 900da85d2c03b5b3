/*
 * Picks the deal for a main level, starts it through the base play controller and keeps the
 * main-play save in step. InitSolitaireParams settles difficulty and seed, CreateSDKPlayController
 * lays replay and forced seeds over that choice and generates the deal, and RecordSeed stores the
 * seed in the used lists that GetSeedByHardLevel avoids next time. The current deal lives in
 * `solitaireParam`, which syncing and passing a level read, so a deal must have been created
 * first. Changes to the save record are followed by marking it for saving.
 */
#include "play/MainLevelPlayCtrl.h"

#include <algorithm>

#include "data/config/SolitaireArtConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Log.h"
#include "home/logic/MainProgressCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/logic/PlayerSettingCtrl.h"
#include "play/GameCtrl.h"
#include "play/HardLevelConfigMgr.h"
#include "services/logic/ForceRvCtrl.h"
#include "services/logic/GameLogController.h"
#include "tools/logic/BackDoorCtrl.h"
#include "utils/Debugger.h"
#include "utils/ToolMath.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

// 2^30, or 1073741824, which still fits a signed 32-bit int.
constexpr int kRandomSeedEnd = 1 << 30;

} // namespace

std::string MainPlaySaveCtrl::SaveContentKey() const {
    return std::string(SaveModleName::MAIN_PLAY);
}

void MainLevelPlayCtrl::Init(GameCtrl* pGameCtrl) {
    BasePlayCtrl::Init(pGameCtrl);
    // Set before save.Init so that a load made during that call already finds it. The callback
    // writes through `solitaireParam`, which must exist by the time a saved level with a seed is
    // loaded.
    save.onLoaded = [this] {
        MainPlaySaveData& record = save.Record();
        record.Version = CURRENT_VERSION;
        // A level in progress deals its seed again when it is replayed after a restart.
        if (record.topLevelData.curSeed > 0) {
            solitaireParam->curSeed = record.topLevelData.curSeed;
        }
    };
    save.Init(pGameCtrl);
}

// Picks one list for each pair of difficulty and draw mode. The pointer leads into the save
// record, so RecordSeed changes the saved list in place; a difficulty without a list gives null,
// which callers must check.
std::vector<int>* MainLevelPlayCtrl::GetUsedSeeds(SolitaireHardLevel hardLevel, bool isDraw3) {
    MainPlaySaveData& r = save.Record();
    switch (hardLevel) {
    case SolitaireHardLevel::FirstLevel: return isDraw3 ? &r.usedSeedsFirstLevelDraw3 : &r.usedSeedsFirstLevelDraw1;
    case SolitaireHardLevel::Easy: return isDraw3 ? &r.usedSeedsEasyDraw3 : &r.usedSeedsEasyDraw1;
    case SolitaireHardLevel::Medium: return isDraw3 ? &r.usedSeedsMediumDraw3 : &r.usedSeedsMediumDraw1;
    case SolitaireHardLevel::Hard: return isDraw3 ? &r.usedSeedsHardDraw3 : &r.usedSeedsHardDraw1;
    case SolitaireHardLevel::Expert: return isDraw3 ? &r.usedSeedsExportDraw3 : &r.usedSeedsExportDraw1;
    case SolitaireHardLevel::Master: return isDraw3 ? &r.usedSeedsMasterDraw3 : &r.usedSeedsMasterDraw1;
    case SolitaireHardLevel::OldSolitaireAllWin:
        return isDraw3 ? &r.usedSeedsOldSolitaireDraw3 : &r.usedSeedsOldSolitaireDraw1;
    case SolitaireHardLevel::Random: return isDraw3 ? &r.useSeedsRandomDraw3 : &r.useSeedsRandomDraw1;
    default: return nullptr;
    }
}

// Takes the difficulty's library, removes the seeds used lately and picks one of the rest at
// random. A missing or empty library falls back to Random, which returns at once, so the recursion
// is never more than one step deep.
int MainLevelPlayCtrl::GetSeedByHardLevel(SolitaireHardLevel hardLevel, bool isDraw3) {
    if (hardLevel == SolitaireHardLevel::Random) {
        return ToolMath::GetRandom(0, kRandomSeedEnd);
    }
    const HardLevelConfigEasy* library = HardLevelConfigMgr::Instance().GetHardLevelConfigData(hardLevel);
    if (library == nullptr) {
        return GetSeedByHardLevel(SolitaireHardLevel::Random, isDraw3);
    }
    // A copy, because the erase below must not shrink the shared library.
    std::vector<int> candidates = isDraw3 ? library->seedsDraw3 : library->seedsDraw1;
    const std::vector<int>* used = GetUsedSeeds(hardLevel, isDraw3);
    // Filters only while the library is larger than the used list. With 10 distinct seeds and 6
    // used, at least 4 remain; with 6 and 6 the filter is skipped and a seed may repeat, which is
    // better than having none to deal.
    if (used != nullptr && candidates.size() > used->size()) {
        std::erase_if(candidates, [&](int seed) { return std::find(used->begin(), used->end(), seed) != used->end(); });
    }
    if (candidates.empty()) {
        Debugger::LogDError("error in GetSeedByHardLevel, availableSeeds is empty");
        return GetSeedByHardLevel(SolitaireHardLevel::Random, isDraw3);
    }
    // The size is passed as the upper bound, so the index relies on GetRandom leaving that bound
    // out.
    return candidates[static_cast<size_t>(ToolMath::GetRandom(0, static_cast<int>(candidates.size())))];
}

// Settles a new deal in order of precedence: debug difficulty, then the scripted table, then an
// Easy or Medium default, with the forced-video rule able to replace any of them. `chosen` tells
// later steps that difficulty and seed are already fixed. Forced seeds go to `debugForceSeed`,
// apart from `curSeed`, and are applied by the caller.
std::shared_ptr<SolitaireParam> MainLevelPlayCtrl::InitSolitaireParams() {
    const int levelId = gameCtrl->MainMaxLevel();
    const MainLevelConfig row = MainLevelConfigMgr::Instance().GetMainLevelConfigData(levelId);
    auto param = std::make_shared<SolitaireParam>();
    param->hareLevel = static_cast<SolitaireHardLevel>(row.Difficulty);
    param->isDraw3 = gameCtrl->PlayerSetting() != nullptr && gameCtrl->PlayerSetting()->IsDraw3();
    param->limitedUndo = false;
    param->isAnalyzeSeedForEditor = false;
    param->isInfiniteFlip = true;

    // The debug switchboard comes first: its difficulty is the choice unless the forced-video rule asks for Hard,
    // its seed holds unless the art table forces one, and its rapid switches reach every new deal.
    bool chosen = false;
    if (const BackDoorCtrl* backDoor = gameCtrl->BackDoor()) {
        if (backDoor->HardLevel() != SolitaireHardLevel::None) {
            Debugger::LogDWarning("use hardlevel from backdoor seed in artconfig");
            param->hareLevel = backDoor->HardLevel();
            param->curSeed = GetSeedByHardLevel(param->hareLevel, param->isDraw3);
            chosen = true;
        }
        if (backDoor->GetForceSeed() > 0) {
            param->debugForceSeed = backDoor->GetForceSeed();
        }
        param->debugRapidPass = backDoor->GetIsRapidPass();
        param->debugRapidStuck = backDoor->GetIsRapidStuck();
    }

    // Seeds forced from the art table, for looking at particular deals.
    const std::string forced =
        SolitaireArtConfigMgr::GetValueByKey<std::string>(SolitaireArtConfigEnum::Design_DebugForceSeed);
    const std::string forcedList =
        SolitaireArtConfigMgr::GetValueByKey<std::string>(SolitaireArtConfigEnum::Design_DebugForceSeedList);
    // A non-empty single seed shuts out the list, even when it does not read as a positive number.
    if (!forced.empty()) {
        if (const int seed = ToolString::GetInt(forced, 0); seed > 0) {
            Debugger::LogDWarning("use force seed in artconfig");
            param->debugForceSeed = seed;
        }
    } else if (!forcedList.empty()) {
        const std::vector<int> seeds = ToolString::SplitStringToIntList(forcedList, ",");
        if (seeds.size() >= 2) {
            // Steps through the list from deal to deal: three seeds give 0, 1, 2, then 0 again.
            // This first modulo keeps the index in range if the list has become shorter since the
            // last deal.
            debugForceSeedIndex %= static_cast<int>(seeds.size());
            param->debugForceSeed = seeds[static_cast<size_t>(debugForceSeedIndex)];
            debugForceSeedIndex = (debugForceSeedIndex + 1) % static_cast<int>(seeds.size());
        }
    }

    PlayerInfoCtrl* profile = gameCtrl->PlayerInfo();
    MainLevelConfigMgr& table = MainLevelConfigMgr::Instance();
    const int scripted = table.GetMainLevelCountInConfig();
    if (!chosen && param->isDraw3) {
        // The draw-three script moves on with wins, while the draw-one script below moves on with
        // games played. Rows are numbered from 1, so a count of 0 reads row 1.
        const int wins = profile->GetWinTotalCount(SolitaireMode::Main, true);
        if (wins < scripted) {
            const MainLevelConfig script = table.GetMainLevelConfigData(wins + 1);
            if (script.Draw3 > 0) {
                auto level = static_cast<SolitaireHardLevel>(script.Difficulty);
                // A draw-three script never deals from the FirstLevel library; Easy takes its
                // place.
                level = level == SolitaireHardLevel::FirstLevel ? SolitaireHardLevel::Easy : level;
                param->hareLevel = level;
                param->curSeed = GetSeedByHardLevel(level, true);
                chosen = true;
            }
        }
    } else if (!chosen) {
        const int played = profile->GetGamePlayedTimes(true);
        if (played < scripted) {
            const MainLevelConfig script = table.GetMainLevelConfigData(played + 1);
            // Draw1 has three meanings: above 1 it is the seed itself, and the difficulty stays
            // that of the level's row read at the top; exactly 1 picks a seed from the scripted
            // difficulty; anything lower leaves the deal to the default below.
            if (script.Draw1 > 1) {
                param->curSeed = script.Draw1;
                chosen = true;
            } else if (script.Draw1 == 1) {
                param->hareLevel = static_cast<SolitaireHardLevel>(script.Difficulty);
                param->curSeed = GetSeedByHardLevel(param->hareLevel, false);
                chosen = true;
            }
        }
    }
    if (!chosen) {
        // Replaces the difficulty taken from the level's row: Easy for the first new deal of the
        // day or right after a stuck game, otherwise Medium.
        param->hareLevel = profile->GetNewDealCountToday() == 0 || profile->IsGameStuckJustNow()
                               ? SolitaireHardLevel::Easy
                               : SolitaireHardLevel::Medium;
        param->curSeed = GetSeedByHardLevel(param->hareLevel, param->isDraw3);
    }
    // A player who watches interstitials but no videos is dealt Hard, silently, until a video pays.
    if (ForceRvCtrl* force = gameCtrl->ForceRvCtrl(); force != nullptr && force->NeedDifficultCtrl()) {
        param->hareLevel = SolitaireHardLevel::Hard;
        param->curSeed = GetSeedByHardLevel(SolitaireHardLevel::Hard, param->isDraw3);
        force->TriggerDifficultCtrl();
    }
    Log::Info(fmt::format("main deal: level {}, hardLevel {}, seed {}, draw3 {}", levelId, EnumName(param->hareLevel),
                          param->curSeed, param->isDraw3));

    LevelSaveData& level = save.Record().topLevelData;
    // A stored seed of 0 or less means no level is in progress, so the first-entry clean runs
    // before the one made on every entry. Both get the seed chosen here; SyncSaveDataToSaveData
    // later stores the one in play.
    if (level.curSeed <= 0) {
        level.CleanOnFirstEnterLevel(param->curSeed);
    }
    level.CleanOnEnterLevel(param->curSeed);
    param->isInfiniteFlip = true;
    return param;
}

// A replay still builds fresh parameters and then copies the old difficulty and seed over them.
// The draw mode is not copied, so the same seed is replayed under the current setting. A forced
// seed is applied last and beats the replayed one.
void MainLevelPlayCtrl::CreateSDKPlayController(int, const LevelStartData& uiData) {
    const std::shared_ptr<SolitaireParam> previous = solitaireParam;
    std::shared_ptr<SolitaireParam> param = InitSolitaireParams();
    if (uiData.isReplaySameLevel && previous && previous->curSeed > 0) {
        param->hareLevel = previous->hareLevel;
        param->curSeed = previous->curSeed;
        param->isLevelConfigSeed = previous->isLevelConfigSeed;
        param->isReplaySameLevel = true;
    }
    if (param->debugForceSeed > 0) {
        param->curSeed = param->debugForceSeed;
    }
    solitaireParam = std::move(param);
    EnsureEngine();
    sdkPlayCtrl->GenerateSolitaire();
    CreateBonusByMode(uiData);
    // Comes after replay and forced seeds are settled, so the used list gets the seed really
    // dealt.
    RecordSeed(solitaireParam->curSeed, solitaireParam->hareLevel, solitaireParam->isDraw3);
}

// Keeps a sliding window of used seeds, oldest first: with a window of 3, adding 4 to 5, 8, 9
// leaves 8, 9, 4. A seed already listed keeps its place. The loop, unlike a single erase, also
// trims a list saved under a larger window.
void MainLevelPlayCtrl::RecordSeed(int seed, SolitaireHardLevel hardLevel, bool isDraw3) {
    UseSeed(seed, hardLevel, isDraw3);
    if (std::vector<int>* used = GetUsedSeeds(hardLevel, isDraw3)) {
        const size_t window = static_cast<size_t>(
            std::max(kMinNoRepeatCount, HardLevelConfigMgr::Instance().GetNoRepeatCount(hardLevel, isDraw3)));
        if (std::find(used->begin(), used->end(), seed) == used->end()) {
            used->push_back(seed);
            while (used->size() > window) {
                used->erase(used->begin());
            }
        }
    }
    save.SetIsNeedSave(true);
}

void MainLevelPlayCtrl::StartLevelProgress(const LevelStartData& uiData) {
    BasePlayCtrl::StartLevelProgress(uiData);
    gameCtrl->MainLevelProgressStart(currentLevelID, solitaireParam->isDraw3);
}

void MainLevelPlayCtrl::SyncSaveDataToSaveData() {
    LevelSaveData& level = save.Record().topLevelData;
    level.curSeed = solitaireParam->curSeed;
    // Cloned so that the saved log data stays as it is while the live record goes on changing
    // until the next sync.
    level.dealGameLogData = levelDealLogDataInBase.Clone();
    save.SetIsNeedSave(true);
}

void MainLevelPlayCtrl::AddUpItemForGameLog(GameLogPropDataEnum itemType, int count) {
    BasePlayCtrl::AddUpItemForGameLog(itemType, count);
    // Getting stuck is the one item that also changes the level's saved record, beyond the base
    // class's log count.
    if (itemType == GameLogPropDataEnum::GameStuck) {
        save.Record().topLevelData.OnLevelStuck();
        save.SetIsNeedSave(true);
    }
}

bool MainLevelPlayCtrl::UseShuffle(bool withoutCost) {
    const bool used = BasePlayCtrl::UseShuffle(withoutCost);
    // Syncs whether or not the shuffle took place; the returned flag alone tells the caller which
    // it was.
    SyncSaveDataToSaveData();
    return used;
}

// Moves and time are filled in first because the score is worked out from them, using whole
// seconds: 83.9 counts as 83. The game builds the result before the level's record is cleaned, and
// the success is logged after that.
std::shared_ptr<MainCompleteUIData> MainLevelPlayCtrl::PassLevel(const LevelStartData& uiData) {
    LevelSummaryBaseData summary;
    summary.moves = GetMoveStepCount();
    summary.timeInSecond = static_cast<int>(GetLevelDuration());
    summary.score = GetLevelScoreTotal(summary.timeInSecond, summary.moves);
    std::shared_ptr<MainCompleteUIData> result = gameCtrl->MainLevelPassLevel(*solitaireParam, uiData, summary);
    save.Record().topLevelData.CleanOnPassLevel();
    gameCtrl->LogController().LevelEndForLog(GameMode(), LevelEndType::success);
    save.SetIsNeedSave(true);
    return result;
}

} // namespace Velmora
