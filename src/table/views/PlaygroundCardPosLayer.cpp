/*
 * Turns piles and card indices into positions in the card layer's frame, and moves the table's
 * marker nodes to suit the player's hand. The marker positions are captured once as right-handed
 * anchors; the anchors in use are derived from them for the current hand and written back to the
 * nodes. Position and drop queries pass the controller's desk to the layout object, which does the
 * arithmetic. Init must run before the hand can be applied, since it captures the nodes before
 * they are moved.
 */
#include "table/views/PlaygroundCardPosLayer.h"

#include "data/config/SolitaireArtConfigMgr.h"
#include "framework/Components.h"
#include "play/BasePlayCtrl.h"
#include "table/views/PlaygroundLayer.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireMoveType;
using KlondikeSolitaireSDK::ToIndex;

void PlaygroundCardPosLayer::OnStart() {
    if (EventComponent* events = GameMain::Event()) {
        events->RegisterObserver(this);
    }
}

// Undoes the registration made in OnStart, so the event component does not keep an observer that
// is gone.
void PlaygroundCardPosLayer::OnDestroy() {
    if (EventComponent* events = GameMain::Event()) {
        events->RemoveObserver(this);
    }
}

// The parents are indexed by pile, hence one for each of the 13. faceDownParents is not checked
// because GetCardFaceDownLayer falls back to the pile's own layer.
void PlaygroundCardPosLayer::Validate(std::vector<std::string>& faults) {
    if (finalTargetImages.size() != 4) {
        faults.push_back("PlaygroundCardPosLayer needs 4 finalTargetImages");
    }
    if (deskTargetImages.size() != 7) {
        faults.push_back("PlaygroundCardPosLayer needs 7 deskTargetImages");
    }
    if (cardPosParents.size() != SolitaireDeskData::kPileCount) {
        faults.push_back("PlaygroundCardPosLayer needs 13 cardPosParents");
    }
}

void PlaygroundCardPosLayer::Init(BasePlayCtrl* tempPlayCtrl, PlaygroundLayer* tempPlaygroundLayer,
                                  bool tempIsRightHanded) {
    playCtrl = tempPlayCtrl;
    playgroundLayer = tempPlaygroundLayer;
    // The anchors are captured before UpdateHandDirectionPos moves the nodes. The anchors
    // InitPosValue derives still use the previous hand, and the update below derives them again
    // with the new one.
    InitPosValue();
    isRightHanded = tempIsRightHanded;
    UpdateHandDirectionPos();
}

// Goes through world space, so the node may sit under a different parent than the cards. A missing
// node or card layer gives the origin.
Vec2 PlaygroundCardPosLayer::LocalOf(const Handle<Node>& node) const {
    if (!node || !cardLayer) {
        return Vec2(0);
    }
    return cardLayer->ToLocal(node->WorldPosition());
}

void PlaygroundCardPosLayer::PlaceAt(const Handle<Node>& node, Vec2 local) const {
    if (node && cardLayer) {
        node->SetWorldPosition(cardLayer->ToWorld(local));
    }
}

void PlaygroundCardPosLayer::InitPosValue() {
    // Once the left-hand layout has been applied the nodes no longer stand where the template put
    // them, so a second capture would store mirrored positions as right-handed ones.
    if (!captured) {
        captured = true;
        rightHanded.close = LocalOf(resetDealImage);
        rightHanded.open = LocalOf(posOpen);
        rightHanded.final0 = finalTargetImages.empty() ? Vec2(0) : LocalOf(finalTargetImages.front());
        rightHanded.desk0 = LocalOf(posDesk0);
        rightHanded.dealBefore = LocalOf(posDealBeforeMove);
        rightHanded.openTopBtn = LocalOf(openTopBtn);
        rightHanded.closeTip = LocalOf(closeHintTipImage);
    }
    // The interval names are references into layout.spacing, so these assignments change the
    // layout itself. They come before ForHand, which needs the open-area interval.
    visibleCardIntervalVMax =
        SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Common_VisibleCardIntervalV_Max);
    visibleCardIntervalVMin =
        SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Common_VisibleCardIntervalV_Min);
    invisibleCardIntervalV =
        SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Common_InvisibleCardIntervalV);
    cardIntervalInOpenH = SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Common_OpenAreaIntervalH);
    layout.spacing.lookThrough =
        SolitaireArtConfigMgr::GetValueByKey<bool>(SolitaireArtConfigEnum::Design_DebugLookThrough);
    layout.anchors = PlaygroundLayout::ForHand(rightHanded, cardIntervalInOpenH, isRightHanded);
}

