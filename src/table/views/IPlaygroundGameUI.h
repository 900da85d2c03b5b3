#pragma once

#include "data/config/ConfigRecords.h"
#include "economy/logic/ItemHelper.h"
#include "play/BasePlayCtrl.h"
#include "solitaire/SolitaireStep.h"

namespace Velmora {

class Node;

/// How the player has the table look: the hand, the rank font, the back, the deck and the background.
struct PlaygroundLook {
    bool isRightHanded = true;
    bool isCardFontBoldFaced = false;
    CardBackSourceConfig cardBackConfig;
    CardDeckConfig cardFrontConfig;
    BackgroundSourceConfig backgroundSourceConfig;
};

/// What the card table needs of the level screen that owns it: its life state and cover, the player's look, and the
/// requests that the table's taps, drags and routines make. The level screen implements it; the table calls it
/// synchronously and never broadcasts.
class IPlaygroundGameUI {
public:
    virtual ~IPlaygroundGameUI() = default;

    virtual GameLevelLifeState GetGameLevelLifeState() const = 0;
    /// The level screen is the top window.
    virtual bool IsTop() const = 0;
    /// Another window lies over the level screen.
    virtual bool IsCovered() const = 0;
    virtual PlaygroundLook GetPlaygroundLook() const = 0;
    /// The deck a card's face is drawn from; the player's deck unless a mode deals some cards from another.
    virtual int GetCardDeckIdByCardID(int /*cardId*/) const { return GetPlaygroundLook().cardFrontConfig.Id; }

    /// A tap on a card, or on the stock with `kind` DealCard.
    virtual void MoveCardsByTap(SolitairePos pile, int count, KlondikeSolitaireSDK::SolitaireMoveType kind) = 0;
    /// The end of a drag; `end` -1 flies the run back.
    virtual void TryMoveCardsByDrag(SolitairePos start, SolitairePos end, int count) = 0;
    /// A tap on the empty stock while the waste holds cards: the waste back onto the stock.
    virtual void OnClickDealReset(SolitaireStep step) = 0;
    virtual void OnClickFullScreen() = 0;
    virtual void OnClickFullScreenBottom() = 0;
    /// Once a deal, when the deck has slid in.
    virtual void PlayDiamondRewardAppearAni() = 0;
    /// Executes one auto-collect move (as AutoComplete) and has the table show it.
    virtual void MoveCardByAutoCollect(KlondikeSolitaireSDK::SolitaireFreeStep step) = 0;
    /// A bonus card has started its move to a foundation: a puzzle fragment flies to its target, other items upward.
    virtual void FlyBonusRewardToTarget(Node* startPos, const CommonRewardItemData& rewardItemData) = 0;
    virtual void FlyBonusRewardUpward(Node* startPos, const CommonRewardItemData& rewardItemData) = 0;
    /// A puzzle fragment was collected in this deal.
    virtual void AddPuzzleFragmentInLevel() = 0;
    /// Restarts the bottom bar's booster reminder.
    virtual void StartRemindUseItemCircle(bool resetCD) = 0;
    /// The tap-to-skip strip of the win animation: shows it, and says whether it was tapped.
    virtual void ShowTapToSkip() = 0;
    virtual bool IsSkipWinAni() const = 0;
};

} // namespace Velmora
