#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "aquarium/logic/IAquariumAccess.h"
#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Fields.h"

namespace Velmora {

/// The saved record "Character".
struct CharacterSaveData {
    int curCharId = 0;
    std::vector<int> unlockCharIds;
    std::vector<int> newCharIds;
    VELMORA_FIELDS(curCharId, unlockCharIds, newCharIds)
};

/// The fishing characters: which the player owns, which one plays the fishing scene, and which are still marked new
/// for the picker. It is the saved record "Character"; characters arrive as player-level rewards through the logic
/// root. A chosen character without a row reads as the first default one, and an empty line list gives an empty key.
class CharacterCtrl : public RecordSaveCtrl<CharacterSaveData>, public IFishingCharacter {
public:
    const CharacterConfig* CurrentCharacter() const override { return CurConfig(); }
    /// Rows used in place of the configuration's dictionary; set before `Init`.
    void SetConfigs(std::map<int, CharacterConfig> rows);
    /// The default characters in place of the feature value; set before `Init`.
    void SetDefaultCharacters(std::vector<int> ids) { defaults = std::move(ids); }
    /// The player level and level rows for the catch-up at load; by default the profile's.
    void SetLevelSource(std::function<int()> level, std::function<PlayerLevelConfig(int)> levelRow);

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;

    const std::map<int, CharacterConfig>& AllConfigs() const { return characterConfigs; }
    bool HasCharacter(int id) const;
    void UnlockCharacter(int id);
    int CurChar() const { return record.curCharId; }
    void SetCurChar(int id);
    bool IsNewCharacter(int id) const;
    void RemoveNewTip(int id);
    bool HasNewCharacter() const { return !record.newCharIds.empty(); }
    const CharacterConfig* GetConfig(int id) const;
    const CharacterConfig* CurConfig() const { return GetConfig(record.curCharId); }

    std::string GetEpicFishText() const;
    std::string GetNewFishText() const;
    std::string GetFishText() const;
    std::string GetNoCoinText() const;

protected:
    void OnRecordLoaded() override;

private:
    std::vector<int> DefaultCharacters() const;
    std::string RandomLine(std::vector<std::string> CharacterConfig::*lines) const;

    std::map<int, CharacterConfig> characterConfigs;
    bool hasConfigs = false;
    std::optional<std::vector<int>> defaults;
    std::function<int()> levelSource;
    std::function<PlayerLevelConfig(int)> levelRowSource;
};

} // namespace Velmora
