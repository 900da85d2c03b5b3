#pragma once

#include <any>
#include <memory>
#include <vector>

#include "ui/data/DailyUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class CanvasGroup;
class Label;
class SpriteImage;

/// One day's box of the daily reward: its title ("Day 3", or "Today"), its coins, diamonds or fish, a glow while it
/// can be claimed and a tick once it was.
class BoxItemController : public Component {
public:
    Handle<Label> daythText;
    Handle<SpriteImage> icon;
    Handle<Label> count;
    Handle<Node> glow;
    Handle<Node> check;
    Handle<CanvasGroup> group;
    VELMORA_FIELDS(daythText, icon, count, glow, check, group)

    void SetData(const DailyBoxUIData& box);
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
