#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "ui/data/CommonTipKinds.h"

namespace Velmora {

/// What both collection windows work with: the cosmetics' getters and use operations, which the record builder binds
/// to the property store, the pending unlock marks, the shop for the coin bar, and the tips.
struct CollectionSharedUIData {
    Action<int> ShowCardDeckDetailUIAction;
    /// The coin bar's balance.
    Callback<int()> GetCoinCount;
    Action<> ShowShopUIAction;
    Callback<std::vector<OwnCardDeckData>()> GetAllOwnCardDeckDatas;
    Callback<OwnCardDeckData(int)> GetOwnCardDeckDataById;
    Callback<std::vector<CardBackData>()> GetAllCardBackDatas;
    Callback<CardBackData(int)> GetCardBackDataById;
    Callback<bool(const OwnCardDeckData&)> UseCardDeck;
    Callback<bool(const OwnCardDeckData&)> UnuseCardDeck;
    Callback<bool(const CardBackData&)> UseCardBack;
    /// The pending unlock animations, cleared as their Opening states play.
    Callback<int()> CurUnCompleteAniFace;
    Callback<int()> CurUnCompleteAniBack;
    Action<> UnlockFaceAni;
    Action<> UnlockBackAni;
    Callback<int()> GetCurBackgroundId;
    Callback<std::vector<BackgroundData>()> GetAllBackgroundDatas;
    Callback<BackgroundData(int)> GetBackgroundDataById;
    Callback<bool(int)> UseBackground;
    Action<std::string, Action<>> ShowCommonTip;
    Callback<bool()> checkTriggeredOneOffShowCollectionHelp;
    Action<> setTriggedOneOffShowCollectionHelp;
    /// Type, text, position, duration, opened, closed.
    Action<CommonTipType, std::string, Vec2, float, Action<>, Action<>> ShowCommonTipByType;
    Action<> HideCommonTip;
};

/// The collection opened from a level: the win animations to choose from, and the cosmetics in use that the rows
/// centre on.
struct CollectionInGameUIData : CollectionSharedUIData {
    Callback<bool(int)> IsCardAniUnLock;
    Callback<std::vector<int>()> GetAllChooseAnis;
    Action<int> UseCardAni;
    Action<int> CancelCardAni;
    Callback<int()> GetCurrentUseCardDeckId;
    Callback<int()> GetCurrentUseCardBackId;
    /// Clears the new-animation marks on closing.
    Action<> ClearNewCardAni;
    Callback<std::optional<CardBackSourceConfig>()> cardBackConfig;
    Callback<std::optional<CardDeckConfig>()> cardFrontConfig;
};

/// What the three-tab collection works with: the getters and use operations of the collection window, and the
/// shop, settings, backgrounds and the once-only help on top.
struct CollectionUIData : CollectionSharedUIData {
    Action<> ShowSettingUI;
    /// The background's row, for the change announced at the close.
    Callback<std::optional<BackgroundSourceConfig>(int)> GetBackgroundConfig;
    /// Shows the help text for that many seconds at a point.
    Action<std::string, Vec2, float> ShowCollectionHelp;
    Action<> LockNavigationUIBtn;
    Action<> UnlockNavigationBtn;
};

/// What the deck window shows: the deck, and its ownership from the property store.
struct CardDeckDetailUIData {
    int CardDeckId = 0;
    Callback<OwnCardDeckData(int)> GetOwnCardDeckDataById;
    Action<std::string, Action<>> ShowCommonTip;
};

} // namespace Velmora
