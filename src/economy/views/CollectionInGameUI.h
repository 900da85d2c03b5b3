#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/anim/Path.h"
#include "engine/assets/Assets.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "solitaire/SolitaireCardData.h"
#include "ui/data/CollectionUIData.h"
#include "ui/window/UIWindowBase.h"
#include "utils/Debugger.h"

namespace Velmora {

class Animator;
class Button;
class FlyCoinBar;
class GameCardItem;
class Label;
class Node;
class SpriteImage;
class Toggle;
class WinAniPathCurve;

/// The collection's lock states, as the cells' lock animators name them.
VELMORA_ENUM(CollectionLockState, Lock = 1, Unlock = 2, Opening = 4);

/// Hides every cell of a collection row or grid, then shows `count` of them, making the missing ones from the
/// template under `parent`, and has `init` fill cell i. False, with a log line, when a cell cannot be made.
template <class Cell, class Init>
bool FillCollectionCells(std::vector<Handle<Cell>>& cells, Node* parent, const std::string& key, size_t count,
                         Init init) {
    for (const Handle<Cell>& cell : cells) {
        if (cell) {
            cell->GetNode().SetActive(false);
        }
    }
    for (size_t i = 0; i < count && parent; ++i) {
        if (i >= cells.size()) {
            Node* made = Assets::Instantiate(key, parent);
            Cell* cell = made ? made->GetComponent<Cell>() : nullptr;
            if (!cell) {
                Debugger::LogDError("collection: no cell from " + key);
                return false;
            }
            cells.emplace_back(cell);
        }
        if (Cell* cell = cells[i].Get()) {
            cell->GetNode().SetActive(true);
            init(*cell, i);
        }
    }
    return true;
}

/// Plays a cell's lock state on its animator; false, with the log line, when the cell has no animator.
bool PlayCollectionLockState(Animator* animator, CollectionLockState state);

/// One card deck of the collection: its cover, name, lock and in-use mark. A tap on an owned deck not in use
/// chooses it through the window; a tap on a locked one shows the unlock tip.
class CollectionCardFaceItem : public Component {
public:
    Handle<SpriteImage> coverImage;
    Handle<Label> nameText;
    Handle<Node> inUseNode;
    Handle<Button> touchArea;
    Handle<Animator> lockAnimator;
    Handle<Node> lockIcon;
    VELMORA_FIELDS(coverImage, nameText, inUseNode, touchArea, lockAnimator, lockIcon)

    void Init(int cardDeckId, Callback<OwnCardDeckData(int)> getOwnCardDataById, Action<int> showCardDeckDetailAction,
              Action<const OwnCardDeckData&> useCardDeckAction, Action<const OwnCardDeckData&> unuseCardDeckAction,
              Callback<int()> pendingDeck, Action<> unlockFaceAni);
    /// Cover, name, lock state and in-use mark from a fresh record.
    void RefreshViewData();
    /// Lock state and in-use mark again, the cover staying.
    void RefreshBtnStatus();
    void PlayAniAboutLock(CollectionLockState state);
    int GetID() const { return cardDeckId; }
    /// The state its record and the pending mark give.
    static CollectionLockState LockStateOf(const OwnCardDeckData& deck, int pendingDeck);

private:
    void OnClick();

    int cardDeckId = 0;
    OwnCardDeckData ownCardDeckData;
    Callback<OwnCardDeckData(int)> getOwnCardDataById;
    Action<int> showCardDeckDetailAction;
    Action<const OwnCardDeckData&> useCardDeckAction;
    Action<const OwnCardDeckData&> unuseCardDeckAction;
    Callback<int()> pendingDeck;
    Action<> unlockFaceAni;
    bool bound = false;
};

/// One card back of the collection: its picture, lock and in-use mark; its choose button chooses an owned back
/// through the window, or shows the unlock tip for a locked one.
class CollectionCardBackItem : public Component {
public:
    Handle<SpriteImage> backImage;
    Handle<Button> chooseBtn;
    Handle<Node> inUseNode;
    Handle<Animator> lockAnimator;
    Handle<Node> lockIcon;
    VELMORA_FIELDS(backImage, chooseBtn, inUseNode, lockAnimator, lockIcon)

