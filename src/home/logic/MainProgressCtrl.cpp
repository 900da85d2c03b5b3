/*
 * Builds a chapter table of levels in memory and keeps the player's position in it: current level,
 * highest reached, highest finished. The usual path is PlayGame, then FinishLevel, which raises
 * the marks and leaves the level's reward in tempRewardDic, then MardReward, which pays or drops
 * that reward. The marks and the pending rewards go into one saved record, which LoadProfile reads
 * back and Init then straightens. configMaxLevel is the ceiling that finishing, loading and the
 * queries compare against, mostly through ClampFinished.
 */
#include "home/logic/MainProgressCtrl.h"

#include <algorithm>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "utils/ToolString.h"

namespace Velmora {

MainProgressCtrl::MainProgressCtrl() = default;

// The tables and configMaxLevel are set up ahead of the base Init, because LoadProfile compares
// the restored marks with that ceiling. The marks are then rebuilt from MaxFinishLevelId: with 41
// finished, MaxLevelId, LastPlayMaxLevelId and LastLevelId all become 42, while CurLevelId keeps
// its value.
void MainProgressCtrl::Init(GameCtrl* gameController) {
    ConfigCountLevels = 100;
    InitConfig();
    InitLevelRewardConfig();
    BaseSaveCtrl::Init(gameController);
    // The highest level reached always follows from the highest finished, whatever was saved.
    MaxLevelId = MaxFinishLevelId + 1;
    LastPlayMaxLevelId = MaxFinishLevelId + 1;
    if (MaxFinishLevelId < configMaxLevel) {
        LastFinishAllLevelState = false;
        LastLevelId = MaxFinishLevelId + 1;
    } else {
        // At the ceiling there is no next level to point to, so LastLevelId follows CurLevelId
        // instead.
        MaxFinishLevelId = configMaxLevel;
        LastFinishAllLevelState = true;
        LastLevelId = CurLevelId;
        SetIsNeedSave(true);
    }
}

std::string MainProgressCtrl::SaveContentKey() const {
    return std::string(SaveModleName::LEVEL_PROGRESS_MAIN);
}

std::optional<MainProgressSaveData> MainProgressCtrl::Parse(std::string_view recordContent) {
    return SaveRecord::Decode<MainProgressSaveData>(SaveModleName::LEVEL_PROGRESS_MAIN, recordContent);
}

std::optional<std::string> MainProgressCtrl::Load(std::string_view recordContent) {
    return SaveRecord::Normalize<MainProgressSaveData>(SaveModleName::LEVEL_PROGRESS_MAIN, recordContent);
}

// The pending rewards are written with the marks, so a level finished but not yet paid keeps its
// reward across a restart.
std::optional<std::string> MainProgressCtrl::SaveProfile() {
    MainProgressSaveData data;
    data.Version = CURRENT_VERSION;
    data.CurLevel = CurLevelId;
    data.MaxLevel = MaxLevelId;
    data.LastLevel = LastLevelId;
    data.MaxFinishLevelId = MaxFinishLevelId;
    data.MaxEnteredLevelId = MaxEnteredLevelId;
    data.TempRewardDic = tempRewardDic;
    return SaveRecord::Encode(SaveContentKey(), data);
}

// Anything but a successful read starts from the defaults. The result still tells the two cases
// apart: a blank text counts as a normal start and gives true, other failures give false.
bool MainProgressCtrl::LoadProfile(std::string_view recordContent) {
    MainProgressSaveData data;
    const SaveRecord::Outcome outcome = SaveRecord::Restore(SaveContentKey(), recordContent, data);
    if (outcome != SaveRecord::Outcome::Read) {
        InitDefaultData();
        return outcome == SaveRecord::Outcome::Blank;
    }
    CurLevelId = data.CurLevel;
    LastLevelId = data.CurLevel;
    MaxLevelId = data.MaxLevel;
    LastPlayMaxLevelId = data.MaxLevel;
    MaxFinishLevelId = data.MaxFinishLevelId;
    MaxEnteredLevelId = data.MaxEnteredLevelId;
    tempRewardDic = std::move(data.TempRewardDic);
    // A record may hold a level above the present ceiling. It is cut back here so that the
    // equality test for LastFinishAllLevelState holds.
    if (MaxFinishLevelId >= configMaxLevel) {
        MaxFinishLevelId = configMaxLevel;
    }
    LastFinishAllLevelState = MaxFinishLevelId == configMaxLevel;
    return true;
}

void MainProgressCtrl::InitDefaultData() {
    CurLevelId = 1;
    LastLevelId = 1;
    LastPlayMaxLevelId = 1;
    LastFinishAllLevelState = false;
    MaxLevelId = 1;
    MaxFinishLevelId = 0;
    tempRewardDic.clear();
}

// Levels are numbered through all chapters and do not restart. With 100 levels and ten to a
// chapter, level 10 closes chapter 1 and carries 25 coins, level 11 opens chapter 2, and level 100
// closes chapter 10.
void MainProgressCtrl::InitConfig() {
    mainChapterDatas.clear();
    int chapter = 1;
    int inChapter = 0;
    for (int level = 1; level <= ConfigCountLevels; ++level) {
        MainLevelData data{chapter, level, {}};
        if (++inChapter == ChapterStageLevelNumber) {
            data.RewardData.RewardDic = {{ItemHelper::Coin, 25}};
            inChapter = 0;
            ++chapter;
        }
        InsertLevelData(data);
    }
    OrderData();
    // The results are ignored here; the calls are made to fill the two member lists.
    LevelEndRewardTimesByRvAdsArray();
    LevelEndRewardWeightByRvAdsArray();
    // The ceiling is far above ConfigCountLevels, so progress runs on past the last listed level;
    // only the chapter table and its reward points end there.
    configMaxLevel = kAllLevelsCeiling;
}

void MainProgressCtrl::InsertLevelData(const MainLevelData& levelData) {
    // The chapter is added with an empty level list first, which guarantees that the loop below
    // finds a match.
    InsertChapterData(MainChapterData{levelData.ChapterId, {}});
    for (MainChapterData& chapter : mainChapterDatas) {
        if (chapter.ChapterId != levelData.ChapterId) {
            continue;
        }
        const bool known = std::any_of(chapter.MainLevelDatas.begin(), chapter.MainLevelDatas.end(),
                                       [&](const MainLevelData& each) { return each.LevelId == levelData.LevelId; });
        if (!known) {
            chapter.MainLevelDatas.push_back(levelData);
        }
        return;
    }
}

void MainProgressCtrl::InsertChapterData(const MainChapterData& chapterData) {
    const bool known = std::any_of(mainChapterDatas.begin(), mainChapterDatas.end(), [&](const MainChapterData& each) {
        return each.ChapterId == chapterData.ChapterId;
    });
    if (!known) {
        mainChapterDatas.push_back(chapterData);
    }
}

void MainProgressCtrl::OrderData() {
    OrderChapterData();
    OrderLevelData();
}

void MainProgressCtrl::OrderChapterData() {
    std::stable_sort(mainChapterDatas.begin(), mainChapterDatas.end(),
                     [](const MainChapterData& a, const MainChapterData& b) { return a.ChapterId < b.ChapterId; });
}

void MainProgressCtrl::OrderLevelData() {
    for (MainChapterData& chapter : mainChapterDatas) {
        std::stable_sort(chapter.MainLevelDatas.begin(), chapter.MainLevelDatas.end(),
                         [](const MainLevelData& a, const MainLevelData& b) { return a.LevelId < b.LevelId; });
    }
}

// The reference leads to the member, which the next call overwrites; a caller that needs a steady
// list has to copy it.
const std::vector<int>& MainProgressCtrl::LevelEndRewardTimesByRvAdsArray() {
    levelEndRewardTimesByRvAdsArray =
        FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::MainLevel_RewardGoldTimesArrayByRV);
    return levelEndRewardTimesByRvAdsArray;
}

