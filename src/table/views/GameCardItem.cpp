/*
 * Draws a pooled playing card, turns it, glides it between piles and passes its pointer events on.
 * Binding a card fills the view's state, draws it and joins the event bus, through which flip ends
 * and changes of font, face or back arrive. A flip switches touch off and a coroutine waits for
 * the shared turn-over state to reach End, which the clip's end event or the end of the clip sets.
 * A glide replaces the one before it and reports through a callback. Going back to the pool kills
 * the tweens, resets the view and leaves the bus.
 */
#include "table/views/GameCardItem.h"

#include <glm/geometric.hpp>

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "data/config/SoundConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/SpriteImage.h"
#include "framework/Components.h"
#include "home/logic/PlayerSettingCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/PlatformUtil.h"
#include "table/views/RectUITriggerArea.h"
#include "ui/window/UIUtil.h"
#include "utils/scene/ToolTransform.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireCardLocation;
using KlondikeSolitaireSDK::SolitaireCardPtr;
using KlondikeSolitaireSDK::SolitaireMoveType;
using KlondikeSolitaireSDK::SolitairePos;

namespace {

constexpr const char* kFlipOpenEnd = "FlipOpenEnd";
constexpr const char* kFlipCloseEnd = "FlipCloseEnd";
constexpr const char* kRefreshFont = "ui_gameplay_refresh_cardfont";
constexpr const char* kRefreshFace = "ui_gameplay_refresh_cardface";
constexpr const char* kRefreshBack = "ui_gameplay_refresh_cardback";
constexpr float kAutoRemindSeconds = 1.2f;

// True for the two deal piles; a move from one to the other gets no scale pulse.
bool IsInDeal(SolitairePos pos) {
    return pos == SolitairePos::Close || pos == SolitairePos::Open;
}

} // namespace

void GameCardItem::SetCardData(SolitaireCardPtr cardData, bool isFontBold, const CardBackSourceConfig& backConfig,
                               const CardDeckConfig& faceConfig, std::optional<CardBonusData> bonusData) {
    // Stored before the shorter overload runs, because that one draws the card at once from this
    // row.
    cardFaceConfig = faceConfig;
    SetCardData(std::move(cardData), isFontBold, backConfig, bonusData);
}

void GameCardItem::SetCardData(SolitaireCardPtr cardData, bool isFontBold, const CardBackSourceConfig& backConfig,
                               std::optional<CardBonusData> bonusData) {
    cardDataInView = std::move(cardData);
    // Without a table or a card the last known location stays as it was.
    if (IGameCardTable* table = GetPlaygroundLayer(); table && cardDataInView) {
        lastLogicLocation = table->GetCardLocationByCardId(cardDataInView->GetId());
    }
    isBoldFaced = isFontBold;
    cardBackConfig = backConfig;
    cardBonusDataInView = bonusData;
    UpdateContent();
    SetBonusIconState(0);
    Subscribe();
}

void GameCardItem::UpdateContent() {
    UpdateCardBack();
    if (cardDataInView) {
        // Item id 0 stands for a card without a reward. The whole set is kept, so that a font
        // change can later replace the number picture alone.
        faceSprites =
            CardDeckConfigMgr::Instance().GetFaceSprites(cardFaceConfig.Id, cardDataInView->GetId(), isBoldFaced,
                                                         cardBonusDataInView ? cardBonusDataInView->bonusItemId : 0);
        UIUtil::SetSpriteByKey(cardFace, faceSprites.face);
        UIUtil::SetSpriteByKey(cardNum, faceSprites.num);
        UIUtil::SetSpriteByKey(smallSuit, faceSprites.smallSuit);
        UIUtil::SetSpriteByKey(centerSuit, faceSprites.centerSuit);
        if (cardBonusDataInView) {
            UIUtil::SetSpriteByKey(bonusIcon, faceSprites.bonus);
        }
    }
    // Makes a reused card visible again, since ResetState leaves the content at alpha 0.
    if (contentCanvasGroup) {
        contentCanvasGroup->alpha = 1;
    }
}

