#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

namespace Velmora {

VELMORA_ENUM(WaitUIType, PlayRV = 0, Wait = 1);
VELMORA_ENUM(WaitType, WAIT_LoadInterstitialAd = 0, WAIT_LoadRewardAd = 1, WAIT_Purchase = 2);

/// One button of a message dialog: its text, already localized, and what it does.
struct ButtonBaseInfo {
    std::string LabelInfo;
    Action<> ClickEvent;
};

/// A message or rating dialog: title, body, an extra line, the corner close button and one or two buttons (any
/// other count shows none).
struct MessageDialogUIData {
    std::string TitleInfo;
    std::string ContentInfo;
    std::string ContentTip;
    bool OwnCloseButton = true;
    Action<> CloseAction;
    Action<> CloseButtonAction;
    std::vector<ButtonBaseInfo> ButtonInfo;
};

/// A blocking wait mask, plain or waiting for a rewarded video.
struct WaitDialogUIData {
    WaitUIType WaitUIType = WaitUIType::Wait;
    bool IsHasCloseBtn = true;
    std::string Content;
    Action<> OutTimeAcation;
    /// The rewarded video's result.
    Action<int> RvCallBack;
    /// The ad placement.
    int ViewType = 0;
    Callback<bool()> CanPlayRV;
    std::string AfterContent;
};

/// Waits until an ad is ready or a purchase ends, and gives up after `MAX_WAIT_TIME` seconds.
struct RvLoadingUIData {
    WaitType WaitType = WaitType::WAIT_LoadInterstitialAd;
    float MAX_WAIT_TIME = 5;
    float WAIT_CHECK_TIME = 1;
    bool HasCloseBtn = true;
    bool HasContent = true;
    std::string Content;
    Action<> OverTimeAction;
    bool CanPlayAd = true;
    int InterAdSourceType = 0;
    Action<int> InterAdCallback;
    int RVAdSourceType = 0;
    Action<int> RewardAdCallback;
    Action<bool> ReadyState;
};

struct RvLoadFailUIData {
    Action<> okCallback;
};

struct ScoreDescUIData {
    int Score = 0;
};

/// The launch loading screen's record: the terms notice, the word that the first wave is done, and the start of
/// the second wave with its progress callback (done, total).
struct LoadingUIData {
    Action<Action<>> ShowTermsNotices;
    Action<> AfterInitNecessary;
    Action<Action<int, int>> ReadyStartGame;
};

/// The loading window of a restart inside the process.
struct LoadingWindowUIData {
    Action<> onFinish;
    Action<> onStart;
};

/// A paged explanation: one picture and one text key a page.
struct CommonSystemFlowUIData {
    std::vector<std::string> strImageAddresses;
    std::vector<std::string> strDesKeys;
};

} // namespace Velmora
