/*
 * Sets the table up for a level, fills it with pooled card views, plays the deal and tells which
 * view shows which card. Init binds the table to a play controller and a level screen;
 * ReCreateCards then makes the views, DealCardsToDesk moves them to their piles and
 * FlipTopDeskCardOneByOne turns the columns' top cards, in that order. The model owns the piles:
 * pile queries read ids through Desk() and find the views in cardsById. That array and the cards
 * list are filled together as views arrive and cleared together by RemoveAllCards.
 */
#include "table/views/PlaygroundLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "data/config/SoundConfigManager.h"
#include "engine/anim/Tween.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "play/BasePlayCtrl.h"
#include "table/views/AutoRemindTapCard.h"
#include "table/views/GameCardItem.h"
#include "table/views/IPlaygroundGameUI.h"
#include "table/views/PlaygroundCardHintLayer.h"
#include "table/views/PlaygroundCardPosLayer.h"
#include "table/views/PlaygroundResItem.h"
#include "table/views/PlaygroundTapDragEventHandler.h"
#include "table/views/PlaygroundWinAniLayer.h"
#include "table/views/RectUITriggerArea.h"
#include "ui/data/UIConst.h"
#include "utils/Debugger.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireDeskData;
using KlondikeSolitaireSDK::SolitaireVisible;
using KlondikeSolitaireSDK::ToIndex;
using KlondikeSolitaireSDK::ToPos;

PlaygroundLayer::PlaygroundLayer() = default;
PlaygroundLayer::~PlaygroundLayer() = default;

// Without a play controller this gives one shared, default-made deal, so the queries below need no
// null check of their own.
const SolitaireDeskData& PlaygroundLayer::Desk() const {
    static const SolitaireDeskData empty;
    return playCtrl ? playCtrl->GetDeskData() : empty;
}

SolitaireCardLocation PlaygroundLayer::GetCardLocationByCardId(int cardId) const {
    return Desk().GetCardLocation(cardId).value_or(SolitaireCardLocation{});
}

bool PlaygroundLayer::IsInGame() const {
    return LifeState() == GameLevelLifeState::InGame;
}

// Without a level screen the state is Empty, which makes IsInGame false until Init has been given
// one.
GameLevelLifeState PlaygroundLayer::LifeState() const {
    return gameUI ? gameUI->GetGameLevelLifeState() : GameLevelLifeState::Empty;
}

PlaygroundWinAniLayer* PlaygroundLayer::WinAniLayer() const {
    return winAniLayer.Get();
}

PlaygroundCardPosLayer* PlaygroundLayer::CardPosLayer() const {
    return cardPosLayer.Get();
}

AutoRemindTapCard* PlaygroundLayer::GetAutoRemindTapCard() const {
    return autoRemindUI.Get();
}

Node* PlaygroundLayer::CardEffectLayer() const {
    return cardEffectLayer.Get();
}

// The scale follows the width between two stops: 0.8 times the design width gives 1, 1.1 times
// gives 1.1, and 1.5 times gives 1.2.
float PlaygroundLayer::ScaleForWidth(float layoutWidth) {
    constexpr float kMostScale = 1.2f;
    return std::clamp(layoutWidth / kDesignWidth, 1.0f, kMostScale);
}

void PlaygroundLayer::FitToScreen() {
    const float width = Screen::LayoutSize().x;
    // This runs on every late update as well as in Init, so an unchanged width ends here.
    // fittedWidth starts at 0, which lets the first real width through.
    if (width == fittedWidth) {
        return;
    }
    fittedWidth = width;
    const float scale = ScaleForWidth(width);
    // Every pile layer, the moving and top layers share the card layer's frame, and the win layer takes the cards
    // from it: both grow alike, so a card keeps its size from the deal to the win.
    if (cardPosLayer) {
        cardPosLayer->GetNode().SetScale(scale);
    }
    if (winAniLayer) {
        winAniLayer->GetNode().SetScale(scale);
    }
}

void PlaygroundLayer::OnLateUpdate() {
    FitToScreen();
}

