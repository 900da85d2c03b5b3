/*
 * Runs the overlay for one guide step at a time. InitGuideData stores the step, then ShowGuide
 * blocks the screen and starts ShowRoutine, which loads the content, places arrow, hand and hole,
 * lifts the controls named by the step and fades in. CloseGuide starts the reverse: controls go
 * back, the finish action runs and the overlay fades out. When another step is due, the invisible
 * overlay stays active to block input, and WaitForNextStep shows that step here if no window does.
 * `step` is shared by these routines, so starting one stops those that would work against it.
 */
#include "tools/views/guide/GuideUI.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "assets/pool/AASceneObjectPool.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "tools/views/guide/GuideHandItem.h"
#include "tools/views/guide/GuideItemMgr.h"
#include "tools/views/guide/GuideReorderItem.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/UIConst.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"
#include "utils/ToolMath.h"

namespace Velmora {

namespace {

constexpr float kFadeIn = CommonUIConst::TIME_DURATION_GUIDE_SHOW;
constexpr float kFadeOut = CommonUIConst::TIME_DURATION_GUIDE_HIDE;
constexpr float kContentFade = 0.2f;
/// The veil's picture is this many times the hole's size, so it covers the screen wherever the hole stands.
constexpr float kVeilPerHole = 24;
/// The hole of a step that points at nothing stands this far off screen.
constexpr float kHoleAway = 2400;

bool Near(float a, float b) {
    // Floats near 180 lie about 0.000015 apart, more than this tolerance, so there the test
    // amounts to equality; near 0 it does allow small errors.
    return std::abs(a - b) < 0.00001f;
}

} // namespace

float GuideUI::HoleSizeFor(Vec2 controlSize) {
    // The longer side decides. A 200 by 80 control gives 200 * 1.35 = 270; a side of 100 gives
    // 135, raised to 150; a side of 400 gives 540, cut to 520.
    const float side = std::max(controlSize.x, controlSize.y);
    return std::clamp(side * 1.35f, 150.0f, 520.0f);
}

std::vector<int> GuideUI::ParseIds(const std::string& list) {
    std::vector<int> ids;
    std::size_t start = 0;
    // The bound includes size() so that an empty list or a trailing comma ends in an empty part,
    // which is skipped. "3, 5,,x" gives 3 and 5 and logs the x.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string part = list.substr(start, end - start);
        if (part.find_first_not_of(' ') != std::string::npos) {
            try {
                // stoi skips leading spaces and stops at the first non-digit, so "7a" counts as 7.
                // A number too large for int throws as well and is logged like a word.
                ids.push_back(std::stoi(part));
            } catch (const std::exception&) {
                Debugger::LogDError(fmt::format("a guide item id that is not a number: {}", part));
            }
        }
        start = end + 1;
    }
    return ids;
}

// Tells whether the player can get out of the step. A missing show-only control fails it.
// Otherwise it passes if an outside tap closes the step, if no clickable control was asked for, or
// if at least one was found: one of three is enough, none of three is not.
bool GuideUI::LiftIsPlayable(int clickableWanted, int clickableFound, bool showOnlyAllFound, int closeType) {
    if (!showOnlyAllFound) {
        return false;
    }
    const bool outsideEnds = closeType == static_cast<int>(GuideCloseType::PlayAndOtherClose) ||
                             closeType == static_cast<int>(GuideCloseType::CloseButtonAndOtherClose);
    return outsideEnds || clickableWanted == 0 || clickableFound > 0;
}

void GuideUI::OnCreate() {
    if (arrowDown) {
        // The resting places are read before any arrow tween has run, because SetArrow starts each
        // bounce from them.
        arrowDownRest = arrowDown->AnchoredPosition();
    }
    if (arrowUp) {
        arrowUpRest = arrowUp->AnchoredPosition();
    }
    if (root) {
        root->GetNode().SetActive(false);
    }
}

bool GuideUI::IsBlocking() const {
    // Looks at the node and not at the alpha: an active overlay counts as blocking even while
    // fully transparent.
    return root && root->GetNode().IsActiveSelf();
}

void GuideUI::InitGuideData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing, so wrong data
    // clears the step, and ShowRoutine then ends early.
    const auto* record = std::any_cast<GuideStepData>(&data);
    step = record ? std::optional<GuideStepData>(*record) : std::nullopt;
}

void GuideUI::ShowGuideOnlyBlockLayer() {
    step.reset();
    if (root) {
        root->GetNode().SetActive(true);
        root->alpha = 0;
    }
}

