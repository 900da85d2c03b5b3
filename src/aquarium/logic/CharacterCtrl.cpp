/*
 * Holds the fishing characters' rows and the player's record of owned, chosen and new ones, and
 * supplies the chosen character's lines. Init gets the rows in place first, because OnRecordLoaded
 * measures the saved choice against them, repairs it and grants characters missed from earlier
 * level rewards. After that the setters change the record and mark it for saving, while the text
 * getters read the chosen character's row.
 */
#include "aquarium/logic/CharacterCtrl.h"

#include <algorithm>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/ItemHelper.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "utils/Debugger.h"
#include "utils/ToolMath.h"

namespace Velmora {

void CharacterCtrl::SetConfigs(std::map<int, CharacterConfig> rows) {
    characterConfigs = std::move(rows);
    // Set even for an empty map, so Init does not replace rows supplied here with the
    // dictionary's.
    hasConfigs = true;
}

void CharacterCtrl::SetLevelSource(std::function<int()> level, std::function<PlayerLevelConfig(int)> levelRow) {
    levelSource = std::move(level);
    levelRowSource = std::move(levelRow);
}

void CharacterCtrl::Init(GameCtrl* gameController) {
    if (!hasConfigs) {
        if (CharacterConfigDataDictionary* dictionary = ConfigManager::GetCharacterConfigs()) {
            try {
                characterConfigs = dictionary->DataMap();
            } catch (const std::exception& error) {
                Debugger::LogDError(fmt::format("CharacterConfig: {}", error.what()));
            }
        }
        // Also set after a failed read, so a second Init does not try again and works with the
        // rows it has.
        hasConfigs = true;
    }
    RecordSaveCtrl::Init(gameController);
}

std::string CharacterCtrl::SaveContentKey() const {
    return std::string(SaveModleName::CHARACTER);
}

// Every id returned has a row. If none of the configured ones does, the lowest id in the table
// stands in; the result is empty only when the table is.
std::vector<int> CharacterCtrl::DefaultCharacters() const {
    std::vector<int> ids =
        defaults ? *defaults : FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::Fishing_default_character);
    std::erase_if(ids, [this](int id) { return !characterConfigs.contains(id); });
    if (ids.empty() && !characterConfigs.empty()) {
        Debugger::LogDError("Character: no default character has a row");
        ids.push_back(characterConfigs.begin()->first);
    }
    return ids;
}

void CharacterCtrl::OnRecordLoaded() {
    const std::vector<int> fallback = DefaultCharacters();
    // An empty owned list is treated as a new record and everything is reset. The defaults are not
    // added to the new list, so they carry no new mark.
    if (record.unlockCharIds.empty()) {
        record = CharacterSaveData{};
        record.unlockCharIds = fallback;
        record.curCharId = fallback.empty() ? 0 : fallback.front();
        SetIsNeedSave(true);
    }
    // With no default to fall back on, the choice stays as saved and CurConfig returns null.
    if (!characterConfigs.contains(record.curCharId) && !fallback.empty()) {
        Debugger::LogDError(fmt::format("Character: chosen character {} has no row", record.curCharId));
        record.curCharId = fallback.front();
        if (!HasCharacter(record.curCharId)) {
            record.unlockCharIds.push_back(record.curCharId);
        }
        SetIsNeedSave(true);
    }
    int level = 0;
    if (levelSource) {
        level = levelSource();
    } else if (gameCtrl != nullptr && gameCtrl->PlayerInfo() != nullptr) {
        level = gameCtrl->PlayerInfo()->GetPlayerLevel();
    }
    // Goes through the rewards of all levels reached and grants the characters not yet owned. At
    // level 3 the rows of levels 1, 2 and 3 are checked, so a reward added to a level already
    // passed still arrives.
    for (int each = 1; each <= level; ++each) {
        PlayerLevelConfig row;
        if (levelRowSource) {
            row = levelRowSource(each);
        } else if (gameCtrl != nullptr && gameCtrl->PlayerInfo() != nullptr) {
            row = gameCtrl->PlayerInfo()->GetPlayerLevelConfig(each);
        }
        // For item class 60 the reward id is itself the character id. The ownership test keeps
        // repeated loads from logging an error for each character already granted.
        if (ItemHelper::GetItemClass(row.RewardType) == 60 && !HasCharacter(row.RewardType)) {
            UnlockCharacter(row.RewardType);
        }
    }
}

bool CharacterCtrl::HasCharacter(int id) const {
    return std::ranges::find(record.unlockCharIds, id) != record.unlockCharIds.end();
}

// The id joins both lists, so the character is owned at once and stays marked new until
// RemoveNewTip. A second unlock changes nothing and does not bring the mark back.
void CharacterCtrl::UnlockCharacter(int id) {
    if (HasCharacter(id)) {
        Debugger::LogDError(fmt::format("Unlock a Character that you already have: {}", id));
        return;
    }
    record.unlockCharIds.push_back(id);
    record.newCharIds.push_back(id);
    SetIsNeedSave(true);
}

// Stores the id unchecked. Without a row for it the line getters return empty strings.
void CharacterCtrl::SetCurChar(int id) {
    record.curCharId = id;
    SetIsNeedSave(true);
}

bool CharacterCtrl::IsNewCharacter(int id) const {
    return std::ranges::find(record.newCharIds, id) != record.newCharIds.end();
}

void CharacterCtrl::RemoveNewTip(int id) {
    std::erase(record.newCharIds, id);
    SetIsNeedSave(true);
}

const CharacterConfig* CharacterCtrl::GetConfig(int id) const {
    const auto found = characterConfigs.find(id);
    return found != characterConfigs.end() ? &found->second : nullptr;
}

// The member pointer tells which of the row's lists to draw from, so the three getters below share
// the null and empty checks.
std::string CharacterCtrl::RandomLine(std::vector<std::string> CharacterConfig::*lines) const {
    const CharacterConfig* row = CurConfig();
    if (row == nullptr || (row->*lines).empty()) {
        return {};
    }
    const auto& list = row->*lines;
    // A list of 3 needs an index from 0 to 2, so this relies on GetRandom excluding its upper
    // bound.
    return list[ToolMath::GetRandom(0, static_cast<int>(list.size()))];
}

std::string CharacterCtrl::GetEpicFishText() const {
    return RandomLine(&CharacterConfig::EpicFishText);
}

std::string CharacterCtrl::GetNewFishText() const {
    return RandomLine(&CharacterConfig::NewFishText);
}

std::string CharacterCtrl::GetFishText() const {
    return RandomLine(&CharacterConfig::GetFishText);
}

// This text is a single string in the row, so there is no random pick.
std::string CharacterCtrl::GetNoCoinText() const {
    const CharacterConfig* row = CurConfig();
    return row != nullptr ? row->NoCoinsText : std::string();
}

} // namespace Velmora