    void Init(int cardBackId, Callback<CardBackData(int)> getCardBackDataById, Action<const CardBackData&> onUseAction,
              Callback<int()> pendingBack, Action<> unlockBackAni);
    /// The in-use mark only.
    void RefreshChooseState();
    void PlayAniAboutLock(CollectionLockState state);
    void LockAllButton();
    void UnlockAllButton();
    int GetID() const { return cardBackId; }

private:
    void OnClick();

    int cardBackId = 0;
    std::optional<CardBackData> cardBackData;
    Callback<CardBackData(int)> getCardBackDataById;
    Action<const CardBackData&> onUseAction;
    Callback<int()> pendingBack;
    Action<> unlockBackAni;
    bool bound = false;
};

/// Both collection windows' rows of card faces and of card backs, from the record's lists; a cell's use and unuse go
/// to the window's own handlers.
void FillCollectionDecks(std::vector<Handle<CollectionCardFaceItem>>& cells, Node* parent, const std::string& key,
                         const CollectionSharedUIData& data, Action<const OwnCardDeckData&> use,
                         Action<const OwnCardDeckData&> unuse);
void FillCollectionBacks(std::vector<Handle<CollectionCardBackItem>>& cells, Node* parent, const std::string& key,
                         const CollectionSharedUIData& data, Action<const CardBackData&> use);

/// One win animation as the animations page lists it. The chosen list is the store's own, read again on every
/// refresh.
struct CollectionCardAniItemData {
    bool IsUnLock = false;
    WinAniPathConfig config;
    int ID = 0;
    bool IsCurrentChoose = false;
    Callback<std::vector<int>()> allChooseAnis;
};

/// One win animation: its picture, a tick while it is chosen and a lock while it is not owned. Ticking and
/// unticking are sent to the window as "ui_theme_change_ani" and "ui_theme_cancel_ani" with the record.
class CollectionCardAniItem : public Component {
public:
    Handle<Toggle> toggle;
    Handle<SpriteImage> icon;
    Handle<Button> cellBtn;
    Handle<Node> lockNode;
    Handle<Node> lockIcon;
    VELMORA_FIELDS(toggle, icon, cellBtn, lockNode, lockIcon)

    void Init(const CollectionCardAniItemData& data);
    void Refresh();
    const CollectionCardAniItemData& GetData() const { return record; }

private:
    void OnToggle(bool on);
    void OnClick();

    CollectionCardAniItemData record;
    bool bound = false;
};

/// The animations page's preview: 52 cards standing evenly around the closed path of a win animation, the ring
/// turning once every `TIME_OF_CIRCLE` seconds until the next `Play` or `Reset`.
class CollectionAniLayer : public Component {
public:
    static constexpr float TIME_OF_CIRCLE = 10.0f;
    static constexpr int CARD_COUNT = 52;

    Handle<WinAniPathCurve> pathLibrary;
    /// Where the cards go; the layer's own node when empty.
    Handle<Node> cardParent;
    VELMORA_FIELDS(pathLibrary, cardParent)

    void Init(const std::string& cardTemplate, const CardDeckConfig& front, const CardBackSourceConfig& back,
              int pathId);
    void Reset();
    void Play();
    void SetAniID(int id) { winAniPathId = id; }
    int AniID() const { return winAniPathId; }
    Vec2 GetLocalPosInPathByTime(float travelTime) const;
    /// The travel time of the card at running index `index`, `headTime` after the ring started.
    static float CardTravelTime(float headTime, int index);
    const std::vector<Handle<GameCardItem>>& Cards() const { return cards; }
    const std::vector<Handle<GameCardItem>>& RunningCards() const { return inCircleCards; }
    float HeadTravelTime() const { return headTravelTime; }

protected:
    void OnUpdate() override;

private:
    void PlaceRunning();