void GameCardItem::UpdateCardBack() {
    UIUtil::SetSpriteByKey(cardBack, cardBackConfig.CardBackName);
}

void GameCardItem::UpdateCardNum() {
    if (!cardDataInView) {
        return;
    }
    faceSprites.num = CardDeckConfigMgr::Instance().GetNumRes(cardFaceConfig.Id, cardDataInView->suit,
                                                              cardDataInView->num, isBoldFaced);
    UIUtil::SetSpriteByKey(cardNum, faceSprites.num);
}

bool GameCardItem::SetShowState(bool newShowState, bool withAni, bool isInDealArea, Action<> callbackOnComplete,
                                bool withSound) {
    // A request for the state already recorded never flips, even with `withAni`, and its callback
    // is dropped. The false result tells the caller not to wait for it.
    if (!withAni || newShowState == showStateInView) {
        SetShowStateImmediately(newShowState, ShowStateRefreshType::Normal);
        return false;
    }
    // Recorded before the flip starts, so a second request for the same side during the flip takes
    // the branch above and starts no second routine.
    showStateInView = newShowState;
    turnOverState = CardTurnOverState::TurningOver;
    SetTriggerAreaEnable(false);
    StartRoutine(FlipRoutine(++flipSerial, newShowState, isInDealArea, std::move(callbackOnComplete), withSound));
    return true;
}

// Waits on `turnOverState`, which all flips of this card share. If flip 2 overtakes flip 1,
// `flipSerial` is 2, so routine 1 no longer ends the turn by itself; it leaves the loop once the
// state is End, and still runs its own callback.
Routine GameCardItem::FlipRoutine(int flip, bool newShowState, bool isInDealArea, Action<> callbackOnComplete,
                                  bool withSound) {
    if (withSound) {
        SoundConfigManager::PlayAudio("au_common_click");
    }
    AnimatorPlayback playback;
    if (animator) {
        // In the deal area the card takes its final pose with no clip. The pose's end event can
        // set End inside this call, and then the loop below is not entered.
        if (isInDealArea) {
            PlayPose(newShowState ? "Show" : "Hide");
        } else {
            playback = animator->Play(newShowState ? "FlipOpen" : "FlipClose");
        }
    }
    while (turnOverState != CardTurnOverState::End) {
        // Should a clip lack its end event, the flip still ends with its clip, so no card stays untouchable.
        if (flip == flipSerial && (!animator || playback.IsDone())) {
            FinishTurnOver();
            break;
        }
        co_await NextFrame();
    }
    // The model has the last word: if the card's `visible` changed while the clip ran, the pose
    // follows the model and not the side first asked for. TurnOverFinish gets past both early
    // returns, so the pose is written even though the state was recorded at the start.
    SetShowStateImmediately(cardDataInView ? cardDataInView->visible : newShowState,
                            ShowStateRefreshType::TurnOverFinish);
    if (callbackOnComplete) {
        callbackOnComplete();
    }
}

void GameCardItem::SetShowStateImmediately(bool showState, ShowStateRefreshType refreshType) {
    const bool normal = refreshType == ShowStateRefreshType::Normal;
    // A card already face up is left alone, which also lets an opening flip run on. A face-down
    // request has no such shortcut and writes its pose again.
    if (normal && showState && showStateInView) {
        return;
    }
    showStateInView = showState;
    // Face up asked for during a closing flip is only recorded here; the running routine writes
    // the pose when it ends.
    if (normal && showState && turnOverState == CardTurnOverState::TurningOver) {
        return;
    }
    if (animator) {
        PlayPose(showState ? "Show" : "Hide");
    }
    if (cardBack && SolitaireArtConfigMgr::GetValueByKey<bool>(SolitaireArtConfigEnum::Design_DebugLookThrough)) {
        cardBack->color = Color{1, 1, 1, 0.7f};
    }
}

// Needs a non-null animator; both callers check it first.
void GameCardItem::PlayPose(const char* state) {
    animator->Play(state);
    // A pose is instant: written now, and its end event raised now, when the card is on show.
    animator->Update(0);
}