const std::vector<int>& MainProgressCtrl::LevelEndRewardWeightByRvAdsArray() {
    levelEndRewardWeightByRvAdsArray =
        FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::MainLevel_RewardGoldWeightArrayByRV);
    return levelEndRewardWeightByRvAdsArray;
}

void MainProgressCtrl::InitLevelRewardConfig() {
    for (const LevelRewardConfig& row : ConfigManager::GetLevelRewardConfigData()) {
        // With two rows for one level the first wins. The reward stays as text until GetReward
        // parses it.
        levelRewardDict.try_emplace(row.LevelId, row.RewardItems);
    }
}

// Equality counts too, so true means that every level up to the ceiling is finished. The call can
// alter the mark and request a save, which is why the queries built on it are not const.
bool MainProgressCtrl::ClampFinished() {
    if (MaxFinishLevelId < configMaxLevel) {
        return false;
    }
    MaxFinishLevelId = configMaxLevel;
    SetIsNeedSave(true);
    return true;
}

void MainProgressCtrl::PlayGame(int level) {
    // Replaying an older level moves CurLevelId back but leaves the highest entered level alone.
    MaxEnteredLevelId = std::max(MaxEnteredLevelId, level);
    CurLevelId = level;
    SetIsNeedSave(true);
}

// Takes a snapshot of the current and highest levels, so that a later finish can be compared with
// the state before it.
void MainProgressCtrl::SetLastPlayMaxLevelId() {
    LastLevelId = CurLevelId;
    LastPlayMaxLevelId = MaxLevelId;
    ClampFinished();
    LastFinishAllLevelState = MaxFinishLevelId == configMaxLevel;
}

