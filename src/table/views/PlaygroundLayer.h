#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "solitaire/SolitaireDeskData.h"
#include "solitaire/SolitaireStep.h"
#include "table/logic/FinalAreaComboData.h"
#include "table/views/GameCardTable.h"

namespace Velmora {

class AutoRemindTapCard;
class BasePlayCtrl;
class CanvasGroup;
class CommonPokerCardItemForMoveHint;
class GameCardItem;
class IAddScoreEffect;
class IPlaygroundGameUI;
class PlaygroundCardHintLayer;
class PlaygroundCardPosLayer;
class PlaygroundResItem;
class PlaygroundTapDragEventHandler;
class PlaygroundWinAniLayer;
class RectUITriggerArea;
struct PointerEvent;

using KlondikeSolitaireSDK::SolitaireCardData;
using KlondikeSolitaireSDK::SolitaireCardLocation;
using KlondikeSolitaireSDK::SolitaireCardPtr;
using KlondikeSolitaireSDK::SolitaireFreeStep;
using KlondikeSolitaireSDK::SolitaireMoveType;
using KlondikeSolitaireSDK::SolitairePos;
using KlondikeSolitaireSDK::SolitaireStep;

/// Where a card view stood before a shuffle: its id, its draw order, its parent and its place in the world.
struct CardCellDataInView {
    int Id = 0;
    int baseOrder = 0;
    Handle<Node> parentNode;
    Vec2 positionInWorld{0};
};

/// How the cards of a finished deal burst away: around the mean x of the cards, and from which side.
struct CardFinishFlyData {
    float midX = 0;
    bool isLeftOneByOne = false;
};

/// The card table of the level screen, on the root of the "table/Playground" template. It holds the 52 card views,
/// the layout, the hint and win layers, the table images and the tap and drag handler. The level screen drives it
/// through IPlaygroundGameUI's counterpart here: it deals, and after every move of the rules engine it asks the table
/// to show the model's new state; the table never decides a rule and never changes the model, except through the
/// level screen. Its body is spread by topic: creation, deal and queries (PlaygroundLayer.cpp), moves
/// (PlaygroundLayerMoves.cpp), auto-collect and the magic stick (PlaygroundLayerAutoCollect.cpp), hints and pointer
/// areas (PlaygroundLayerInput.cpp).
class PlaygroundLayer : public Component, public IGameCardTable {
public:
    using CardList = std::vector<GameCardItem*>;

    // Set-up and lifetime.

    /// Once per level start.
    void Init(BasePlayCtrl* playCtrl, IPlaygroundGameUI* gameUI);
    /// Removes every card view, then creates 52 for the deal of the play controller. It ends when all have arrived,
    /// or when the pool has failed the rest (logged), so a missing card template never holds the level.
    Routine ReCreateCards();
    void RemoveAllCards();
    /// One view of the card, taken from the pool, bound, face down on the deck's point before the deal, and handed
    /// to `callBack` once it has arrived; nothing when the pool fails.
    void CreateCardByCardData(const KlondikeSolitaireSDK::SolitaireDeskData& deskData, SolitairePos pos, int index,
                              SolitaireCardPtr cardData, Action<GameCardItem*> callBack);
    /// The deck slides in, the columns are dealt row by row, the stock settles; every pile is then re-parented.
    Routine DealCardsToDesk();
    /// Turns each column's top card face up, one after another.
    Routine FlipTopDeskCardOneByOne();
    void InitBeforeDropDownCards();
    void ShowAllCards(bool isShow, bool withAni, bool isSyndSimulate = false);
    /// Both stop the idle reminder and disable the stock and waste areas.
    void OnLevelAutoComplete();
    void OnLevelPass();
    void SetAllCardsTriggerAreaEnable(bool isEnable, bool withTwoDealAreaTrigger);
    /// The win animation, to its end or its skip.
    Routine StartWiniAni();

    // Queries. Views are looked up through the model's piles; none where there is no card.

    GameCardItem* GetCardItemByID(int cardID, bool isNullAccept = false) const;
    GameCardItem* GetOpenTopCardItem() const;
    GameCardItem* GetCloseTopCardItem() const;
    GameCardItem* GetCardItemByLocation(const std::optional<SolitaireCardLocation>& cardLocation) const;
    /// Bottom to top.
    CardList GetCardItemsByPos(SolitairePos pos) const;
    /// The top min(count, pile size) views, bottom to top.
    CardList GetTopCardsByPosAndCount(SolitairePos pos, int count) const;
    CardList GetCardsAboveLocation(const SolitaireCardLocation& cardLocation) const;
    CardList GetCardsByCardIDs(const std::vector<int>& cardIDs) const;
    /// In the order they arrived.
    CardList AllCards() const;

