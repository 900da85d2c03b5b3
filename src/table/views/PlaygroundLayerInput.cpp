// The table's own hit areas (the stock, the top of the waste and the two full-screen areas) and the hints, which it
// forwards to the hint layer.

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "play/BasePlayCtrl.h"
#include "table/logic/CardDeckConfigMgr.h"
#include "table/logic/PokerCardId.h"
#include "table/views/AutoRemindTapCard.h"
#include "table/views/CommonPokerCardItemForMoveHint.h"
#include "table/views/GameCardItem.h"
#include "table/views/IPlaygroundGameUI.h"
#include "table/views/PlaygroundCardHintLayer.h"
#include "table/views/PlaygroundCardPosLayer.h"
#include "table/views/PlaygroundLayer.h"
#include "table/views/PlaygroundTapDragEventHandler.h"
#include "table/views/RectUITriggerArea.h"
#include "utils/Debugger.h"
#include "utils/scene/ToolTransform.h"

namespace Velmora {

// Each area is optional, and a missing one is skipped. Handlers are assigned rather than added, so
// each area keeps one handler per event.
void PlaygroundLayer::BindTriggerAreas() {
    if (fullScreenTriggerArea) {
        // gameUI is tested when the click arrives, not when the handler is bound, so the areas can
        // be bound before the UI is set.
        fullScreenTriggerArea->PointClickEventHandler = {this, [this](const PointerEvent&) {
                                                             if (gameUI) {
                                                                 gameUI->OnClickFullScreen();
                                                             }
                                                         }};
    }
    if (fullScreenTriggerAreaBottom) {
        fullScreenTriggerAreaBottom->PointClickEventHandler = {this, [this](const PointerEvent&) {
                                                                   if (gameUI) {
                                                                       gameUI->OnClickFullScreenBottom();
                                                                   }
                                                               }};
    }
    if (closeResetTriggerArea) {
        closeResetTriggerArea->PointClickEventHandler = {this, &PlaygroundLayer::OnClickDealCloseArea};
    }
    // The top of the waste can be tapped or dragged, so this area passes on the whole press, click
    // and drag sequence, while the stock area above reacts to a click alone.
    if (RectUITriggerArea* area = openTopTriggerArea.Get()) {
        area->PointDownEventHandler = {this, &PlaygroundLayer::OpenTopPointDownEventHandler};
        area->PointUpEventHandler = {this, &PlaygroundLayer::OpenTopPointUpEventHandler};
        area->PointClickEventHandler = {this, &PlaygroundLayer::OpenTopPointClickEventHandler};
        area->DragBeginEventHandler = {this, &PlaygroundLayer::OpenTopDragBeginEventHandler};
        area->DragEventHandler = {this, &PlaygroundLayer::OpenTopDragEventHandler};
        area->DragEndEventHandler = {this, &PlaygroundLayer::OpenTopDragEndEventHandler};
    }
}

// A click on the stock does one of three things, decided by the model's pile sizes. An empty stock
// with cards in the waste turns the waste back, a stock with cards draws, and with both empty
// neither happens and no sound plays.
void PlaygroundLayer::OnClickDealCloseArea(const PointerEvent&) {
    if (LifeState() != GameLevelLifeState::InGame || !playCtrl) {
        return;
    }
    // The stock area takes no press, so a drag left unfinished is dropped here, before the draw.
    if (tapDragEventHandler) {
        tapDragEventHandler->DropUnfinishedDrag();
    }
    const auto& desk = Desk();
    const int stock = static_cast<int>(desk.GetCardList(SolitairePos::Close).size());
    const int waste = static_cast<int>(desk.GetCardList(SolitairePos::Open).size());
    // With stock 0 and waste 24, the UI gets a step from Open to Close with a count of 24, so the
    // whole waste goes back in one step.
    if (stock == 0 && waste > 0) {
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_game_flip);
        if (gameUI) {
            gameUI->OnClickDealReset(SolitaireStep(SolitairePos::Open, SolitairePos::Close, waste));
        }
    } else if (stock > 0) {
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_game_flip);
        if (tapDragEventHandler) {
            // The draw takes the same path as a tap on a card view, with the top stock card as the
            // tapped card. The position is zero because a draw does not depend on where the area
            // was hit.
            tapDragEventHandler->PointClickEventHandler(GetCloseTopCardItem(), Vec3(0));
        }
    }
    // This part runs for all three outcomes. Even a click with both piles empty counts as player
    // activity, so it ends the hint and restarts both reminder timers.
    StopHint();
    if (autoRemindUI) {
        autoRemindUI->StartAutoRemindCircle(true);
    }
    if (gameUI) {
        gameUI->StartRemindUseItemCircle(true);
    }
}

