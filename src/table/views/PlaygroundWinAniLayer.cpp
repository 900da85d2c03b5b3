/*
 * Flies the foundation cards one by one onto a closed path and moves them round it until the time
 * is up or the player skips. The path id is set first, which copies the path and its scales and
 * works out the starting point; the routine then launches the cards on a timetable. Each card
 * enters the shared circle list when its flight lands, and the frame update places everything in
 * that list by its index. Ending the animation clears the playing flag and the list, so flights
 * that land afterwards join nothing.
 */
#include "table/views/PlaygroundWinAniLayer.h"

#include "data/config/SoundConfigManager.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Time.h"
#include "play/BasePlayCtrl.h"
#include "table/views/GameCardItem.h"
#include "table/views/IPlaygroundGameUI.h"
#include "table/views/PlaygroundCardPosLayer.h"
#include "table/views/PlaygroundLayer.h"
#include "table/views/WinAniPathCurve.h"
#include "utils/Debugger.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireCardLocation;
using KlondikeSolitaireSDK::ToPos;

void PlaygroundWinAniLayer::Init(PlaygroundLayer* tempLayer, BasePlayCtrl* tempPlayCtrl) {
    // A running animation is ended first, which also stops its sound and keeps its cards in flight
    // from joining the list.
    if (playing) {
        EndWinAni();
    }
    playgroundLayer = tempLayer;
    playCtrl = tempPlayCtrl;
    Reset();
}

namespace {

/// Wall-clock seconds since `start`, at the current time scale: a stall makes the cards catch up rather than
/// stretching the whole animation.
double ScaledSince(double start) {
    return (Time::RealSinceStart() - start) * Time::Scale();
}

} // namespace

void PlaygroundWinAniLayer::Reset() {
    inCircleCards.clear();
    headTravelTime = 0;
}

void PlaygroundWinAniLayer::SetWinAniIdBeforePlayWinAni(int winAniId) {
    winAniPathId = winAniId;
    if (winAniId <= 0) {
        return;
    }
    // The run's library, unless the template gives the layer one of its own.
    const WinAniPathCurve* library = pathLibrary ? pathLibrary.Get() : WinAniPathCurve::Instance();
    // A failed lookup resets the id to 0, so IsNeedWinAni answers false.
    const Path* path = library ? library->GetWinAniPathCreator(winAniId) : nullptr;
    if (!path) {
        Debugger::LogDError(
            fmt::format("error in SetWinAniIdBeforePlayWinAni, win animation {} has no path", winAniId));
        winAniPathId = 0;
        return;
    }
    winAniPath = *path;
    winPathScale = library->GetPathScale();
    winPathCardScale = library->GetCardScale();
    // Must follow the path and scale assignments, which the calculation reads. It also needs the
    // table from Init to convert into the card layer's frame; without it the point stays in this
    // node's own frame.
    circleStartLocalPos = GetLocalPosInPathByTime(0);
}

Vec2 PlaygroundWinAniLayer::GetLocalPosInPathByTime(float travelTime) const {
    // Travel time becomes a fraction of a lap: 1.5 s of the 3 s circle samples the path at 0.5.
    // With a path scale of 0.8 the sampled point is multiplied by 80.
    const Vec2 point = winAniPath.Sample(travelTime / TIME_OF_CIRCLE) * (winPathScale * 100);
    const Node* cardLayer =
        playgroundLayer && playgroundLayer->CardPosLayer() ? playgroundLayer->CardPosLayer()->GetCardLayer() : nullptr;
    return cardLayer ? cardLayer->ToLocal(GetNode().ToWorld(point)) : point;
}

bool PlaygroundWinAniLayer::IsSkip() const {
    return playgroundLayer && playgroundLayer->GameUI() && playgroundLayer->GameUI()->IsSkipWinAni();
}