    PlaygroundWinAniLayer* WinAniLayer() const;
    IPlaygroundGameUI* GameUI() const { return gameUI; }
    PlaygroundCardPosLayer* CardPosLayer() const;
    AutoRemindTapCard* GetAutoRemindTapCard() const;
    PlaygroundTapDragEventHandler* TapDragEventHandler() const { return tapDragEventHandler.get(); }

    // What the card views ask of their table.
    SolitaireCardLocation GetCardLocationByCardId(int cardId) const override;
    bool IsInGame() const override;
    BasePlayCtrl* PlayCtrl() const { return playCtrl; }
    Node* CardEffectLayer() const;

    // Hints, forwarded to the hint layer.

    void ShowHintSteps(const std::vector<SolitaireStep>& steps);
    void StopHint();
    void ShowAutoRemindTapCard(const SolitaireStep& step, bool isLast);
    void StopAutoRemindTapCard();
    bool IsNormalHinting() const;
    /// A press on cards stops a running hint.
    void PressCards(const CardList& pressed);
    void ReleaseCards(const CardList&) {}
    /// A ghost of the card under the top layer, handed over when it is ready; nothing when its template fails.
    void CreateOneMoveHintCard(const SolitaireCardData& cardData, Action<CommonPokerCardItemForMoveHint*> callBack);

    // Moves: the model has already changed; these show it.

    /// Any kind of move; `moveStep` may be none (HandDirection, Shuffle) or a step that was not executed (a drag
    /// dropped nowhere). After a shuffle every pile is laid again.
    void UpdateCardsState(SolitaireMoveType moveType, std::optional<SolitaireStep> moveStep);
    /// A draw (stock to waste) or a recycle (waste to stock).
    void UpdateCardsStateByTapInDeal(SolitaireMoveType moveType, SolitaireStep moveStep);
    /// The top `count` views of `end`, bottom to top; for HandDirection the foundations, waste and stock.
    CardList GetCardItemsByStep(SolitaireMoveType moveType, const std::optional<SolitaireStep>& moveStep) const;
    void PutCardsOnMovingLayer(SolitaireMoveType moveType, const CardList& moving);
    void UpdateCardsPos(const CardList& moving, SolitaireMoveType moveType, std::optional<SolitaireStep> step);
    void UpdateCardsVisibleState(const CardList& all, SolitaireMoveType moveType, bool withAni);
    void OnCardsMoveComplete(const SolitaireStep& step, int curEndCount, const SolitaireCardPtr& cardData);
    /// The first `count` cards of the pile (0 or too many: all) go under its layer, in pile order.
    void UpdateCardsParentByPos(SolitairePos pos, int count);
    void UpdateCardsParentByPoses(const std::vector<SolitairePos>& poses);
    /// A wrong tap: the top cards shake.
    void ShowInCorrectTip(SolitairePos pos, int cardCount);
    void TryCollectBonusReward(const SolitaireCardPtr& cardData);
    void PutCardsOnDragLayer(const CardList& dragged);
    void PutCardsOnTopLayer(const CardList& onTop);
    void UpdateCardsParentLayer(const CardList& cardsToPlace);

    // The waste area's pointer events: each goes to the handler with the waste's top card, while the level takes
    // moves. Its pointer up also restarts the idle reminders, with or without a card.

    void OpenTopPointDownEventHandler(const PointerEvent& event);
    void OpenTopPointUpEventHandler(const PointerEvent& event);
    void OpenTopPointClickEventHandler(const PointerEvent& event);
    void OpenTopDragBeginEventHandler(const PointerEvent& event);
    void OpenTopDragEventHandler(const PointerEvent& event);
    void OpenTopDragEndEventHandler(const PointerEvent& event);

    // Auto-collect and the magic stick.

    /// Carries the remaining cards to the foundations; `callOnEachCardAutoComplete` runs one interval after each
    /// move. It ends with the 52 on the foundations or when it gives up; the level screen then asks the model
    /// whether the deal is won.
    Routine AutoCollectAllCards(Action<> callOnEachCardAutoComplete);
    /// The stick flies to the step's card and its hit performs the move. Without its effect the move is made at
    /// once, so the routine always ends.
    Routine StartUseMagicStick(SolitaireFreeStep magicStaickStep);

    // Steps of a shuffle that moves the views directly from their recorded cells. The shuffle booster instead lays
    // every pile again (UpdateCardsState with Shuffle), so these only wait.

