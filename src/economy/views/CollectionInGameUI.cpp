/*
 * Runs the collection window: one page of card decks and backs with a small mock table, and one of
 * win animations with a preview ring. InitExternalData takes the opener's callbacks and fills the
 * cells, PlaceRows shifts the rows a frame later, and after opening UnlockRoutine plays the
 * pending unlocks. Deck and back cells fetch their own records by id and report presses through
 * callbacks, while animation cells broadcast events that HandleEvent picks up. The window asks the
 * opener to make each change, then refreshes its cells or preview.
 */
#include "economy/views/CollectionInGameUI.h"

#include <algorithm>

#include "data/config/ConfigManager.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "engine/ui/Toggle.h"
#include "framework/Components.h"
#include "home/views/FlyCoinBar.h"
#include "home/views/GlobalRewardsTip.h"
#include "table/views/GameCardItem.h"
#include "table/views/WinAniPathCurve.h"
#include "ui/ViewNodes.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

using KlondikeSolitaireSDK::PokerSuit;
using KlondikeSolitaireSDK::SolitaireCardData;
using KlondikeSolitaireSDK::SolitaireCardPtr;

namespace {

// The animation cells broadcast the first two names with their own handle as the body; the window
// hears all three through ListEventInterests.
constexpr const char* kChangeAni = "ui_theme_change_ani";
constexpr const char* kCancelAni = "ui_theme_cancel_ani";
constexpr const char* kFakeReboot = "app_fake_reboot";
constexpr const char* kUnlockNotice = "theme_unlock_notice_01";
constexpr float kStarEffectSeconds = 1.2f;

// The notice appears at the node's own origin in world space. Without a tip instance or a node the
// press stays silent.
void ShowUnlockTip(const Handle<Node>& at) {
    if (GlobalRewardsTip* tip = GlobalRewardsTip::Instance(); tip && at) {
        tip->ShowTextContent(at->ToWorld({0, 0}), TextConfigManager::Instance().GetText(kUnlockNotice), {}, 0, 2);
    }
}

void HideTip() {
    if (GlobalRewardsTip* tip = GlobalRewardsTip::Instance()) {
        tip->ShowTip(false, false);
    }
}

/// Binds a card view to a card and shows its face or back at once.
void BindCard(GameCardItem* card, SolitaireCardPtr data, bool faceUp, const CardBackSourceConfig& back,
              const CardDeckConfig& front) {
    if (!card || !data) {
        return;
    }
    // The record is shared by pointer, so this also changes the caller's card. It has to come
    // before the move below, which empties data.
    data->visible = faceUp;
    card->SetCardData(std::move(data), true, back, front, std::nullopt);
    card->SetTriggerAreaEnable(false);
    card->SetShowStateImmediately(faceUp, ShowStateRefreshType::OnSelect);
}

} // namespace

// Returns true only when a state was handed to the animator. The cells rely on that to run their
// unlock callback for an opening that was really played.
bool PlayCollectionLockState(Animator* animator, CollectionLockState state) {
    if (!animator) {
        Debugger::LogDError("error in PlayAniAboutLock");
        return false;
    }
    switch (state) {
    case CollectionLockState::Lock: animator->Play("Locked"); return true;
    case CollectionLockState::Unlock: animator->Play("Unlocked"); return true;
    case CollectionLockState::Opening: animator->Play("Opening"); return true;
    }
    return false;
}

// ---- Deck cell ----

CollectionLockState CollectionCardFaceItem::LockStateOf(const OwnCardDeckData& deck, int pendingDeck) {
    // An owned deck whose unlock is still to play keeps the locked look, so that the opening has
    // something to open. With pendingDeck 7, owned deck 7 gives Lock and owned deck 8 gives
    // Unlock; 0 means nothing is pending.
    if (!deck.IsOwn || pendingDeck == deck.CardDeckId) {
        return CollectionLockState::Lock;
    }
    return CollectionLockState::Unlock;
}

void CollectionCardFaceItem::Init(int id, Callback<OwnCardDeckData(int)> getter, Action<int> showDetail,
                                  Action<const OwnCardDeckData&> use, Action<const OwnCardDeckData&> unuse,
                                  Callback<int()> pending, Action<> unlockFace) {
    cardDeckId = id;
    getOwnCardDataById = std::move(getter);
    showCardDeckDetailAction = std::move(showDetail);
    useCardDeckAction = std::move(use);
    unuseCardDeckAction = std::move(unuse);
    pendingDeck = std::move(pending);
    unlockFaceAni = std::move(unlockFace);
    // Comes after the callbacks are stored, because the refresh calls both the record getter and
    // pendingDeck.
    RefreshViewData();
    if (touchArea && !bound) {
        touchArea->SetListener({this, &CollectionCardFaceItem::OnClick});
        bound = true;
    }
}