// Derives the anchors from the right-handed capture each time, never from where the nodes stand
// now, so switching hands back and forth adds up no drift.
void PlaygroundCardPosLayer::UpdateHandDirectionPos() {
    layout.anchors = PlaygroundLayout::ForHand(rightHanded, cardIntervalInOpenH, isRightHanded);
    const PlaygroundAnchors& anchors = layout.anchors;
    PlaceAt(resetDealImage, anchors.close);
    PlaceAt(posOpen, anchors.open);
    PlaceAt(posDesk0, anchors.desk0);
    PlaceAt(posDealBeforeMove, anchors.dealBefore);
    for (size_t index = 0; index < finalTargetImages.size(); ++index) {
        // The piles are spaced from the first one: index 3 lies three intervals along x from
        // final0, at the same height. The columns below follow the same scheme from desk0.
        PlaceAt(finalTargetImages[index], anchors.final0 + Vec2(static_cast<float>(index) * CARD_INTERVAL_H_FINAL, 0));
    }
    for (size_t index = 0; index < deskTargetImages.size(); ++index) {
        PlaceAt(deskTargetImages[index], anchors.desk0 + Vec2(static_cast<float>(index) * CARD_INTERVAL_H_DESK, 0));
    }
    PlaceAt(closeHintTipImage, anchors.closeTip);
    PlaceAt(resetDealBtn, anchors.close);
    PlaceAt(openTopBtn, anchors.openTopBtn);
}

const SolitaireDeskData& PlaygroundCardPosLayer::Desk() const {
    // Static so that a reference can be returned without a controller; queries then see an empty
    // desk.
    static const SolitaireDeskData empty;
    return playCtrl ? playCtrl->GetDeskData() : empty;
}

Vec2 PlaygroundCardPosLayer::GetCardPos(SolitairePos pos, int innerIndex, int invisibleCountInPos) {
    // A maximum interval of zero or less is taken to mean that the spacings have not been read
    // yet, so a query made before Init loads them. This is why the method is not const.
    if (visibleCardIntervalVMax <= 0) {
        InitPosValue();
    }
    // A position that is not one of the piles has no slot, so the card is placed at the deal's
    // starting point.
    if (ToIndex(pos) < 0 || ToIndex(pos) >= SolitaireDeskData::kPileCount) {
        return GetDealPos(true);
    }
    return layout.GetCardPos(Desk(), pos, innerIndex, invisibleCountInPos);
}

// Read from the node at each call, not from the stored anchors, so it follows the node wherever it
// has been placed.
Vec2 PlaygroundCardPosLayer::GetDealPos(bool isBeforeMove) const {
    return LocalOf(isBeforeMove ? posDealBeforeMove : posDealAfterMove);
}

bool PlaygroundCardPosLayer::CheckRectInSidePosArea(SolitairePos pos, Vec2 localPos) const {
    return layout.CheckRectInSidePosArea(Desk(), pos, localPos);
}

float PlaygroundCardPosLayer::GetRectInSidePosAreaScore(SolitairePos pos, Vec2 localPos) const {
    return layout.GetRectInSidePosAreaScore(Desk(), pos, localPos);
}

SolitairePos PlaygroundCardPosLayer::GetDragEndPos(SolitairePos startPos, Vec2 firstCardLocalPos, int cardCount) const {
    if (!playCtrl) {
        return SolitairePos::None;
    }
    // The layout works with the geometry and asks the controller through the callback whether a
    // run may move. The callback uses playCtrl unchecked, which the test above allows.
    return layout.GetDragEndPos(
        Desk(), startPos, firstCardLocalPos, cardCount,
        [this](SolitairePos start, SolitairePos end, int count) { return playCtrl->CanMoveByDrag(start, end, count); });
}

Node* PlaygroundCardPosLayer::GetCardParentLayer(SolitairePos pos) const {
    const int index = ToIndex(pos);
    // Checked against the vector's real size, so a short list gives null instead of a read past
    // its end. An unset entry gives null as well.
    if (index < 0 || index >= static_cast<int>(cardPosParents.size())) {
        return nullptr;
    }
    return cardPosParents[index].Get();
}

Node* PlaygroundCardPosLayer::GetCardFaceDownLayer(SolitairePos pos) const {
    // Columns count from Desk0, so the third column gives 2. Piles before Desk0 give a negative
    // number and use their ordinary layer.
    const int column = ToIndex(pos) - ToIndex(SolitairePos::Desk0);
    if (column >= 0 && column < static_cast<int>(faceDownParents.size()) && faceDownParents[column]) {
        return faceDownParents[column].Get();
    }
    return GetCardParentLayer(pos);
}

Vec2 PlaygroundCardPosLayer::GetMagicStickStartWorldPos() const {
    return magicStickStartPos ? magicStickStartPos->WorldPosition() : Vec2(0);
}

void PlaygroundCardPosLayer::HandleEvent(EventData& e) {
    if (e.Name() != "ui_gameplay_refresh_handdirection") {
        return;
    }
    // A body that is not a bool leaves the current hand as it is, and the table is still laid out
    // again.
    if (const bool* right = e.BodyAs<bool>()) {
        isRightHanded = *right;
    }
    // The anchors change before the cards are refreshed, so positions the refresh asks for here
    // already belong to the new hand.
    UpdateHandDirectionPos();
    if (playgroundLayer) {
        playgroundLayer->UpdateCardsState(SolitaireMoveType::HandDirection, std::nullopt);
    }
}

VELMORA_COMPONENT(PlaygroundCardPosLayer);

} // namespace Velmora
