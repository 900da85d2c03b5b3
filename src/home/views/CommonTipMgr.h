#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "ui/data/CommonTipKinds.h"

namespace Velmora {

class UIItemAnimator;

/// What every floating tip answers to: showing a text, for its own time or a given one, with actions at the end of
/// its opening and of its closing, and closing early.
class ICommonTipUIInterface {
public:
    virtual ~ICommonTipUIInterface() = default;
    virtual void ShowTip(const std::string& info) = 0;
    virtual void ShowTip(const std::string& info, Action<> openFinishAction) = 0;
    virtual void ShowTip(const std::string& info, Action<> openFinishAction, Action<> closeFinishAction) = 0;
    virtual void ShowTip(const std::string& info, float durationTime, Action<> openFinishAction,
                         Action<> closeFinishAction) = 0;
    virtual void CloseTip() = 0;
    virtual void CloseTip(Action<> closeFinishAction) = 0;
};

/// The component a tip template carries: the shorter showing forms stay the tip's own time, and a tip that has
/// closed hands itself back through `DelayDestroy`.
class CommonTipUIBase : public Component, public ICommonTipUIInterface {
public:
    /// How long the tip stays when no time is given.
    virtual float DELAY_CLOSE_TIME() const = 0;
    void ShowTip(const std::string& info) override { ShowTip(info, nullptr); }
    void ShowTip(const std::string& info, Action<> openFinishAction) override {
        ShowTip(info, std::move(openFinishAction), nullptr);
    }
    void ShowTip(const std::string& info, Action<> openFinishAction, Action<> closeFinishAction) override {
        ShowTip(info, DELAY_CLOSE_TIME(), std::move(openFinishAction), std::move(closeFinishAction));
    }
    void ShowTip(const std::string& info, float durationTime, Action<> openFinishAction,
                 Action<> closeFinishAction) override = 0;
    void CloseTip() override { CloseTip(nullptr); }
    void CloseTip(Action<> closeFinishAction) override = 0;

protected:
    virtual void DelayDestroy() = 0;
};

/// A short text that floats above every window: it opens with its animation, stays its time, closes and goes back
/// to the pool through its manager.
class CommonTipUI : public CommonTipUIBase {
public:
    static constexpr float DEFAULT_DELAY_CLOSE_TIME = 1.2f;
    static constexpr float NOT_COUNTING = 2147483648.0f;

    Handle<Canvas> canvas;
    Handle<UIItemAnimator> tipAnim;
    Handle<Label> tipText;
    VELMORA_FIELDS(canvas, tipAnim, tipText)

    void Init(Action<CommonTipUI*> onDestroySelf);
    float DELAY_CLOSE_TIME() const override { return DEFAULT_DELAY_CLOSE_TIME; }
    using CommonTipUIBase::CloseTip;
    using CommonTipUIBase::ShowTip;
    void ShowTip(const std::string& info, float durationTime, Action<> openFinishAction,
                 Action<> closeFinishAction) override;
    /// Ignored while closing; a given action replaces the stored one.
    void CloseTip(Action<> closeFinishAction) override;
    void SetSortingOrder(int layer);
    int GetSortingOrder() const { return canvas ? canvas->sortingOrder : 0; }
    bool IsClosing() const { return isClosing; }

protected:
    void OnUpdate() override;
    void Opened(float durationTime);
    void DelayDestroy() override;

    Action<> openAnimEndAction;
    Action<> closeAnimEndAction;
    bool isClosing = false;
    float delayCloseTime = NOT_COUNTING;
    Action<CommonTipUI*> onDestroySelf;
    /// The text's size on the template, where each tip's fitting starts.
    float templateFontSize = 0;
};

/// A tip with an arrow whose point lands on the marked spot, the body above or below it and to one side.
class CommonTipArrowUI : public CommonTipUI {
public:
    static constexpr float TIP_INTERVAL_HEIGHT = 72;

    Handle<Node> arrowPoint;
    Handle<CanvasGroup> canvasGroup;
    VELMORA_FIELDS_AFTER(CommonTipUI, arrowPoint, canvasGroup)

    using CommonTipUI::ShowTip;
    /// Under the tip layer, the arrow at the top middle: a position set on the tip beforehand does not hold.
    void ShowTip(const std::string& info, float durationTime, Action<> openFinishAction,
                 Action<> closeFinishAction) override;
    /// The arrow's point on `parent`'s origin, sorted at `layer`.
    void ShowTip(const std::string& info, CommonTipArrowPositionType positionType, Node* parent, int layer,
                 float durationTime, Action<> openFinishAction, Action<> closeFinishAction);

private:
    Routine Arrange(std::string info, CommonTipArrowPositionType positionType, Handle<Node> parent, int layer,
                    float durationTime, Action<> openFinishAction, Action<> closeFinishAction);
};

/// Makes the floating tips by kind from their templates, keeps each new one above those already open and above every
/// window, and closes them all when the player starts doing something else.
class CommonTipMgr : public Component {
public:
    static CommonTipMgr* Instance();
    /// The template of a kind; empty for a value outside the kinds.
    static std::string TemplateOf(CommonTipType tipType);

    /// `finishAction` runs when the tip has opened; at once, with an error, when no tip can be made.
    void ShowTip(CommonTipType tipType, const std::string& info, Action<> finishAction = nullptr);
    void ShowTip(CommonTipType tipType, const std::string& info, Vec2 position, float durationTime,
                 Action<> openFinishAction, Action<> closeFinishAction);
    void ShowArrowTip(const std::string& info, CommonTipArrowPositionType positionType, Node* parent, int layer,
                      float durationTime, Action<> openFinishAction, Action<> closeFinishAction);
    void ShowTipByKey(CommonTipType tipType, const std::string& key, Action<> finishAction = nullptr);
    /// A time-out or the player's move closes them all. Opening or closing a window closes only the window guides
    /// (`IsWindowGuide`), which point at the window beneath; a message tip outlives the window that raised it.
    void HideTip(CommonTipHideType hideType);
    static bool IsWindowGuide(CommonTipType tipType) {
        return tipType == CommonTipType::CollectionGuide || tipType == CommonTipType::DailyChallengeGuide;
    }
    void SetCanvasSortingOrder(int layer);
    int GetCanvasSortingOrder() const { return CurrentSortingOrder; }
    int OpenCount() const { return static_cast<int>(allCommonTips.size()); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CreateCommonTip(CommonTipType tipType, Action<CommonTipUI*> callBack);
    void OnDestroyTip(CommonTipUI* tip);

    std::vector<Handle<CommonTipUI>> allCommonTips;
    std::vector<Handle<CommonTipUI>> windowGuides;
    int CurrentSortingOrder = 0;
};

} // namespace Velmora
