#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/EventManager.h"
#include "home/views/BaseButtonColtroller.h"

namespace Velmora {

class BaseProgressBarUIController;
class BetProgressCtrl;
class CanvasGroup;
class DailyMissionCtrl;
class FlyExpBar;
class HomeUI;
class StarBoxWidget;
enum class DailyBonusClaimProgress : int;

VELMORA_ENUM(PlayerLevelUpdateType, Init = 0, FromGameLevel = 1, BeforeClaimReward = 2, AfterClaimReward = 3,
             Others = 4);
VELMORA_ENUM(RewardClaimState, None = 0, Lock = 1, Unlock = 2, Claimed = 3, Opening = 4);

/// The flight of a level reward's item to the middle of the screen: its time, its scale and one curve per axis.
struct RewardItemFlyToCenterData {
    float flyTime = 0.6f;
    float scaleFrom = 1;
    float scaleTo = 1.6f;
    Curve curveForScale;
    Curve CurveOfX;
    Curve CurveOfY;
    VELMORA_FIELDS(flyTime, scaleFrom, scaleTo, curveForScale, CurveOfX, CurveOfY)
};

/// What goes with that flight: the node hidden after it, the effects at its start and landing, the pause after it.
struct FlyItemExtraData {
    Handle<Node> flyNode;
    Handle<CanvasGroup> flyNodeCG;
    float delayBeforeFly = 0;
    Handle<Node> effectParentLayerBeforeFly;
    std::string effectNameBeforeFly;
    float delayAfterFly = 0.3f;
    Handle<Node> effectParentLayerAfterFly;
    std::string effectNameAfterFly;
    VELMORA_FIELDS(flyNode, flyNodeCG, delayBeforeFly, effectParentLayerBeforeFly, effectNameBeforeFly, delayAfterFly,
                   effectParentLayerAfterFly, effectNameAfterFly)
};

/// The player-level button: the level and the experience toward the next one on a bar, over the exp bar that the
/// queue's experience flies to. Its gift boxes and reward flight belong to a level-reward chest the home screen
/// does not show.
class PlayerLevelRewardBtn : public EventButtonController {
public:
    Handle<BaseProgressBarUIController> progressBar;
    Handle<Node> normalState;
    Handle<FlyExpBar> expBar;
    std::vector<Handle<Node>> normalGiftBoxList;
    Handle<Node> fishRewardLayer;
    Handle<Node> fishIcon;
    RewardItemFlyToCenterData rewardItemFlyToCenterData;
    FlyItemExtraData rewardItemFlyExtraData;
    Handle<Node> rewardItemForFly;
    Vec2 rewardItemPosOrigin{0};
    VELMORA_FIELDS_AFTER(BaseButtonColtroller, progressBar, normalState, expBar, normalGiftBoxList, fishRewardLayer,
                         fishIcon, rewardItemFlyToCenterData, rewardItemFlyExtraData, rewardItemForFly,
                         rewardItemPosOrigin)

    void Init(Action<> action) override;
    void Refresh(PlayerLevelUpdateType type);
    void PlayRewardBoxAni(int index, RewardClaimState state, PlayerLevelUpdateType type);
    Node* GetFlyRewardItemByRewardType() const;
    Routine StartMoveRewardItemToCenter(Node* target);
    static void PlayParticleEffectAtPosition(const std::string& name, Node* parent, Vec2 worldPosition);
};

/// The star box on the home screen: its widget and the button that opens the preview. Shown only while the star
/// box is on; a new day or a finished chain starts a new cycle when it refreshes.
class StarBoxInHome : public Component, public IEventObserver {
public:
    Handle<StarBoxWidget> starBoxWidget;
    Handle<Button> button;
    VELMORA_FIELDS(starBoxWidget, button)

    void InitOnHome(HomeUI* home, Action<> popAction);
    void RefreshUI();
    void SetButtonEnable(bool enabled);
    bool WillRewardItemFlyBack = false;
    /// The box has no mission items or rewards of its own to fly; both end at once.
    Routine TryFlyCollectMissionItems();
    void TryFlyRewardItemBack() {}

    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

protected:
    void OnDestroy() override;

private:
    Handle<HomeUI> homeUI;
    bool registered = false;
};

/// A level-reward chest whose item flies to the middle of the screen as it is claimed. Nothing claims it yet.
class StarChestLayerInHome : public Component {
public:
    Handle<PlayerLevelRewardBtn> starChestBtn;
    Handle<Node> screenCenterPoint;
    VELMORA_FIELDS(starChestBtn, screenCenterPoint)

