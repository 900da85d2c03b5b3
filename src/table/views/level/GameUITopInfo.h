#pragma once

#include "engine/anim/Tween.h"
#include "framework/EventManager.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class BaseGameUI;
class BasePlayCtrl;
class Button;
class CanvasGroup;
class HorizontalLayout;
class Label;
class Slider;

/// The bar at the top of the level screen: the level's time, score and moves, a score bar toward the third star, the
/// settings and collection buttons and the debug line, and in bet mode the bet's gold and star rewards beside the
/// row, which then closes up. The level screen feeds it every move and frame; when the deal is won it counts the
/// score up to the final score as its clock runs down to zero, and the result record carries it on.
class GameUITopInfo : public Component, public IEventObserver {
public:
    void Init(BasePlayCtrl* playCtrl, BaseGameUI* gameUI);
    void ResetAllValues();

    void SetTimeOnUpdate(float durationTime);
    void SetScore(int score);
    void SetMoveStepCount(int stepCount);
    void SetSolitaireDebugInfo(int curLevel, int hardLevel, bool isDraw3, int seed);
    void UpdatePerSecond();
    /// The final count: the score tweens up to the play controller's final score, the time down to zero.
    void OnLevelPass(int scoreForMove, float levelDurationTime);
    void ShowTopBar(bool isShow, bool withAni);
    void SetAllButtonEnable(bool isEnable);
    void ShowTimer(bool show);

    // Bet mode.
    /// The bet's gold becomes the target the shown gold rolls up to, by `betTimes` a second; the stars show at once.
    void UpdateBetInfo();
    /// Shows or hides the bet content on its own, whatever the bar's opacity.
    void ShowAllBetContent(bool isShow, bool withAni);
    /// The shown gold counts down to nothing as it is collected.
    void StartBeCollectedBetReward(int itemId);
    /// Counts the star text (item 20003) or the gold text as "+N".
    void AddItemCountOneByOne(int itemId, int fromValue, int targetValue, float durationTime);
    Node* GetGoldCoinPos() const { return goldCoinPos.Get(); }
    float BetGoldValueInView() const { return betGoldValueInView; }

    int ScoreInView() const { return scoreInView; }
    float LevelDurationInView() const { return levelDurationInView; }
    bool IsLevelPassInView() const { return isLevelPassInView; }
    /// The final score of the last level pass; 0 before.
    int FinalScore() const { return finalScore; }

    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

    Handle<Button> btnSetting;
    Handle<Button> btnCollect;
    Handle<Node> collectRedPoint;
    Handle<Label> timeValueText;
    Handle<Label> ScoreValueText;
    Handle<Label> moveValueText;
    Handle<CanvasGroup> contentCG;
    Handle<Node> timeLabel;
    Handle<Animator> animator;
    Handle<Slider> progress;
    Handle<Node> debugInfoLayer;
    Handle<Label> seedText;
    /// The row of time, score and moves.
    Handle<HorizontalLayout> layoutGroup;
    Handle<CanvasGroup> allBetContentCG;
    Handle<Node> betInfoLayer;
    Handle<Node> goldCoinPos;
    Handle<Label> betRewardGold;
    Handle<Label> betRewardStar;
    /// The bet mode's icons: where the stake flies from when leaving a bet level is asked about.
    Handle<Node> betSafeBoxIcon, betGoldIcon, betStarIcon;
    /// The row's spacing and x, outside bet mode and in it.
    int layoutIntervalLoose = 0;
    int layoutIntervalTight = 0;
    int infoLeftPosNormalInX = 0;
    int infoLeftPosBetInX = 0;
    /// How much of the bet's gold the shown gold gains each second.
    int betTimes = 1;
    VELMORA_FIELDS(btnSetting, btnCollect, collectRedPoint, timeValueText, ScoreValueText, moveValueText, contentCG,
                   timeLabel, animator, progress, debugInfoLayer, seedText, layoutGroup, allBetContentCG, betInfoLayer,
                   goldCoinPos, betRewardGold, betRewardStar, betSafeBoxIcon, betGoldIcon, betStarIcon,
                   layoutIntervalLoose, layoutIntervalTight, infoLeftPosNormalInX, infoLeftPosBetInX, betTimes)

    Node* GetBetSafeBoxTransform() const { return betSafeBoxIcon.Get(); }
    Node* GetBetGoldIconTransform() const { return betGoldIcon.Get(); }
    Node* GetBetStarIconTransform() const { return betStarIcon.Get(); }

protected:
    void OnCreate() override;

private:
    void OnClickSetting();
    void OnClickCollection();
    void ShowProgress(float score);
    /// Before the bar appears: clear, the corner buttons off on the tutorial level, the row laid for the mode.
    void InitBeforeAppear();
    void ShowBetGold();

    BasePlayCtrl* playCtrl = nullptr;
    Handle<BaseGameUI> gameUI;
    float levelDurationInView = 0;
    int scoreInView = 0;
    int finalScore = 0;
    bool isLevelPassInView = false;
    float betGoldValueInView = 0;
    int betGoldValueTarget = 0;
    Tween scoreTween;
    Tween timeTween;
    Tween betFade;
    Tween betCount;
    VELMORA_ACTIONS(OnClickSetting, OnClickCollection)
};

} // namespace Velmora