// Each subscribed card hears the end events of the others too, so only one raised on this card's
// own animator node counts. Without this test one card's flip would end the flips of its
// neighbours.
void GameCardItem::OnCardTurnOverAnimOver(const EventData& e) {
    const auto* sender = e.BodyAs<Handle<AnimationFrameEvent>>();
    if (!sender || !sender->Get() || !animator || &(*sender)->GetNode() != &animator->GetNode()) {
        return;
    }
    FinishTurnOver();
}

void GameCardItem::FinishTurnOver() {
    // Releases the loop in FlipRoutine. Touch comes back only on a table that is in game, so a
    // card outside a table stays untouchable after a flip.
    turnOverState = CardTurnOverState::End;
    if (IGameCardTable* table = GetPlaygroundLayer(); table && table->IsInGame()) {
        SetTriggerAreaEnable(true);
    }
}

bool GameCardItem::MoveToTargetPos(Vec2 target, SolitaireCardLocation targetLocation, SolitaireMoveType moveType,
                                   Action<bool> callbackOnMoveComplete) {
    Node& node = GetNode();
    // Both tests must hold: a card 0.8 units from its target stays put if its location is the
    // same, but still glides if it now belongs elsewhere. The node is not snapped to the target.
    if (glm::distance(node.LocalPosition(), target) <= 1.0f && targetLocation.IsEquals(lastLogicLocation)) {
        movingTypeInView = SolitaireMoveType::None;
        lastLogicLocation = targetLocation;
        node.SetScale(1);
        if (callbackOnMoveComplete) {
            callbackOnMoveComplete(false);
        }
        return false;
    }
    const bool wasteShift =
        lastLogicLocation.position == SolitairePos::Open && targetLocation.position == SolitairePos::Open;
    // An earlier glide is asked to complete before the new one starts, as when an undo interrupts
    // a drag move. A quick play, or a shift from Open to Open, is killed without that, and the
    // card glides on from where it is.
    const bool complete = movingTypeInView != SolitaireMoveType::None &&
                          movingTypeInView != SolitaireMoveType::QuickPlayForCollect && !wasteShift;
    Tweens::Kill(node, complete);
    // Set after the kill, because the `finish` of a completed glide puts None back and turns taps
    // on again; the other way round it would wipe out the new move's settings.
    movingTypeInView = moveType;
    // A card that the game sends home by itself crosses the table: a tap or a release that it flies under is the
    // player's, for the card beneath, not this one's.
    TakeTapsInFlight(moveType != SolitaireMoveType::QuickPlayForCollect && moveType != SolitaireMoveType::AutoComplete);

    using Key = SolitaireArtConfigEnum;
    const auto seconds = [](Key key) { return SolitaireArtConfigMgr::GetValueByKey<float>(key); };
    float duration = 0;
    const Curve* ease = nullptr;
    switch (moveType) {
    case SolitaireMoveType::DealOnInit: duration = seconds(Key::Init_CardMoveDuration); break;
    case SolitaireMoveType::Undo:
        duration = seconds(Key::Common_UndoCardMoveDuration);
        ease = &moveCurve;
        break;
    case SolitaireMoveType::QuickPlayForCollect:
        duration = seconds(Key::Common_QuickPlayMoveDuration);
        ease = &autoCompleteCurve;
        break;
    case SolitaireMoveType::AutoComplete:
        duration = seconds(Key::Common_AutoCompleteMoveDuration);
        ease = &autoCompleteCurve;
        break;
    // Keeps a duration of 0 and no curve.
    case SolitaireMoveType::HandDirection: break;
    // Other moves, taps and drags among them, take their time from the destination. Moves into
    // either deal pile have no curve and so run linearly.
    default:
        if (targetLocation.position == SolitairePos::Close) {
            duration = seconds(Key::Deal_CardMoveBackDuration);
        } else if (targetLocation.position == SolitairePos::Open) {
            duration = seconds(Key::Deal_CardMoveDuration);
        } else {
            duration = seconds(Key::Common_CardMoveDuration);
            ease = &moveCurve;
        }
        break;
    }

    // Reads `lastLogicLocation` while it still holds the old place. A tap from Open to a pile
    // outside the deal pulses; an undo from Open to Close does not.
    const bool pulse = (moveType == SolitaireMoveType::Tap || moveType == SolitaireMoveType::Drag ||
                        moveType == SolitaireMoveType::Undo || moveType == SolitaireMoveType::QuickPlayForCollect) &&
                       !(IsInDeal(lastLogicLocation.position) && IsInDeal(targetLocation.position));
    // A pulse cut short can leave the card enlarged, so the new one starts from 1.
    node.SetScale(1);
    if (pulse && duration > 0) {
        Tween scale =
            Tweens::Scale(node, SolitaireArtConfigMgr::GetValueByKey<float>(Key::Common_CardMoveScale), duration);
        // The fallback rises and returns: with a configured scale of 1.2 the card is at 1.2
        // halfway and back at 1 at the end.
        scale.SetEase(scaleCurve.IsEmpty() ? Curve({{0, 0}, {0.5f, 1}, {1, 0}}) : scaleCurve);
    }
    const auto finish = [this, callback = std::move(callbackOnMoveComplete)] {
        // The view is settled before the callback runs, so a callback that starts another move
        // finds None here and its own settings are not overwritten afterwards.
        GetNode().SetScale(1);
        movingTypeInView = SolitaireMoveType::None;
        TakeTapsInFlight(true);
        if (callback) {
            callback(true);
        }
    };
    Tween move = Tweens::Move(node, target, duration);
    if (ease && !ease->IsEmpty()) {
        move.SetEase(*ease);
    } else {
        move.SetEase(Ease::Linear);
    }
    move.OnComplete({this, finish});

    IGameCardTable* table = GetPlaygroundLayer();
    // Changed only now, since the checks above compare the old place with the new. The table's
    // answer goes before the argument, which serves for cards without a table.
    lastLogicLocation =
        table && cardDataInView ? table->GetCardLocationByCardId(cardDataInView->GetId()) : targetLocation;
    return true;
}

