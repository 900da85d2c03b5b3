#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "table/logic/PokerCardId.h"
#include "ui/data/GameViewConfigEnum.h"

namespace Velmora {

struct OwnCardDeckData;

/// The draw-card window's record: the deck being drawn, the next card and its price, the draw itself, and the
/// ways to the shop, the settings and the guide. A callback left empty is skipped.
struct DrawCardUIData {
    Callback<std::optional<OwnCardDeckData>()> GetCurrentDrawCardData;
    Action<> ShowShopUI;
    Action<> ShowSettingUI;
    Callback<int()> GetCurrentDrawCardCost;
    Callback<PokerCardId()> GetCurrentDrawCardId;
    Callback<int()> GetOwnCoinCount;
    Callback<bool(int, PokerCardId, int)> DrawCard;
    Callback<bool(int, PokerCardId, int)> DrawCardByGuide;
    Callback<bool()> CanDrawCard;
    Action<std::string, Action<>> ShowCommonTip;
    Action<> LockNavigationViewButton;
    Action<> UnlockNavigationViewButton;
    Action<> ShowGuideBlockLayer;
    Callback<bool(GameViewConfigEnum, bool)> TryShowGuideUI;
    Action<> FinishGuideByDrawCard;
};

} // namespace Velmora