// With MaxLevelId 42, finishing 42 raises it to 43, looks up the reward of 42 and moves CurLevelId
// to 43. Finishing 30 again gives an empty map and sets CurLevelId to 31. Rewards still pending
// from an earlier finish are discarded at the start, so MardReward has to come before the next
// finish.
std::map<int, int> MainProgressCtrl::FinishLevel(int levelID) {
    tempRewardDic.clear();
    if (!ClampFinished() && MaxLevelId < levelID + 1) {
        // One past the ceiling is allowed for MaxLevelId, so finishing the last level still counts
        // as a rise and yields its reward. CurLevelId stops at the ceiling itself.
        MaxLevelId = std::min(configMaxLevel + 1, levelID + 1);
        tempRewardDic = GetReward(levelID);
    }
    MaxFinishLevelId = std::max(MaxFinishLevelId, levelID);
    SetIsNeedSave(true);
    CurLevelId = std::min(levelID + 1, configMaxLevel);
    return tempRewardDic;
}

void MainProgressCtrl::SetMaxLevelToTargetValue(int target) {
    // Going through FinishLevel means a lower target never reduces the highest marks, and a target
    // that raises them leaves its reward pending.
    FinishLevel(std::min(target, configMaxLevel));
}

void MainProgressCtrl::MardReward(bool hasAdd) {
    if (!hasAdd && gameCtrl != nullptr && gameCtrl->PlayerProperty() != nullptr) {
        // Called once ahead of the loop, not once per item.
        gameCtrl->LogController().CreateRandomSourceId();
        for (const auto& [itemId, count] : tempRewardDic) {
            gameCtrl->PlayerProperty()->AddItem(itemId, count, ItemGotSourceType::main_level_pass_reward, false);
        }
    }
    tempRewardDic.clear();
    SetIsNeedSave(true);
}

// Only the reward table is read; the chapter-end coins in RewardDic play no part. A level without
// a row gives an empty map, and an item listed twice keeps its last count.
std::map<int, int> MainProgressCtrl::GetReward(int levelId) const {
    std::map<int, int> rewards;
    const auto row = levelRewardDict.find(levelId);
    if (row != levelRewardDict.end()) {
        for (const CommonRewardItemData& item : ItemHelper::ParseStringToRewardData(row->second)) {
            rewards[item.ID] = item.Count;
        }
    }
    return rewards;
}