// Draws the cover and the name, then leaves the lock and the in-use mark to RefreshBtnStatus. That
// method fetches the record again because it also runs alone after a choice.
void CollectionCardFaceItem::RefreshViewData() {
    if (getOwnCardDataById) {
        ownCardDeckData = getOwnCardDataById(cardDeckId);
    }
    if (ownCardDeckData.configData) {
        UIUtil::SetSpriteByKey(coverImage.Get(), ownCardDeckData.configData->ResCover);
        if (nameText) {
            nameText->SetText(TextConfigManager::Instance().GetText(ownCardDeckData.configData->NameKey));
        }
    }
    RefreshBtnStatus();
}

void CollectionCardFaceItem::RefreshBtnStatus() {
    if (getOwnCardDataById) {
        ownCardDeckData = getOwnCardDataById(cardDeckId);
    }
    PlayAniAboutLock(LockStateOf(ownCardDeckData, pendingDeck ? pendingDeck() : 0));
    Show(inUseNode, ownCardDeckData.IsUsing);
}

void CollectionCardFaceItem::PlayAniAboutLock(CollectionLockState state) {
    // The callback tells the opener that the unlock is being shown, so it runs for Opening alone
    // and not when a refresh replays Locked or Unlocked.
    if (PlayCollectionLockState(lockAnimator.Get(), state) && state == CollectionLockState::Opening && unlockFaceAni) {
        unlockFaceAni();
    }
}

void CollectionCardFaceItem::OnClick() {
    if (ownCardDeckData.IsUsing) {
        return;
    }
    // Ownership decides here, not the look: an owned deck still drawn as locked because its unlock
    // is pending can be chosen.
    if (ownCardDeckData.IsOwn) {
        if (useCardDeckAction) {
            useCardDeckAction(ownCardDeckData);
        }
    } else {
        ShowUnlockTip(lockIcon);
    }
}

// ---- Back cell ----

void CollectionCardBackItem::Init(int id, Callback<CardBackData(int)> getter, Action<const CardBackData&> onUse,
                                  Callback<int()> pending, Action<> unlockBack) {
    cardBackId = id;
    getCardBackDataById = std::move(getter);
    onUseAction = std::move(onUse);
    pendingBack = std::move(pending);
    unlockBackAni = std::move(unlockBack);
    // Without a getter the record stays empty: the cell keeps the look it had and OnClick has
    // nothing to hand on.
    cardBackData = getCardBackDataById ? std::optional(getCardBackDataById(cardBackId)) : std::nullopt;
    if (cardBackData) {
        if (cardBackData->configData) {
            UIUtil::SetSpriteByKey(backImage.Get(), cardBackData->configData->CardBackName);
        }
        Show(inUseNode, cardBackData->IsUsing);
        // The same rule as for decks: an owned back stays drawn as locked while it is the pending
        // one. Without the pending callback, ownership alone decides.
        const bool locked = !cardBackData->IsOwn || (pendingBack && pendingBack() == cardBackId);
        PlayAniAboutLock(locked ? CollectionLockState::Lock : CollectionLockState::Unlock);
    }
    if (chooseBtn && !bound) {
        chooseBtn->SetListener({this, &CollectionCardBackItem::OnClick});
        bound = true;
    }
}

// Leaves the lock animator alone, so a refresh after a choice cannot cut off an opening that is
// playing.
void CollectionCardBackItem::RefreshChooseState() {
    if (getCardBackDataById) {
        cardBackData = getCardBackDataById(cardBackId);
        Show(inUseNode, cardBackData->IsUsing);
    }
}

void CollectionCardBackItem::PlayAniAboutLock(CollectionLockState state) {
    if (PlayCollectionLockState(lockAnimator.Get(), state) && state == CollectionLockState::Opening && unlockBackAni) {
        unlockBackAni();
    }
}

void CollectionCardBackItem::LockAllButton() {
    if (chooseBtn) {
        chooseBtn->interactable = false;
    }
}

void CollectionCardBackItem::UnlockAllButton() {
    if (chooseBtn) {
        chooseBtn->interactable = true;
    }
}

void CollectionCardBackItem::OnClick() {
    // A tip left by another locked cell is dismissed first, before this press either raises its
    // own or chooses the back.
    HideTip();
    if (!cardBackData) {
        return;
    }
    if (!cardBackData->IsOwn) {
        ShowUnlockTip(lockIcon);
    } else if (onUseAction) {
        onUseAction(*cardBackData);
    }
}

