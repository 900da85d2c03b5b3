#pragma once

#include <vector>

#include "engine/anim/Path.h"
#include "engine/scene/Component.h"

namespace Velmora {

class BasePlayCtrl;
class GameCardItem;
class PlaygroundLayer;
class WinAniPathCurve;

/// The win animation: the 52 cards leave the foundations one after another, fly to the start of a closed path and
/// chase each other round it, evenly spaced, until six seconds after the last has joined, or until the player skips.
/// The level screen arms it with the path id of the player's cosmetics; the table's StartWiniAni runs it.
class PlaygroundWinAniLayer : public Component {
public:
    static constexpr float TIME_OF_CIRCLE = 3.0f;
    static constexpr float TIME_OF_FLY_TO_CIRCLE = 0.5f;
    /// A short stay, kept for the cosmetics tuning; the table's animation stays TIME_OF_STAY_AFTER_LAST.
    static constexpr float TIME_OF_STAY = 1.0f;
    static constexpr float TIME_OF_STAY_AFTER_LAST = 6.0f;

    void Init(PlaygroundLayer* tempLayer, BasePlayCtrl* tempPlayCtrl);
    /// Empties the path, as Init does, keeping the table and the play controller.
    void InitOnEnterLevel() { Reset(); }
    /// 0 or less, or an id without a path (logged), arms nothing.
    void SetWinAniIdBeforePlayWinAni(int winAniId);
    bool IsNeedWinAni() const { return winAniPathId > 0; }
    Routine StartWinAnimation();
    /// The path's point at that travel time, looping every lap, in the card layer's frame.
    Vec2 GetLocalPosInPathByTime(float travelTime) const;
    bool IsSkip() const;
    /// Nothing finishes the layer early yet; a finished layer sends no more cards onto the path.
    bool IsFinished() const { return isFinished; }
    void RefreshSortOrderBeforeAni();
    void EndWinAni();

    const std::vector<Handle<GameCardItem>>& InCircleCards() const { return inCircleCards; }
    PlaygroundLayer* GetPlaygroundLayer() const { return playgroundLayer.Get(); }
    void SetPlaygroundLayer(PlaygroundLayer* layer) { playgroundLayer = layer; }
    BasePlayCtrl* GetBasePlayCtrl() const { return playCtrl; }
    void SetBasePlayCtrl(BasePlayCtrl* ctrl) { playCtrl = ctrl; }

    /// A node that a path follower may use as its marker; the cards follow the path themselves.
    Handle<Node> followPathItem;
    Handle<WinAniPathCurve> pathLibrary;
    VELMORA_FIELDS(followPathItem, pathLibrary)

protected:
    void OnUpdate() override;

private:
    void Reset();

    Handle<PlaygroundLayer> playgroundLayer;
    BasePlayCtrl* playCtrl = nullptr;
    Path winAniPath;
    float winPathScale = 1;
    float winPathCardScale = 1;
    std::vector<Handle<GameCardItem>> inCircleCards;
    int winAniPathId = 0;
    Vec2 circleStartLocalPos{0};
    float headTravelTime = 0;
    bool isFinished = false;
    bool playing = false;
};

} // namespace Velmora