// The gate shared by the six handlers below. A null result means the event is to be ignored, and
// localPos is written only when a card is returned.
GameCardItem* PlaygroundLayer::GetOpenTopTarget(const PointerEvent& event, Vec3& localPos) const {
    if (LifeState() != GameLevelLifeState::InGame) {
        return nullptr;
    }
    GameCardItem* card = GetOpenTopCardItem();
    // The handler is tested here together with its active state, which is why the callers use
    // tapDragEventHandler without a test of their own once they hold a card.
    if (!card || !tapDragEventHandler || !tapDragEventHandler->IsActive()) {
        return nullptr;
    }
    // The same conversion as the card views', so that a run carried through this area keeps the card layer's frame.
    Node* frame =
        openTopTriggerParent ? openTopTriggerParent.Get() : (cardPosLayer ? cardPosLayer->GetCardLayer() : nullptr);
    // Stays at (0, 0) when there is neither a trigger parent nor a card layer to convert into.
    Vec2 local{0};
    if (frame) {
        ToolTransform::ScreenPointToLocalPointInRectangle(*frame, event.pixel, local);
    }
    localPos = Vec3(local, 0);
    return card;
}

void PlaygroundLayer::OpenTopPointDownEventHandler(const PointerEvent& event) {
    Vec3 local{0};
    if (GameCardItem* card = GetOpenTopTarget(event, local)) {
        tapDragEventHandler->PointDownEventHandler(card, local);
    }
}

void PlaygroundLayer::OpenTopPointUpEventHandler(const PointerEvent& event) {
    // Checked here as well as in GetOpenTopTarget, because a null card alone must not stop the
    // timers below. In a running level they restart on release even if the waste has no card to
    // give.
    if (LifeState() != GameLevelLifeState::InGame) {
        return;
    }
    Vec3 local{0};
    if (GameCardItem* card = GetOpenTopTarget(event, local)) {
        tapDragEventHandler->PointUpEventHandler(card, local);
    }
    if (autoRemindUI) {
        autoRemindUI->StartAutoRemindCircle(true);
    }
    if (gameUI) {
        gameUI->StartRemindUseItemCircle(true);
    }
}

void PlaygroundLayer::OpenTopPointClickEventHandler(const PointerEvent& event) {
    Vec3 local{0};
    if (GameCardItem* card = GetOpenTopTarget(event, local)) {
        // The converted position is dropped and zero is passed, as for the click on the stock.
        // Only the press, release and drag events carry a real position.
        tapDragEventHandler->PointClickEventHandler(card, Vec3(0));
    }
}

void PlaygroundLayer::OpenTopDragBeginEventHandler(const PointerEvent& event) {
    Vec3 local{0};
    if (GameCardItem* card = GetOpenTopTarget(event, local)) {
        tapDragEventHandler->DragBeginEventHandler(card, local);
    }
}

// The card is looked up again for every event and is not remembered from the start of the drag.
// The tap and drag handler therefore receives whatever GetOpenTopCardItem returns at that moment.
void PlaygroundLayer::OpenTopDragEventHandler(const PointerEvent& event) {
    Vec3 local{0};
    if (GameCardItem* card = GetOpenTopTarget(event, local)) {
        tapDragEventHandler->DragEventHandler(card, local);
    }
}