void GuideUI::ShowGuide() {
    // Takes the flag and clears it in one go, so that only the show requested by WaitForNextStep
    // counts as the fallback.
    showingFallback = std::exchange(fallbackPending, false);
    // A close still on its way must not put away what this step lifts, nor hide it.
    closing.Stop();
    waitingNext.Stop();
    if (!root) {
        return;
    }
    root->GetNode().SetActive(true);
    root->alpha = 0;
    showing.Stop();
    showing = StartRoutine(ShowRoutine());
}

Routine GuideUI::ShowRoutine() {
    // A fade left over from closing would go on changing the alpha that this routine sets.
    rootFade.Kill();
    if (hand) {
        hand->ShowGuideHand(false);
    }
    if (!step) {
        co_return;
    }
    const GuideConfig& row = step->configData;
    if (!loadingContent.empty()) {
        Debugger::LogDError(fmt::format("the guide's content {} is still loading", loadingContent));
    }
    if (mask) {
        // The table gives 0 to 255 and the helper takes a share: 204 becomes 0.8.
        mask->color = ToolMath::GetTransparentColorByPercent(static_cast<float>(row.MaskTransparency) / 255.0f);
    }
    // Content in place or still loading is not requested again, so one step does not end up with
    // two templates.
    if (!content && loadingContent.empty() && !row.TemplateName.empty()) {
        SpawnContent(row.TemplateName);
    }
    // Markers register when enabled, so waiting for the end of the frame lets controls that appear
    // in this frame be found by ShowContent.
    co_await EndOfFrame();
    const bool good = ShowContent();
    if (!good) {
        Debugger::LogDError("error in StartShowGuide isGuideContentOk is false");
        if (showingFallback) {
            // No window carries this event's next step: it ends here rather than coming back on every visit.
            Debugger::LogDError("no window shows the guide's next step; its event ends");
            AbandonEvent();
        }
        GameViewController::Instance().CloseGuide(GuideFinishResultType::WholeEventWithoutNext);
        co_return;
    }
    co_await EndOfFrame();
    root->alpha = 0;
    rootFade = Tweens::Alpha(*root, 1, kFadeIn);
    co_await rootFade;
    // The listener is bound once and stays for later steps; OnOutsideTap reads the close type of
    // whichever step is current.
    if (trigger && !outsideBound) {
        outsideBound = true;
        trigger->SetListener({this, &GuideUI::OnOutsideTap});
    }
}

void GuideUI::SpawnContent(const std::string& name) {
    // Set before the request, so that the callback's clear comes after it even if the object is
    // delivered at once.
    loadingContent = name;
    AASceneObjectPool::GetSceneObjectByKey(name, {this, [this](Node* made) {
                                                      loadingContent.clear();
                                                      if (!made) {
                                                          return;
                                                      }
                                                      // The step may have ended while the object was
                                                      // loading; it then goes back to the pool instead of
                                                      // appearing over the game.
                                                      if (!contentLayer || !step) {
                                                          AASceneObjectPool::RecycleSceneObject(made);
                                                          return;
                                                      }
                                                      made->SetParent(contentLayer.Get());
                                                      // Anchors at opposite corners with zero offsets
                                                      // stretch the content over the whole layer.
                                                      made->SetAnchors({0, 0}, {1, 1});
                                                      made->SetOffsets({0, 0}, {0, 0});
                                                      made->SetScale(1);
                                                      made->SetActive(true);
                                                      if (auto* ui = made->GetComponent<GuideContentUI>()) {
                                                          ui->Init({this, &GuideUI::OnFullScreenClick});
                                                          ui->Show(kContentFade);
                                                      }
                                                      content = Handle<Node>(made);
                                                  }});
}

// Needs a step to be set. The result is that of the lift alone: a missing arrow or hand target is
// logged but does not fail the step.
bool GuideUI::ShowContent() {
    const GuideConfig& row = step->configData;
    SetArrow(row.IsShowArrow == 1, row.IsShowArrow == 1 ? row.ArrowRotate : 0, row.HandTargetCellId);
    if (row.IsShowHand == 1 && hand) {
        hand->GetNode().SetRotation(static_cast<float>(row.HandRotate));
    }
    SetHand(row.IsShowHand == 1, row.HandTargetCellId);
    PlaceHole(row.HandTargetCellId);
    return ReOrderItems(ParseIds(row.MoveLayerCellId), ParseIds(row.MoveLayerShowCellId));
}