// ---- Both windows' rows ----

void FillCollectionDecks(std::vector<Handle<CollectionCardFaceItem>>& cells, Node* parent, const std::string& key,
                         const CollectionSharedUIData& data, Action<const OwnCardDeckData&> use,
                         Action<const OwnCardDeckData&> unuse) {
    // This list supplies only the ids and the number of cells. Each cell fetches its own record by
    // id, so later refreshes see the current state. Without the list getter the row is filled with
    // zero cells.
    const std::vector<OwnCardDeckData> decks =
        data.GetAllOwnCardDeckDatas ? data.GetAllOwnCardDeckDatas() : std::vector<OwnCardDeckData>{};
    // The function borrows the local deck list by reference, so it must not be kept for use after
    // this call returns.
    FillCollectionCells(cells, parent, key, decks.size(), [&](CollectionCardFaceItem& cell, size_t i) {
        cell.Init(decks[i].CardDeckId, data.GetOwnCardDeckDataById, data.ShowCardDeckDetailUIAction, use, unuse,
                  data.CurUnCompleteAniFace, data.UnlockFaceAni);
    });
}

void FillCollectionBacks(std::vector<Handle<CollectionCardBackItem>>& cells, Node* parent, const std::string& key,
                         const CollectionSharedUIData& data, Action<const CardBackData&> use) {
    const std::vector<CardBackData> backs =
        data.GetAllCardBackDatas ? data.GetAllCardBackDatas() : std::vector<CardBackData>{};
    FillCollectionCells(cells, parent, key, backs.size(), [&](CollectionCardBackItem& cell, size_t i) {
        cell.Init(backs[i].CardBackId, data.GetCardBackDataById, use, data.CurUnCompleteAniBack, data.UnlockBackAni);
    });
}

// ---- Win-animation cell ----

void CollectionCardAniItem::Init(const CollectionCardAniItemData& data) {
    // Stored before anything else, since both Refresh and the handlers work from this copy.
    record = data;
    if (!bound) {
        // Bound once; the handler reads the record of the latest Init.
        if (toggle) {
            toggle->onValueChanged.Add({this, &CollectionCardAniItem::OnToggle});
        }
        if (cellBtn) {
            cellBtn->SetListener({this, &CollectionCardAniItem::OnClick});
        }
        bound = true;
    }
    Refresh();
}

void CollectionCardAniItem::Refresh() {
    Show(lockNode, !record.IsUnLock);
    if (toggle) {
        toggle->GetNode().SetActive(record.IsUnLock);
        // The tick follows the opener's list of chosen animations, not IsCurrentChoose, so several
        // cells can be ticked at once. If the list is {1, 3}, the cells with ids 1 and 3 are on
        // and the others off.
        const std::vector<int> chosen = record.allChooseAnis ? record.allChooseAnis() : std::vector<int>{};
        // Without notifying, as the value a subscription would deliver at once reaches no listening window.
        toggle->SetIsOnWithoutNotify(std::find(chosen.begin(), chosen.end(), record.ID) != chosen.end());
    }
    UIUtil::SetSpriteByKey(icon.Get(), record.config.picture);
}

// Tells the window instead of acting itself: the body is a handle to this cell, from which
// HandleEvent reads the id. It runs when OnClick flips the toggle, but not for Refresh, which sets
// the value without notifying.
void CollectionCardAniItem::OnToggle(bool on) {
    if (on) {
        UIUtil::Broadcast(kChangeAni, Handle<CollectionCardAniItem>(this));
    } else {
        record.IsCurrentChoose = false;
        UIUtil::Broadcast(kCancelAni, Handle<CollectionCardAniItem>(this));
    }
}

void CollectionCardAniItem::OnClick() {
    if (record.IsUnLock) {
        if (toggle) {
            // Set with notification, so a press anywhere on the cell takes the same path through
            // OnToggle as a press on the toggle.
            toggle->SetIsOn(!toggle->IsOn());
        }
    } else {
        ShowUnlockTip(lockIcon);
    }
}

// ---- Preview ring ----

