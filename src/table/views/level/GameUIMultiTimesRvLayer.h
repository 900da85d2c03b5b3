#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Animator;
class BaseGameUI;
class Button;
class Label;
class MultiTimesRvInLevelController;
class SpriteImage;

VELMORA_ENUM(MultiTimesRvInLevelState, None = 0, Init = 1, BeforeRv = 2, AfterRv = 3);

/// The level's offer of a video that multiplies its reward: an icon of the reward that swims in beside the stock
/// after so many deals from it, above the table for 2 s, then under it. Its video button asks the level data's
/// `ShowMultiRewardRVInLevelUI`, its details button shows a tip of what the video brings. The offer itself (whether
/// the deal has one, after how many deals, the multiplier) is the logic's `MultiTimesRvInLevelController`.
class GameUIMultiTimesRvLayer : public Component {
public:
    /// At each level start.
    void Init(BaseGameUI* pGameUI);
    void InitData();
    void UpdateRewardIcon();
    bool HasRewardOfThisLevel() const;
    /// After each deal from the stock.
    void AddDealCardStep();
    void TryShowBeforeRvItem();
    void UpdateRewardTimes(int times);
    void EnterNewState(MultiTimesRvInLevelState targetState, bool withAni);
    void ShowRvUI();
    void ShowRewardDetails();
    /// The level screen is shown again after another window.
    void OnReveal();
    void SetParentNode(Node* parentNode);
    void OnAppearAnimationOver();
    void UpdateMultiTimesCount(int timesCount);

    MultiTimesRvInLevelState State() const { return stateInView; }
    int CloseToOpenCount() const { return closeToOpenCount; }

    Handle<Node> parentNodeBelowGamePlay;
    Handle<Node> parentNodeAboveGamePlay;
    Handle<Node> rewardLayerBeforeRv;
    Handle<Node> rewardLayerAfterRv;
    Handle<SpriteImage> rewardIconImage;
    Handle<Label> rewardTimesText;
    Handle<Button> showRvUIBtn;
    Handle<Button> showDetailsBtn;
    Handle<Animator> animator;
    VELMORA_FIELDS(parentNodeBelowGamePlay, parentNodeAboveGamePlay, rewardLayerBeforeRv, rewardLayerAfterRv,
                   rewardIconImage, rewardTimesText, showRvUIBtn, showDetailsBtn, animator)

private:
    static MultiTimesRvInLevelController* Offer();

    BaseGameUI* gameUI = nullptr;
    MultiTimesRvInLevelState stateInView = MultiTimesRvInLevelState::None;
    bool hasShowAppearAni = false;
    int closeToOpenCount = 0;
};

} // namespace Velmora