void GameCardItem::ResetState() {
    Node& node = GetNode();
    node.SetScale(1);
    node.SetRotation(0);
    if (contentCanvasGroup) {
        contentCanvasGroup->alpha = 0;
        contentCanvasGroup->GetNode().SetScale(1);
    }
    for (Node* layer : {cardFaceLayer.Get(), cardBackLayer.Get(), displayLayer.Get()}) {
        if (layer) {
            layer->SetRotation(0);
        }
    }
    // Must come before `cardState` is cleared: SetAutoRemind does nothing once the flag is false,
    // and the timer would go on running.
    SetAutoRemind(false);
    cardState = {};
    if (autoRemindEffect) {
        autoRemindEffect->SetActive(false);
    }
    showStateInView = false;
    SetTriggerAreaEnable(false);
    // A glide killed on the way to the pool does not reach its `finish`, so the touch image is
    // turned on again here.
    TakeTapsInFlight(true);
}

// Changes only the image's raycast flag and leaves the handlers bound, so GetTriggerAreaEnable
// gives the same answer during a flight.
void GameCardItem::TakeTapsInFlight(bool takes) {
    if (triggerArea && triggerArea->areaImage) {
        triggerArea->areaImage->raycastTarget = takes;
    }
}

void GameCardItem::InitBeforeDeal() {
    if (cardBackLayer) {
        cardBackLayer->SetActive(true);
    }
    // ResetState leaves the move type alone, so a card taken back in mid-glide still carries the
    // old one. Clearing it keeps the first deal move from asking for a glide that is gone to
    // complete.
    movingTypeInView = SolitaireMoveType::None;
}

void GameCardItem::RemoveSelfFromPlayGround() {
    // The tweens go first, or they could write over the values that ResetState sets. They are
    // killed without completing, so the move's callback does not run for a card that leaves.
    Tweens::Kill(GetNode(), false);
    if (contentCanvasGroup) {
        Tweens::Kill(*contentCanvasGroup, false);
    }
    ResetState();
    AASceneObjectPool::RecycleSceneObject(&GetNode());
    Unsubscribe();
}