void CollectionAniLayer::Init(const std::string& cardTemplate, const CardDeckConfig& front,
                              const CardBackSourceConfig& back, int pathId) {
    winAniPathId = pathId;
    Node* parent = cardParent ? cardParent.Get() : &GetNode();
    // A full deck, hearts, diamonds, clubs, spades, each from the ace up; made once for the layer's life.
    while (static_cast<int>(cards.size()) < CARD_COUNT) {
        const int index = static_cast<int>(cards.size());
        Node* made = Assets::Instantiate(cardTemplate, parent);
        GameCardItem* card = made ? made->GetComponent<GameCardItem>() : nullptr;
        // A failed card ends the loop, since retrying would never raise the count and the loop
        // could run forever. The ring then works with the cards made so far, and the next Init
        // tries for the rest.
        if (!card) {
            Debugger::LogDError("CollectionAniLayer: no card from " + cardTemplate);
            if (made) {
                made->Destroy();
            }
            break;
        }
        // The division picks the suit and the remainder the rank, counted from 0 for the ace.
        // Index 14 gives suit 1 and rank 1, the two of diamonds; index 51 gives suit 3 and rank
        // 12, the king of spades.
        BindCard(card, std::make_shared<SolitaireCardData>(static_cast<PokerSuit>(index / 13), index % 13), false, back,
                 front);
        made->SetActive(true);
        cards.emplace_back(card);
    }
    Reset();
}

void CollectionAniLayer::Reset() {
    // An empty list is what makes OnUpdate stand still; Play fills it again.
    inCircleCards.clear();
    headTravelTime = 0;
    int id = winAniPathId;
    // With no valid id the layer is hidden, yet the default path is still looked up so that the
    // cards get a start point. Callers that show the layer do so before Play, which leaves this
    // step the last word.
    if (id <= 0) {
        id = PlayerPropertyCtrl::DEFAULT_WIN_ANI_ID;
        GetNode().SetActive(false);
    }
    // The run's library, unless the template gives the layer one of its own.
    const WinAniPathCurve* library = pathLibrary ? pathLibrary.Get() : WinAniPathCurve::Instance();
    const Path* found = library ? library->GetWinAniPathCreator(id) : nullptr;
    // Held as a copy, so the layer does not depend on the library once the path is found. An
    // unknown id or a missing library gives an empty path.
    path = found ? *found : Path();
    // Needs the new path, so it follows the lookup. The cards wait piled up on this point until
    // Play spreads them.
    startPoint = GetLocalPosInPathByTime(0);
    for (const Handle<GameCardItem>& card : cards) {
        if (card) {
            card->GetNode().SetLocalPosition(startPoint);
        }
    }
}

void CollectionAniLayer::Play() {
    Reset();
    // Taken in reverse, so the card made last gets index 0 and leads, while the first one made
    // comes at the tail.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        inCircleCards.push_back(*it);
    }
    // Positions are worked out at once, so the first frame does not wait for OnUpdate.
    PlaceRunning();
}

// Each card trails the one before it by an equal share of a circle. With 52 cards, card 13 runs a
// quarter of TIME_OF_CIRCLE behind the head and card 26 half of it, so followers have negative
// times just after the start.
float CollectionAniLayer::CardTravelTime(float headTime, int index) {
    return headTime + (static_cast<float>(index) * -TIME_OF_CIRCLE) / static_cast<float>(CARD_COUNT);
}

Vec2 CollectionAniLayer::GetLocalPosInPathByTime(float travelTime) const {
    // The path is sampled in circles, not seconds: half of TIME_OF_CIRCLE asks for 0.5. The time
    // is not wrapped here, so Sample receives values below 0 and above 1. The result is scaled by
    // 100 for the layer's local space.
    return path.Sample(travelTime / TIME_OF_CIRCLE) * 100.0f;
}

void CollectionAniLayer::OnUpdate() {
    // Time does not advance while the layer or a parent is hidden, so the ring goes on from the
    // same place when shown again.
    if (inCircleCards.empty() || !GetNode().IsActiveInHierarchy()) {
        return;
    }
    headTravelTime += Time::Delta();
    PlaceRunning();
}

void CollectionAniLayer::PlaceRunning() {
    for (int i = 0; i < static_cast<int>(inCircleCards.size()); ++i) {
        // A card that is gone is skipped but its index still counts, so the others keep their
        // spacing.
        if (const Handle<GameCardItem>& card = inCircleCards[i]) {
            card->GetNode().SetLocalPosition(GetLocalPosInPathByTime(CardTravelTime(headTravelTime, i)));
        }
    }
}

// ---- Window ----

float CollectionInGameUI::RowPlacement(float width, float rowWidth, float cellX) {
    // Centres the cell in the view, but stops at the ends of a row wider than the view. For a view
    // of 1000 and a row of 3000, a cell at 1500 gives -1000. A cell at 200 would give 300 and is
    // held at 0; one at 2900 would give -2400 and is held at -2000.
    const float centred = width / 2 - cellX;
    if (width - rowWidth > centred) {
        return width - rowWidth;
    }
    return centred > 0 ? 0 : centred;
}

void CollectionInGameUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // The pointer form of any_cast yields null for another type instead of throwing; the earlier
    // record is then kept.
    if (const auto* record = std::any_cast<CollectionInGameUIData>(&data)) {
        uiData = *record;
    }
    if (cardsToggle) {
        // Set without notifying, so that listeners from an earlier run do not react. The pages and
        // aniPageOn are put in step by hand just below.
        cardsToggle->SetIsOnWithoutNotify(true);
    }
    if (aniToggle) {
        aniToggle->SetIsOnWithoutNotify(false);
    }
    aniPageOn = false;
    Show(cardsPage, true);
    Show(aniPage, false);
    if (coinBar) {
        coinBar->Init({this,
                       [this] {
                           UIUtil::PlayClickSound();
                           if (uiData.ShowShopUIAction) {
                               uiData.ShowShopUIAction();
                           }
                       }},
                      {this, [] {}});
        coinBar->SetWindowBase(this);
        coinBar->SetCanvasOrder();
        if (uiData.GetCoinCount) {
            coinBar->SetCount(uiData.GetCoinCount());
        }
    }
    // Both rows go back to x 0 and keep their height; PlaceRows then shifts them to the cell that
    // matters.
    for (const Handle<Node>& row : {deckRow, backRow}) {
        if (row) {
            row->SetAnchoredPosition({0, row->AnchoredPosition().y});
        }
    }
    FillDeckCells();
    FillBackCells();
    FillMockTable();
    FillAniCells();
    if (aniLayer) {
        const CardDeckConfig front =
            uiData.cardFrontConfig ? uiData.cardFrontConfig().value_or(CardDeckConfig{}) : CardDeckConfig{};
        const CardBackSourceConfig back =
            uiData.cardBackConfig ? uiData.cardBackConfig().value_or(CardBackSourceConfig{}) : CardBackSourceConfig{};
        aniLayer->Init(layerCardTemplate, front, back, PlayerPropertyCtrl::DEFAULT_WIN_ANI_ID);
    }
    // Wired once, however often this method runs, since adding the page listeners again could make
    // each handler run twice.
    if (!togglesBound) {
        // The two page toggles are one group: their parent's.
        if (Node* tabs = cardsToggle ? cardsToggle->GetNode().Parent() : nullptr) {
            if (auto* group = tabs->GetComponent<ToggleGroup>()) {
                cardsToggle->SetGroup(group);
                if (aniToggle) {
                    aniToggle->SetGroup(group);
                }
            }
        }
        // Listeners come after the group is joined, so nothing the joining changes can reach the
        // page handlers.
        if (aniToggle) {
            aniToggle->onValueChanged.Add({this, &CollectionInGameUI::OnAniPageToggle});
        }
        if (cardsToggle) {
            cardsToggle->onValueChanged.Add({this, &CollectionInGameUI::OnCardsPageToggle});
        }
        if (closeBtn) {
            closeBtn->SetListener({this, &CollectionInGameUI::OnClickClose});
        }
        togglesBound = true;
    }
    // PlaceRows measures cell positions and row widths, so the newly filled rows get a frame to be
    // laid out first.
    DelayCallFrames(1, {this, &CollectionInGameUI::PlaceRows});
}

void CollectionInGameUI::FillDeckCells() {
    FillCollectionDecks(deckCells, deckRow.Get(), deckCellTemplate, uiData, {this, &CollectionInGameUI::OnUseDeck},
                        {this, &CollectionInGameUI::OnUnuseDeck});
}

void CollectionInGameUI::FillBackCells() {
    FillCollectionBacks(backCells, backRow.Get(), backCellTemplate, uiData, {this, &CollectionInGameUI::OnUseBack});
}