// Reads entries of the form id:count separated by semicolons. From "1:50;2:0;7" only item 1 with
// 50 remains: the second count is not above zero and the third entry has no count.
std::map<int, int> MainProgressCtrl::GetRewardDic(std::string_view text) {
    std::map<int, int> rewards;
    for (const std::string& entry : ToolString::SplitStringToStringList(text, ";")) {
        const std::vector<std::string> parts = ToolString::SplitStringToStringList(entry, ":");
        if (parts.size() < 2) {
            continue;
        }
        const int count = ToolString::GetInt(parts[1], 0);
        if (count > 0) {
            rewards[ToolString::GetInt(parts[0], 0)] = count;
        }
    }
    return rewards;
}

bool MainProgressCtrl::IsHasPlayed(int levelId) {
    // With MaxLevelId 42, levels 1 to 41 count as played and 42 does not. Once all levels are
    // finished the id is no longer examined.
    return ClampFinished() || (levelId > 0 && levelId < MaxLevelId);
}

bool MainProgressCtrl::IsPassAllLevels() {
    return ClampFinished();
}

bool MainProgressCtrl::IsMaxLevel() {
    // At the ceiling MaxLevelId can stand one higher than CurLevelId may go, so the comparison
    // switches to the ceiling.
    return ClampFinished() ? CurLevelId == configMaxLevel : CurLevelId == MaxLevelId;
}

std::vector<MainChapterDataForUI> MainProgressCtrl::GetMainChapterDataForUI() {
    // Asked before the loop because it may lower MaxFinishLevelId, which the rows below compare
    // with.
    const bool allPassed = ClampFinished();
    std::vector<MainChapterDataForUI> chapters;
    for (const MainChapterData& chapter : mainChapterDatas) {
        MainChapterDataForUI view;
        view.ChapterId = chapter.ChapterId;
        view.MainLevelDatas = chapter.MainLevelDatas;
        view.FinishAllLevel = true;
        for (const MainLevelData& level : chapter.MainLevelDatas) {
            MainLevelDataForUI row;
            // Copies only the shared base part; the display fields of the row keep their defaults
            // until set below.
            static_cast<MainLevelData&>(row) = level;
            row.CanPlayLevel = MaxLevelId >= level.LevelId;
            row.IsFinishLevel = MaxFinishLevelId >= level.LevelId;
            // With 41 finished and MaxLevelId 42, level 42 is playable, unfinished and chosen.
            // After the last level the choice follows the level being played.
            row.CurChooseLevel = level.LevelId == (allPassed ? CurLevelId : MaxLevelId);
            view.FinishAllLevel = view.FinishAllLevel && row.IsFinishLevel;
            view.LevelDatasForUI.push_back(std::move(row));
        }
        chapters.push_back(std::move(view));
    }
    return chapters;
}

bool MainProgressCtrl::HasNextRewardPoint() const {
    // Level numbers start at 1, so 0 can stand for no reward point.
    return NextRewardPoint() != 0;
}

// The first match is the nearest only because OrderData left chapters and levels ascending. With
// 41 finished the answer is 50, with 50 finished it is 60, and from 100 on it is 0.
int MainProgressCtrl::NextRewardPoint() const {
    for (const MainChapterData& chapter : mainChapterDatas) {
        for (const MainLevelData& level : chapter.MainLevelDatas) {
            if (!level.RewardData.RewardDic.empty() && level.LevelId > MaxFinishLevelId) {
                return level.LevelId;
            }
        }
    }
    return 0;
}

// Gives the last reward level already finished: 40 when 41 are finished, 0 when only 5 are.
int MainProgressCtrl::PreRewardPoint() const {
    int previous = 0;
    for (const MainChapterData& chapter : mainChapterDatas) {
        for (const MainLevelData& level : chapter.MainLevelDatas) {
            if (level.RewardData.RewardDic.empty()) {
                continue;
            }
            if (level.LevelId > MaxFinishLevelId) {
                return previous;
            }
            previous = level.LevelId;
        }
    }
    return previous;
}

} // namespace Velmora
