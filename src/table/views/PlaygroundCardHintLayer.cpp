/*
 * Two displays share this layer: a coroutine that plays hint steps in turn, and a callback chain
 * that lights up a single reminder. Both ask the table for ghost cards and receive them through
 * callbacks, keep them in a list of their own, and hand them back when their fade ends or the
 * display is stopped. Each display has a generation number that ties a callback to the request
 * that made it. Steps that move cards between stock and waste can pulse ArrowAnim instead, and its
 * state is shared by both displays.
 */
#include "table/views/PlaygroundCardHintLayer.h"

#include <algorithm>

#include "data/config/SolitaireArtConfigMgr.h"
#include "play/BasePlayCtrl.h"
#include "table/views/AutoRemindTapCard.h"
#include "table/views/CommonPokerCardItemForMoveHint.h"
#include "table/views/PlaygroundCardPosLayer.h"
#include "table/views/PlaygroundLayer.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireCardPtr;
using KlondikeSolitaireSDK::SolitaireVisible;

namespace {

constexpr float kArrowFade = 0.2f;
constexpr float kArrowRise = 20;

Color White(float alpha) {
    return Color{1, 1, 1, alpha};
}

float Art(SolitaireArtConfigEnum key) {
    return SolitaireArtConfigMgr::GetValueByKey<float>(key);
}

} // namespace

// Both graphics start transparent, so neither shows before the first pulse or a fade brings it up.
void ArrowAnim::OnCreate() {
    if (arrow) {
        arrow->color = White(0);
    }
    if (frame) {
        frame->color = White(0);
    }
}

// Runs up to two looping sequences side by side, one tinting the frame and one moving the target.
// A missing graphic just drops its sequence, and the playing flag is set all the same.
void ArrowAnim::StartAnim(bool isAuto) {
    if (playing) {
        return;
    }
    // With the default durations one loop takes 0.25 + 0.25 = 0.5 seconds, so the reminder's six
    // last 3 seconds; -1 loops until EndAllAnim kills the sequence.
    const int loops = isAuto ? 6 : -1;
    if (frame) {
        frame->color = White(0);
        // The completion callback holds a handle, not a reference, so it can test whether the
        // graphic still exists when the last loop ends.
        Handle<Graphic> frameHandle = frame;
        frameSequence = Tweens::NewSequence(*this);
        frameSequence.Append(Tweens::Tint(*frame, White(1), goDuration).SetEase(goEase))
            .Append(Tweens::Tint(*frame, White(0), backDuration).SetEase(backEase));
        frameSequence.SetLoops(loops).OnComplete({this, [frameHandle] {
                                                      if (frameHandle) {
                                                          frameHandle->color = White(0);
                                                      }
                                                  }});
    }
    if (isAuto && arrow && target) {
        arrow->color = White(0);
        Tweens::Tint(*arrow, White(1), kArrowFade);
        target->SetAnchoredPosition(startAnchor);
        Handle<Graphic> arrowHandle = arrow;
        arrowSequence = Tweens::NewSequence(*this);
        arrowSequence.Append(Tweens::MoveAnchored(*target, endAnchor, goDuration).SetEase(goEase))
            .Append(Tweens::MoveAnchored(*target, startAnchor, backDuration).SetEase(backEase));
        arrowSequence.SetLoops(loops).OnComplete({this, [arrowHandle] {
                                                      if (arrowHandle) {
                                                          arrowHandle->color = White(0);
                                                      }
                                                  }});
    }
    // Both values stay set after the sixth pulse has run out. EndAllAnim is what resets them, and
    // until then StartAnim returns at once.
    playing = true;
    doingResetingHintState = isAuto ? -1 : 1;
}

// The sequences are killed before the target goes back to startAnchor, or a running move would
// carry it off again. The graphics then fade out from whatever alpha the pulse had reached.
void ArrowAnim::EndAllAnim() {
    playing = false;
    arrowSequence.Kill();
    frameSequence.Kill();
    if (target) {
        target->SetAnchoredPosition(startAnchor);
    }
    if (arrow) {
        Tweens::Tint(*arrow, White(0), kArrowFade);
    }
    if (frame) {
        Tweens::Tint(*frame, White(0), kArrowFade);
    }
    doingResetingHintState = 0;
}

void PlaygroundCardHintLayer::Init(BasePlayCtrl* tempPlayCtrl, PlaygroundLayer* tempPlaygroundLayer,
                                   PlaygroundCardPosLayer* tempPosLayer) {
    playCtrl = tempPlayCtrl;
    playgroundLayer = tempPlaygroundLayer;
    posLayer = tempPosLayer;
    DoHideArrow();
}