void GameCardItem::SetTriggerAreaEnable(bool isEnable) {
    if (!triggerArea) {
        return;
    }
    triggerArea->SetActive(isEnable);
    if (isEnable) {
        // The bound click handler doubles as the mark that touch is on, which GetTriggerAreaEnable
        // reads; switching off therefore clears the handlers as well as hiding the area.
        triggerArea->PointDownEventHandler = {this, &GameCardItem::OnPointerDown};
        triggerArea->PointUpEventHandler = {this, &GameCardItem::OnPointerUp};
        triggerArea->PointClickEventHandler = {this, &GameCardItem::OnPointerClick};
        triggerArea->DragBeginEventHandler = {this, &GameCardItem::OnDragBegin};
        triggerArea->DragEventHandler = {this, &GameCardItem::OnDrag};
        triggerArea->DragEndEventHandler = {this, &GameCardItem::OnDragEnd};
    } else {
        triggerArea->ClearHandlers();
    }
}

bool GameCardItem::GetTriggerAreaEnable() const {
    return turnOverState != CardTurnOverState::TurningOver && triggerArea &&
           static_cast<bool>(triggerArea->PointClickEventHandler);
}

void GameCardItem::SetBonusIconState(float delay) {
    // Decided at the call and not when the delay ends. A later change of reward calls this again,
    // and stopping the timer below keeps the old decision from being applied over the new one.
    const bool show = cardBonusDataInView && !cardBonusDataInView->isCollected;
    const auto apply = [this, show] {
        if (bonusIcon) {
            bonusIcon->SetActive(show);
        }
    };
    bonusIconTimer.Stop();
    if (delay > 0) {
        bonusIconTimer = After(delay, {this, apply});
    } else {
        apply();
    }
}

void GameCardItem::SetBonusData(std::optional<CardBonusData> bonusData) {
    // Compared before the old reward is overwritten. Item 7 going from open to collected only
    // hides the icon, while a first reward, or item 8 after item 7, needs its picture loaded.
    const bool newIcon =
        bonusData && (!cardBonusDataInView || bonusData->bonusItemId != cardBonusDataInView->bonusItemId);
    cardBonusDataInView = bonusData;
    if (newIcon) {
        UpdateContent();
    }
    SetBonusIconState(0);
}

Node* GameCardItem::GetBonusIconTransform() const {
    return bonusIcon ? &bonusIcon->GetNode() : nullptr;
}

void GameCardItem::OnInCorrectMove() {
    if (animator) {
        animator->Play("Shake");
    }
}

void GameCardItem::PlayWinAniRotate() {
    if (animator) {
        animator->Play("Rotate");
    }
}

void GameCardItem::SetAutoRemind(bool isAutoRemind) {
    // Asking again while a reminder runs does not extend it: on at 0 s and again at 1 s, it still
    // ends at 1.2 s.
    if (isAutoRemind && !cardState.isAutoRemind) {
        cardState.isAutoRemind = true;
        if (autoRemindEffect) {
            autoRemindEffect->SetActive(true);
        }
        remindTimer = After(kAutoRemindSeconds, {this, [this] { SetAutoRemind(false); }});
    } else if (!isAutoRemind && cardState.isAutoRemind) {
        cardState.isAutoRemind = false;
        if (autoRemindEffect) {
            autoRemindEffect->SetActive(false);
        }
        // Stopped so that it can't cut the next reminder short: off at 0.5 s and on again at 0.6
        // s, the old timer would end it at 1.2 s instead of 1.8 s.
        remindTimer.Stop();
    }
}

Vec3 GameCardItem::LocalPoint(const PointerEvent& event) {
    // The parent is looked up at the first event and kept for later ones. With no parent the
    // result is zero.
    if (!cardLayer) {
        cardLayer = GetNode().Parent();
    }
    Vec2 local{0};
    if (cardLayer) {
        ToolTransform::ScreenPointToLocalPointInRectangle(*cardLayer, event.pixel, local);
    }
    return {local.x, local.y, 0};
}

