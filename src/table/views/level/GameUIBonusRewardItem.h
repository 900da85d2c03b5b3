#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "play/PlayRecords.h"

namespace Velmora {

class Animator;
class Label;
class SpriteImage;

/// A reward rising from its card and fading: a bingo ball or an event's item, with its count.
class GameUIBonusRewardUpwardMoveItem : public Component {
public:
    /// The count and the item's picture for the deck in use.
    void SetItemData(int collectItemID, int cardDeckId, int count);
    /// Rises from the world position; `callBack` runs once the rise is over.
    void PlayUpwardMoveAni(Vec2 baseWorldPos, Action<> callBack);
    /// The picture of a rising item: the deck's own for an event's item, the shared one for a bingo ball.
    static std::string IconName(int collectItemID, int cardDeckId);

    Handle<SpriteImage> icon;
    Handle<Label> countText;
    Handle<Animator> animator;
    float moveTime = 1.0f;
    VELMORA_FIELDS(icon, countText, animator, moveTime)

private:
    std::string strIconNameInView = "ui_card_deck1_bonus_24001";
};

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
    void FlyBonusRewardUpwards(Vec2 startWorldPos, int itemId, int count, int cardDeckId);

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
