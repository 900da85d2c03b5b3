#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "solitaire/IKlondikeSolitaire.h"

namespace KlondikeSolitaireSDK {

/// The Klondike rules engine behind both interfaces. It deals a seed, judges and applies moves, proposes hints in a
/// fixed priority order, and carries out the shuffle and magic boosters. It knows nothing of windows or animation.
/// Its bodies are spread over files named for their topic: moves, hints, stuck tests and boosters.
class SolitaireController : public IKlondikeSolitaire, public IKlondikeSolitaireEditor {
public:
    SolitaireController();

    // IKlondikeSolitaire and IKlondikeSolitaireEditor.
    void Init(std::shared_ptr<SolitaireParam> solitaireParam) override;
    SolitaireInitResult GenerateSolitaire() override;
    SolitaireInitResult CreateGeneralSolitaire() override;
    std::shared_ptr<SolitaireGameData> GetGameData() override { return gameData; }
    int GetDrawCount() const override;
    bool ReduceScoreByLossTime() override;
    std::vector<SolitaireStep> GetHintStepsOnUseHint(int maxHintCount) override;
    SolitaireStep GetQuickPlayForCollectStep(PokerSuit lastCollectSuit,
                                             const std::vector<int>& excludeCardIds) override;
    SolitaireStep GenerateTapStep(SolitairePos startPos, int cardCount) override;
    bool CanMoveByDrag(SolitairePos startPos, SolitairePos endPos, int cardCount) override;
    bool IsCardMoveAble(const SolitaireCardData& card, SolitairePos cardPos) override;
    bool ExecuteMoveCardsByStep(SolitaireStep& step, SolitaireMoveType moveType) override;
    bool ReShuffleLogic() override;
    SolitaireFreeStep MagicFreeCheatStep() override;
    bool CanUndo() const override { return !gameData->moveHistory.empty(); }
    std::optional<SolitaireStep> Undo() override;
    bool CanAutoComplete() const override;
    bool IsGameOverForGameStuck() override;
    bool IsLevelFinished() const override { return gameData->deskData.GetCollectCount() == PokerConst::POKER_COUNT; }
    std::string GetSaveData() override { return {}; }
    bool LoadFromRecord() override { return true; }
    SolitaireInitResultForEditor AnalyzeSeedForEditor(int seed, SolitaireHintType hintType) override;

    const std::shared_ptr<SolitaireParam>& GetParam() const { return initParam; }

    // Dealing.
    void InitCards(std::int32_t seed);
    int GetInitFlipTimes() const;
    int GetInitFlipTimesByHintArithmeticType(SolitaireHintType hintType) const;
    std::int32_t GetMaxRandomNum() const;
    /// See SolitaireDeskData::GetCardListByRange.
    SolitaireCardList GetCardList(SolitairePos pos, int startIndex) const;

    // Moves.
    /// How many cards a move from start to end would carry; 0 when it is illegal.
    int CalMoveCount(SolitairePos start, SolitairePos end) const;
    /// The pile a tap on `start` with `cardCount` cards sends them to, or None.
    SolitairePos GetTapEnd(SolitairePos start, int cardCount) const;
    /// The validated execution, without a move type.
    bool ExecuteMoveStep(SolitaireStep& step);
    /// The mechanics and the score, with no legality test; returns the step's score.
    int ExecuteStep(SolitaireStep& step);
    /// The mechanics alone.
    bool ExecuteStepExceptScore(SolitaireStep& step);
    /// Puts the cards of a free step in place and applies it, undo wiped as for any free step.
    bool ExecuteAutoCompleteStep(SolitaireFreeStep& step) {
        return ExecuteMoveCardsByStep(step, SolitaireMoveType::AutoComplete);
    }
    void UpdateByTime(float /*deltaTime*/) {}

    // Hints.
    /// One step of the list for the type, or a blank step when the list is empty.
    SolitaireStep GetHintStep(SolitaireHintType hintType);
    /// The whole list for the type, before any random pick.
    std::vector<SolitaireStep> GetHintSteps(SolitaireHintType hintType);
    bool CanCardAppendToFinal(const SolitaireCardData* card) const;
    bool CanCardAppendToDesk(const SolitaireCardData* card) const;
    /// Some card the player can reach in the stock or waste, this pass or the next, fits somewhere.
    bool CheckIsAnyCardAvailableInDealArea() const;
    /// Whether the top card of startPos is safe to send to a foundation, and to which.
    bool CheckCardForQuickPlay(const SolitaireCardData& card, SolitairePos startPos, SolitairePos& endPos) const;
    static SolitaireHardLevel GetHardLevelByStepCount(int stepCount);