// Old work is stopped first, then the controller and the screen are stored, and only then are the
// parts set up, since they are handed the stored members. Parts the template does not have are
// skipped.
void PlaygroundLayer::Init(BasePlayCtrl* tempPlayCtrl, IPlaygroundGameUI* tempGameUI) {
    FitToScreen();
    // A table used again ends what the previous deal left running on it.
    StopAllRoutines();
    if (cardHintLayer) {
        cardHintLayer->StopHint();
        cardHintLayer->StopAutoRemindTapCard(true);
    }
    if (autoRemindUI) {
        autoRemindUI->StopAutoRemindCircle();
    }
    gameUI = tempGameUI;
    playCtrl = tempPlayCtrl;
    const PlaygroundLook look = gameUI ? gameUI->GetPlaygroundLook() : PlaygroundLook{};
    if (autoRemindUI) {
        autoRemindUI->Init(playCtrl, this);
    }
    // ShowAllCards may have left the group faded out after the deal before, and a table used again
    // has to start visible.
    if (allContentCG) {
        allContentCG->alpha = 1;
    }
    finalAreaComboData.isInAutoComplete = false;
    BindTriggerAreas();
    if (cardPosLayer) {
        cardPosLayer->Init(playCtrl, this, look.isRightHanded);
    }
    if (cardHintLayer) {
        cardHintLayer->Init(playCtrl, this, cardPosLayer.Get());
    }
    if (resItem) {
        resItem->Init(playCtrl, this);
        resItem->InitRes(look.backgroundSourceConfig);
    }
    if (winAniLayer) {
        winAniLayer->Init(this, playCtrl);
    }
    // The views hold the handler weakly, so those already on the table must be given the new one;
    // their reference to the old one does not keep it alive.
    tapDragEventHandler = std::make_shared<PlaygroundTapDragEventHandler>();
    tapDragEventHandler->Init(gameUI, this, cardPosLayer.Get(), playCtrl);
    for (GameCardItem* card : AllCards()) {
        card->SetTapDragEventHandler(tapDragEventHandler);
    }
}

// Handles whose view is gone are skipped, so the list can be shorter than `cards`. The pointers
// are a snapshot for use at once, not to be kept across a wait.
PlaygroundLayer::CardList PlaygroundLayer::AllCards() const {
    CardList all;
    for (const Handle<GameCardItem>& card : cards) {
        if (card) {
            all.push_back(card.Get());
        }
    }
    return all;
}

// Removal must come first because it bumps creationGeneration: the requests made by CreateCards
// then carry the new number and can be told from those still under way.
Routine PlaygroundLayer::ReCreateCards() {
    RemoveAllCards();
    co_await CreateCards();
}

// Requests the views pile by pile, spread over frames, then waits until arrivals and failures add
// up to the number of cards in the model. With 52 expected, 50 arrived and 2 failed end the wait;
// counting arrivals alone would wait for ever.
Routine PlaygroundLayer::CreateCards() {
    failedCards = 0;
    co_await NextFrame();
    const SolitaireDeskData& desk = Desk();
    int expected = 0;
    for (int pos = 0; pos < SolitaireDeskData::kPileCount; ++pos) {
        const auto pile = desk.GetCardList(ToPos(pos));
        expected += static_cast<int>(pile.size());
        for (int index = 0; index < static_cast<int>(pile.size()); ++index) {
            // No further card is requested while the level screen is not on top; the loop goes on
            // with the same card afterwards.
            while (gameUI && !gameUI->IsTop()) {
                co_await NextFrame();
            }
            CreateCardByCardData(desk, ToPos(pos), index, pile[index], {});
            // A frame passes after each of the first five cards of pile 0 and after the first card
            // of any other pile; the rest of a pile is requested in one go. A pile 0 of 24 cards
            // thus takes five frames, a column of 7 takes one.
            if ((pos == 0 && index < 5) || (pos != 0 && index == 0)) {
                co_await NextFrame();
            }
        }
    }
    co_await Until([&] { return static_cast<int>(cards.size()) + failedCards >= expected; });
    if (failedCards > 0) {
        Debugger::LogDError(fmt::format("error in CreateCards, {} card views could not be made", failedCards));
    }
}

void PlaygroundLayer::CreateCardByCardData(const SolitaireDeskData&, SolitairePos, int, SolitaireCardPtr cardData,
                                           Action<GameCardItem*> callBack) {
    CreateOneCard(std::move(cardData), std::move(callBack));
}