void PlaygroundLayer::OpenTopDragEndEventHandler(const PointerEvent& event) {
    Vec3 local{0};
    if (GameCardItem* card = GetOpenTopTarget(event, local)) {
        tapDragEventHandler->DragEndEventHandler(card, local);
    }
}

void PlaygroundLayer::ShowHintSteps(const std::vector<SolitaireStep>& steps) {
    if (cardHintLayer) {
        cardHintLayer->ShowHintSteps(steps);
    }
}

void PlaygroundLayer::StopHint() {
    if (cardHintLayer) {
        cardHintLayer->StopHint();
    }
}

// The flag is ignored, so the reminder looks the same for either value.
void PlaygroundLayer::ShowAutoRemindTapCard(const SolitaireStep& step, bool) {
    if (cardHintLayer) {
        cardHintLayer->ShowAutoRemindTapCard(step);
    }
}

void PlaygroundLayer::StopAutoRemindTapCard() {
    if (cardHintLayer) {
        cardHintLayer->StopAutoRemindTapCard(true);
    }
}

// Without a hint layer the answer is false, so callers need no test of their own.
bool PlaygroundLayer::IsNormalHinting() const {
    return cardHintLayer && cardHintLayer->IsHinting();
}

// Which cards were pressed does not matter: any press ends the hint.
void PlaygroundLayer::PressCards(const CardList&) {
    StopHint();
}

// Takes a ghost card from the pool, places it on the top layer and dresses it like the real card.
// callBack runs only on success, so a caller must not count on being called.
void PlaygroundLayer::CreateOneMoveHintCard(const SolitaireCardData& cardData,
                                            Action<CommonPokerCardItemForMoveHint*> callBack) {
    // The id and the visible flag are copied out because the pool may deliver the node after
    // cardData, a reference, has gone.
    const int cardId = cardData.GetId();
    const bool visible = cardData.visible;
    AASceneObjectPool::GetSceneObjectByKey(
        moveHintCardTemplate,
        {this, [this, cardId, visible, callBack](Node* made) {
             auto* ghost = made ? made->GetComponent<CommonPokerCardItemForMoveHint>() : nullptr;
             Node* top = cardPosLayer ? cardPosLayer->GetCardTopParentLayer() : nullptr;
             if (!ghost || !top) {
                 Debugger::LogDError("error in CreateOneMoveHintCard");
                 AASceneObjectPool::RecycleSceneObject(made);
                 return;
             }
             // A pooled node can still carry the parent, place, turn and scale of its last use, so
             // all of them are set before it is shown.
             made->SetParent(top);
             made->SetLocalPosition(Vec2(0));
             made->SetRotation(0);
             made->SetScale(1);
             made->SetActive(true);
             // Without a UI the ghost falls back to a default look and deck 1, and a deck missing
             // from the config gives an empty deck config. The ghost still appears in each case.
             const PlaygroundLook look = gameUI ? gameUI->GetPlaygroundLook() : PlaygroundLook{};
             const int deckId = gameUI ? gameUI->GetCardDeckIdByCardID(cardId) : 1;
             const CardDeckConfigEasy* deck = CardDeckConfigMgr::Instance().GetCardDeckConfigData(deckId);
             const CardBonusData* bonus = playCtrl ? playCtrl->GetBonusCardData(cardId, 0, true) : nullptr;
             ghost->Init(deck ? *deck : CardDeckConfigEasy{}, look.cardBackConfig, static_cast<PokerCardId>(cardId),
                         look.isCardFontBoldFaced, visible,
                         bonus ? std::optional<CardBonusData>(*bonus) : std::nullopt);
             // Called last, so the receiver gets a ghost that is already placed, active and
             // initialised.
             callBack(ghost);
         }});
}

} // namespace Velmora