// Drops the given ghost and, in the same pass, the handles whose card no longer exists. Callers
// run it before removing the ghost, while the handle still yields the pointer compared here.
void PlaygroundCardHintLayer::Forget(std::vector<Handle<CommonPokerCardItemForMoveHint>>& list,
                                     const CommonPokerCardItemForMoveHint* ghost) {
    std::erase_if(list,
                  [ghost](const Handle<CommonPokerCardItemForMoveHint>& each) { return !each || each.Get() == ghost; });
}

// Stopping first matters for more than the old ghosts: it also resets ArrowAnim, which would
// otherwise ignore a pulse asked for by the new steps.
void PlaygroundCardHintLayer::ShowHintSteps(const std::vector<SolitaireStep>& hintSteps) {
    StopHint();
    hintRoutine = StartRoutine(ShowHints(hintSteps));
}

void PlaygroundCardHintLayer::StopHint() {
    hintRoutine.Stop();
    hintRoutine = {};
    // A ghost requested under generation 3 that arrives after this has made it 4 fails the
    // comparison in its callback and never enters hintCards.
    ++hintGeneration;
    if (autoHintArrowPosForReset) {
        autoHintArrowPosForReset->EndAllAnim();
    }
    // The loop walks a copy and the member is emptied first, so nothing that changes hintCards
    // during a removal can disturb the iteration.
    const auto ghosts = hintCards;
    hintCards.clear();
    for (const auto& ghost : ghosts) {
        if (ghost) {
            ghost->RemoveSelfFromPlayGround();
        }
    }
}

// The steps are taken by value because the coroutine outlives the call that started it, and the
// caller's vector may be gone by the second step.
Routine PlaygroundCardHintLayer::ShowHints(std::vector<SolitaireStep> steps) {
    const float interval = Art(SolitaireArtConfigEnum::Common_HintTimeInterval);
    for (const SolitaireStep& step : steps) {
        co_await ShowOneHint(step);
        co_await Seconds(interval);
    }
    // Reached when every step has played through. StopHint ends the routine earlier, so a hint
    // that is cut short does not restart the reminder circle from here.
    hintRoutine = {};
    if (playgroundLayer && playgroundLayer->GetAutoRemindTapCard()) {
        playgroundLayer->GetAutoRemindTapCard()->StartAutoRemindCircle(true);
    }
}

// Requests all ghosts of one step at once, then sleeps for as long as their fade in, glide and
// fade out are configured to take. The ghosts run on their own tweens; the routine just keeps
// time.
Routine PlaygroundCardHintLayer::ShowOneHint(SolitaireStep step) {
    const float fadeIn = Art(SolitaireArtConfigEnum::Common_HintFadeInDuration);
    const float move = Art(SolitaireArtConfigEnum::Common_HintMoveDuration);
    const float fadeOut = Art(SolitaireArtConfigEnum::Common_HintFadeOutDuration);
    if (!playCtrl || !playgroundLayer || !posLayer) {
        co_return;
    }
    // Only the open-to-close step pulses here. A close-to-open step goes on to the ghosts below,
    // whereas ShowOneRemind pulses for both.
    if (step.IsOpenToCloseStep()) {
        if (autoHintArrowPosForReset) {
            autoHintArrowPosForReset->StartAnim(false);
        }
        co_return;
    }
    // These references into the desk are last used before the co_await at the end, so they are not
    // held across a suspension in which the piles could change.
    const auto& desk = playCtrl->GetDeskData();
    const auto& startPile = desk.GetCardList(step.start);
    const int n = static_cast<int>(startPile.size());
    const int k = static_cast<int>(desk.GetCardList(step.start, SolitaireVisible::Invisible).size());
    const int m = static_cast<int>(desk.GetCardList(step.end).size());
    const int j = static_cast<int>(desk.GetCardList(step.end, SolitaireVisible::Invisible).size());
    // A step asking for more cards than the pile holds is cut to the pile. An empty pile gives 0
    // and no ghosts, though the wait below still runs.
    const int count = std::min(step.count, n);
    for (int i = 0; i < count; ++i) {
        // The run is the tail of the pile. With n = 7 and count = 3 the indices are 4, 5 and 6,
        // and with m = 5 the ghosts glide to slots 5, 6 and 7 of the target.
        const int index = n - count + i;
        const Vec2 from = posLayer->GetCardPos(step.start, index, k);
        const Vec2 to = posLayer->GetCardPos(step.end, m + i, j);
        // This equals 50 + 2 * index, so cards 4, 5 and 6 get 58, 60 and 62 and overlap in the
        // same order as in the pile.
        const int sortOrder = 50 + 2 * (n - count) + 2 * i;
        playgroundLayer->CreateOneMoveHintCard(
            *startPile[index], {this, [this, from, to, sortOrder, fadeIn, move,
                                       generation = hintGeneration](CommonPokerCardItemForMoveHint* ghost) {
                                    if (generation != hintGeneration) {
                                        ghost->RemoveSelfFromPlayGround();
                                        return;
                                    }
                                    hintCards.emplace_back(ghost);
                                    Node& node = ghost->GetNode();
                                    node.SetLocalPosition(from);
                                    node.SetAsLastSibling();
                                    ghost->SetSortOrder(sortOrder);
                                    ghost->HintFadeEffect(true, nullptr, false);
                                    const Handle<CommonPokerCardItemForMoveHint> held(ghost);
                                    // The glide is held back by fadeIn so that it follows the fade
                                    // started above. From here on the ghost is reached through a
                                    // handle, since StopHint may remove it before the tween ends.
                                    Tweens::Move(node, to, move)
                                        .SetDelay(fadeIn)
                                        .SetEase(hintMoveEase)
                                        .OnComplete({this, [this, held] {
                                                         if (!held) {
                                                             return;
                                                         }
                                                         held->HintFadeEffect(false,
                                                                              {this,
                                                                               [this, held] {
                                                                                   if (held) {
                                                                                       Forget(hintCards, held.Get());
                                                                                       held->RemoveSelfFromPlayGround();
                                                                                   }
                                                                               }},
                                                                              false);
                                                     }});
                                }});
    }
    // Counted from the request, not from a ghost's arrival: fades of 0.2 and a move of 0.5 make
    // 0.9 seconds, after which ShowHints adds its interval.
    co_await Seconds(fadeIn + move + fadeOut);
}