// The pool answers through one of two callbacks, so the generation at the time of the request is
// captured with the card and compared on arrival. The view is entered in both lists before
// `callBack` runs, so `callBack` can already look it up.
void PlaygroundLayer::CreateOneCard(SolitaireCardPtr cardData, Action<GameCardItem*> callBack) {
    AASceneObjectPool::GetSceneObjectByKey(
        cardItemTemplate,
        {this,
         [this, cardData, callBack, generation = creationGeneration](Node* made) {
             if (generation != creationGeneration) {
                 AASceneObjectPool::RecycleSceneObject(made);
                 return;
             }
             GameCardItem* card = made ? made->GetComponent<GameCardItem>() : nullptr;
             if (!card || !cardPosLayer) {
                 Debugger::LogDError("error in CreateOneCard, the card template has no GameCardItem");
                 // An object without the card component counts as failed too, or CreateCards would
                 // go on waiting for it.
                 ++failedCards;
                 return;
             }
             // A pooled node can still have the parent, place, turn and scale of its last use, so
             // these are set anew before the card is bound.
             made->SetParent(cardPosLayer->GetCardParentLayer(SolitairePos::Close));
             made->SetLocalPosition(Vec2(0));
             made->SetRotation(0);
             made->SetScale(1);
             made->SetActive(true);
             card->SetPlaygroundCardEffectLayer(cardEffectLayer.Get());
             card->ResetState();
             card->SetPlaygroundLayer(this);
             const PlaygroundLook look = gameUI ? gameUI->GetPlaygroundLook() : PlaygroundLook{};
             // A null pointer means no bonus for this card; otherwise the view is handed a copy in
             // an optional, not the controller's pointer.
             const CardBonusData* bonus = playCtrl ? playCtrl->GetBonusCardData(cardData->GetId(), 0, true) : nullptr;
             card->SetCardData(cardData, look.isCardFontBoldFaced, look.cardBackConfig, look.cardFrontConfig,
                               bonus ? std::optional<CardBonusData>(*bonus) : std::nullopt);
             card->InitBeforeDeal();
             card->SetShowState(false, false, true, nullptr, false);
             made->SetLocalPosition(cardPosLayer->GetCardPos(SolitairePos::None, 0, 0));
             // Views that arrive after Init get the current handler here.
             card->SetTapDragEventHandler(tapDragEventHandler);
             cards.emplace_back(card);
             cardsById[cardData->GetId()] = card;
             if (callBack) {
                 callBack(card);
             }
         }},
        {this, [this, generation = creationGeneration] {
             // A late failure of an earlier deal must not count, or CreateCards would stop waiting
             // before its own cards had come.
             if (generation == creationGeneration) {
                 ++failedCards;
             }
         }});
}

// The views are copied out before the lists are cleared and are told to leave after that, so a
// lookup during the removal finds nothing instead of a view on its way out.
void PlaygroundLayer::RemoveAllCards() {
    const CardList removing = AllCards();
    ++creationGeneration;
    cards.clear();
    cardsById = {};
    for (GameCardItem* card : removing) {
        card->RemoveSelfFromPlayGround();
    }
}

