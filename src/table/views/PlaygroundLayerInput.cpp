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

namespace Velmora {

void PlaygroundLayer::BindTriggerAreas() {
    if (fullScreenTriggerArea) {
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
    if (RectUITriggerArea* area = openTopTriggerArea.Get()) {
        const auto forward = [this](PointerKind kind) {
            return Action<const PointerEvent&>{
                this, [this, kind](const PointerEvent& event) { ForwardOpenTop(kind, event); }};
        };
        area->PointDownEventHandler = forward(PointerKind::Down);
        area->PointUpEventHandler = forward(PointerKind::Up);
        area->PointClickEventHandler = forward(PointerKind::Click);
        area->DragBeginEventHandler = forward(PointerKind::DragBegin);
        area->DragEventHandler = forward(PointerKind::Drag);
        area->DragEndEventHandler = forward(PointerKind::DragEnd);
    }
}

void PlaygroundLayer::OnClickDealCloseArea(const PointerEvent&) {
    if (LifeState() != GameLevelLifeState::InGame || !playCtrl) {
        return;
    }
    const auto& desk = Desk();
    const int stock = static_cast<int>(desk.GetCardList(SolitairePos::Close).size());
    const int waste = static_cast<int>(desk.GetCardList(SolitairePos::Open).size());
    if (stock == 0 && waste > 0) {
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_game_flip);
        if (gameUI) {
            gameUI->OnClickDealReset(SolitaireStep(SolitairePos::Open, SolitairePos::Close, waste));
        }
    } else if (stock > 0) {
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_game_flip);
        if (tapDragEventHandler) {
            tapDragEventHandler->PointClickEventHandler(GetCloseTopCardItem(), Vec3(0));
        }
    }
    StopHint();
    if (autoRemindUI) {
        autoRemindUI->StartAutoRemindCircle(true);
    }
    if (gameUI) {
        gameUI->StartRemindUseItemCircle(true);
    }
}

void PlaygroundLayer::ForwardOpenTop(PointerKind kind, const PointerEvent& event) {
    if (LifeState() != GameLevelLifeState::InGame) {
        return;
    }
    GameCardItem* card = GetOpenTopCardItem();
    PlaygroundTapDragEventHandler* handler = tapDragEventHandler.get();
    if (card && handler && handler->IsActive()) {
        Node* frame =
            openTopTriggerParent ? openTopTriggerParent.Get() : (cardPosLayer ? cardPosLayer->GetCardLayer() : nullptr);
        const Vec2 local = frame ? frame->ToLocal(event.WorldPosition()) : event.WorldPosition();
        switch (kind) {
        case PointerKind::Down: handler->PointDownEventHandler(card, Vec3(local, 0)); break;
        case PointerKind::Up: handler->PointUpEventHandler(card, Vec3(local, 0)); break;
        case PointerKind::Click: handler->PointClickEventHandler(card, Vec3(0)); break;
        case PointerKind::DragBegin: handler->DragBeginEventHandler(card, Vec3(local, 0)); break;
        case PointerKind::Drag: handler->DragEventHandler(card, Vec3(local, 0)); break;
        case PointerKind::DragEnd: handler->DragEndEventHandler(card, Vec3(local, 0)); break;
        }
    }
    if (kind == PointerKind::Up) {
        if (autoRemindUI) {
            autoRemindUI->StartAutoRemindCircle(true);
        }
        if (gameUI) {
            gameUI->StartRemindUseItemCircle(true);
        }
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

bool PlaygroundLayer::IsNormalHinting() const {
    return cardHintLayer && cardHintLayer->IsHinting();
}

void PlaygroundLayer::PressCards(const CardList&) {
    StopHint();
}

void PlaygroundLayer::CreateOneMoveHintCard(const SolitaireCardData& cardData,
                                            Action<CommonPokerCardItemForMoveHint*> callBack) {
    const int cardId = cardData.GetId();
    const bool visible = cardData.visible;
    AASceneObjectPool::GetSceneObject(
        moveHintCardTemplate,
        {this, [this, cardId, visible, callBack](Node* made) {
             auto* ghost = made ? made->GetComponent<CommonPokerCardItemForMoveHint>() : nullptr;
             Node* top = cardPosLayer ? cardPosLayer->GetCardTopParentLayer() : nullptr;
             if (!ghost || !top) {
                 Debugger::LogDError("error in CreateOneMoveHintCard");
                 AASceneObjectPool::RecycleSceneObject(made);
                 return;
             }
             made->SetParent(top);
             made->SetLocalPosition(Vec2(0));
             made->SetRotation(0);
             made->SetScale(1);
             made->SetActive(true);
             const PlaygroundLook look = gameUI ? gameUI->GetPlaygroundLook() : PlaygroundLook{};
             const int deckId = gameUI ? gameUI->GetCardDeckIdByCardID(cardId) : 1;
             const CardDeckConfigEasy* deck = CardDeckConfigMgr::Instance().GetCardDeckConfigData(deckId);
             const CardBonusData* bonus = playCtrl ? playCtrl->GetBonusCardData(cardId, 0, true) : nullptr;
             ghost->Init(deck ? *deck : CardDeckConfigEasy{}, look.cardBackConfig, static_cast<PokerCardId>(cardId),
                         look.isCardFontBoldFaced, visible,
                         bonus ? std::optional<CardBonusData>(*bonus) : std::nullopt);
             callBack(ghost);
         }});
}

} // namespace Velmora