// Clears the previous reminder before showing the new one. When the stock is pulsing and the new
// step is again a draw or recycle, the pulse is left running, and StartAnim then returns early
// instead of restarting it.
void PlaygroundCardHintLayer::ShowAutoRemindTapCard(const SolitaireStep& autoRemindStep) {
    const bool dealStep = autoRemindStep.IsCloseToOpenStep() || autoRemindStep.IsOpenToCloseStep();
    const bool pulsing = autoHintArrowPosForReset && autoHintArrowPosForReset->IsPlaying();
    StopAutoRemindTapCard(!(dealStep && pulsing));
    ShowOneRemind(autoRemindStep);
}

// Unlike ShowOneHint this does not wait: it requests the ghosts and returns, and the rest happens
// in their callbacks. The ghosts light up in place, so the target pile is not looked at.
void PlaygroundCardHintLayer::ShowOneRemind(SolitaireStep step) {
    if (!playCtrl || !playgroundLayer || !posLayer) {
        return;
    }
    if (step.IsOpenToCloseStep() || step.IsCloseToOpenStep()) {
        if (autoHintArrowPosForReset) {
            autoHintArrowPosForReset->StartAnim(true);
        }
        return;
    }
    if (step.count <= 0) {
        return;
    }
    const float fadeIn = Art(SolitaireArtConfigEnum::Common_AutoHintFadeInDuration);
    const float fadeOut = Art(SolitaireArtConfigEnum::Common_AutoHintFadeOutDuration);
    const auto& desk = playCtrl->GetDeskData();
    const auto& startPile = desk.GetCardList(step.start);
    const int n = static_cast<int>(startPile.size());
    const int k = static_cast<int>(desk.GetCardList(step.start, SolitaireVisible::Invisible).size());
    const int count = std::min(step.count, n);
    for (int i = 0; i < count; ++i) {
        // Same tail indexing as in ShowOneHint: two cards of a pile of five are indices 3 and 4,
        // with sort orders 56 and 58.
        const int index = n - count + i;
        const Vec2 at = posLayer->GetCardPos(step.start, index, k);
        const int sortOrder = 50 + 2 * (n - count) + 2 * i;
        playgroundLayer->CreateOneMoveHintCard(
            *startPile[index],
            {this, [this, at, sortOrder, fadeIn, fadeOut,
                    generation = remindGeneration](CommonPokerCardItemForMoveHint* ghost) {
                 if (generation != remindGeneration) {
                     ghost->RemoveSelfFromPlayGround();
                     return;
                 }
                 autoRemindhintCards.emplace_back(ghost);
                 ghost->SetSortOrder(sortOrder);
                 ghost->GetNode().SetLocalPosition(at);
                 ghost->GetNode().SetAsLastSibling();
                 ghost->SetShowState(true, false, 0);
                 // Each ghost with a point takes over the one shared arrow, so in a run of several
                 // cards it ends up at the point of the ghost that arrived last.
                 if (Node* point = ghost->ArrowPoint()) {
                     DoArrowAnim(point->WorldPosition(), fadeIn, false);
                 }
                 const Handle<CommonPokerCardItemForMoveHint> held(ghost);
                 ghost->HintFadeEffect(true,
                                       {this,
                                        [this, held, fadeOut] {
                                            DoArrowDown(fadeOut);
                                            // A ghost that is inactive in the hierarchy gets no
                                            // fade out. It stays in autoRemindhintCards until
                                            // StopAutoRemindTapCard takes it back.
                                            if (!held || !held->GetNode().IsActiveInHierarchy()) {
                                                return;
                                            }
                                            held->HintFadeEffect(false,
                                                                 {this,
                                                                  [this, held] {
                                                                      if (held &&
                                                                          held->GetNode().IsActiveInHierarchy()) {
                                                                          Forget(autoRemindhintCards, held.Get());
                                                                          held->RemoveSelfFromPlayGround();
                                                                      }
                                                                  }},
                                                                 true);
                                        }},
                                       true);
             }});
    }
}