    int winAniPathId = PlayerPropertyCtrl::DEFAULT_WIN_ANI_ID;
    Path path;
    float headTravelTime = 0;
    Vec2 startPoint{0, 0};
    std::vector<Handle<GameCardItem>> cards;
    std::vector<Handle<GameCardItem>> inCircleCards;
};

/// The collection window (59), the one the home and level screens open. Its cards page has a row of decks, a row
/// of backs and a small table showing the chosen pair; its animations page lists the win animations to tick and
/// previews one on a ring of 52 cards. A newly granted deck and back play their unlock 1 s and 2 s after opening,
/// the buttons locked meanwhile.
class CollectionInGameUI : public UIWindowBase {
public:
    /// The preview cards of the mock table, face up: Diamond J, Spade Q, Club K, Heart A.
    static constexpr int PREVIEW_CARD_COUNT = 4;

    Handle<Button> closeBtn;
    Handle<Node> deckRow;
    Handle<Node> backRow;
    Handle<Node> mockTable;
    std::vector<Handle<GameCardItem>> faceUpCards;
    Handle<Node> aniContent;
    Handle<Toggle> cardsToggle;
    Handle<Toggle> aniToggle;
    Handle<Node> cardsPage;
    Handle<Node> aniPage;
    Handle<CollectionAniLayer> aniLayer;
    Handle<FlyCoinBar> coinBar;
    Handle<Node> starEffectParent;
    std::string deckCellTemplate = "economy/CollectionCardFaceItem";
    std::string backCellTemplate = "economy/CollectionCardBackItem";
    std::string aniCellTemplate = "economy/CollectionCardAniItem";
    std::string layerCardTemplate = "GameCardItem";
    VELMORA_FIELDS(closeBtn, deckRow, backRow, mockTable, faceUpCards, aniContent, cardsToggle, aniToggle, cardsPage,
                   aniPage, aniLayer, coinBar, starEffectParent, deckCellTemplate, backCellTemplate, aniCellTemplate,
                   layerCardTemplate)

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void AfterOpen() override;
    void CloseView() override;
    void LockAllButton() override;
    void UnLockAllButton() override;
    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

    /// The row's local x that shows the cell at `cellX` (its centre, from the row's left) in a visible area `width`
    /// wide: centred, but never past either end of a row `rowWidth` wide.
    static float RowPlacement(float width, float rowWidth, float cellX);

    const std::vector<Handle<CollectionCardFaceItem>>& DeckCells() const { return deckCells; }
    const std::vector<Handle<CollectionCardBackItem>>& BackCells() const { return backCells; }
    const std::vector<Handle<CollectionCardAniItem>>& AniCells() const { return aniCells; }
    bool IsUnlockRunning() const { return unlockRoutine.IsRunning(); }

    /// Rebuilds the deck row and the back row.
    void FillUIData();
    /// Whether the collection's once-only help was shown already.
    bool CheckOneOffTrigger() const;
    static constexpr int GetDefaultPreviewWinAniId() { return PlayerPropertyCtrl::DEFAULT_WIN_ANI_ID; }
    /// The cells' own taps close a tip left floating over the window.
    void OnCardFaceBtnClicked() const { HideCommonTip(); }
    void OnCardBackBtnClicked() const { HideCommonTip(); }
    void OnBackgroundBtnClicked() const { HideCommonTip(); }

private:
    void FillDeckCells();
    void FillBackCells();
    void FillMockTable();
    void FillAniCells();
    void PlaceRows();
    static void PlaceRow(Node* row, const std::vector<Node*>& cells, int targetId, const std::vector<int>& ids);
    Routine UnlockRoutine();
    void OnUseDeck(const OwnCardDeckData& deck);
    void OnUnuseDeck(const OwnCardDeckData& deck);
    void OnUseBack(const CardBackData& back);
    void OnAniPageToggle(bool on);
    void OnCardsPageToggle(bool on);
    void OnClickClose();
    void PlayStarEffect(Node* at);
    void RefreshDeckCells();
    void RefreshBackCells();
    void HideCommonTip() const;

    CollectionInGameUIData uiData;
    std::vector<Handle<CollectionCardFaceItem>> deckCells;
    std::vector<Handle<CollectionCardBackItem>> backCells;
    std::vector<Handle<CollectionCardAniItem>> aniCells;
    std::vector<KlondikeSolitaireSDK::SolitaireCardPtr> previewCards;
    std::vector<KlondikeSolitaireSDK::SolitaireCardPtr> mockBackCards;
    RoutineHandle unlockRoutine;
    bool togglesBound = false;
    bool aniPageOn = false;
};

} // namespace Velmora
