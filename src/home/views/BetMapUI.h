#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "economy/logic/DailyChallengeCtrl.h"
#include "engine/core/Enum.h"
#include "engine/scene/Routine.h"
#include "home/views/BaseButtonColtroller.h"
#include "ui/data/BetUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class FlyCoinBar;
class Label;
class ScrollView;
class SpriteImage;

VELMORA_ENUM(MapLevelPointState, Lock = 0, Current = 1, Passed = 2);

class BetMapUI;

/// The start button of the bet map, with what the next level costs: tickets, gold, or tickets plus gold.
class BetMapStartLevelBtn : public EventButtonController {
public:
    Handle<Node> ticketCostLayer, plusCostLayer, goldTickCostLayer;
    Handle<Label> ticketCostText, goldCostText;
    VELMORA_FIELDS_AFTER(BaseButtonColtroller, ticketCostLayer, plusCostLayer, goldTickCostLayer, ticketCostText,
                         goldCostText)

    void InitData(BetMapUI* pBetMapUI);
    void UpdateContent(int ticketCost, int goldCost);

private:
    void TryToStartLevel() {}

    Handle<BetMapUI> betMapUI;
};

/// One level point of the map: locked, the current one, or passed, each its own picture.
class BetMapLevelItem : public Component {
public:
    Handle<SpriteImage> levelLockImage, levelPassImage, levelCurrentImage;
    Handle<Label> levelIdText;
    VELMORA_FIELDS(levelLockImage, levelPassImage, levelCurrentImage, levelIdText)

    void Init(int pLevelId, MapLevelPointState pLevelState, bool withAni);
    void UpdateContent();
    MapLevelPointState State() const { return levelState; }
    int LevelId() const { return levelId; }

private:
    Routine Entering();

    int levelId = 0;
    MapLevelPointState levelState = MapLevelPointState::Lock;
};

/// A reward box on the map, the last one bigger: locked, ready to open with a tap, or opened.
class BetMapRewardBoxItem : public Component {
public:
    Handle<EventButtonController> triggerBtn;
    Handle<Node> normalBoxGo, finalBoxGo;
    Handle<Animator> normalUiItemAnimator, finalUiItemAnimator;
    VELMORA_FIELDS(triggerBtn, normalBoxGo, finalBoxGo, normalUiItemAnimator, finalUiItemAnimator)

    void Init(BetMapUI* map, int pLevelId, RewardClaimState claimState);
    void UpdateRewardBoxState(RewardClaimState claimState);
    void SetRewardData(std::vector<CommonRewardItemData> list) { rewardDatas = std::move(list); }
    RewardClaimState ClaimStateInView() const { return claimStateInView; }
    bool IsFinalRewardBox() const { return isFinalRewardBox; }
    int LevelId() const { return levelId; }

private:
    void Open();

    Handle<Animator> uiItemAnimator;
    bool isFinalRewardBox = false;
    std::vector<CommonRewardItemData> rewardDatas;
    RewardClaimState claimStateInView = RewardClaimState::Lock;
    int levelId = 0;
    Handle<BetMapUI> betMapUI;
};

/// The bouncing arrow over the current level.
class BetMapCurArrowTipItem : public Component {
public:
    Handle<Animator> animator;
    VELMORA_FIELDS(animator)

    void Init(int pLevelId) { levelId = pLevelId; }
    void ShowCurTip(bool isShow) { GetNode().SetActive(isShow); }
    void UpdatePos(Vec2 localPosition) { GetNode().SetAnchoredPosition(localPosition); }

private:
    int levelId = 0;
};

/// The bet map (64): the cycle's levels along a winding path with its reward boxes, the multiplier to play the next
/// level at and what that costs in tickets and gold.
class BetMapUI : public UIWindowBase {
public:
    Handle<EventButtonController> closeBtn, settingBtn;
    Handle<FlyCoinBar> coinBar;
    Handle<ScrollView> scrollView;
    std::vector<Handle<Node>> levelItemPoses;
    std::vector<Handle<Node>> rewardBoxPoses;
    Handle<Node> content;
    Handle<BetMapCurArrowTipItem> curLevelTipItem;
    Handle<NormalButtonTextController> allLevelPassBtn, nextBetTimesBtn;
    Handle<BetMapStartLevelBtn> startBetGameBtn;
    Handle<Node> costLayer, handTipLayer;
    /// The templates of a level point and a reward box, which the map lays on its places.
    Handle<Node> levelItemTemplate, rewardBoxTemplate;
    VELMORA_FIELDS(closeBtn, settingBtn, coinBar, scrollView, levelItemPoses, rewardBoxPoses, content, curLevelTipItem,
                   allLevelPassBtn, nextBetTimesBtn, startBetGameBtn, costLayer, handTipLayer, levelItemTemplate,
                   rewardBoxTemplate)

    std::vector<std::string> ListEventInterests() override { return {"app_fake_reboot"}; }
    void HandleEvent(EventData& e) override;
    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void AfterClose() override;

    void UpdateBetTimes(int betTimes);
    void ClaimMapReward(int levelId);
    void StartBetGame();
    void ShowAllPassTip();
    void EnterNextBetTimes();
    void FinishGuideByChangeBetTimes();
    void OnFreshProperty();
    void OnCloseClick() { CloseView(); }

    const std::vector<Handle<BetMapLevelItem>>& LevelItems() const { return levelItems; }
    const std::vector<Handle<BetMapRewardBoxItem>>& RewardItems() const { return rewardItems; }
    const BetMapUIData* Data() const { return uiData.get(); }

private:
    void LayItems();
    void ScrollToCurrent();
    void ClearItems();
    static int LevelCount();

    std::shared_ptr<BetMapUIData> uiData;
    std::vector<Handle<BetMapLevelItem>> levelItems;
    std::vector<Handle<BetMapRewardBoxItem>> rewardItems;
    Vec2 startButtonPosition{0, 0};
    Vec2 costLayerPosition{0, 0};
};

/// The tip that opens the bet mode once: OK enters the map, the close button only closes.
class BetEnableTipUI : public UIWindowBase {
public:
    Handle<NormalButtonTextController> okBtn;
    Handle<EventButtonController> closeBtn;
    VELMORA_FIELDS(okBtn, closeBtn)

    void InitExternalData(const std::any& data) override;
    void OnOkClick();

private:
    std::shared_ptr<BetEnableTipUIData> uiData;
};

/// Asks before leaving a bet level, the stake at risk in a safe box that flies in from the level's top bar.
class BetQuitConfirmUI : public UIWindowBase {
public:
    Handle<NormalButtonTextController> quitBtn, resumeBtn;
    Handle<Node> safeBoxCloseImage;
    Handle<Label> goldValueText, starValueText;
    Handle<Animator> animator;
    VELMORA_FIELDS(quitBtn, resumeBtn, safeBoxCloseImage, goldValueText, starValueText, animator)

    void InitExternalData(const std::any& data) override;
    void AfterClose() override;
    void OnQuitClick();
    void OnResumeClick();

private:
    Routine FlyIn();
    Routine Resume();

    std::shared_ptr<BetQuitConfirmUIData> uiData;
    bool closeUIByQuit = false;
    Vec2 centerPosition{0, 0};
    Vec2 cornerPosition{0, 0};
};

} // namespace Velmora
