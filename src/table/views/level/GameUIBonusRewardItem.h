#pragma once

#include <map>
#include <string>

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "play/PlayRecords.h"

namespace Velmora {

class Animator;
class Canvas;
class Label;
class SpriteImage;

/// A puzzle fragment on its way from its card to the level's fragment counter.
class GameUIBonusRewardFlyItem : public Component {
public:
    const Curve& GetFlyScaleCurve() const { return flyScaleCurve; }

    Handle<SpriteImage> icon;
    /// The icon's scale over the flight's normalised time.
    Curve flyScaleCurve;
    VELMORA_FIELDS(icon, flyScaleCurve)
};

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
    static constexpr float kHitSeconds = 0.2f;
    static constexpr float kHitScale = 0.8f;
    static constexpr float kLandingEffectSeconds = 0.5f;
    static constexpr int kLandingEffectOrder = 10;
    static constexpr const char* kLandingEffect = "Effect_W2_shoujiwu_texiao";
    static constexpr const char* kLandingEffectTemplate = "EffectTemplates/Effect_W2_shoujiwu_texiao";
    static constexpr const char* kFlyItemTemplate = "level/BonusRewardFlyItem";

    /// At each level start: the counter hidden, no tip, 0 won of the deal's fragment cards.
    void Init(const std::map<int, CardBonusData>& bonusCards);
    /// The count beside the counter, shown only above 0.
    void UpdateBonusTipCount(int tipCount);
    void ShowBonusLayer(bool isShow, bool withAni);
    void UpdateBonusProgress(int curCount, int totalCount);
    /// Sorts the counter and its flights at `order`, above the table.
    void SetSortOrder(int order);
    /// Keeps the counter in until it is slid out by hand.
    void SetLongTimeStay();
    Node* GetFlyTargetNode() const { return flyTargetPos.Get(); }
    /// A fragment flies from the world position to the counter; `callBack` runs as it lands. The caller slides the
    /// counter in first.
    void FlyBonusRewardToTarget(Vec2 startWorldPos, Action<> callBack = {});
    void FlyBonusRewardUpwards(Vec2 startWorldPos, int itemId, int count, int cardDeckId);

    int ProgressCount() const { return progressCountInView; }
    int ProgressTotal() const { return progressTotalInView; }
    /// The fragments a deal holds: its bonus cards that carry one.
    static int FragmentCount(const std::map<int, CardBonusData>& bonusCards);

    float TimeLeftOfStay() const { return timeLeftOfStay; }

    Handle<Canvas> canvas;
    Handle<Node> movingLayer;
    Handle<Label> progressText;
    Handle<Node> tipInfoLayer;
    Handle<Label> bonusCountText;
    Handle<Node> flyItemLayer;
    Handle<Node> flyTargetPos;
    Handle<Node> movingLayerPosShow;
    Handle<Node> movingLayerPosHide;
    Handle<Node> scaleLayerOnHit;
    /// The hit pulse, 0 to 1 to 0 over its time: the counter's piece shrinks to kHitScale and back.
    Curve scaleLayerCurve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    /// The fragment's flight, 0 to 1.
    Curve flyItemMoveCurve = Curve::Smooth({{0, 0}, {1, 1}});
    VELMORA_FIELDS(canvas, movingLayer, progressText, tipInfoLayer, bonusCountText, flyItemLayer, flyTargetPos,
                   movingLayerPosShow, movingLayerPosHide, scaleLayerOnHit, scaleLayerCurve, flyItemMoveCurve)

protected:
    void OnUpdate() override;

private:
    void OnFragmentArrived(Node* flying, const Action<>& callBack);

    int progressCountInView = 0;
    int progressTotalInView = 0;
    float timeLeftOfStay = 0;
};

} // namespace Velmora
