#pragma once

#include <optional>
#include <string>

#include "economy/logic/ShopCtrl.h"
#include "economy/views/ClaimUI.h"
#include "engine/scene/Component.h"
#include "ui/data/MiniGamePigUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class Label;
class MiniGamePigCtrl;
class Node;
class SimpleCountDown;
class Slider;

/// The piggy window: the coins saved so far on a bar out of the bank's most, the gain over the
/// starting sum as a percentage, the time left and the buy button with the product's price. Opened by the home queue
/// it plays the new coins dropping in ("Save") or the full bank ("Full"); opened by a tap it plays "Open". Buying
/// goes through the store; only a paid purchase closes it, pays the coins and breaks the bank.
class MiniGamePigUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    /// truncate((coins - start) x 100 / start): the gain over the starting sum, 197 for 2200 over 740.
    static int Percent(int coins, int minCoins);
    /// The store's answer: false in every case but a paid purchase, which also unlocks nothing.
    void OnPurchaseResult(bool success);
    int Coin() const { return coin; }

    Handle<Button> closeBtn;
    Handle<Button> playBtn;
    Handle<SimpleCountDown> simpleCountDown;
    Handle<Node> disCountObj;
    Handle<Label> disCountText;
    Handle<Node> maxObj;
    Handle<Label> progressText;
    Handle<Label> progressTipText;
    Handle<Label> progressBeginText;
    Handle<Label> progressLimitText;
    Handle<Label> priceText;
    Handle<Slider> progressInfo;
    Handle<Label> progressInfoText;
    Handle<Animator> mainAnimator;
    Handle<Node> saveObject;
    Handle<Node> saveFullObject;
    Handle<Node> fullObject;
    float aniTime = 0.5f;
    VELMORA_FIELDS(closeBtn, playBtn, simpleCountDown, disCountObj, disCountText, maxObj, progressText, progressTipText,
                   progressBeginText, progressLimitText, priceText, progressInfo, progressInfoText, mainAnimator,
                   saveObject, saveFullObject, fullObject, aniTime)

private:
    void SetBar(int count, int barTextCount);
    /// The bar's fill for a coin count: the count out of the bank's most.
    float Fill(float count) const;
    void ShowPercent(int coins);
    Routine PlaySave(int from, int to);
    void OnClickClose();
    void OnClickBuy();

    MiniGamePigUIData uiData;
    MiniGamePigCtrl* pigCtrl = nullptr;
    std::optional<ShopItemData> iapItemData;
    int minCoinLimit = 0;
    int maxCoinLimit = 0;
    int coin = 0;
    RoutineHandle purchase;
    VELMORA_ACTIONS(OnClickClose, OnClickBuy)
};

/// The bank breaking after a purchase: a tap on it plays "Close" (the bank bursts, coins spill) and, once that has
/// played, the claim window with the coins opens.
class MiniGamePigBreakUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void DoAndroidBack() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    Handle<Label> des;
    Handle<Button> closeBtn;
    Handle<Animator> bubbleAnim;
    VELMORA_FIELDS(des, closeBtn, bubbleAnim)

private:
    void OnClickClose();
    void Broken();

    int coin = 0;
    bool breaking = false;
    VELMORA_ACTIONS(OnClickClose)
};

/// The claim window of a broken bank: the claim window's cells and flights over the bank's own picture, with the
/// result sound as it opens.
class MiniGamePigRewardUI : public ClaimUI {
public:
    void InitExternalData(const std::any& data) override;
};

/// The sounds of the piggy bank's animations, called by the events of the clips on the same node: the pop as the bank
/// appears (only while `popNode` shows), the coins dropping in, and the bank filling up.
class MiniGamePigAudioCallBack : public Component {
public:
    void PlayPop();
    void PlaySave();
    void PlayFull();

    Handle<Node> popNode;
    VELMORA_FIELDS(popNode)
    VELMORA_ACTIONS(PlayPop, PlaySave, PlayFull)
};

/// The piggy bank's entrance on the home screen: the bank in one of four looks (idle, saving, full, saving while
/// full), the time left and its tap. "save" plays the coin drop and turns to "full" once the bank is full.
class MiniGamePigBtn : public Component {
public:
    void Init(MiniGamePigCtrl* pig, Action<> click);
    void SetState(const std::string& state);
    /// The look for the bank as it stands: "full" or "idle".
    void RefreshState();
    void SetButtonState(bool enabled);
    const std::string& State() const { return state; }

    Handle<Button> button;
    Handle<Node> saveObj;
    Handle<Node> saveFullObj;
    Handle<Node> idleObj;
    Handle<Node> fullIdleObj;
    Handle<Animator> saveAnimator;
    Handle<SimpleCountDown> countDown;
    VELMORA_FIELDS(button, saveObj, saveFullObj, idleObj, fullIdleObj, saveAnimator, countDown)

private:
    void Show(bool save, bool saveFull, bool idle, bool fullIdle);

    MiniGamePigCtrl* pigCtrl = nullptr;
    std::string state;
};

} // namespace Velmora