Routine PlaygroundLayer::DealCardsToDesk() {
    if (!cardPosLayer) {
        co_return;
    }
    const Vec2 afterMove = cardPosLayer->GetDealPos(false);
    for (int id = 1; id <= 52; ++id) {
        if (GameCardItem* card = GetCardItemByID(id, true)) {
            Tweens::Move(card->GetNode(), afterMove, 0.5f);
        }
    }
    // The slide above takes 0.5 seconds, so this longer wait lets it end before the columns are
    // dealt.
    co_await Seconds(0.6f);
    if (gameUI) {
        gameUI->PlayDiamondRewardAppearAni();
    }
    const float interval = SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Init_CardMoveCD);
    const float duration = SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Init_CardMoveDuration);
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_game_initDeal);
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_game_startGame);
    // In the usual layout of 1 to 7 cards, row 0 reaches seven columns, row 1 six and row 6 one,
    // 28 cards together. A column too short for the row is passed over before the wait, so it
    // costs no interval.
    for (int row = 0; row < 7; ++row) {
        for (int pos = ToIndex(SolitairePos::Desk0); pos <= ToIndex(SolitairePos::Desk6); ++pos) {
            const auto& pile = Desk().GetCardList(ToPos(pos));
            const int size = static_cast<int>(pile.size());
            if (size <= row) {
                continue;
            }
            if (GameCardItem* card = GetCardItemByID(pile[row]->GetId(), true)) {
                // Neighbours in a row are 1 apart and rows are 7 apart, so a card of row 2 stands
                // 7 above the row 1 card of its column and is drawn over it.
                card->GetNode().SetSiblingIndex(pos + 7 * row - 6);
                card->MoveToTargetPos(cardPosLayer->GetCardPos(ToPos(pos), row, size - 1),
                                      SolitaireCardLocation{ToPos(pos), row}, SolitaireMoveType::DealOnInit, nullptr);
            }
            co_await Seconds(interval);
        }
    }
    co_await Seconds(0.1f);
    const CardList stock = GetCardItemsByPos(SolitairePos::Close);
    // The whole stock is put in pile order, bottom card first, before its first card moves.
    for (int index = 0; index < static_cast<int>(stock.size()); ++index) {
        stock[index]->GetNode().SetSiblingIndex(51 + index);
    }
    for (int index = 0; index < static_cast<int>(stock.size()); ++index) {
        if (!Handle<GameCardItem>(stock[index])) {
            continue;
        }
        stock[index]->GetNode().SetSiblingIndex(51 + index);
        stock[index]->MoveToTargetPos(cardPosLayer->GetCardPos(SolitairePos::Close, index, 0),
                                      SolitaireCardLocation{SolitairePos::Close, index}, SolitaireMoveType::DealOnInit,
                                      nullptr);
        // The frame ends after every even index: card 0 starts alone, then 1 and 2, then 3 and 4.
        // A stock of 24 is on its way in 12 frames.
        if (index % 2 == 0) {
            co_await NextFrame();
        }
    }
    // The configured move duration passes first, so that cards just sent off are not put under
    // another parent in mid-flight. The count of 0 below takes the whole pile.
    co_await Seconds(duration);
    for (int pos = 0; pos < SolitaireDeskData::kPileCount; ++pos) {
        UpdateCardsParentByPos(ToPos(pos), 0);
    }
}

// The side shown comes from the model's `visible` flag. An empty column still waits its interval,
// so the routine lasts seven intervals and 0.2 seconds whatever the columns hold.
Routine PlaygroundLayer::FlipTopDeskCardOneByOne() {
    const float interval = SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Init_CardFlipCD);
    for (int pos = ToIndex(SolitairePos::Desk0); pos <= ToIndex(SolitairePos::Desk6); ++pos) {
        const auto& pile = Desk().GetCardList(ToPos(pos));
        if (!pile.empty()) {
            if (GameCardItem* card = GetCardItemByID(pile.back()->GetId(), true)) {
                card->SetShowState(pile.back()->visible, true, false, nullptr, false);
            }
        }
        co_await Seconds(interval);
    }
    co_await Seconds(0.2f);
}

void PlaygroundLayer::InitBeforeDropDownCards() {
    ShowAllCards(true, false, false);
}

void PlaygroundLayer::ShowAllCards(bool isShow, bool withAni, bool) {
    if (!allContentCG) {
        return;
    }
    // A fade still running would go on changing alpha after the direct set below, or work against
    // the new fade, so it is ended first.
    Tweens::Kill(*allContentCG);
    const float target = isShow ? 1.0f : 0.0f;
    if (!withAni) {
        allContentCG->alpha = target;
        return;
    }
    allContentCG->GetNode().SetActive(true);
    Tweens::Alpha(*allContentCG, target, CommonUIConst::TIME_DURATION_NORMAL);
}

void PlaygroundLayer::OnLevelAutoComplete() {
    if (autoRemindUI) {
        autoRemindUI->StopAutoRemindCircle();
    }
    if (closeResetTriggerArea) {
        closeResetTriggerArea->SetTriggerEnable(false);
    }
    if (openTopTriggerArea) {
        openTopTriggerArea->SetTriggerEnable(false);
    }
}

void PlaygroundLayer::OnLevelPass() {
    OnLevelAutoComplete();
}

