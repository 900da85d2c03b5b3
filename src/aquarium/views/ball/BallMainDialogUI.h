#pragma once

#include <vector>

#include "aquarium/logic/BallController.h"
#include "engine/scene/Routine.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class BallItemUI;
class Label;
class SimpleCountDown;

/// The ball machine of the current aquarium: six capsules tumble under a glass globe, a draw costs the aquarium's
/// `UnlockCoin` coins, the handle turns, the capsules whirl for a while and settle, the drawn one drops out of the
/// chute and the reward window shows its fish, which flies into the row of this visit's draws. The globe is a ring of
/// fixed colliders and every capsule a rigid body, all in the machine's own frame; the swirl pushes each capsule
/// along the circle about the machine's centre. The machine refills at local midnight, and the window counts down to
/// it. Closing hands the fish that went into the aquarium on as "fish_buy_new".
class BallMainDialogUI : public UIWindowBase {
public:
    /// The draw's phases.
    static constexpr float kSwirlSeconds = 3.0f;
    static constexpr float kSettleSeconds = 2.0f;
    static constexpr float kDropSeconds = 0.7f;
    static constexpr float kOverSeconds = 0.46666667f;
    /// Simulated at once when the capsules are laid out, so they lie settled on the first frame.
    static constexpr float kLayOutSeconds = 2.0f;

    Handle<Button> closeBtn, helpBtn, startBtn;
    Handle<Label> priceNum, coinNum;
    Handle<SimpleCountDown> refreshTxt;
    Handle<Label> aquariumNameTxt;
    Handle<Node> tipsPopup;
    std::vector<Handle<BallItemUI>> ballList;
    Handle<BallItemUI> resultBall;
    Handle<Node> fishList, fishTemplate;
    Handle<Animator> machineAnim;
    Handle<Node> machineObj;
    Handle<Animator> lightAnim;
    Handle<Node> startMask;
    /// Where the drawn capsule drops to, in the machine's frame.
    Vec2 dropTo{0, -300};
    /// Layout units of force for one unit of the swirl's strength.
    float forceScale = 1;
    /// Half the width of the strip under the centre where a capsule gets the whole push.
    float kickBand = 3;
    VELMORA_FIELDS(closeBtn, helpBtn, startBtn, priceNum, coinNum, refreshTxt, aquariumNameTxt, tipsPopup, ballList,
                   resultBall, fishList, fishTemplate, machineAnim, machineObj, lightAnim, startMask, dropTo,
                   forceScale, kickBand)

    void InitExternalData(const std::any& data) override;
    std::vector<std::string> ListEventInterests() override { return {"coin_count_changed"}; }
    void HandleEvent(EventData& event) override;
    void AfterClose() override;

    void OnStartBtnClicked();
    void OnCloseBtnClicked();
    void OnHelpBtnClicked();
    void OnBuyClicked();
    /// The countdown reached the refill.
    void OnEnterNewDay();
    void SetEnabled(bool on);

    /// Pushes every shown capsule along the circle about the machine's centre; with `onlyMidDown` only the one just
    /// under the centre gets the whole `force`, the others a thirtieth of it.
    void AddForceToBubbles(float force, bool onlyMidDown);
    /// The push on a capsule at `position` (the machine's frame): tangential, below the centre to the left, left of it
    /// upward, above it to the right, right of it downward.
    Vec2 GetBubbleForce(Vec2 position, float totalForce) const;

    const std::vector<int>& FishIds() const { return fishIdList; }
    bool IsDrawing() const { return drawing; }
    bool IsSwirling() const { return isStartAddForce; }
    bool NeedsRefreshOnNewDay() const { return needRefreshOnNewDay; }

private:
    void OnUpdate() override;
    void BindEvent();
    void FillViewData();
    void CheckGuide();
    void InitFishList();
    void InitBallList(const BallAquariumData& data);
    void AddFishToList(int fishId);
    void RefreshBallListOnNewDay();
    void StartCountDown();
    void RefreshCoins();
    void OnFly();
    Routine Draw(int result);
    const AquariumsConfig* Aquarium() const;
    void LogBall(const std::map<std::string, std::string>& values) const;

    std::vector<int> fishIdList;
    bool isStartAddForce = false;
    float addForceDelayCount = 0;
    float addForceDelay = 0;
    BallAquariumData* uiData = nullptr;
    std::vector<Vec2> ballPosList;
    bool needRefreshOnNewDay = false;
    bool isGuideClose = false;
    bool bound = false;
    bool drawing = false;
    bool closing = false;
    bool rewardLanded = false;
    int aquariumId = 0;
    Handle<Node> placeholder;
    Handle<Node> contentObj;
    Handle<Node> scrollView;
    Handle<Node> emptyHint;
    Handle<Node> spinHandle;
    Handle<Button> buyBtn, buyBgBtn;
    std::vector<Handle<Node>> rowItems;
};

} // namespace Velmora
