#pragma once

#include "engine/core/Callback.h"
#include "table/views/CommonPokerCardItem.h"

namespace Velmora {

class Node;

/// The ghost card that the hint glides across the table, from the template "GameCardItemForMovingHint": a face
/// half and a back half, of which one shows, a highlight that fades in and out, and the point above it where the
/// hint arrow goes. The card table makes it and gives it back to the pool.
class CommonPokerCardItemForMoveHint : public CommonPokerCardItem {
public:
    Handle<Node> cardFaceLayer;
    Handle<Node> cardBackLayer;
    Handle<SpriteImage> cardBackImage;
    Handle<SpriteImage> hintEffect;
    Handle<CanvasGroup> hintEffectCG;
    Handle<Node> arrowPoint;
    VELMORA_FIELDS_AFTER(CommonPokerCardItem, cardFaceLayer, cardBackLayer, cardBackImage, hintEffect, hintEffectCG,
                         arrowPoint)

    /// The face half when visible, else the back half with the back row's picture.
    void FillCardBack(bool isVisible) override;
    /// Fades the highlight in, or out: for the idle reminder the highlight fades, for the hint button's hint the
    /// whole card. `callbackOnFinish` may be empty.
    void HintFadeEffect(bool isFadeIn, Action<> callbackOnFinish, bool isAutoHint);
    /// Ends every tween on the highlight, the content and the card's place.
    void StopHintEffect();
    void RemoveSelfFromPlayGround();
    void SetSortOrder(int /*baseSortOrder*/) {}
    Node* ArrowPoint() const { return arrowPoint; }
};

} // namespace Velmora
