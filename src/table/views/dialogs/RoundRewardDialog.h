#pragma once

#include <vector>

#include <memory>

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class Label;
class SpriteImage;
struct BaseCompleteData;

VELMORA_ENUM(LevelSummaryRecordParamType, None = 0, Score = 1, Time = 2, Moves = 3, All = 4);

/// The result window of a won deal: its score, time and moves, what it paid, whether the score is a record of today
/// or of all time, and a video that multiplies the coins. Every way out (continue, the video, the back key) goes
/// home, where the rewards fly in.
class RoundRewardDialog : public UIWindowBase {
public:
    /// Seconds the buttons stay locked while the window opens.
    static constexpr float kOpenSeconds = 1;
    /// How much shorter the window is without the video button: the button and the gap under it, so continue then
    /// sits as far under the rewards as the video button does.
    static constexpr float kVideoRowHeight = 136;
    static constexpr float kOutSeconds = 0.13333334f;
    /// How much shorter the window is without a record title: the score and what is under it move up into the
    /// title's place.
    static constexpr float kRecordBand = 76;

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void LockAllButton() override;
    void UnLockAllButton() override;
    void DoAndroidBack() override;

    /// 2 for a score above the all-time best, 1 above today's best, else 0; an equal score is no record.
    static int GetRecordType(const BaseCompleteData& record, LevelSummaryRecordParamType paramType);
    const std::shared_ptr<BaseCompleteData>& Record() const { return baseCompleteUIData; }

    Handle<Label> highScoreTitle;
    Handle<Label> highScore;
    Handle<Label> scoreNum;
    Handle<Label> timeNum;
    Handle<Label> moveNum;
    Handle<Label> coinNum;
    Handle<Label> expNum;
    Handle<Label> starNum;
    Handle<Node> starHolder;
    Handle<Label> keyNum;
    Handle<Node> keyHolder;
    Handle<Label> rvMultiBtnNum;
    Handle<Label> rvMultiArrowNum;
    Handle<Button> rvBtn;
    Handle<Button> okBtn;
    Handle<Node> puzzleRoot;
    Handle<SpriteImage> puzzleIcon;
    Handle<Label> puzzleNum;
    /// The panel and all it holds; its height follows whether the video button and the record title show.
    Handle<Node> frame;
    /// What stands under the record title, hung from the panel's top: the score, its sparkles, the stats and the
    /// rewards.
    std::vector<Handle<Node>> underRecord;
    Handle<Animator> animator;
    VELMORA_FIELDS(highScoreTitle, highScore, scoreNum, timeNum, moveNum, coinNum, expNum, starNum, starHolder, keyNum,
                   keyHolder, rvMultiBtnNum, rvMultiArrowNum, rvBtn, okBtn, puzzleRoot, puzzleIcon, puzzleNum, frame,
                   underRecord, animator)

private:
    void InitContent();
    void OnClickOk();
    void OnClickRv();
    Routine StartPlayAnimation();
    Routine GoHome();

    std::shared_ptr<BaseCompleteData> baseCompleteUIData;
    /// The frame's height as built, with room for the video button and the record title.
    float frameHeight = 0;
    /// Where each of `underRecord` stands as built, under the record title.
    std::vector<Vec2> underRecordAt;
    VELMORA_ACTIONS(OnClickOk, OnClickRv)
};

} // namespace Velmora