    Routine ReadyBeforeShuffle();
    /// Half a second for the faces to turn away.
    Routine TurnoverToBackfaceBeforeShuffle();
    /// Puts the views that have a recorded cell back on it, in a random order, and gives them half a second. Nothing
    /// records cells yet, so no view moves.
    Routine ShuffleWithMoveDirectly();
    /// `midX` is the mean local x of the cards (0 for none); the left goes first on a draw above 50 of 0 to 99.
    CardFinishFlyData GetCardFinishExplodeData(const CardList& finishing) const;

    /// Asset names of what the table makes.
    std::string cardItemTemplate = "GameCardItem";
    std::string moveHintCardTemplate = "GameCardItemForMovingHint";
    std::string magicStickTemplate = "level/MagicStick";
    std::string addScoreEffectTemplate = "level/AddScoreEffect";

    Handle<CanvasGroup> allContentCG;
    Handle<Node> cardEffectLayer;
    Handle<AutoRemindTapCard> autoRemindUI;
    Handle<PlaygroundCardPosLayer> cardPosLayer;
    Handle<PlaygroundCardHintLayer> cardHintLayer;
    Handle<PlaygroundResItem> resItem;
    Handle<PlaygroundWinAniLayer> winAniLayer;
    Handle<RectUITriggerArea> fullScreenTriggerArea;
    Handle<RectUITriggerArea> fullScreenTriggerAreaBottom;
    Handle<RectUITriggerArea> closeResetTriggerArea;
    Handle<RectUITriggerArea> openTopTriggerArea;
    Handle<Node> openTopTriggerParent;
    VELMORA_FIELDS(cardItemTemplate, moveHintCardTemplate, magicStickTemplate, addScoreEffectTemplate, allContentCG,
                   cardEffectLayer, autoRemindUI, cardPosLayer, cardHintLayer, resItem, winAniLayer,
                   fullScreenTriggerArea, fullScreenTriggerAreaBottom, closeResetTriggerArea, openTopTriggerArea,
                   openTopTriggerParent)

    PlaygroundLayer();
    ~PlaygroundLayer() override;

    /// How much larger than on a phone the table is drawn on a screen of that width in layout units: a tablet's
    /// wider screen grows the cards with it, up to the share of the width that keeps a margin at the sides and room
    /// for the columns above the bottom bar; a phone's, at the design's width or narrower, keeps them as designed.
    static float ScaleForWidth(float layoutWidth);

protected:
    void OnLateUpdate() override;

private:
    /// Scales the card and win layers for the screen's width, when that has changed.
    void FitToScreen();
    float fittedWidth = 0;

    const KlondikeSolitaireSDK::SolitaireDeskData& Desk() const;
    GameLevelLifeState LifeState() const;
    Routine CreateCards();
    void CreateOneCard(SolitaireCardPtr cardData, Action<GameCardItem*> callBack);
    void BindTriggerAreas();
    void OnClickDealCloseArea(const PointerEvent& event);
    /// The waste's top card while the level takes moves and the handler is active, and the pointer in the frame
    /// of the waste area's parent; none otherwise.
    GameCardItem* GetOpenTopTarget(const PointerEvent& event, Vec3& localPos) const;
    void OnHitFinalAreaSound();
    void ShowFinalAreaEffect(SolitairePos finalPos, KlondikeSolitaireSDK::PokerSuit suit);
    void ShowAddScoreEffect(const SolitaireCardLocation& cardLocation, int deltaScore);
    /// Lifts a new score pop-up above any still rising that it would overlap.
    void StandClearOfRisingScores(Node& made, const IAddScoreEffect& effect);
    /// A pooled effect under the effect layer at that place, handed back to the pool after `seconds`.
    void ShowPooledEffect(const std::string& name, Vec2 localPos, float seconds, Action<Node*> onPlaced);
    /// Every pile laid on its slots, for the shuffle.
    void LayAllPiles(SolitaireMoveType moveType);

    std::vector<Handle<GameCardItem>> cards;
    /// The cells of a direct shuffle, by card id.
    std::map<int, CardCellDataInView> cardViewDict;
    /// By card id, 1 to 52.
    std::array<Handle<GameCardItem>, 53> cardsById{};
    FinalAreaComboData finalAreaComboData;
    IPlaygroundGameUI* gameUI = nullptr;
    BasePlayCtrl* playCtrl = nullptr;
    /// Shared with the card views, which hold it weakly.
    std::shared_ptr<PlaygroundTapDragEventHandler> tapDragEventHandler;
    DateTime lastAddScoreTime;
    int scoreOrderIndex = 0;
    /// The score pop-ups still rising, which a new one stands clear of.
    std::vector<Handle<Node>> risingScores;
    int failedCards = 0;
    /// Bumped by RemoveAllCards, so that a view that arrives for an earlier deal goes back to the pool.
    int creationGeneration = 0;
};

} // namespace Velmora