// The generation goes up before the ghosts are removed, so those still on their way are turned
// back too. Passing false leaves the stock pulse untouched.
void PlaygroundCardHintLayer::StopAutoRemindTapCard(bool endResetAnim) {
    ++remindGeneration;
    DoHideArrow();
    if (endResetAnim) {
        StopDealCloseHint(true);
    }
    const auto ghosts = autoRemindhintCards;
    autoRemindhintCards.clear();
    for (const auto& ghost : ghosts) {
        if (ghost) {
            ghost->RemoveSelfFromPlayGround();
        }
    }
}

void PlaygroundCardHintLayer::StartDealCloseHint(bool isAuto) {
    if (autoHintArrowPosForReset) {
        autoHintArrowPosForReset->StartAnim(isAuto);
    }
}

void PlaygroundCardHintLayer::StopDealCloseHint(bool isAuto) {
    if (!autoHintArrowPosForReset) {
        return;
    }
    // With isAuto false a pulse ends whoever started it. With true a state of 1 survives, so
    // clearing the reminder does not cut off the hint button's pulse.
    if (!isAuto || autoHintArrowPosForReset->DoingResetingHintState() == -1) {
        autoHintArrowPosForReset->EndAllAnim();
    }
}

bool PlaygroundCardHintLayer::IsDoingNormalResetingHint() const {
    return ResetingHintState() == 1;
}

int PlaygroundCardHintLayer::ResetingHintState() const {
    return autoHintArrowPosForReset ? autoHintArrowPosForReset->DoingResetingHintState() : 0;
}

void PlaygroundCardHintLayer::DoArrowAnim(Vec2 worldPos, float time, bool loop) {
    if (!autoHintArrow) {
        return;
    }
    Node& arrow = autoHintArrow->GetNode();
    arrow.SetAsLastSibling();
    arrow.SetWorldPosition(worldPos);
    arrow.SetActive(true);
    // Ends a rise or fall left from an earlier ghost, which would otherwise keep moving the arrow
    // away from the position just set.
    Tweens::Kill(arrow);
    // The move is relative: an arrow placed at anchored y 100 rises to 120, and DoArrowDown takes
    // it back by the same 20.
    Tweens::MoveAnchoredY(arrow, kArrowRise, time).SetRelative().SetLoops(loop ? -1 : 1);
}

void PlaygroundCardHintLayer::DoArrowDown(float time) {
    if (autoHintArrow) {
        Tweens::MoveAnchoredY(autoHintArrow->GetNode(), -kArrowRise, time).SetRelative();
    }
}

void PlaygroundCardHintLayer::DoFadeInArrow() {
    if (!autoHintArrow) {
        return;
    }
    autoHintArrow->GetNode().SetActive(true);
    autoHintArrow->alpha = 0;
    Tweens::Alpha(*autoHintArrow, 1, kArrowFade);
}

void PlaygroundCardHintLayer::DoFadeOutArrow() {
    // An arrow already at zero alpha has nothing to fade, so no tween is started. Otherwise its
    // node is switched off once the fade completes, not before.
    if (!autoHintArrow || autoHintArrow->alpha <= 0) {
        return;
    }
    Tweens::Alpha(*autoHintArrow, 0, kArrowFade).OnComplete({this, &PlaygroundCardHintLayer::DoHideArrow});
}

void PlaygroundCardHintLayer::DoHideArrow() {
    if (autoHintArrow) {
        autoHintArrow->GetNode().SetActive(false);
    }
}

VELMORA_COMPONENT(ArrowAnim);
VELMORA_COMPONENT(PlaygroundCardHintLayer);

} // namespace Velmora
