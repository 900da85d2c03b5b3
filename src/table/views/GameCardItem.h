#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "engine/anim/Curve.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "framework/EventManager.h"
#include "play/PlayRecords.h"
#include "solitaire/SolitaireCardData.h"
#include "table/logic/CardDeckConfigMgr.h"
#include "table/views/GameCardTable.h"

namespace Velmora {

class Animator;
class CanvasGroup;
class RectUITriggerArea;
class SpriteImage;
struct PointerEvent;

VELMORA_ENUM(CardTurnOverState, Begin = 0, TurningOver = 1, End = 2);
VELMORA_ENUM(ShowStateRefreshType, Normal = 0, TurnOverFinish = 1, OnSelect = 2);

/// Marks of a card view; only `isAutoRemind` is read.
struct CardUIState {
    bool isSelect = false;
    bool isHintByTelescope = false;
    bool isAutoRemind = false;
};

/// The view of one playing card, built from the template "GameCardItem" and pooled. The table view keeps 52 of them
/// and the deck windows make their own. It draws its face and back from the deck and back rows, turns face up or down
/// at once or by a flip, glides to where the table puts it with a duration and ease chosen by the kind of move, and
/// hands its pointer events to the table's tap and drag handler. It holds no game logic: its card is the table
/// model's own record, and where it lies comes from the table.
class GameCardItem : public Component, public IEventObserver {
public:
    // Parts of the template.
    Handle<Node> displayLayer;
    Handle<Node> cardFaceLayer;
    Handle<Node> cardBackLayer;
    /// With the states "Show", "Hide", "FlipOpen", "FlipClose", "Shake" and "Rotate"; an `AnimationFrameEvent` on its
    /// node raises "FlipOpenEnd" or "FlipCloseEnd" at the end of each of the first four.
    Handle<Animator> animator;
    Handle<SpriteImage> cardFace;
    Handle<SpriteImage> cardNum;
    Handle<SpriteImage> smallSuit;
    Handle<SpriteImage> centerSuit;
    Handle<SpriteImage> bonusIcon;
    Handle<SpriteImage> cardBack;
    Handle<RectUITriggerArea> triggerArea;
    Handle<CanvasGroup> contentCanvasGroup;
    Handle<Node> autoRemindEffect;
    /// Eases of the moves, over 0..1: an ordinary move and an undo; auto-complete and quick play. The scale pulse
    /// goes 0-1-0 and multiplies `Common_CardMoveScale` - 1. An empty curve is linear.
    Curve moveCurve;
    Curve autoCompleteCurve;
    Curve scaleCurve;
    VELMORA_FIELDS(displayLayer, cardFaceLayer, cardBackLayer, animator, cardFace, cardNum, smallSuit, centerSuit,
                   bonusIcon, cardBack, triggerArea, contentCanvasGroup, autoRemindEffect, moveCurve, autoCompleteCurve,
                   scaleCurve)

    /// Binds the card: records where it lies (on a table), keeps the font, back, face and bonus, draws the content
    /// and listens on the event bus.
    void SetCardData(KlondikeSolitaireSDK::SolitaireCardPtr cardData, bool isFontBold,
                     const CardBackSourceConfig& cardBackConfig, const CardDeckConfig& cardFaceConfig,
                     std::optional<CardBonusData> bonusData);
    /// The same, keeping the face row.
    void SetCardData(KlondikeSolitaireSDK::SolitaireCardPtr cardData, bool isFontBold,
                     const CardBackSourceConfig& cardBackConfig, std::optional<CardBonusData> bonusData);

    /// Turns the card. True when a flip started; `callbackOnComplete` runs at its end, never without a flip.
    bool SetShowState(bool newShowState, bool withAni, bool isInDealArea, Action<> callbackOnComplete = {},
                      bool withSound = false);
    void SetShowStateImmediately(bool showState, ShowStateRefreshType refreshType);

    /// Glides to a local position of its parent. False, with `callbackOnMoveComplete(false)` at once, when the card is
    /// there already and its location unchanged; otherwise the callback gets true at the end of the glide.
    bool MoveToTargetPos(Vec2 target, KlondikeSolitaireSDK::SolitaireCardLocation targetLocation,
                         KlondikeSolitaireSDK::SolitaireMoveType moveType, Action<bool> callbackOnMoveComplete = {});

    void ResetState();
    void InitBeforeDeal();
    /// Stops its tweens, resets and goes back to the pool.
    void RemoveSelfFromPlayGround();

    void SetTriggerAreaEnable(bool isEnable);
    /// No flip running and the handlers bound.
    bool GetTriggerAreaEnable() const;

