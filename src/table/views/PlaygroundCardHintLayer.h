#pragma once

#include <vector>

#include "engine/anim/Curve.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "solitaire/SolitaireStep.h"

namespace Velmora {

class BasePlayCtrl;
class CommonPokerCardItemForMoveHint;
class PlaygroundCardPosLayer;
class PlaygroundLayer;

using KlondikeSolitaireSDK::SolitaireStep;

/// The pulse over the stock that stands for a hint with no card to point at (a draw or a recycle): six pulses of
/// frame and arrow for the idle reminder, an endless pulse of the frame for the hint button until the next press.
class ArrowAnim : public Component {
public:
    /// Nothing while playing; `isAuto` is the reminder's.
    void StartAnim(bool isAuto);
    /// The reminder's pulse of frame and arrow.
    void PlayAll() { StartAnim(true); }
    /// The hint button's endless pulse of the frame alone.
    void PlayNoAuto() { StartAnim(false); }
    void EndAllAnim();
    bool IsPlaying() const { return playing; }
    /// 0 idle, 1 shown by the hint button, -1 by the reminder.
    int DoingResetingHintState() const { return doingResetingHintState; }

    Vec2 startAnchor{0};
    Vec2 endAnchor{0, 20};
    float goDuration = 0.25f;
    float backDuration = 0.25f;
    Ease goEase = Ease::OutQuad;
    Ease backEase = Ease::InQuad;
    Handle<Node> target;
    Handle<Graphic> arrow;
    Handle<Graphic> frame;
    /// Fade times a template may give the highlight; the pulse itself runs on the go and back durations.
    float appearDuration = 0.5f;
    float disappearDuration = 0.5f;
    VELMORA_FIELDS(startAnchor, endAnchor, goDuration, backDuration, goEase, backEase, target, arrow, frame,
                   appearDuration, disappearDuration)

protected:
    void OnCreate() override;

private:
    Sequence arrowSequence;
    Sequence frameSequence;
    bool playing = false;
    int doingResetingHintState = 0;
};

/// Hints drawn over the card table. The hint button's steps glide ghost copies of the cards from their pile to the
/// target pile one step after another; the idle reminder lights ghosts on their pile under a bobbing arrow. A draw or
/// a recycle pulses the stock through ArrowAnim instead. Steps come from the play controller, slots from the layout,
/// and ghosts from the table (PlaygroundLayer::CreateOneMoveHintCard).
class PlaygroundCardHintLayer : public Component {
public:
    void Init(BasePlayCtrl* playCtrl, PlaygroundLayer* playgroundLayer, PlaygroundCardPosLayer* posLayer);
    /// Replaces a running display.
    void ShowHintSteps(const std::vector<SolitaireStep>& hintSteps);
    void StopHint();
    bool IsHinting() const { return hintRoutine.IsRunning(); }
    void ShowAutoRemindTapCard(const SolitaireStep& autoRemindStep);
    void StopAutoRemindTapCard(bool endResetAnim);
    void StartDealCloseHint(bool isAuto);
    /// Ends the stock pulse; with `isAuto` only one that the reminder started.
    void StopDealCloseHint(bool isAuto);
    /// The stock pulse was started by the hint button.
    bool IsDoingNormalResetingHint() const;
    /// 0 idle, 1 pulsing for the hint button, -1 for the reminder.
    int ResetingHintState() const;

    void DoArrowAnim(Vec2 worldPos, float time, bool loop);
    void DoFadeInArrow();
    void DoFadeOutArrow();
    void DoArrowDown(float time);
    void DoHideArrow();

    /// The ghosts on show, for tests and the playtest driver.
    const std::vector<Handle<CommonPokerCardItemForMoveHint>>& HintCards() const { return hintCards; }
    const std::vector<Handle<CommonPokerCardItemForMoveHint>>& AutoRemindHintCards() const {
        return autoRemindhintCards;
    }

    /// A fade for the stock's reset a template may give; the stock pulse does not use it.
    Curve resetDealAlphaCurve;
    Handle<CanvasGroup> autoHintArrow;
    Handle<ArrowAnim> autoHintArrowPosForReset;
    /// The ease of a ghost's glide.
    Ease hintMoveEase = Ease::InOutCubic;
    VELMORA_FIELDS(resetDealAlphaCurve, autoHintArrow, autoHintArrowPosForReset, hintMoveEase)

private:
    Routine ShowHints(std::vector<SolitaireStep> steps);
    Routine ShowOneHint(SolitaireStep step);
    void ShowOneRemind(SolitaireStep step);
    static void Forget(std::vector<Handle<CommonPokerCardItemForMoveHint>>& list,
                       const CommonPokerCardItemForMoveHint* ghost);

    BasePlayCtrl* playCtrl = nullptr;
    Handle<PlaygroundLayer> playgroundLayer;
    Handle<PlaygroundCardPosLayer> posLayer;
    std::vector<Handle<CommonPokerCardItemForMoveHint>> hintCards;
    std::vector<Handle<CommonPokerCardItemForMoveHint>> autoRemindhintCards;
    RoutineHandle hintRoutine;
    /// Bumped by every stop, so that a ghost arriving for an older display is given back at once.
    int hintGeneration = 0;
    int remindGeneration = 0;
};

} // namespace Velmora
