#pragma once

#include <map>

#include "data/save/BaseSaveCtrl.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/Fields.h"

namespace Velmora {

class GameLogController;
class PlayerPropertyCtrl;

/// The slots a pending reward can wait in, one reward each.
VELMORA_ENUM(CacheSendType, MainPlayBox = 0, DailyPuzzleCoin = 1);

/// A reward waiting to be paid, with the source reported when it is.
struct CacheSendItemInfo {
    int itemId = 0;
    int count = 0;
    ItemGotSourceType getType = ItemGotSourceType::none;
    VELMORA_FIELDS(itemId, count, getType)
};

/// The saved record "CacheModleSave": the pending rewards by slot name.
struct CacheRewardSaveData {
    int Version = 1;
    std::map<CacheSendType, CacheSendItemInfo> WaitSendItems;
    VELMORA_FIELDS(Version, WaitSendItems)
};

/// Keeps at most one pending reward per slot and pays whatever is still pending into the property store when the
/// app starts, as permanent grants reported as one batch. The logic root creates it after the property store.
class CacheRewardCtrl : public BaseSaveCtrl {
public:
    static constexpr int CURRENT_VERSION = 1;

    /// Pays into the logic root's property store and analytics unless others are set before `Init`.
    void SetPropertyStore(PlayerPropertyCtrl* store) { propertyStore = store; }
    void SetLogController(GameLogController* log) { logController = log; }

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;
    /// The record is kept out of the copy sent to the server, so there is nothing to decode.
    std::optional<std::string> Load(std::string_view recordContent) override;

    void TrySendCacheReward();
    void AddCache(CacheSendType type, const CacheSendItemInfo& info);
    void CleanCache(CacheSendType type);
    const std::map<CacheSendType, CacheSendItemInfo>& CacheData() const { return cacheData; }

protected:
    std::optional<std::string> SaveProfile() override;
    bool LoadProfile(std::string_view recordContent) override;

private:
    std::map<CacheSendType, CacheSendItemInfo> cacheData;
    PlayerPropertyCtrl* propertyStore = nullptr;
    GameLogController* logController = nullptr;
};

} // namespace Velmora