    /// Shows the bonus icon while the card carries an uncollected reward; after `delay` seconds when above 0.
    void SetBonusIconState(float delay);
    Node* GetBonusIconTransform() const;
    /// Replaces the card's reward, as when it has been collected, and shows or hides the icon at once.
    void SetBonusData(std::optional<CardBonusData> bonusData);

    /// The wrong-tap shake; the face stays as it is.
    void OnInCorrectMove();
    void PlayWinAniRotate();

    void SetAutoRemind(bool isAutoRemind);
    bool CheckAutoRemind() const { return cardState.isAutoRemind; }
    void OnAutoRemind(bool isAutoRemind) { SetAutoRemind(isAutoRemind); }
    int GetSortOrder() const { return 0; }

    KlondikeSolitaireSDK::SolitaireMoveType MovingTypeInView() const { return movingTypeInView; }
    const KlondikeSolitaireSDK::SolitaireCardPtr& CardDataInView() const { return cardDataInView; }
    bool ShowStateInView() const { return showStateInView; }
    CardTurnOverState TurnOverState() const { return turnOverState; }
    const KlondikeSolitaireSDK::SolitaireCardLocation& LastLogicLocation() const { return lastLogicLocation; }
    const CardDeckConfig& CardFaceConfig() const { return cardFaceConfig; }
    const CardBackSourceConfig& CardBackConfig() const { return cardBackConfig; }
    /// The pictures the face asked for last.
    const CardFaceSprites& FaceSprites() const { return faceSprites; }

    /// Null for a card outside a table, or once the table is gone.
    IGameCardTable* GetPlaygroundLayer() const { return playgroundLayerOwner ? playgroundLayer : nullptr; }
    /// `table` is a component that implements IGameCardTable, or null.
    template <class Table>
    void SetPlaygroundLayer(Table* table) {
        playgroundLayerOwner = table;
        playgroundLayer = table;
    }
    std::shared_ptr<IGameCardPointerHandler> GetTapDragEventHandler() const { return tapDragEventHandler.lock(); }
    void SetTapDragEventHandler(std::weak_ptr<IGameCardPointerHandler> handler) {
        tapDragEventHandler = std::move(handler);
    }
    Node* GetPlaygroundCardEffectLayer() const { return playgroundCardEffectLayer; }
    void SetPlaygroundCardEffectLayer(Node* layer) { playgroundCardEffectLayer = layer; }

    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

protected:
    void OnDestroy() override;

private:
    /// Whether the card's touch area catches the pointer; off while the game itself flies the card.
    void TakeTapsInFlight(bool takes);

    void UpdateContent();
    void UpdateCardBack();
    void UpdateCardNum();
    Routine FlipRoutine(int flip, bool newShowState, bool isInDealArea, Action<> callbackOnComplete, bool withSound);
    void OnCardTurnOverAnimOver(const EventData& e);
    /// The end of a flip: input again while the level takes moves.
    void FinishTurnOver();
    /// Plays a pose state and writes it at once.
    void PlayPose(const char* state);
    void Subscribe();
    void Unsubscribe();

    void OnPointerDown(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
    void OnPointerClick(const PointerEvent& event);
    void OnDragBegin(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnDragEnd(const PointerEvent& event);
    /// The pointer as a point of the card's parent layer.
    Vec3 LocalPoint(const PointerEvent& event);

    KlondikeSolitaireSDK::SolitaireMoveType movingTypeInView = KlondikeSolitaireSDK::SolitaireMoveType::None;
    Handle<Node> playgroundCardEffectLayer;
    Handle<Component> playgroundLayerOwner;
    IGameCardTable* playgroundLayer = nullptr;
    std::weak_ptr<IGameCardPointerHandler> tapDragEventHandler;
    KlondikeSolitaireSDK::SolitaireCardPtr cardDataInView;
    KlondikeSolitaireSDK::SolitaireCardLocation lastLogicLocation;
    bool isBoldFaced = true;
    CardBackSourceConfig cardBackConfig;
    CardDeckConfig cardFaceConfig;
    std::optional<CardBonusData> cardBonusDataInView;
    bool showStateInView = false;
    CardTurnOverState turnOverState = CardTurnOverState::Begin;
    CardUIState cardState;
    Handle<Node> cardLayer;
    CardFaceSprites faceSprites;
    bool subscribed = false;
    /// Counts flips, so that a flip overtaken by a newer one leaves the newer one alone.
    int flipSerial = 0;
    RoutineHandle bonusIconTimer;
    RoutineHandle remindTimer;
};

} // namespace Velmora