void PlaygroundLayer::SetAllCardsTriggerAreaEnable(bool isEnable, bool withTwoDealAreaTrigger) {
    for (GameCardItem* card : AllCards()) {
        card->SetTriggerAreaEnable(isEnable);
    }
    // The stock and waste areas change on request only, so a caller can block the cards and leave
    // these two as they are.
    if (withTwoDealAreaTrigger) {
        if (closeResetTriggerArea) {
            closeResetTriggerArea->SetTriggerEnable(isEnable);
        }
        if (openTopTriggerArea) {
            openTopTriggerArea->SetTriggerEnable(isEnable);
        }
    }
}

// Without a win layer the routine ends at once, so a caller waiting for it goes on.
Routine PlaygroundLayer::StartWiniAni() {
    if (winAniLayer) {
        co_await winAniLayer->StartWinAnimation();
    }
}

// Null has two causes: an id outside 1 to 52, which is logged, and a valid id whose view has not
// arrived or is gone, which is silent. Callers must test the result. The range check also keeps
// the index inside the array of 53, where slot 0 stays empty.
GameCardItem* PlaygroundLayer::GetCardItemByID(int cardID, bool) const {
    if (cardID < 1 || cardID > 52) {
        Debugger::LogDError(fmt::format("error in GetCardById null {}", cardID));
        return nullptr;
    }
    return cardsById[cardID].Get();
}

GameCardItem* PlaygroundLayer::GetOpenTopCardItem() const {
    const auto& pile = Desk().GetCardList(SolitairePos::Open);
    // The last card of a pile is its top one; back() must not be called on an empty pile, hence
    // the test.
    return pile.empty() ? nullptr : GetCardItemByID(pile.back()->GetId(), true);
}

GameCardItem* PlaygroundLayer::GetCloseTopCardItem() const {
    const auto& pile = Desk().GetCardList(SolitairePos::Close);
    return pile.empty() ? nullptr : GetCardItemByID(pile.back()->GetId(), true);
}

// The location gives the model's card and the card's id gives the view, so the answer follows the
// model even while the view is still moving.
GameCardItem* PlaygroundLayer::GetCardItemByLocation(const std::optional<SolitaireCardLocation>& cardLocation) const {
    if (!cardLocation) {
        return nullptr;
    }
    const SolitaireCardPtr card = Desk().GetCardData(*cardLocation);
    return card ? GetCardItemByID(card->GetId(), true) : nullptr;
}

// A position that is no pile gives an empty list before the model is asked. Cards without a view
// are left out, so the list can be shorter than the model's pile.
PlaygroundLayer::CardList PlaygroundLayer::GetCardItemsByPos(SolitairePos pos) const {
    CardList found;
    if (ToIndex(pos) < 0 || ToIndex(pos) >= SolitaireDeskData::kPileCount) {
        return found;
    }
    for (const SolitaireCardPtr& card : Desk().GetCardList(pos)) {
        if (GameCardItem* view = GetCardItemByID(card->GetId(), true)) {
            found.push_back(view);
        }
    }
    return found;
}

PlaygroundLayer::CardList PlaygroundLayer::GetTopCardsByPosAndCount(SolitairePos pos, int count) const {
    CardList pile = GetCardItemsByPos(pos);
    // A negative count becomes 0 and one too large becomes the pile's size, which keeps the
    // iterators in range: of 5 views, a count of 3 keeps the last three, 9 keeps five and -1 none.
    const int keep = std::min(std::max(count, 0), static_cast<int>(pile.size()));
    return {pile.end() - keep, pile.end()};
}

// The card at the location itself is included: in a pile of 6, index 4 gives the views 4 and 5,
// while -1 or 6 gives none.
PlaygroundLayer::CardList PlaygroundLayer::GetCardsAboveLocation(const SolitaireCardLocation& cardLocation) const {
    CardList pile = GetCardItemsByPos(cardLocation.position);
    if (cardLocation.index < 0 || cardLocation.index >= static_cast<int>(pile.size())) {
        return {};
    }
    return {pile.begin() + cardLocation.index, pile.end()};
}

// The result keeps the order of the ids; a repeated id gives its view twice, and an id without a
// view is left out.
PlaygroundLayer::CardList PlaygroundLayer::GetCardsByCardIDs(const std::vector<int>& cardIDs) const {
    CardList found;
    for (const int id : cardIDs) {
        if (GameCardItem* card = GetCardItemByID(id, true)) {
            found.push_back(card);
        }
    }
    return found;
}

VELMORA_COMPONENT(PlaygroundLayer);

} // namespace Velmora