void CollectionInGameUI::FillMockTable() {
    // Ranks count from 0 for the ace, so these are the jack of diamonds, queen of spades, king of
    // clubs and ace of hearts. They are made once and bound again on each fill.
    if (previewCards.empty()) {
        previewCards = {std::make_shared<SolitaireCardData>(PokerSuit::Diamond, 10),
                        std::make_shared<SolitaireCardData>(PokerSuit::Spade, 11),
                        std::make_shared<SolitaireCardData>(PokerSuit::Club, 12),
                        std::make_shared<SolitaireCardData>(PokerSuit::Heart, 0)};
    }
    const CardDeckConfig front =
        uiData.cardFrontConfig ? uiData.cardFrontConfig().value_or(CardDeckConfig{}) : CardDeckConfig{};
    const CardBackSourceConfig back =
        uiData.cardBackConfig ? uiData.cardBackConfig().value_or(CardBackSourceConfig{}) : CardBackSourceConfig{};
    if (!mockTable) {
        return;
    }
    // Counts the face-down cards of this pass. The stored records are reused from the start, and
    // the list grows only when a pass needs more than it holds.
    size_t extra = 0;
    for (Node* child : mockTable->Children()) {
        auto* card = child && child->IsActiveSelf() ? child->GetComponent<GameCardItem>() : nullptr;
        if (!card) {
            continue;
        }
        // The place in faceUpCards, not the order among the children, picks the preview card: the
        // third entry shows the king of clubs. A card outside that list, or past its fourth entry,
        // lies face down.
        const auto upAt = std::find_if(faceUpCards.begin(), faceUpCards.end(),
                                       [card](const Handle<GameCardItem>& up) { return up.Get() == card; });
        const size_t index = static_cast<size_t>(upAt - faceUpCards.begin());
        if (upAt != faceUpCards.end() && index < previewCards.size()) {
            BindCard(card, previewCards[index], true, back, front);
        } else {
            if (extra >= mockBackCards.size()) {
                // Only the back is seen, so the same suit and rank serve for every face-down card,
                // each with a record of its own.
                mockBackCards.push_back(std::make_shared<SolitaireCardData>(PokerSuit::Club, 1));
            }
            BindCard(card, mockBackCards[extra++], false, back, front);
        }
    }
}

void CollectionInGameUI::FillAniCells() {
    const std::vector<WinAniPathConfig>& rows = ConfigManager::GetCardAniConfigData();
    FillCollectionCells(aniCells, aniContent.Get(), aniCellTemplate, rows.size(),
                        [this, &rows](CollectionCardAniItem& cell, size_t i) {
                            CollectionCardAniItemData record;
                            record.config = rows[i];
                            record.ID = rows[i].Id;
                            record.IsCurrentChoose = rows[i].Id == PlayerPropertyCtrl::DEFAULT_WIN_ANI_ID;
                            // Without the callback every animation counts as locked.
                            record.IsUnLock = uiData.IsCardAniUnLock && uiData.IsCardAniUnLock(rows[i].Id);
                            // The getter itself is handed on, not its result, so each Refresh of
                            // the cell asks for the choices of that moment.
                            record.allChooseAnis = uiData.GetAllChooseAnis;
                            cell.Init(record);
                        });
}

// The two lists run in parallel, and the first cell whose id matches decides. The row moves only
// sideways, and with no match it stays where it is.
void CollectionInGameUI::PlaceRow(Node* row, const std::vector<Node*>& cells, int targetId,
                                  const std::vector<int>& ids) {
    if (!row || !row->Parent()) {
        return;
    }
    for (size_t i = 0; i < cells.size() && i < ids.size(); ++i) {
        if (ids[i] != targetId || !cells[i]) {
            continue;
        }
        // The cell's centre measured from the row's left edge.
        const float cellX = cells[i]->LocalPosition().x - row->LocalRect().min.x;
        // For a row 3000 wide whose rect starts at -1500, a cell at local x 200 lies 1700 from the
        // left edge. In a parent 1000 wide the row goes to 500 - 1700 = -1200.
        const float x = RowPlacement(row->Parent()->Size().x, row->Size().x, cellX);
        row->SetAnchoredPosition({x, row->AnchoredPosition().y});
        return;
    }
}

void CollectionInGameUI::PlaceRows() {
    // Each row brings forward the cell whose unlock is still to play, else the one in use.
    const auto place = [](Node* row, const auto& rowCells, int pending, const auto& inUse) {
        std::vector<Node*> cells;
        std::vector<int> ids;
        for (const auto& cell : rowCells) {
            // Hidden cells are left out, so an id they still hold cannot be matched.
            if (cell && cell->GetNode().IsActiveSelf()) {
                cells.push_back(&cell->GetNode());
                ids.push_back(cell->GetID());
            }
        }
        // With 5 pending and 2 in use the row goes to cell 5; with 0 pending it goes to cell 2.
        PlaceRow(row, cells, pending != 0 ? pending : inUse ? inUse() : 0, ids);
    };
    place(deckRow.Get(), deckCells, uiData.CurUnCompleteAniFace ? uiData.CurUnCompleteAniFace() : 0,
          uiData.GetCurrentUseCardDeckId);
    place(backRow.Get(), backCells, uiData.CurUnCompleteAniBack ? uiData.CurUnCompleteAniBack() : 0,
          uiData.GetCurrentUseCardBackId);
}

// Refills only the decks and backs; the mock table, the animation cells and the row positions stay
// as they are.
void CollectionInGameUI::FillUIData() {
    FillDeckCells();
    FillBackCells();
}

bool CollectionInGameUI::CheckOneOffTrigger() const {
    return uiData.checkTriggeredOneOffShowCollectionHelp && uiData.checkTriggeredOneOffShowCollectionHelp();
}

