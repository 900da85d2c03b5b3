#pragma once

#include <any>
#include <string>
#include <vector>

#include "ui/data/TurnTableUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class CanvasGroup;
class Label;
class SpriteImage;

/// One wedge of the older wheel: the prize's picture, its amount and the small-win mark.
class TurnTableItem : public Component {
public:
    Handle<SpriteImage> icon;
    Handle<Label> num;
    Handle<Node> smallWin;
    VELMORA_FIELDS(icon, num, smallWin)

    void SetData(const LuckyWheelConfig& config);
};

/// The older prize wheel. The record runs the spin: the window asks it to start, advances it every frame and turns
/// the wheel to the angle it answers, and once it reports the stop hands back the wedge the spin was for. The spin
/// button works while spins remain and the wheel is at rest; the close button only at rest or stopped.
class TurnTableUI : public UIWindowBase {
public:
    static constexpr float kSpinFade = 0.3f;

    Handle<Node> wheel;
    std::vector<Handle<TurnTableItem>> items;
    Handle<Button> spinBtn;
    Handle<CanvasGroup> spinGroup;
    Handle<Button> closeBtn;
    Handle<Node> touchArea;
    Handle<Node> redPoint;
    Handle<Label> redPointText;
    VELMORA_FIELDS(wheel, items, spinBtn, spinGroup, closeBtn, touchArea, redPoint, redPointText)

    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& event) override;
    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void OnUpdate() override;

    void ClickSpin();
    void ClickClose();
    /// The wedge the running or finished spin is for; -1 before one.
    int Result() const { return result; }
    bool RollEnded() const { return rollEnded; }

private:
    TURN_TABLE_STATE State() const;
    void ShowRetainTimes(int times);

    TurnTableUIData uiData;
    int result = -1;
    bool rollEnded = false;
    float fade = 0;
};

} // namespace Velmora