    // Stuck tests and boosters.
    /// The stuck test for the stock, run after each recycle.
    bool IsGameOver();
    /// Plays the greedy line on the live table with at most leftFlip recycles; true when every card is collected.
    bool CheckDeskDataSolvable(int leftFlip);
    int GetMaxShuffleTimes() const;
    bool CanMoveToFinalCheat(const SolitaireCardPtr& card, const SolitaireCardLocation& location,
                             SolitaireFreeStep& freeStep) const;
    bool CanMoveToDeskCheat(const SolitaireCardPtr& card, const SolitaireCardLocation& location,
                            SolitaireFreeStep& freeStep) const;
    bool IsGoodMagicStepToFinal(const SolitaireCardData& sourceCard, const SolitaireCardLocation& sourceLocation,
                                const SolitaireCardList& secondStepDeskTopSourceCards,
                                const SolitaireCardList& openListCanBeSelect) const;
    bool IsGoodMagicStepToDesk(const SolitaireCardData& sourceCard, const SolitaireCardLocation& sourceLocation,
                               const SolitaireCardList& secondStepdDeskBottomVisibleSourceCards,
                               const SolitaireCardList& openListCanBeSelect) const;
    std::vector<SolitairePos> GetUnvisibleDeskPosList() const;
    std::vector<int> GetUnvisibleDeskCardCountList() const;
    int CountVisibleCards(SolitairePos pos, bool isVisible) const;
    SolitaireFreeStep MagicFreeCheatStepOld();
    bool HaveCheatStep() const { return HaveToFinalCheatStep() || HaveToDeskCheatStep(); }
    bool HaveToFinalCheatStep() const;
    bool HaveToDeskCheatStep() const;
    /// No recycle left and an empty stock.
    bool IsFlipOut() const;
    bool IsNoHintPreConditionInVegas() const { return IsFlipOut(); }
    bool IsNotHintPreConditionInClassic() const { return gameData->gameOverTimes > 1; }

    bool FindoutHardPoker() const { return true; }
    bool FindoutHardPoker_WithoutAInDesk() const { return true; }
    bool FindoutHardPoker_CantMoveLast3InClose() const { return true; }
    bool FindoutHardPoker_LimitedStepInDesk() const { return true; }

private:
    const SolitaireCardList& Pile(SolitairePos pos) const { return gameData->deskData.deskData[ToIndex(pos)]; }
    SolitaireCardList& Pile(SolitairePos pos) { return gameData->deskData.deskData[ToIndex(pos)]; }
    const SolitaireCardData* TopOf(SolitairePos pos) const {
        const SolitaireCardList& pile = Pile(pos);
        return pile.empty() ? nullptr : pile.back().get();
    }
    bool CanPlay(const SolitaireCardData* card) const {
        return CanCardAppendToFinal(card) || CanCardAppendToDesk(card);
    }
    int RunMoveCount(SolitairePos start, SolitairePos end) const;
    /// The free step's card is still where the step takes it from.
    bool IsFreeStepCurrent(const SolitaireFreeStep& step) const;
    /// Moves the step's cards; a free step that is not current moves nothing.
    void MoveCards(SolitaireStep& step);

    void BuildStandardList(SolitaireHintType hintType, std::vector<SolitaireStep>& list);
    void BuildEditorList(SolitaireHintType hintType, std::vector<SolitaireStep>& list);
    void AddFinalToDeskUnlockSteps(std::vector<SolitaireStep>& list);
    void ApplyHintTail(SolitaireHintType hintType, std::vector<SolitaireStep>& list) const;
    /// A draw from the stock, or else the waste's recycle.
    SolitaireStep DrawOrRecycleStep() const;
    /// That step, when a draw or a recycle is left to make.
    void AppendDrawOrRecycle(std::vector<SolitaireStep>& list) const;

    std::shared_ptr<SolitaireParam> initParam;
    std::shared_ptr<SolitaireGameData> gameData;
    // Reused between hints, so that the analysis of a seed allocates almost nothing.
    std::vector<SolitaireStep> hintList;
    std::vector<SolitaireStep> scratch[3];
};

} // namespace KlondikeSolitaireSDK