void GuideUI::SetArrow(bool show, float direction, int targetId) {
    arrowMove.Kill();
    if (!arrowLayer) {
        return;
    }
    arrowLayer->SetActive(show);
    if (!show) {
        return;
    }
    GuideReorderItem* item = GuideItemMgr::Instance().GetReOrderItem(targetId);
    if (!item) {
        Debugger::LogDError("error in SetArrow reOrderItem is null");
        return;
    }
    // The layer moves to the target for directions 0 and 180 only. 180 uses the up arrow, any
    // other direction the down arrow.
    if (Near(direction, 0) || Near(direction, 180)) {
        arrowLayer->SetWorldPosition(item->AimPoint());
    }
    const bool up = Near(direction, 180);
    Node* image = up ? arrowUp.Get() : arrowDown.Get();
    if (arrowUp) {
        arrowUp->SetActive(false);
    }
    if (arrowDown) {
        arrowDown->SetActive(false);
    }
    if (!image) {
        return;
    }
    image->SetActive(true);
    const Vec2 rest = up ? arrowUpRest : arrowDownRest;
    const float travel = up ? -20.0f : 20.0f;
    // Back to rest first, since a killed bounce can leave the image partway and the next would
    // then start off its place. From a rest y of 100, the up arrow travels to 80 and the down
    // arrow to 120.
    image->SetAnchoredPosition(rest);
    arrowMove = Tweens::MoveAnchored(*image, rest + Vec2{0, travel}, 1).SetEase(arrowCurve).SetLoops(-1);
}

void GuideUI::SetHand(bool show, int targetId) {
    if (!handLayer) {
        return;
    }
    if (!show) {
        handLayer->SetActive(false);
        if (hand) {
            hand->ShowGuideHand(false);
        }
        return;
    }
    GuideReorderItem* item = GuideItemMgr::Instance().FindReOrderItem(targetId);
    if (!item) {
        Debugger::LogDError(fmt::format("error in SetHand targetCellId:{}", targetId));
        return;
    }
    handLayer->SetActive(true);
    handLayer->SetWorldPosition(item->AimPoint());
    if (hand) {
        hand->ShowGuideHand(true);
    }
}

void GuideUI::PlaceHole(int targetId) {
    if (!mask) {
        return;
    }
    Node& veil = mask->GetNode();
    // An id of 0 or less means no target, so the registry is not asked.
    GuideReorderItem* item = targetId > 0 ? GuideItemMgr::Instance().FindReOrderItem(targetId) : nullptr;
    if (!item) {
        // The hole is moved away but the veil still covers the screen's middle: the default hole
        // is 270, the veil 270 * 24 = 6480 a side, and half of that, 3240, exceeds the 2400 shift.
        veil.SetWorldPosition(GetNode().WorldPosition() + Vec2{0, kHoleAway});
        veil.SetSize(Vec2{HoleSizeFor({200, 200}) * kVeilPerHole});
        return;
    }
    Node* target = item->GetItemTransform();
    const float hole = HoleSizeFor(target->WorldRect().Size());
    veil.SetSize(Vec2{hole * kVeilPerHole});
    veil.SetWorldPosition(item->AimPoint());
}

bool GuideUI::ReOrderItems(const std::vector<int>& clickable, const std::vector<int>& showOnly) {
    // Lifted orders start from the overlay's own, so SetCanvasLayer has to run before a step is
    // shown.
    const int order = GetCanvasLayer();
    int found = 0;
    for (const int id : clickable) {
        if (GuideReorderItem* item = GuideItemMgr::Instance().GetReOrderItem(id)) {
            // `found` doubles as the offset, so with the overlay at 500 the first clickable
            // control gets 501 and the second 502. Missing ids leave no gap.
            item->PutSelfInNewParent(clickLayer.Get(), true, order, found);
            ++found;
        }
    }
    bool allShown = true;
    for (const int id : showOnly) {
        GuideReorderItem* item = GuideItemMgr::Instance().GetReOrderItem(id);
        if (!item) {
            allShown = false;
            break;
        }
        // This pass runs second, so a control named in both lists ends up not taking taps.
        item->PutSelfInNewParent(showLayer.Get(), false, order, 0);
    }
    return LiftIsPlayable(static_cast<int>(clickable.size()), found, allShown, step ? step->configData.CloseType : 0);
}

void GuideUI::PutItemsBack() {
    if (!step) {
        return;
    }
    for (const std::string* list : {&step->configData.MoveLayerCellId, &step->configData.MoveLayerShowCellId}) {
        // The lists are parsed again rather than remembered. That is enough because an item that
        // was never lifted ignores the call, and a missing one is passed over without a log line.
        // Each id is searched afresh, since putting a card back takes its marker out of the
        // registry.
        for (const int id : ParseIds(*list)) {
            if (GuideReorderItem* item = GuideItemMgr::Instance().FindReOrderItem(id)) {
                item->PutSelfBackToOriginal();
            }
        }
    }
}

