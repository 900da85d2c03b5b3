#pragma once

#include <memory>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "events/logic/TurnTableCtrl.h"
#include "events/logic/WheelController.h"
#include "framework/EventManager.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class Label;
class Node;
class SpriteImage;
class TurnTableCtrl;

/// One wedge of the daily wheel: a picture for each rung of the ladder (the one of its first rung shows), the amount
/// and the glow of a promotion. A promoted wedge keeps its picture and shows the new amount.
class DailyWheelItemUI : public Component {
public:
    /// Takes the row when it has one; the picture is its rung's.
    void Init(const LuckyWheelConfig& row);
    void RefreshUI();
    /// Seconds the change takes: 0.5 with a row, 0 without.
    float ChangeReward(const LuckyWheelConfig& row);
    /// The won wedge's picture plays "DailyWheelItem"; answers its length.
    float PlayReward();
    const LuckyWheelConfig& Config() const { return config; }

    std::vector<Handle<Animator>> icons;
    Handle<Label> num;
    Handle<Node> ChangeFX;
    VELMORA_FIELDS(icons, num, ChangeFX)

private:
    LuckyWheelConfig config;
    int index = 0;
};

/// The daily wheel: eight wedges under a pointer that flicks as each wedge passes. With free spins left it offers
/// only the spin (and cannot be closed); without, a video spin while those last, and the close button. A spin turns
/// the wheel with a wind-up, a run and an easing stop on the picked wedge; the reward window follows.
class DailyWheelDialogUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void OnUpdate() override;
    void LockAllButton() override;
    void UnLockAllButton() override;
    void DoAndroidBack() override;

    const DailyWheelDialogUIData& Snapshot() const { return UIData; }
    int PickedWedge() const { return WedgeIndex; }
    float WheelRotation() const;
    bool Spinning() const { return spinning; }

    Handle<Button> closeBtn;
    Handle<Button> spinBtn;
    Handle<Button> videoBtn;
    Handle<Node> Roate;
    Handle<Node> WheelItem;
    std::vector<Handle<DailyWheelItemUI>> items;
    Handle<Node> redDot;
    Handle<Label> redDotText;
    Handle<Node> CollectFX;
    Handle<Node> inputMask;
    Handle<Animator> wheelAni;
    Handle<Animator> SpinAni;
    Handle<Animator> pointerAni;
    Handle<Animator> dialogAni;
    VELMORA_FIELDS(closeBtn, spinBtn, videoBtn, Roate, WheelItem, items, redDot, redDotText, CollectFX, inputMask,
                   wheelAni, SpinAni, pointerAni, dialogAni)

private:
    void OpeningEnd();
    void OpenSpinArea();
    void FreeSpin();
    void RVSpine();
    /// Turns the wheel towards a picked wedge; false, with nothing booked, when none can be picked.
    bool Spin();
    void PayWedge(bool fromVideo);
    void BeginSpin();
    void EndSpin();
    void Collect();
    void ClickClose();
    void Close();
    void Tick();

    TurnTableCtrl* LuckWheelCtrl = nullptr;
    DailyWheelDialogUIData UIData;
    std::unique_ptr<WheelController> wheelController;
    int WedgeIndex = -1;
    bool isFree = false;
    bool spinning = false;
    float lastTickAngle = 0;
    Action<> closeAction;
    VELMORA_ACTIONS(FreeSpin, RVSpine, ClickClose)
};

/// What the wheel's reward window shows: the won row, whether the spin was free, and the wheel's closing.
struct DailyWheelRewardDialogData {
    LuckyWheelConfig conf;
    Action<> closeAction;
    bool isFree = false;
};

/// The wheel's reward: the coins won (paid with the spin) and Collect, which flies them to the coin bar and, when they
/// land, closes itself and the wheel. After a free spin an interstitial may come first.
class DailyWheelRewardDialogUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    Handle<SpriteImage> Coins;
    Handle<SpriteImage> CardFace;
    Handle<Label> amount;
    Handle<Button> collectBtn;
    VELMORA_FIELDS(Coins, CardFace, amount, collectBtn)

private:
    void Collect();
    void CollectReward();
    void CloseUI();

    DailyWheelRewardDialogData data;
    bool isClick = false;
    VELMORA_ACTIONS(Collect)
};

/// The wheel's button on home: a small wheel with the free spins left on a red point and a tip bubble that pops up
/// after a spin while a wedge waits to be promoted. Shown only while a spin can be had.
class DailyWheelEntranceUI : public Component, public IEventObserver {
public:
    void Init(Action<> action);
    void SetButtonState(bool state);
    void RefreshData();
    void SetShowTips() { isShowTips = true; }
    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;
    void OnDestroy() override;

    Handle<Node> Tips;
    Handle<Button> iconBtn;
    Handle<Node> redDot;
    Handle<Label> redDotText;
    VELMORA_FIELDS(Tips, iconBtn, redDot, redDotText)

private:
    bool isShowTips = false;
    bool subscribed = false;
};

} // namespace Velmora
