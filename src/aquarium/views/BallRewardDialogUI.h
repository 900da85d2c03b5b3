#pragma once

#include <vector>

#include "ui/data/BallRewardDialogUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Label;
class TextMeshBind;

/// The window that shows one fish won: the fish idling on a glow, its name, a frame by colour type and a "new" mark
/// for the first of its kind. Its continue button wakes 2 s after the opening; continuing runs the opener's fly
/// callback, flies the fish to the record's target (the close callback runs on landing, or at once without one) and
/// closes. The fishing window, the ball machine and the daily rewards open it with a `BallRewardDialogUIData`.
class BallRewardDialogUI : public UIWindowBase {
public:
    static constexpr float kContinueLockSeconds = 2.0f;

    std::vector<Handle<Node>> commonObjs, rareObjs, epicObjs, uniqueObjs;
    Handle<Node> fishObj;
    Handle<Node> newObj;
    Handle<Button> continueBtn;
    Handle<Label> fishNameTxt;
    /// The ribbon's title: a catch for a fish that flies on to the opener's row (fishing, the ball machine), a gift
    /// for a fish given as a prize.
    Handle<TextMeshBind> titleTxt;
    /// The stage's own motion: "Open", or "Open_2" for rewards from the daily bonus and the like.
    Handle<Animator> uiAnimator;
    VELMORA_FIELDS(commonObjs, rareObjs, epicObjs, uniqueObjs, fishObj, newObj, continueBtn, fishNameTxt, titleTxt,
                   uiAnimator)

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void OnRecycle() override;

private:
    void BindEvent();
    void FillViewData();
    void OnContinueClicked();

    std::optional<BallRewardDialogUIData> uiData;
    bool bound = false;
    bool continued = false;
    /// Counts fillings, so a fish view that arrives for an older one goes back to the pool.
    int filling = 0;
};

} // namespace Velmora