    void InitOnHome(HomeUI* home) { homeUI = home; }
    Routine StartFlyToScreenCenterForClaim(Action<> callback);

private:
    Handle<HomeUI> homeUI;
};

/// The column of event entrances under the star box: high while the star box is off, lower once it shows, so the
/// entrances never sit under it. An entrance joins by being a child of one of its columns; inactive ones take no room.
class HomeUIActivityLayer : public Component {
public:
    Handle<Node> rectTransform;
    float posInYHight = 0;
    float posInYLow = 0;
    VELMORA_FIELDS(rectTransform, posInYHight, posInYLow)

    void Init(HomeUI* home);
    void UpdatePos();
    /// The height for a player with that many wins.
    float PosFor(int wonLevels) const;

private:
    Handle<HomeUI> homeUI;
};

/// Two anchors of the home screen the flights use.
class HomeUIPosLayer : public Component {
public:
    Handle<Node> starIconPos;
    Handle<Node> coinIconPos;
    VELMORA_FIELDS(starIconPos, coinIconPos)
};

/// The bet mode's entrance: shown while its cycle runs (once its tip was seen), with the deals won against the
/// cycle's count and the time left. The bet mode has no play path, so no screen carries it.
class HomeUIEnterBetMapBtn : public EventButtonController {
public:
    Handle<Node> newActivityTip;
    Handle<Node> unClaimGiftTip;
    Handle<Label> leftTime;
    Handle<BaseProgressBarUIController> progressBar;
    VELMORA_FIELDS_AFTER(BaseButtonColtroller, newActivityTip, unClaimGiftTip, leftTime, progressBar)

    /// `canShowTip` says whether the enable tip may open now (home on top, no level starting, no guide).
    void InitData(BetProgressCtrl* bet, Action<> enterBetMap, Action<> showEnableTip, std::function<bool()> canShowTip);
    void UpdatePerSecond();
    void UpdateContent();
    void UpdateProgress();
    void UpdateTimeLeft();

private:
    BetProgressCtrl* betCtrl = nullptr;
    Action<> showBetEnableTipUI;
    std::function<bool()> canShowTip;
    RoutineHandle ticking;
};

/// The daily-mission button: a red point while a mission waits to be claimed or is still open.
class HomeUIDailyMissionBtn : public EventButtonController {
public:
    Handle<Node> redPoint;
    VELMORA_FIELDS_AFTER(BaseButtonColtroller, redPoint)

    void Refresh(const DailyMissionCtrl& missions);
};

/// The daily-bonus button: shown while today's bonus is not fully claimed and may be shown, with a red point.
class HomeUIDailyRewardBtn : public EventButtonController {
public:
    Handle<Node> redPoint;
    VELMORA_FIELDS_AFTER(BaseButtonColtroller, redPoint)

    void Refresh(DailyBonusClaimProgress progress, bool canShow, const Action<>& onShowDailyRewardEntry);
};

class HomeUIThemeBtn : public BaseButtonColtroller {};

/// The level button's opening: the logo and the score fade in, then the level button springs up.
class HomeUIShowAnimation : public Component {
public:
    Handle<CanvasGroup> logoCanvasGroup;
    Handle<CanvasGroup> scoreCanvasGroup;
    Handle<CanvasGroup> levelBtnCanvasGroup;
    Handle<CanvasGroup> dailyPuzzleBtnCanvasGroup;
    Handle<Node> levelBtn;
    Handle<Node> dailyPuzzleBtn;
    Curve curveForScoreScale;
    Curve curveForGameStar;
    bool IsFromLaunch = false;
    VELMORA_FIELDS(logoCanvasGroup, scoreCanvasGroup, levelBtnCanvasGroup, dailyPuzzleBtnCanvasGroup, levelBtn,
                   dailyPuzzleBtn, curveForScoreScale, curveForGameStar, IsFromLaunch)

    static constexpr float kScoreSeconds = 0.42f;
    static constexpr float kLevelButtonSeconds = 0.48f;

    void PlayShowAnimation(Action<> finish);

private:
    Routine Play(Action<> finish);
};

} // namespace Velmora