void GameCardItem::OnPointerDown(const PointerEvent& event) {
    // The vibration depends on the player's setting alone, so it comes even when the handler is
    // inactive or gone.
    if (GameCtrl* game = GameCtrl::Instance();
        game && game->PlayerSetting() && game->PlayerSetting()->VibrationState()) {
        PlatformUtil::StartShock();
    }
    // Locking the weak pointer keeps the handler alive for the length of the call; once its owner
    // has dropped it, the event is ignored. The other pointer methods do the same.
    if (auto handler = GetTapDragEventHandler(); handler && handler->IsActive()) {
        handler->PointDownEventHandler(this, LocalPoint(event));
    }
}

void GameCardItem::OnPointerUp(const PointerEvent& event) {
    if (auto handler = GetTapDragEventHandler(); handler && handler->IsActive()) {
        handler->PointUpEventHandler(this, LocalPoint(event));
    }
}

void GameCardItem::OnPointerClick(const PointerEvent&) {
    if (auto handler = GetTapDragEventHandler(); handler && handler->IsActive()) {
        handler->PointClickEventHandler(this, Vec3(0));
    }
}

void GameCardItem::OnDragBegin(const PointerEvent& event) {
    if (auto handler = GetTapDragEventHandler(); handler && handler->IsActive()) {
        handler->DragBeginEventHandler(this, LocalPoint(event));
    }
}

void GameCardItem::OnDrag(const PointerEvent& event) {
    if (auto handler = GetTapDragEventHandler(); handler && handler->IsActive()) {
        handler->DragEventHandler(this, LocalPoint(event));
    }
}

void GameCardItem::OnDragEnd(const PointerEvent& event) {
    if (auto handler = GetTapDragEventHandler(); handler && handler->IsActive()) {
        handler->DragEndEventHandler(this, LocalPoint(event));
    }
}

std::vector<std::string> GameCardItem::ListEventInterests() {
    return {kFlipCloseEnd, kFlipOpenEnd, kRefreshFont, kRefreshFace, kRefreshBack};
}

// A font or back event with a body of another type changes nothing. A face event redraws the
// content in either case, from the row it brought or the one already held.
void GameCardItem::HandleEvent(EventData& e) {
    if (e.Name() == kFlipOpenEnd || e.Name() == kFlipCloseEnd) {
        OnCardTurnOverAnimOver(e);
    } else if (e.Name() == kRefreshFont) {
        if (const bool* bold = e.BodyAs<bool>()) {
            isBoldFaced = *bold;
            UpdateCardNum();
        }
    } else if (e.Name() == kRefreshFace) {
        if (const auto* face = e.BodyAs<CardDeckConfig>()) {
            cardFaceConfig = *face;
        }
        UpdateContent();
    } else if (e.Name() == kRefreshBack) {
        if (const auto* back = e.BodyAs<CardBackSourceConfig>()) {
            cardBackConfig = *back;
            UpdateCardBack();
        }
    }
}

void GameCardItem::Subscribe() {
    // Binding can happen many times in a card's life, and the flag keeps it to one registration.
    // It is set only after registering, so if the event component is absent the next SetCardData
    // tries again.
    if (!subscribed) {
        if (EventComponent* events = GameMain::Event()) {
            events->RegisterObserver(this);
            subscribed = true;
        }
    }
}

void GameCardItem::Unsubscribe() {
    if (subscribed) {
        if (EventComponent* events = GameMain::Event()) {
            events->RemoveObserver(this);
        }
        // Cleared even when the event component is already gone, so a later binding registers
        // afresh.
        subscribed = false;
    }
}

void GameCardItem::OnDestroy() {
    // The bus was handed a plain `this`, so a card destroyed while still bound has to be taken off
    // it. After RemoveSelfFromPlayGround this does nothing.
    Unsubscribe();
}

VELMORA_COMPONENT(GameCardItem);

} // namespace Velmora