void CollectionInGameUI::HideCommonTip() const {
    if (uiData.HideCommonTip) {
        uiData.HideCommonTip();
    }
}

void CollectionInGameUI::BeforeOpen() {
    UIWindowBase::BeforeOpen();
    if (coinBar) {
        // Over home it covers home's own bar; over the table, which has none, it keeps the shop's place.
        coinBar->PlaceInWindow(*this);
    }
}

void CollectionInGameUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    if (coinBar) {
        coinBar->SetCanvasOrder();
    }
    // The answer is not used here; the call lets the opener's check run now that the window is
    // open.
    CheckOneOffTrigger();
    unlockRoutine = StartRoutine(UnlockRoutine());
}

// Plays the deck's unlock first, then the back's, with the buttons locked. With both pending the
// lock lasts about three seconds: one of lead time, one for the deck and one for the back. With
// neither, the buttons are released in the same step.
Routine CollectionInGameUI::UnlockRoutine() {
    co_await NextFrame();
    LockAllButton();
    const int pendingDeck = uiData.CurUnCompleteAniFace ? uiData.CurUnCompleteAniFace() : 0;
    if (pendingDeck != 0) {
        co_await Seconds(1);
        for (const Handle<CollectionCardFaceItem>& cell : deckCells) {
            if (cell && cell->GetID() == pendingDeck) {
                // This also runs the opener's unlock callback. The pending id was read into a
                // local beforehand, so a change made there does not disturb the search. The break
                // after the wait means the loop never steps on through a list that may have been
                // refilled meanwhile.
                cell->PlayAniAboutLock(CollectionLockState::Opening);
                co_await Seconds(1);
                break;
            }
        }
    }
    const int pendingBack = uiData.CurUnCompleteAniBack ? uiData.CurUnCompleteAniBack() : 0;
    if (pendingBack != 0) {
        for (const Handle<CollectionCardBackItem>& cell : backCells) {
            if (cell && cell->GetID() == pendingBack) {
                cell->PlayAniAboutLock(CollectionLockState::Opening);
                co_await Seconds(1);
                break;
            }
        }
    }
    // Reached even when no cell carries the pending id, so the lock taken above is released in
    // that case too.
    UnLockAllButton();
}

void CollectionInGameUI::PlayStarEffect(Node* at) {
    Node* parent = starEffectParent ? starEffectParent.Get() : &GetNode();
    Node* effect = Assets::Instantiate("EffectTemplates/sparkle_burst", parent);
    if (!effect) {
        return;
    }
    if (at) {
        // Set in world space, because the effect hangs from a different parent than the cell it
        // marks.
        effect->SetWorldPosition(at->WorldPosition());
    }
    // The effect can be destroyed before the delay runs out, so the callback holds a handle it can
    // test instead of a raw pointer.
    const Handle<Node> made(effect);
    DelayCall(kStarEffectSeconds, {this, [made] {
                                       if (made) {
                                           made->Destroy();
                                       }
                                   }});
}

// Goes through every visible cell, because a choice changes two marks: the one on the old deck and
// the one on the new.
void CollectionInGameUI::RefreshDeckCells() {
    for (const Handle<CollectionCardFaceItem>& cell : deckCells) {
        if (cell && cell->GetNode().IsActiveSelf()) {
            cell->RefreshBtnStatus();
        }
    }
}

void CollectionInGameUI::RefreshBackCells() {
    for (const Handle<CollectionCardBackItem>& cell : backCells) {
        if (cell && cell->GetNode().IsActiveSelf()) {
            cell->RefreshChooseState();
        }
    }
}

void CollectionInGameUI::OnUseDeck(const OwnCardDeckData& deck) {
    for (const Handle<CollectionCardFaceItem>& cell : deckCells) {
        if (cell && cell->GetID() == deck.CardDeckId) {
            PlayStarEffect(&cell->GetNode());
        }
    }
    // The star effect has already started by now. A missing callback or a refusal ends here, with
    // no broadcast and no refresh.
    if (!uiData.UseCardDeck || !uiData.UseCardDeck(deck)) {
        return;
    }
    // The event carries the deck's configuration row, looked up by id. If the table has no such
    // row nothing is broadcast, but the cells are still refreshed.
    for (const CardDeckConfig& row : ConfigManager::GetCardDeckConfigData()) {
        if (row.Id == deck.CardDeckId) {
            UIUtil::Broadcast("ui_gameplay_refresh_cardface", row);
            break;
        }
    }
    RefreshDeckCells();
}

