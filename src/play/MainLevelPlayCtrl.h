#pragma once

#include <functional>
#include <vector>

#include "data/save/BaseSaveCtrl.h"
#include "play/BasePlayCtrl.h"
#include "ui/data/BaseCompleteData.h"

namespace Velmora {

/// The saved record "MainPlay": the main level in progress and, per difficulty and draw mode, the seeds dealt
/// lately, which the deal choice avoids.
struct MainPlaySaveData {
    int Version = 1;
    LevelSaveData topLevelData;
    std::vector<int> usedSeedsFirstLevelDraw1, usedSeedsFirstLevelDraw3;
    std::vector<int> usedSeedsEasyDraw1, usedSeedsEasyDraw3;
    std::vector<int> usedSeedsMediumDraw1, usedSeedsMediumDraw3;
    std::vector<int> usedSeedsHardDraw1, usedSeedsHardDraw3;
    std::vector<int> usedSeedsExportDraw1, usedSeedsExportDraw3;
    std::vector<int> usedSeedsMasterDraw1, usedSeedsMasterDraw3;
    std::vector<int> usedSeedsOldSolitaireDraw1, usedSeedsOldSolitaireDraw3;
    std::vector<int> useSeedsRandomDraw1, useSeedsRandomDraw3;
    VELMORA_FIELDS(Version, topLevelData, usedSeedsFirstLevelDraw1, usedSeedsFirstLevelDraw3, usedSeedsEasyDraw1,
                   usedSeedsEasyDraw3, usedSeedsMediumDraw1, usedSeedsMediumDraw3, usedSeedsHardDraw1,
                   usedSeedsHardDraw3, usedSeedsExportDraw1, usedSeedsExportDraw3, usedSeedsMasterDraw1,
                   usedSeedsMasterDraw3, usedSeedsOldSolitaireDraw1, usedSeedsOldSolitaireDraw3, useSeedsRandomDraw1,
                   useSeedsRandomDraw3)
};

/// The save module of the main levels' record; the play controller owns it.
class MainPlaySaveCtrl : public RecordSaveCtrl<MainPlaySaveData> {
public:
    std::string SaveContentKey() const override;
    MainPlaySaveData& Record() { return record; }
    std::function<void()> onLoaded;

protected:
    void OnRecordLoaded() override {
        if (onLoaded) {
            onLoaded();
        }
    }
};

/// The play controller of the main levels. The level played is always the next one; each of its deals comes from
/// the seed library of a difficulty: the scripted rows of the level table first, then Easy for the day's first deal
/// and after a stuck deal, Medium otherwise, and never a seed dealt lately. It keeps the level in progress (its seed,
/// deals and stucks) and hands a won deal to the logic root.
class MainLevelPlayCtrl : public BasePlayCtrl {
public:
    static constexpr int CURRENT_VERSION = 1;
    static constexpr int kMinNoRepeatCount = 5;

    void Init(GameCtrl* pGameCtrl) override;
    SolitaireMode GameMode() const override { return SolitaireMode::Main; }

    bool HasCurrentSeed() const { return save.GetRecord().topLevelData.curSeed > 0; }
    const MainPlaySaveData& Record() const { return save.GetRecord(); }
    MainPlaySaveCtrl& SaveModule() { return save; }
    SolitaireHardLevel CurrentHardLevel() const { return solitaireParam->hareLevel; }

    /// The won deal's result record, made by the logic root; the level is no longer in progress.
    std::shared_ptr<MainCompleteUIData> PassLevel(const LevelStartData& uiData);
    void AddUpItemForGameLog(GameLogPropDataEnum itemType, int count);
    bool UseShuffle(bool withoutCost);

    /// A seed of the difficulty not dealt lately, or a random seed when the library has none.
    int GetSeedByHardLevel(SolitaireHardLevel hardLevel, bool isDraw3);
    /// Null for a difficulty that keeps no list.
    std::vector<int>* GetUsedSeeds(SolitaireHardLevel hardLevel, bool isDraw3);

protected:
    void CreateSDKPlayController(int levelID, const LevelStartData& uiData) override;
    LoadLevelResult LoadLevelData(int) override { return LoadLevelResult::Design; }
    void OnLoadLevelData(LoadLevelResult result) override {
        BasePlayCtrl::OnLoadLevelData(result);
        SyncSaveDataToSaveData();
    }
    void UpdateNotificationHintContent(const std::string&, const std::string&) override { SyncSaveDataToSaveData(); }
    void StartLevelProgress(const LevelStartData& uiData) override;
    std::shared_ptr<SolitaireParam> InitSolitaireParams();
    void RecordSeed(int seed, SolitaireHardLevel hardLevel, bool isDraw3);

private:
    void SyncSaveDataToSaveData();

    MainPlaySaveCtrl save;
    int debugForceSeedIndex = 0;
};

} // namespace Velmora