void PlaygroundWinAniLayer::RefreshSortOrderBeforeAni() {
    if (!playgroundLayer || !playgroundLayer->CardPosLayer()) {
        return;
    }
    std::vector<GameCardItem*> stack;
    for (int pos = 2; pos <= 5; ++pos) {
        for (int index = 12; index >= 0; --index) {
            stack.push_back(playgroundLayer->GetCardItemByLocation(SolitaireCardLocation{ToPos(pos), index}));
        }
    }
    Node* top = playgroundLayer->CardPosLayer()->GetCardTopParentLayer();
    for (int i = 0; i < static_cast<int>(stack.size()); ++i) {
        // Walks the list backwards, so pile 5 index 0 gets sibling 0 and pile 2 index 12, the
        // first to fly, gets sibling 51. A missing card is logged and skipped.
        GameCardItem* card = stack[stack.size() - 1 - i];
        if (!card || !top) {
            Debugger::LogDError("error in RefreshSortOrderBeforeAni");
            continue;
        }
        card->GetNode().SetParent(top, Keep::WorldPose);
        card->GetNode().SetSiblingIndex(i);
    }
}

Routine PlaygroundWinAniLayer::StartWinAnimation() {
    Reset();
    if (!playgroundLayer || !playCtrl) {
        co_return;
    }
    if (playgroundLayer->GameUI()) {
        playgroundLayer->GameUI()->ShowTapToSkip();
    }
    RefreshSortOrderBeforeAni();
    SoundConfigManager::Instance().PlayLongAudio(SoundConfigEnum::au_GameEndAnimation, false);
    playing = true;
    const double start = Time::RealSinceStart();
    int flown = 0;
    for (int pos = 2; pos <= 5 && !IsSkip(); ++pos) {
        for (int index = 12; index >= 0 && !IsSkip(); --index) {
            const auto& pile = playCtrl->GetDeskData().GetCardList(ToPos(pos));
            // An index beyond the pile gives id 0, which launches nothing.
            const int id = index < static_cast<int>(pile.size()) ? pile[index]->GetId() : 0;
            if (id > 0) {
                if (GameCardItem* card = playgroundLayer->GetCardItemByID(id, false)) {
                    Node& node = card->GetNode();
                    Tweens::Scale(node, winPathCardScale, TIME_OF_FLY_TO_CIRCLE).SetEase(Ease::Linear);
                    // The view may be gone by the time the flight lands, so the callback holds a
                    // handle and tests it.
                    Handle<GameCardItem> flying(card);
                    Tweens::Move(node, circleStartLocalPos, TIME_OF_FLY_TO_CIRCLE)
                        .SetEase(Ease::Linear)
                        .OnComplete({this, [this, flying] {
                                         if (flying && playing && !isFinished && !IsSkip()) {
                                             inCircleCards.push_back(flying);
                                         }
                                     }});
                }
            }
            // Counts places, not cards, so a missing card leaves a gap and the timetable keeps its
            // pace.
            ++flown;
            if ((pos == 5 && index == 0) || IsSkip()) {
                continue;
            }
            // Measured from the common start, so delays do not add up: the wait after the first
            // card ends at 0.5 * 3 / 52, about 0.03 s, and the one after the 51st at about 2.91 s.
            const double spacing = (flown - 0.5) * TIME_OF_CIRCLE / 52;
            co_await Until([&] { return ScaledSince(start) > spacing || IsSkip(); });
        }
    }
    if (!IsSkip()) {
        // The stay counts from the launch of the last card, so its half-second flight is part of
        // the six seconds.
        const double stay = Time::RealSinceStart();
        co_await Until([&] { return ScaledSince(stay) > TIME_OF_STAY_AFTER_LAST || IsSkip(); });
    }
    EndWinAni();
}

void PlaygroundWinAniLayer::EndWinAni() {
    playing = false;
    SoundConfigManager::Instance().StopLongAudio(SoundConfigEnum::au_GameEndAnimation, false);
    inCircleCards.clear();
}

void PlaygroundWinAniLayer::OnUpdate() {
    if (inCircleCards.empty()) {
        return;
    }
    // The head's clock runs only once a card has landed, so the first one starts from the
    // beginning of the path.
    headTravelTime += Time::Delta();
    for (size_t index = 0; index < inCircleCards.size(); ++index) {
        // A view that has gone keeps its index, so the spacing of the others does not change.
        // Index 13 trails the head by 3 * 13 / 52 = 0.75 s, a quarter of a lap.
        if (GameCardItem* card = inCircleCards[index].Get()) {
            card->GetNode().SetLocalPosition(
                GetLocalPosInPathByTime(headTravelTime - TIME_OF_CIRCLE * static_cast<float>(index) / 52));
        }
    }
}

VELMORA_COMPONENT(PlaygroundWinAniLayer);

} // namespace Velmora