void CollectionInGameUI::OnUnuseDeck(const OwnCardDeckData& deck) {
    if (uiData.UnuseCardDeck && uiData.UnuseCardDeck(deck)) {
        // The same event as in OnUseDeck, but without a row, as no deck replaces the one put away.
        UIUtil::Broadcast("ui_gameplay_refresh_cardface");
        RefreshDeckCells();
    }
}

void CollectionInGameUI::OnUseBack(const CardBackData& back) {
    for (const Handle<CollectionCardBackItem>& cell : backCells) {
        if (cell && cell->GetID() == back.CardBackId) {
            PlayStarEffect(&cell->GetNode());
        }
    }
    if (!uiData.UseCardBack || !uiData.UseCardBack(back)) {
        return;
    }
    if (back.configData) {
        UIUtil::Broadcast("ui_gameplay_refresh_cardback", *back.configData);
    }
    // Kept last: back refers to the record inside the pressed cell, and the refresh overwrites
    // that record.
    RefreshBackCells();
}

void CollectionInGameUI::OnCardsPageToggle(bool on) {
    Show(cardsPage, on);
}

void CollectionInGameUI::OnAniPageToggle(bool on) {
    Show(aniPage, on);
    // Only a real change clicks. The cards toggle makes no sound of its own, so switching pages
    // gives one click although both toggles report.
    if (on != aniPageOn) {
        SoundConfigManager::PlayAudio("au_common_click");
    }
    aniPageOn = on;
    if (on && aniLayer) {
        // Shown before Play, since Reset may have hidden the layer, and given its id before Play,
        // whose Reset looks up the path. The page opens on the default animation whatever is
        // ticked.
        aniLayer->GetNode().SetActive(true);
        aniLayer->SetAniID(PlayerPropertyCtrl::DEFAULT_WIN_ANI_ID);
        aniLayer->Play();
    }
}

std::vector<std::string> CollectionInGameUI::ListEventInterests() {
    return {kChangeAni, kCancelAni, kFakeReboot};
}

void CollectionInGameUI::HandleEvent(EventData& e) {
    // Handled first, because this event needs no cell in its body and the check below would drop
    // it.
    if (e.Name() == kFakeReboot) {
        CloseView();
        return;
    }
    const auto* sender = e.BodyAs<Handle<CollectionCardAniItem>>();
    // A body of another type or a cell that no longer exists gives null, and the event is ignored.
    CollectionCardAniItem* cell = sender ? sender->Get() : nullptr;
    if (!cell) {
        return;
    }
    const int id = cell->GetData().ID;
    if (e.Name() == kChangeAni) {
        if (uiData.UseCardAni) {
            uiData.UseCardAni(id);
        }
    } else if (e.Name() == kCancelAni) {
        if (uiData.CancelCardAni) {
            uiData.CancelCardAni(id);
        }
    } else {
        return;
    }
    // Runs for both events, so unticking an animation previews it just as ticking does.
    if (aniLayer) {
        aniLayer->GetNode().SetActive(true);
        aniLayer->SetAniID(id);
        aniLayer->Play();
    }
}

void CollectionInGameUI::OnClickClose() {
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
}

void CollectionInGameUI::CloseView() {
    // The close button and the reboot event can both ask for closing; the second request must not
    // repeat the callback and the broadcasts.
    if (IsClosing()) {
        return;
    }
    UIWindowBase::CloseView();
    if (uiData.ClearNewCardAni) {
        uiData.ClearNewCardAni();
    }
    // Sent after ClearNewCardAni, so a listener that looks up the new animations finds them
    // already cleared.
    UIUtil::Broadcast("ui_home_flush_collection_red_poing");
    UIUtil::Broadcast("aquarium_scene_state_changed", false);
}

void CollectionInGameUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    if (closeBtn) {
        closeBtn->interactable = false;
    }
    // Hidden cells are included, unlike in the refreshes, so a cell shown later is in the same
    // state as the rest.
    for (const Handle<CollectionCardBackItem>& cell : backCells) {
        if (cell) {
            cell->LockAllButton();
        }
    }
}

// Has to release the same set that LockAllButton takes; a control added to one belongs in the
// other as well.
void CollectionInGameUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    if (closeBtn) {
        closeBtn->interactable = true;
    }
    for (const Handle<CollectionCardBackItem>& cell : backCells) {
        if (cell) {
            cell->UnlockAllButton();
        }
    }
}

VELMORA_COMPONENT(CollectionCardFaceItem);
VELMORA_COMPONENT(CollectionCardBackItem);
VELMORA_COMPONENT(CollectionCardAniItem);
VELMORA_COMPONENT(CollectionAniLayer);
VELMORA_COMPONENT(CollectionInGameUI);

} // namespace Velmora
