#pragma once

#include "engine/core/Enum.h"

namespace Velmora {

VELMORA_ENUM(GuideFinishResultType, JustOneStep = 0, WholeEventWithNext, WholeEventWithoutNext);

/// The guide type an ended guide event is reported under; the member name, lower case, is the reported name.
VELMORA_ENUM(GameLogGuideType, none = 0);

/// The guide's events, by the values the guide table uses.
enum class GuideEventType {
    None = 0,
    EnterFishShop = 11,
    EnterFishShopBuyUI = 12,
    BuyFish = 13,
    EnterFishShopForSecondTime = 16,
    EnterAquarium = 26,
    ShowInfoAfterUseNewAquarium = 27,
    ShowInfoAfterUnlockCollectMission = 31,
    EnterDiamondFishTab = 51,
    EnterMiniGamePuzzleUI = 61,
    EnterFishing = 1001,
    RewardFish = 1003,
    ChangeCharacter = 1010,
    ClickCharacter = 1011,
    EnterMiniGameBingoUI = 1020,
    MiniGameBingoNewBall = 1021,
    CloseFishing = 2001,
    ChangeTank = 3001,
};

enum class GuideCloseType {
    ClickBall = 0,
    Play = 1,
    CloseButton = 2,
    AllHide = 3,
    PlayAndOtherClose = 4,
    PlayAndButtonClose = 5,
    CloseButtonAndOtherClose = 6,
};

} // namespace Velmora
