#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/window/IGuideUI.h"

namespace Velmora {

class Button;
class Canvas;
class CanvasGroup;
class GuideContentUI;
class GuideHandItem;
class SpriteImage;

/// The guide's overlay (window 27, above every window): a dark veil with a soft hole over the control a step points
/// at, the step's bubble, a tapping hand and a bobbing arrow, and the step's controls lifted above the veil so that
/// only they stay tappable. Between two steps of one event it stays as an invisible layer that swallows taps until
/// the next step shows. The window manager loads it once and hands it the steps; `GuideCtrl` keeps the progress.
class GuideUI : public Component, public IGuideUI {
public:
    Handle<Canvas> overlayCanvas;
    Handle<CanvasGroup> root;
    Handle<Button> trigger;
    Handle<SpriteImage> mask;
    Handle<Node> contentLayer;
    Handle<Node> clickLayer;
    Handle<Node> showLayer;
    Handle<Node> arrowLayer;
    Handle<Node> arrowDown;
    Handle<Node> arrowUp;
    Handle<Node> handLayer;
    Handle<Canvas> handCanvas;
    Handle<GuideHandItem> hand;
    Curve arrowCurve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    VELMORA_FIELDS(overlayCanvas, root, trigger, mask, contentLayer, clickLayer, showLayer, arrowLayer, arrowDown,
                   arrowUp, handLayer, handCanvas, hand, arrowCurve)

    /// The hole's size over a control of that size: a little larger than the control, within reason.
    static float HoleSizeFor(Vec2 controlSize);
    /// The ids of a step's list, "101,102": empty parts dropped, each read as a whole number.
    static std::vector<int> ParseIds(const std::string& list);
    /// Whether a lift leaves the step playable: every shown-only item found, and for a step that only its own
    /// controls can end (close type other than 4 or 6), at least one of its clickable items.
    static bool LiftIsPlayable(int clickableWanted, int clickableFound, bool showOnlyAllFound, int closeType);

    /// How long an invisible layer between steps waits for the next step's window before showing that step itself.
    static constexpr float kNextStepWait = 3;

    void InitGuideData(const std::any& data) override;
    void ShowGuide() override;
    void ShowGuideOnlyBlockLayer() override;
    void CloseGuide(GuideFinishResultType finishResult) override;
    void SetCanvasLayer(int sortingOrder) override;
    int GetCanvasLayer() const override;

    bool HasStep() const { return step.has_value(); }
    bool IsBlocking() const;

protected:
    void OnCreate() override;

private:
    Routine ShowRoutine();
    Routine CloseRoutine(bool keepBlock);
    Routine WaitForNextStep();
    bool ShowContent();
    void SetArrow(bool show, float direction, int targetId);
    void SetHand(bool show, int targetId);
    void PlaceHole(int targetId);
    bool ReOrderItems(const std::vector<int>& clickable, const std::vector<int>& showOnly);
    void PutItemsBack();
    void OnFullScreenClick();
    void OnOutsideTap();
    void SpawnContent(const std::string& name);
    /// Finishes the rest of the current event's steps, which stores it as done.
    static void AbandonEvent();

    std::optional<GuideStepData> step;
    Handle<Node> content;
    std::string loadingContent;
    Vec2 arrowDownRest{0};
    Vec2 arrowUpRest{0};
    RoutineHandle showing;
    RoutineHandle closing;
    RoutineHandle waitingNext;
    Tween rootFade;
    Tween arrowMove;
    bool outsideBound = false;
    bool fallbackPending = false;
    bool showingFallback = false;
};

} // namespace Velmora
