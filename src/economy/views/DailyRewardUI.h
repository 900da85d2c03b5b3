#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "economy/views/DailyBoxViews.h"
#include "ui/data/DailyUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class CanvasGroup;
class Label;
class SpriteImage;

/// One day's box of the daily reward: its day ("Day 3", or "Today"), framed and flagged on today, and the day's
/// reward in a chest that opens when it can be claimed, or its fish, in blue, swimming in place. A tick shows once the
/// day is claimed. A tap on a fish day asks for its tip ("ui_daily_reward_show_tip", with the box as body).
class BoxItemController : public Component {
public:
    Handle<Label> daythText;
    Handle<Animator> finishAnimator;
    Handle<Node> todayFlag;
    Handle<Node> todayFrame;
    Handle<OneThingReward> oneThingState;
    Handle<Button> touchArea;
    Handle<Node> bgImg;
    Handle<Node> bgImgblue;
    bool isBig = false;
    Handle<Node> newSign;
    Color normalColor{1, 1, 1, 1};
    Color blueColor{1, 1, 1, 1};
    Handle<CanvasGroup> finishCG;
    VELMORA_FIELDS(daythText, finishAnimator, todayFlag, todayFrame, oneThingState, touchArea, bgImg, bgImgblue, isBig,
                   newSign, normalColor, blueColor, finishCG)

    void SetData(const DailyBoxUIData& box);
    void CheckAutoOpen();
    /// The tick appears ("Appear") with its sound, then the callback.
    void GradullayShowFinish(Action<> callback);
    DailyRewardDayState State() const { return state; }
    /// Where the day's reward flies from.
    Node* FlyStart();

private:
    void Refresh();

    std::optional<DailyBoxUIData> record;
    DailyRewardDayState state = DailyRewardDayState::eFuture;
    Handle<OneThingReward> view;
};

/// The seven-day reward: a box a day, today's glowing. The collect button claims today's reward and the video
/// button claims it doubled, each flying it from today's box before the window closes; a fish day hands its fish
/// to the fish window instead. Which buttons show follows how far today is claimed.
class DailyRewardUI : public UIWindowBase {
public:
    static constexpr int kDays = 7;

    std::vector<Handle<BoxItemController>> boxes;
    Handle<Button> collectBtn;
    Handle<Button> doubleBtn;
    Handle<Button> closeBtn;
    VELMORA_FIELDS(boxes, collectBtn, doubleBtn, closeBtn)

    void InitExternalData(const std::any& data) override;
    void Claim(bool byVideo);

private:
    void Refresh();
    /// Today's row, or null when no day is claimable.
    const DailyRewardConfig* TodayRow() const;

    std::shared_ptr<DailyRewardUIData> uiData;
    std::vector<DailyRewardConfig> rows;
    bool claimed = false;
};

} // namespace Velmora
