#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/EventManager.h"
#include "table/logic/PlaygroundLayout.h"

namespace Velmora {

class BasePlayCtrl;
class PlaygroundLayer;

/// The layout of the card table: where, in the card layer's frame, the card at a pile and index lies, and the layers
/// under which cards are drawn (one a pile, then the moving, drag and top layers, all sharing that frame). It mirrors
/// the anchors for the left hand, re-laying the table through PlaygroundLayer when the setting changes, and gives the
/// drag handler its drop test and score. Pile contents come from the play controller; the arithmetic is
/// PlaygroundLayout's.
class PlaygroundCardPosLayer : public Component, public IEventObserver {
public:
    void Init(BasePlayCtrl* playCtrl, PlaygroundLayer* playgroundLayer, bool isRightHanded);
    /// Captures the right-handed anchors once, and reads the art spacings every time.
    void InitPosValue();
    void UpdateHandDirectionPos();

    Vec2 GetCardPos(SolitairePos pos, int innerIndex, int invisibleCountInPos);
    float GetVisibleCardIntervalV(int cardCountInPos) const { return layout.GetVisibleCardIntervalV(cardCountInPos); }
    /// In the card layer's frame.
    Vec2 GetDealPos(bool isBeforeMove) const;
    bool CheckRectInSidePosArea(SolitairePos pos, Vec2 localPos) const;
    float GetRectInSidePosAreaScore(SolitairePos pos, Vec2 localPos) const;
    /// -1 when no pile takes the run (PlaygroundLayout::GetDragEndPos).
    SolitairePos GetDragEndPos(SolitairePos startPos, Vec2 firstCardLocalPos, int cardCount) const;

    Node* GetCardParentLayer(SolitairePos pos) const;
    /// Where a column's face-down cards lie: all the columns' backs are drawn before any face, so the backs of the
    /// table cost one draw call and the faces of each deck one more. The column's own layer when there is none.
    Node* GetCardFaceDownLayer(SolitairePos pos) const;
    Node* GetCardMovingParentLayer() const { return cardMovingLayer.Get(); }
    Node* GetCardDragParentLayer() const { return cardDragLayer.Get(); }
    Node* GetCardTopParentLayer() const { return cardTopLayer.Get(); }
    Node* GetCardLayer() const { return cardLayer.Get(); }
    /// The magic stick's start, in the world.
    Vec2 GetMagicStickStartWorldPos() const;

    bool IsRightHanded() const { return isRightHanded; }
    const PlaygroundLayout& Layout() const { return layout; }

    std::vector<std::string> ListEventInterests() override { return {"ui_gameplay_refresh_handdirection"}; }
    void HandleEvent(EventData& e) override;

    std::vector<Handle<Node>> finalTargetImages;
    std::vector<Handle<Node>> deskTargetImages;
    Handle<Node> resetDealImage;
    Handle<Node> posDesk0;
    Handle<Node> posOpen;
    Handle<Node> closeHintTipImage;
    Handle<Node> openTopBtn;
    Handle<Node> resetDealBtn;
    Handle<Node> posDealBeforeMove;
    Handle<Node> posDealAfterMove;
    Handle<Node> magicStickStartPos;
    std::vector<Handle<Node>> cardPosParents;
    /// One for each column, drawn after the stock and before the waste.
    std::vector<Handle<Node>> faceDownParents;
    Handle<Node> cardMovingLayer;
    Handle<Node> cardDragLayer;
    Handle<Node> cardTopLayer;
    Handle<Node> cardLayer;
    VELMORA_FIELDS(finalTargetImages, deskTargetImages, resetDealImage, posDesk0, posOpen, closeHintTipImage,
                   openTopBtn, resetDealBtn, posDealBeforeMove, posDealAfterMove, magicStickStartPos, cardPosParents,
                   faceDownParents, cardMovingLayer, cardDragLayer, cardTopLayer, cardLayer)

    void Validate(std::vector<std::string>& faults) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Vec2 LocalOf(const Handle<Node>& node) const;
    void PlaceAt(const Handle<Node>& node, Vec2 local) const;
    const SolitaireDeskData& Desk() const;

    BasePlayCtrl* playCtrl = nullptr;
    Handle<PlaygroundLayer> playgroundLayer;
    bool isRightHanded = true;
    bool captured = false;
    /// As the template holds them, captured once.
    PlaygroundAnchors rightHanded;
    PlaygroundLayout layout;

public:
    static constexpr float CARD_INTERVAL_H_DESK = PlaygroundLayout::CARD_INTERVAL_H_DESK;
    static constexpr float CARD_INTERVAL_H_FINAL = PlaygroundLayout::CARD_INTERVAL_H_FINAL;
    static constexpr float CARD_SIZE_H = PlaygroundLayout::CARD_SIZE_H;
    static constexpr float CARD_SIZE_V = PlaygroundLayout::CARD_SIZE_V;

    // The layout's spacings and right-handed anchors by the names the table knows them by. They are the layout
    // object's own values, not copies, so each is declared after what it names.
    float& cardIntervalInOpenH = layout.spacing.openH;
    float& visibleCardIntervalVMax = layout.spacing.visibleVMax;
    float& visibleCardIntervalVMin = layout.spacing.visibleVMin;
    float& invisibleCardIntervalV = layout.spacing.invisibleV;
    const Vec2& rightHandPosClose = rightHanded.close;
    const Vec2& rightHandPosOpen = rightHanded.open;
    const Vec2& rightHandPosFinal0 = rightHanded.final0;
    const Vec2& rightHandPosDesk0 = rightHanded.desk0;
    const Vec2& rightHandPosDeal = rightHanded.dealBefore;
    const Vec2& rightHandPosOpenTopBtn = rightHanded.openTopBtn;
    const Vec2& rightHandPosCloseTip = rightHanded.closeTip;
};

} // namespace Velmora
