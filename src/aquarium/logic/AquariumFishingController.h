#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/config/FeatureConfigEnum.h"
#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

namespace Velmora {

class IAquariumAccess;
class IFishingCharacter;
class PlayerPropertyCtrl;

/// One aquarium's fishing state: the fish on the hook, the place in the aquarium's script, the fresh pools the
/// script draws from and the repeat pool of every fish drawn so far.
struct AquariumFishingData {
    int ID = 0;
    int NextFishId = 0;
    int curIndex = 0;
    std::string curSpeekKey;
    std::vector<int> commonFish_New;
    std::vector<int> rareFish_New;
    std::vector<int> epicFish_New;
    std::vector<int> allFish_Old;
    VELMORA_FIELDS(ID, NextFishId, curIndex, curSpeekKey, commonFish_New, rareFish_New, epicFish_New, allFish_Old)
};

/// The saved record "Fishing".
struct FishingArchiveData {
    int version = 0;
    std::map<int, AquariumFishingData> fishingAquariumDataList;
    bool DebugOptions_setSpin = false;
    int DebugOptions_spinReslut = 0;
    VELMORA_FIELDS(version, fishingAquariumDataList, DebugOptions_setSpin, DebugOptions_spinReslut)
};

/// How a cast ended. A cast that caught a fish is `Caught` even when no next fish could be rolled.
VELMORA_ENUM(FishingCastState, NoCast = -1, NoCoins = 0, Caught = 1);

struct FishingCastResult {
    FishingCastState state = FishingCastState::NoCast;
    /// The fish just caught; 0 unless caught.
    int caughtFishId = 0;
    /// The fish now on the hook: positive when it will go into the aquarium, negative into the bag, 0 when none.
    int nextFishId = 0;
};

/// The fishing draw of an aquarium: each cast costs the aquarium's `UnlockCoin` and catches the fish that was rolled
/// ahead and saved, so the scene can show it on the hook before the cast. The aquarium's script takes the first
/// catches from fresh pools of common, rare and epic fish; after it only fish already caught come again. Catches go
/// to the aquarium store through `IAquariumAccess`, coins come from the property store.
class AquariumFishingController : public RecordSaveCtrl<FishingArchiveData> {
public:
    static constexpr const char* NEW_EPIC_KEY = "new_epic";
    static constexpr const char* NEW_FISH_KEY = "new_fish";

    /// Registers the record, indexes the fishing table and reads both speech rates.
    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;

    /// Needed before any draw; the logic root hands over the aquarium controller.
    void SetAquarium(IAquariumAccess* access) { aquarium = access; }
    void SetCharacter(IFishingCharacter* access) { character = access; }
    void SetPropertyStore(PlayerPropertyCtrl* store) { property = store; }
    /// Replaces the fishing table; `Init` takes the packed one.
    void SetFishingConfigs(const std::vector<FishingConfig>& rows);

    const FishingConfig* GetFishingConfig(int aquariumId) const;
    /// Made on first use.
    AquariumFishingData& GetFishingAquariumDatas(int aquariumId);
    /// The fish on the hook, rolled when none waits (or always with `reroll`); 0 when none can be rolled.
    int GenerateFishingResult(int aquariumId, bool reroll);
    /// One cast: pays, grants the fish on the hook and rolls the next. Nothing is charged unless a fish with a row
    /// is on the hook.
    FishingCastResult GetFishingResult(int aquariumId);
    /// The fish swimming in the fishing scene: `MaxScreenFishNum` ids, each fishable fish at most once until all
    /// are shown, then repeats.
    std::vector<int> GetAllFishes(int aquariumId);
    /// A line for an ordinary catch from the current character.
    std::string GetFishSpeekKey() const;
    /// The line announcing the fish on the hook, or empty.
    std::string GetFishEpicOrNewSpeekKey(int aquariumId);
    /// The key's name followed by each text of its list value.
    static std::vector<std::string> InitKey(FeatureConfigEnum key);

    bool DebugOptions_SetSpin() const { return record.DebugOptions_setSpin; }
    void DebugOptions_SetSpin(bool value);
    int DebugOptions_SpinReslut() const { return record.DebugOptions_spinReslut; }
    void DebugOptions_SpinReslut(int fishId);

protected:
    void OnRecordLoaded() override;

private:
    std::vector<const FishConfig*> FishableFish(int aquariumId) const;
    bool HasFishRow(int fishId) const;
    int RandomSelect(AquariumFishingData& data);
    static std::string RandomLine(const std::vector<std::string>& lines);

    std::map<int, FishingConfig> fishingConfigs;
    int next_epic_key_rate = 0;
    int next_new_key_rate = 0;
    IAquariumAccess* aquarium = nullptr;
    IFishingCharacter* character = nullptr;
    PlayerPropertyCtrl* property = nullptr;
};

} // namespace Velmora
