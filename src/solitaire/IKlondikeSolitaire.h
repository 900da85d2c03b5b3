#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "solitaire/SolitaireGameData.h"

namespace KlondikeSolitaireSDK {

/// The one door between the game and the Klondike rules. A play controller creates one engine per play mode, hands
/// it the start parameters, and then asks it for tap targets, drag legality, hints, boosters, auto-complete, the stuck
/// test and the score. It holds one deal at a time; calling anything but Init before the first deal is a caller error.
class IKlondikeSolitaire {
public:
    virtual ~IKlondikeSolitaire() = default;

    /// Stores the parameters; the next deal uses them.
    virtual void Init(std::shared_ptr<SolitaireParam> solitaireParam) = 0;
    virtual SolitaireInitResult GenerateSolitaire() = 0;
    virtual SolitaireInitResult CreateGeneralSolitaire() = 0;
    /// The live deal, not a copy.
    virtual std::shared_ptr<SolitaireGameData> GetGameData() = 0;
    virtual int GetDrawCount() const = 0;
    virtual bool ReduceScoreByLossTime() = 0;
    virtual std::vector<SolitaireStep> GetHintStepsOnUseHint(int maxHintCount) = 0;
    virtual SolitaireStep GetQuickPlayForCollectStep(PokerSuit lastCollectSuit,
                                                     const std::vector<int>& excludeCardIds) = 0;
    virtual SolitaireStep GenerateTapStep(SolitairePos startPos, int cardCount) = 0;
    virtual bool CanMoveByDrag(SolitairePos startPos, SolitairePos endPos, int cardCount) = 0;
    virtual bool IsCardMoveAble(const SolitaireCardData& card, SolitairePos cardPos) = 0;
    /// Applies a step from the player or a booster; sets the step's `visibleChange` when it turns a card up.
    virtual bool ExecuteMoveCardsByStep(SolitaireStep& step, SolitaireMoveType moveType) = 0;
    virtual bool ReShuffleLogic() = 0;
    virtual SolitaireFreeStep MagicFreeCheatStep() = 0;
    virtual bool CanUndo() const = 0;
    /// The step that was played backwards, for the table view to animate; nothing when there is nothing to undo.
    virtual std::optional<SolitaireStep> Undo() = 0;
    virtual bool CanAutoComplete() const = 0;
    virtual bool IsGameOverForGameStuck() = 0;
    virtual bool IsLevelFinished() const = 0;
    virtual std::string GetSaveData() = 0;
    virtual bool LoadFromRecord() = 0;
};

/// The seed analysis that level design tools use.
class IKlondikeSolitaireEditor {
public:
    virtual ~IKlondikeSolitaireEditor() = default;

    virtual void Init(std::shared_ptr<SolitaireParam> solitaireParam) = 0;
    virtual SolitaireInitResultForEditor AnalyzeSeedForEditor(int seed, SolitaireHintType hintType) = 0;
};

} // namespace KlondikeSolitaireSDK
