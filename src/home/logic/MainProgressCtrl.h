#pragma once

#include <map>
#include <vector>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Fields.h"

namespace Velmora {

/// The saved record "LevelProgressMainSave".
struct MainProgressSaveData {
    int Version = 1;
    int CurLevel = 1;
    int MaxLevel = 1;
    int LastLevel = 1;
    int MaxFinishLevelId = 0;
    int MaxEnteredLevelId = 0;
    std::map<int, int> TempRewardDic;
    VELMORA_FIELDS(Version, CurLevel, MaxLevel, LastLevel, MaxFinishLevelId, MaxEnteredLevelId, TempRewardDic)
};

struct MainLevelRewardData {
    std::map<int, int> RewardDic;
};

struct MainLevelData {
    int ChapterId = 0;
    int LevelId = 0;
    MainLevelRewardData RewardData;
};

struct MainLevelDataForUI : MainLevelData {
    int index = 0;
    bool isLast = false;
    std::string LevelName;
    bool CanPlayLevel = false;
    bool CurChooseLevel = false;
    bool IsFinishLevel = false;
};

struct MainChapterData {
    int ChapterId = 0;
    std::vector<MainLevelData> MainLevelDatas;
};

struct MainChapterDataForUI : MainChapterData {
    bool FinishAllLevel = false;
    bool IsComeSoon = false;
    std::vector<MainLevelDataForUI> LevelDatasForUI;
};

/// How far the player has come in the numbered main levels: the level being played and the highest reached,
/// finished and entered. It also holds the chapters of ten levels, whose last level carries a small reward, the
/// per-level pass rewards of the table and the result screen's video multipliers. The level flow of the play
/// controllers drives it through the logic root.
class MainProgressCtrl : public BaseSaveCtrl {
public:
    static constexpr int CURRENT_VERSION = 1;
    static constexpr int kAllLevelsCeiling = 1000000000;

    MainProgressCtrl();

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;
    /// Decodes a copy, from the server for instance, and changes nothing here.
    std::optional<std::string> Load(std::string_view recordContent) override;
    static std::optional<MainProgressSaveData> Parse(std::string_view recordContent);

    void ClearAllProgress() { InitDefaultData(); }
    void PlayGame(int level);
    void SetLastPlayMaxLevelId();
    /// The new pending rewards: only a level that raises the highest one reached looks one up.
    std::map<int, int> FinishLevel(int levelID);
    void SetMaxLevelToTargetValue(int target);
    /// Grants the pending rewards unless `hasAdd`, and clears them either way.
    void MardReward(bool hasAdd);

    std::map<int, int> GetReward(int levelId) const;
    static std::map<int, int> GetRewardDic(std::string_view text);
    bool IsHasPlayed(int levelId);
    bool IsPassAllLevels();
    bool IsMaxLevel();
    int GetConfigMaxLevelId() const { return configMaxLevel; }
    void SetMaxConfigLevel() { configMaxLevel = kAllLevelsCeiling; }
    const std::vector<MainChapterData>& GetMainChapterDatas() const { return mainChapterDatas; }
    std::vector<MainChapterDataForUI> GetMainChapterDataForUI();
    bool HasNextRewardPoint() const;
    int NextRewardPoint() const;
    int PreRewardPoint() const;

    /// The video multipliers of a main win and their weights. Each read takes the lists afresh from the feature
    /// values, so a server override that arrives after start-up counts from the next win.
    const std::vector<int>& LevelEndRewardTimesByRvAdsArray();
    const std::vector<int>& LevelEndRewardWeightByRvAdsArray();
    const std::map<int, int>& TempRewardDic() const { return tempRewardDic; }

    int ChapterStageLevelNumber = 10;
    int ConfigCountLevels = 500;
    int MaxLevelId = 1;
    int MaxFinishLevelId = 0;
    int MaxEnteredLevelId = 0;
    int CurLevelId = 1;
    int LastLevelId = 1;
    int LastPlayMaxLevelId = 1;
    bool LastFinishAllLevelState = false;

protected:
    std::optional<std::string> SaveProfile() override;
    bool LoadProfile(std::string_view recordContent) override;

private:
    void InitDefaultData();
    void InitConfig();
    /// Adds the level to its chapter, creating the chapter on first sight; a level already there is kept.
    void InsertLevelData(const MainLevelData& levelData);
    void InsertChapterData(const MainChapterData& chapterData);
    /// Chapters by id, and each chapter's levels by id, ascending.
    void OrderData();
    void OrderChapterData();
    void OrderLevelData();
    void InitLevelRewardConfig();
    /// Holds the highest finished level at the ceiling once it reaches it; true when it had to.
    bool ClampFinished();

    int configMaxLevel = kAllLevelsCeiling;
    std::vector<MainChapterData> mainChapterDatas;
    std::map<int, std::string> levelRewardDict;
    std::vector<int> levelEndRewardTimesByRvAdsArray;
    std::vector<int> levelEndRewardWeightByRvAdsArray;
    std::map<int, int> tempRewardDic;
};

} // namespace Velmora
