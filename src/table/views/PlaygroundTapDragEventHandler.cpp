/*
 * Turns pointer events on cards into move requests for the level screen, taking the source pile
 * and index from the play controller's model and not from where a view stands. A press puts back
 * any run still carried and records the pointer and card positions; a drag begin fills the carried
 * run, drag moves place it, and the drag end measures the drop and sends the request. The press
 * must come first, because it empties the lists that the drag begin only appends to. The isDrag
 * flag ties the steps together: while it is set clicks are ignored, and while it is clear drag
 * moves do nothing.
 */
#include "table/views/PlaygroundTapDragEventHandler.h"

#include "data/config/SolitaireArtConfigMgr.h"
#include "play/BasePlayCtrl.h"
#include "table/views/AutoRemindTapCard.h"
#include "table/views/GameCardItem.h"
#include "table/views/IPlaygroundGameUI.h"
#include "table/views/PlaygroundCardPosLayer.h"
#include "table/views/PlaygroundLayer.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireMoveType;

void PlaygroundTapDragEventHandler::Init(IPlaygroundGameUI* tempGameUI, PlaygroundLayer* tempPlaygroundLayer,
                                         PlaygroundCardPosLayer* posLayer, BasePlayCtrl* tempPlayCtrl) {
    gameUI = tempGameUI;
    playgroundLayer = tempPlaygroundLayer;
    playgroundPosLayer = posLayer;
    playCtrl = tempPlayCtrl;
    // A starting value only; each drag move replaces it with the interval the layout gives for the
    // source pile's size.
    visibleOffsetInV =
        SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Common_VisibleCardIntervalV_Max);
    dragCards.clear();
    selectCards.clear();
    isDrag = false;
}

// The location is written before the last test, so it can be filled in even when the answer is
// false. Callers use it only after true.
bool PlaygroundTapDragEventHandler::CanPickUp(GameCardItem* card, SolitaireCardLocation& location) const {
    if (!card || !playCtrl || !card->CardDataInView()) {
        return false;
    }
    const auto found = playCtrl->GetCardLocationByCardId(card->CardDataInView()->GetId());
    if (!found) {
        return false;
    }
    location = *found;
    return playCtrl->IsCardMoveAble(*card->CardDataInView(), location.position);
}

std::vector<GameCardItem*>
PlaygroundTapDragEventHandler::GetSelectCardsByLocation(const SolitaireCardLocation& cardLocation) const {
    return playgroundLayer ? playgroundLayer->GetCardsAboveLocation(cardLocation) : std::vector<GameCardItem*>{};
}

void PlaygroundTapDragEventHandler::DropUnfinishedDrag() {
    if (!isDrag) {
        return;
    }
    std::vector<GameCardItem*> carried;
    for (const Handle<GameCardItem>& card : dragCards) {
        if (card) {
            carried.push_back(card.Get());
        }
    }
    // The list and the flag are cleared before the layer is called, so whatever asks during that
    // call already sees no card being dragged.
    dragCards.clear();
    isDrag = false;
    if (playgroundLayer) {
        playgroundLayer->UpdateCardsPos(carried, SolitaireMoveType::Drag, std::nullopt);
    }
}

void PlaygroundTapDragEventHandler::PointDownEventHandler(GameCardItem* card, Vec3 localPos) {
    DropUnfinishedDrag();
    if (!card) {
        return;
    }
    dragBeginLocalPos = Vec2(localPos);
    // The card's place is taken at the press, before it has moved; every later drag position is an
    // offset from it.
    dragBeginCardLocalPos = card->GetNode().LocalPosition();
    dragCards.clear();
    selectCards.clear();
    // The press is shown before the pick-up test, so a card that may not be moved gets it too.
    playgroundLayer->PressCards({card});
    SolitaireCardLocation location;
    if (CanPickUp(card, location)) {
        if (AutoRemindTapCard* remind = playgroundLayer->GetAutoRemindTapCard()) {
            remind->StopAutoTip();
        }
        for (GameCardItem* selected : GetSelectCardsByLocation(location)) {
            selectCards.emplace_back(selected);
        }
    }
}

// Leaves the carried run alone: its release is settled by the drag end, which still needs the list
// and the flag.
void PlaygroundTapDragEventHandler::PointUpEventHandler(GameCardItem*, Vec3) {
    selectCards.clear();
    if (AutoRemindTapCard* remind = playgroundLayer->GetAutoRemindTapCard()) {
        remind->StartAutoRemindCircle(true);
    }
}

