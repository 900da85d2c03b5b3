#pragma once

#include <memory>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Routine.h"
#include "framework/EventManager.h"
#include "table/views/dialogs/RoundRewardDialog.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class CanvasGroup;
class CommonrewardItemUI;
class Label;
class LevelSummaryUI;
class NormalButtonTextController;
class SpriteImage;
struct BaseCompleteData;

VELMORA_ENUM(LevelSummaryRecordType, None = 0, RecordOfToday = 1, RecordOfHistory = 2);

/// One row of the summary (score, time or moves): the value, its record mark, and the flag that rises over a record.
class UILevelSummaryParamItem : public Component {
public:
    Handle<Node> nodeTransform;
    Handle<Label> contentText, recordText;
    Handle<Animator> animator;
    Handle<SpriteImage> imageFlag, imageFlagRoller;
    std::string redFlag, blueFlag, redFlagRoller, blueFlagRoller;
    VELMORA_FIELDS(nodeTransform, contentText, recordText, animator, imageFlag, imageFlagRoller, redFlag, blueFlag,
                   redFlagRoller, blueFlagRoller)
};

/// The window's title: it only waits a moment before the rewards come in.
class LevelSummaryTitleLayer : public Component {
public:
    Handle<Node> titlePoint, wordPoint, FlyStarBeginPoint, FlyStarEndPoint, BigStarEffectLayer;
    VELMORA_FIELDS(titlePoint, wordPoint, FlyStarBeginPoint, FlyStarEndPoint, BigStarEffectLayer)

    void Init(LevelSummaryUI* window);
    void UpdateContent();
    void PlayAnimation(Action<> finish);
    Node* GetStarFlyPoint() const { return FlyStarBeginPoint.Get(); }
    Node* GetStarFlyEndPoint() const { return FlyStarEndPoint.Get(); }
    void ShowBigStar(bool /*show*/, bool /*withAni*/) {}
    Callback<bool()> IsTopView;

private:
    Handle<LevelSummaryUI> window;
    RoutineHandle routine;
    Vec2 titleLayerOriginalPos{0, 0};
};

/// The deal's score, time and moves with their record marks, and up to four reward cells.
class LevelSummaryRewardLayer : public Component, public IEventObserver {
public:
    static constexpr int MAX_REWARD_COUNT = 4;

    std::vector<Handle<CommonrewardItemUI>> rewardItems;
    Handle<UILevelSummaryParamItem> scoreInfoItem, timeInfoItem, moveInfoItem;
    Color colorForNormalText = Color::White();
    Color colorForNewRecordText = Color::White();
    Handle<Animator> rewardAppearAnimator;
    VELMORA_FIELDS(rewardItems, scoreInfoItem, timeInfoItem, moveInfoItem, colorForNormalText, colorForNewRecordText,
                   rewardAppearAnimator)

    void Init(LevelSummaryUI* window);
    void SetInfo();
    void SetSummaryInfo();
    void SetRewardInfo(bool isInBetMode);
    LevelSummaryRecordType GetRecordType(LevelSummaryRecordParamType paramType) const;
    static std::string GetRecordText(LevelSummaryRecordType recordType);
    void StartPlayNewRecordAni();
    void StartPlayRewardsAppearAni();
    void PlayAnimation(Action<> finish);
    SpriteImage* AddGoldImage() const;
    void OnCloseView();
    void NotTop() {}
    void UIReActive() {}
    void Pause(bool /*pause*/) {}
    int RewardTypeCount() const { return rewardTypeCount; }

    std::vector<std::string> ListEventInterests() override { return {"NewRecordAni", "RewardAppear"}; }
    void HandleEvent(EventData& e) override;
    Callback<bool()> IsTopView;

protected:
    void OnDestroy() override;

private:
    Routine Play(Action<> finish);

    Handle<LevelSummaryUI> window;
    std::shared_ptr<BaseCompleteData> uiData;
    RoutineHandle routine;
    int rewardTypeCount = 0;
    bool observing = false;
};

/// Back home and the video that multiplies the reward; a pointing hand on the first level.
class LevelSummaryBottomButtonLayer : public Component {
public:
    Handle<NormalButtonTextController> backHomeBtn, rvBtn;
    Handle<Node> rvBtnRvIcon, rvBtnRewardLayer, guideHandItem;
    VELMORA_FIELDS(backHomeBtn, rvBtn, rvBtnRvIcon, rvBtnRewardLayer, guideHandItem)

    void Init(LevelSummaryUI* window);
    void RefreshInitInfo();
    void BindEvent();
    void GoHome();
    void PlayRV();
    void GetTrialRvReward();
    void PlayAnimation(Action<> finish);
    void LockAllButtons() { SetButtons(false); }
    void UnlockAllButtons() { SetButtons(true); }
    void UnLockBottomButtons() { SetButtons(true); }
    void TryAutoJump() {}
    void SendLevelNext() {}
    void RefreshTxt() {}
    void UIReActive() {}
    Routine StartFlyCoinToCoinBar();
    bool IsGoingHome() const { return nextLock; }
    Callback<bool()> IsTopView;

private:
    void SetButtons(bool enabled);
    void ShowGuideHand(bool show, bool withAni);
    Routine Play(Action<> finish);
    Routine StartFlyStarAndGoHome();

    Handle<LevelSummaryUI> window;
    RoutineHandle routine;
    bool lockEvent = false;
    bool nextLock = false;
};

/// The summary of a won deal (2): a record banner when one was beaten, then the title, the rows and the rewards, and
/// the buttons home and to the video. Nothing in play opens it; it takes the result window's record.
class LevelSummaryUI : public UIWindowBase {
public:
    Handle<LevelSummaryTitleLayer> levelSummaryTitleLayer;
    Handle<LevelSummaryRewardLayer> levelSummaryRewardLayer;
    Handle<LevelSummaryBottomButtonLayer> levelSummaryBottomButtonLayer;
    Handle<Animator> animator;
    Handle<Animator> breakRecordFullScreenAnimator;
    Handle<Label> breakRecordFullScreenText;
    VELMORA_FIELDS(levelSummaryTitleLayer, levelSummaryRewardLayer, levelSummaryBottomButtonLayer, animator,
                   breakRecordFullScreenAnimator, breakRecordFullScreenText)

    void InitExternalData(const std::any& data) override;
    void UIInit() override;
    void BeforeOpen() override;
    void OnCover() override;
    void OnReveal() override;
    void PlayOnRevealAnimation(Action<> finish) override;
    void CloseView() override;
    void DoAndroidBack() override;

    void StartPlayAnimation();
    /// Waits `seconds` of the time the window spends on top, then runs `finish`.
    Routine WaitTime(float seconds, Action<> finish);
    float DeltaTime() const;
    bool IsNeedInsertAds() const;
    void HideBigStar();
    Routine PlayAnimationForBottomButton(Node& target, Action<> finish, bool forceAni);

    const std::shared_ptr<BaseCompleteData>& Record() const { return baseCompleteUIData; }
    int ClickNextNumber = 0;
    bool ClickNext = false;

private:
    Routine Opening();

    std::shared_ptr<BaseCompleteData> baseCompleteUIData;
    bool isClose = false;
    bool shopIsShow = false;
};

} // namespace Velmora
