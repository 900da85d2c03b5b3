#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "play/PlayRecords.h"

namespace Velmora {

class Label;

/// The rewards that bonus cards carry, flying off a card as it reaches a foundation: a puzzle fragment flies to a
/// counter that slides in and shows how many of the deal's fragments are won; other items rise from the card and
/// fade. The table says what was collected; the level screen starts the flight.
class GameUIBonusRewardItem : public Component {
public:
    static constexpr float TIME_STAY = 2.0f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kFlySeconds = 0.7f;

    /// At each level start: the counter hidden, 0 won of the deal's fragment cards.
    void Init(const std::map<int, CardBonusData>& bonusCards);
    void ShowBonusLayer(bool isShow, bool withAni);
    void UpdateBonusProgress(int curCount, int totalCount);
    void FlyBonusRewardToTarget(Vec2 startWorldPos);
    void FlyBonusRewardUpwards(Vec2 startWorldPos, int itemId, int count);

    int ProgressCount() const { return progressCountInView; }
    int ProgressTotal() const { return progressTotalInView; }
    /// The fragments a deal holds: its bonus cards that carry one.
    static int FragmentCount(const std::map<int, CardBonusData>& bonusCards);

    Handle<Node> movingLayer;
    Handle<Label> progressText;
    Handle<Node> flyItemLayer;
    Handle<Node> flyTargetPos;
    Handle<Node> movingLayerPosShow;
    Handle<Node> movingLayerPosHide;
    Handle<Node> scaleLayerOnHit;
    VELMORA_FIELDS(movingLayer, progressText, flyItemLayer, flyTargetPos, movingLayerPosShow, movingLayerPosHide,
                   scaleLayerOnHit)

protected:
    void OnUpdate() override;

private:
    void OnFragmentArrived(Node* flying);

    int progressCountInView = 0;
    int progressTotalInView = 0;
    float timeLeftOfStay = 0;
};

} // namespace Velmora