void GuideUI::OnOutsideTap() {
    if (!step) {
        return;
    }
    const int closeType = step->configData.CloseType;
    if (closeType == static_cast<int>(GuideCloseType::PlayAndOtherClose) ||
        closeType == static_cast<int>(GuideCloseType::CloseButtonAndOtherClose)) {
        OnFullScreenClick();
    }
}

void GuideUI::OnFullScreenClick() {
    // The step is finished with GuideCtrl before the close is requested, and the broadcast follows
    // both.
    GuideCtrl::Instance().FinishGuideStep();
    GameViewController::Instance().CloseGuide(GuideFinishResultType::WholeEventWithoutNext);
    UIUtil::Broadcast("guide_inner_close_in_view");
}

void GuideUI::CloseGuide(GuideFinishResultType finishResult) {
    const bool keepBlock =
        finishResult == GuideFinishResultType::JustOneStep || finishResult == GuideFinishResultType::WholeEventWithNext;
    if (root && root->GetNode().IsActiveSelf()) {
        // ShowRoutine holds a reference into `step`, which CloseRoutine resets, so it must be
        // stopped first.
        showing.Stop();
        closing.Stop();
        closing = StartRoutine(CloseRoutine(keepBlock));
    }
    if (content) {
        // The content returns to the pool at once and does not wait for the overlay's fade.
        AASceneObjectPool::RecycleSceneObject(content.Get());
        content = {};
    }
}

Routine GuideUI::CloseRoutine(bool keepBlock) {
    rootFade.Kill();
    arrowMove.Kill();
    // Needs `step` for its id lists, as the finish action below needs it for the event type; that
    // is why the reset waits until the end.
    PutItemsBack();
    if (hand) {
        hand->ShowGuideHand(false);
    }
    if (root) {
        rootFade = Tweens::Alpha(*root, 0, kFadeOut);
    }
    if (step && step->stepFinishAction) {
        step->stepFinishAction(static_cast<GuideEventType>(step->configData.EventType));
    }
    co_await Seconds(kFadeOut);
    // With a step to follow, the root stays active at zero alpha, so no tap gets through between
    // the two steps.
    if (!keepBlock && root) {
        root->GetNode().SetActive(false);
    }
    step.reset();
    if (keepBlock) {
        waitingNext.Stop();
        waitingNext = StartRoutine(WaitForNextStep());
    }
}

Routine GuideUI::WaitForNextStep() {
    // The window of the next step shows it as soon as it can take input. Should none do so, the step shows here,
    // over whatever is open: its controls are found wherever they are, and a step whose controls are nowhere closes
    // the guide instead of leaving the screen blocked.
    co_await Seconds(kNextStepWait);
    // A step set in the meantime means a window has shown it, and an inactive root means nothing
    // is blocked; either way there is nothing to rescue.
    if (step || !IsBlocking()) {
        co_return;
    }
    GuideCtrl& guide = GuideCtrl::Instance();
    const std::optional<GuideStepData> next = guide.GetGuideStepData(guide.CurrentStepID());
    if (!next) {
        GameViewController::Instance().CloseGuide(GuideFinishResultType::WholeEventWithoutNext);
        co_return;
    }
    // Must be set before the call below, because ShowGuide reads and clears it.
    fallbackPending = true;
    GameViewController::Instance().ShowGuide(*next);
}

void GuideUI::AbandonEvent() {
    GuideCtrl& guide = GuideCtrl::Instance();
    // Finishes step after step until the result is no longer JustOneStep or no step is current.
    // The limit of 32 keeps a step id that never advances from looping forever.
    for (int guard = 0; guard < 32 && guide.CurrentStepID() > 0; ++guard) {
        if (guide.FinishGuideStep() != GuideFinishResultType::JustOneStep) {
            break;
        }
    }
}

void GuideUI::SetCanvasLayer(int sortingOrder) {
    if (overlayCanvas) {
        overlayCanvas->overrideSorting = true;
        overlayCanvas->sortingOrder = sortingOrder;
    }
    if (handCanvas) {
        handCanvas->overrideSorting = true;
        // Leaves room for lifted controls between overlay and hand: with the overlay at 500 they
        // start at 501, and the hand draws at 600.
        handCanvas->sortingOrder = sortingOrder + 100;
    }
}

int GuideUI::GetCanvasLayer() const {
    return overlayCanvas ? overlayCanvas->sortingOrder : 0;
}

VELMORA_COMPONENT(GuideUI);

} // namespace Velmora
