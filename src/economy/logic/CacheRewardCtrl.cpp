/*
 * Keeps pending rewards in a map from slot to item and pays them out during Init. Init resolves
 * the store and the log, runs the base Init and only then pays, so slots restored by that point
 * are handed over and the map is emptied. Adding, cleaning and paying each mark the module for
 * saving, and SaveProfile writes the map together with its version number.
 */
#include "economy/logic/CacheRewardCtrl.h"

#include "data/save/SaveModleName.h"
#include "data/save/SaveRecord.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Json.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"

namespace Velmora {

void CacheRewardCtrl::Init(GameCtrl* gameController) {
    if (gameController != nullptr) {
        propertyStore = propertyStore != nullptr ? propertyStore : gameController->PlayerProperty();
        logController = logController != nullptr ? logController : &gameController->LogController();
    }
    BaseSaveCtrl::Init(gameController);
    TrySendCacheReward();
}

std::string CacheRewardCtrl::SaveContentKey() const {
    return std::string(SaveModleName::CACHE_REWARD);
}

std::optional<std::string> CacheRewardCtrl::Load(std::string_view /*recordContent*/) {
    Debugger::LogDError("CacheRewardCtrl: the pending rewards are never decoded from a copy");
    return std::nullopt;
}

void CacheRewardCtrl::TrySendCacheReward() {
    // Without a store the slots stay pending for a later call.
    if (propertyStore != nullptr) {
        if (logController != nullptr) {
            logController->CreateRandomSourceId();
        }
        for (const auto& [type, info] : cacheData) {
            propertyStore->AddItem(info.itemId, info.count, info.getType, false);
        }
        // Emptied right after paying, so a second call adds nothing.
        cacheData.clear();
    }
    SetIsNeedSave(true);
}

void CacheRewardCtrl::AddCache(CacheSendType type, const CacheSendItemInfo& info) {
    // A slot is overwritten, not summed: a count of 10 followed by one of 5 leaves 5.
    cacheData[type] = info;
    SetIsNeedSave(true);
}

void CacheRewardCtrl::CleanCache(CacheSendType type) {
    cacheData.erase(type);
    SetIsNeedSave(true);
}

std::optional<std::string> CacheRewardCtrl::SaveProfile() {
    return SaveRecord::Encode(SaveContentKey(), CacheRewardSaveData{CURRENT_VERSION, cacheData});
}

bool CacheRewardCtrl::LoadProfile(std::string_view recordContent) {
    // Cleared first, so a blank or unreadable text leaves no slots from an earlier load.
    cacheData.clear();
    if (SaveRecord::IsBlank(recordContent)) {
        return true;
    }
    // Older texts hold the slots without the record around them.
    bool isWrapped = true;
    // The flag stays true when parsing throws, so the wrapped branch takes the bad text, where a
    // failed Decode is logged and the result is false.
    try {
        const JsonDocument document = JsonDocument::Parse(recordContent);
        isWrapped = !document.Reader().IsObject() || document.Reader().Member("WaitSendItems").has_value();
    } catch (const std::exception&) {
    }
    if (isWrapped) {
        std::optional<CacheRewardSaveData> saved =
            SaveRecord::Decode<CacheRewardSaveData>(SaveContentKey(), recordContent);
        if (saved) {
            cacheData = std::move(saved->WaitSendItems);
        }
        return saved.has_value();
    }
    // A text such as {"MainPlayBox":{"itemId":1,"count":5}} is an object without WaitSendItems, so
    // it is read here as the map itself.
    std::optional<std::map<CacheSendType, CacheSendItemInfo>> bare =
        SaveRecord::Decode<std::map<CacheSendType, CacheSendItemInfo>>(SaveContentKey(), recordContent);
    if (bare) {
        cacheData = std::move(*bare);
    }
    return bare.has_value();
}

} // namespace Velmora
