#pragma once

#include "ui/data/ClaimUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class CommonrewardItemUI;
class Label;
class SpriteImage;

/// The wheel's prize window: the prize pops in, the claim button collects it as it stands, and the video button,
/// when offered, multiplies it by the row's `Reward_Times` and collects. The prize flies to its bar as the window
/// closes; the video's extra is granted once, however often the video reports success.
class LuckyWheelClaimUI : public UIWindowBase {
public:
    static constexpr float REWARD_EFFECT_TIME = 0.5f;

    Handle<Button> claimBtn;
    Handle<Button> rvBtn;
    Handle<SpriteImage> rvIcon;
    Handle<Label> rvTimesText;
    Handle<Label> titleText;
    std::vector<Handle<CommonrewardItemUI>> rewardItems;
    Handle<Animator> animator;
    VELMORA_FIELDS(claimBtn, rvBtn, rvIcon, rvTimesText, titleText, rewardItems, animator)

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void BeforeClose() override;
    void AfterClose() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    /// What flies at the close: the prize, times `Reward_Times` after a watched video.
    static int FlyAmount(const LuckyWheelConfig& config, bool shownRV);
    /// What a watched video adds to the prize the opener granted.
    static int VideoExtra(const LuckyWheelConfig& config);
    /// The video's answer, as the ad service gives it.
    void OnRvStatus(RewardVideoStatus status);
    bool ShownRV() const { return shownRV; }

private:
    void SetUIData();
    void SetRewards();
    void OnClickCollect();
    void OnClickRvBtn();
    void HideHolder();

    RVLuckyWheelClaimUIData uiData;
    bool hasData = false;
    bool shownRV = false;
    RoutineHandle entrance;
};

/// Shuffles turned into coins: the shuffles given up and the coins they make; OK adds the coins, spends the shuffles
/// and flies the coins from the window to the bar as it closes.
class ConvertUI : public UIWindowBase {
public:
    Handle<Label> fromText;
    Handle<Label> toText;
    Handle<Button> okBtn;
    Handle<Node> flyStartPoint;
    VELMORA_FIELDS(fromText, toText, okBtn, flyStartPoint)

    void InitExternalData(const std::any& data) override;
    void CloseView() override;

private:
    void OnClickOk();

    ConvertUIData uiData;
    bool hasData = false;
};

} // namespace Velmora