void PlaygroundTapDragEventHandler::PointClickEventHandler(GameCardItem* card, Vec3) {
    if (isDrag || !card || !card->CardDataInView() || !playCtrl) {
        return;
    }
    const auto location = playCtrl->GetCardLocationByCardId(card->CardDataInView()->GetId());
    if (!location) {
        return;
    }
    const SolitairePos pos = location->position;
    // Cards in these two piles skip the trigger-area and visibility tests below, so a tap on a
    // stock card that is not visible still deals.
    const bool inDeal = pos == SolitairePos::Close || pos == SolitairePos::Open;
    if (!card->GetTriggerAreaEnable() && !inDeal) {
        return;
    }
    if (!card->CardDataInView()->visible && !inDeal) {
        return;
    }
    // A tap on the stock asks for the draw count, whichever of its cards was hit.
    if (pos == SolitairePos::Close) {
        gameUI->MoveCardsByTap(pos, playCtrl->GetDrawCount(), SolitaireMoveType::DealCard);
        return;
    }
    const int size = static_cast<int>(playCtrl->GetDeskData().GetCardList(pos).size());
    // The tapped card and all above it: in a pile of 7, index 4 gives 3 cards, and the top card at
    // index 6 gives 1.
    const int count = size - location->index;
    // Only the top card of the open pile answers a tap; one further down would give a count above
    // 1.
    if (pos == SolitairePos::Open && count > 1) {
        return;
    }
    gameUI->MoveCardsByTap(pos, count, SolitaireMoveType::Tap);
}

void PlaygroundTapDragEventHandler::DragBeginEventHandler(GameCardItem* card, Vec3 localPos) {
    dragBeginLocalPos = Vec2(localPos);
    SolitaireCardLocation location;
    // When the card may not be picked up, isDrag stays false and the drag moves that follow are
    // ignored.
    if (CanPickUp(card, location)) {
        dragStartPos = location.position;
        isDrag = true;
        for (GameCardItem* carried : GetSelectCardsByLocation(location)) {
            dragCards.emplace_back(carried);
        }
    }
}

void PlaygroundTapDragEventHandler::DragEventHandler(GameCardItem*, Vec3 pointer) {
    if (!isDrag) {
        return;
    }
    const int size = static_cast<int>(playCtrl->GetDeskData().GetCardList(dragStartPos).size());
    visibleOffsetInV = playgroundPosLayer->GetVisibleCardIntervalV(size);
    for (size_t index = 0; index < dragCards.size(); ++index) {
        if (GameCardItem* carried = dragCards[index].Get()) {
            // Card position at the press, plus the pointer's travel, less one interval per card.
            // With the card at (50, 400), the pointer gone from (100, 200) to (130, 180) and an
            // interval of 40, the first card goes to (80, 380) and the third to (80, 300).
            carried->GetNode().SetLocalPosition(dragBeginCardLocalPos + (Vec2(pointer) - dragBeginLocalPos) -
                                                Vec2(0, visibleOffsetInV * static_cast<float>(index)));
        }
    }
    ReorderDragCards();
}

void PlaygroundTapDragEventHandler::DragEndEventHandler(GameCardItem* card, Vec3) {
    if (isDrag && !dragCards.empty() && card && card->CardDataInView()) {
        const auto location = playCtrl->GetCardLocationByCardId(card->CardDataInView()->GetId());
        GameCardItem* first = dragCards.front().Get();
        if (location && first) {
            const int size = static_cast<int>(playCtrl->GetDeskData().GetCardList(location->position).size());
            const int count = size - location->index;
            // The drop is judged by where the first carried card stands now, so this must be read
            // before the list is cleared.
            const SolitairePos endPos = GetDragEndPos(location->position, first->GetNode().LocalPosition(), count);
            dragCards.clear();
            // The drag is over before the request goes out, so the level screen's handling does
            // not find the cards still carried. The request is sent even when no pile takes the
            // run; the end position then says so.
            isDrag = false;
            gameUI->TryMoveCardsByDrag(location->position, endPos, count);
            return;
        }
    }
    // Reached when there was no drag, or when the card, its location or the first view is gone:
    // the state is cleared and no request is made.
    dragCards.clear();
    isDrag = false;
}

SolitairePos PlaygroundTapDragEventHandler::GetDragEndPos(SolitairePos startPos, Vec2 firstCardLocalPos,
                                                          int cardCount) const {
    return playgroundPosLayer->GetDragEndPos(startPos, firstCardLocalPos, cardCount);
}

// Views that no longer exist are left out, and the rest keep their bottom-first order.
void PlaygroundTapDragEventHandler::ReorderDragCards() {
    std::vector<GameCardItem*> carried;
    for (const Handle<GameCardItem>& card : dragCards) {
        if (card) {
            carried.push_back(card.Get());
        }
    }
    playgroundLayer->PutCardsOnMovingLayer(SolitaireMoveType::Drag, carried);
}

const std::vector<int>& PlaygroundTapDragEventHandler::GetDragCardIds() {
    dragCardIds.clear();
    for (const Handle<GameCardItem>& card : dragCards) {
        if (card && card->CardDataInView()) {
            dragCardIds.push_back(card->CardDataInView()->GetId());
        }
    }
    return dragCardIds;
}

bool PlaygroundTapDragEventHandler::CheckInDragList(const GameCardItem* card) const {
    for (const Handle<GameCardItem>& carried : dragCards) {
        if (carried.Get() == card) {
            return true;
        }
    }
    return false;
}

} // namespace Velmora
