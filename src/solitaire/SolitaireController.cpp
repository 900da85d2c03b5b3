/*
 * Deals a table from a seed and plays hint lines on it to learn whether the deal can be won. Each
 * deal goes through InitCards, which refills the shared gameData; the playing loops then ask
 * GetHintStep for a move, charge a recycle to leftFlipTimes and apply the move with ExecuteStep
 * until CanAutoComplete holds or the line ends. They play on the live table, so gameData
 * afterwards shows where the line stopped, not the fresh deal.
 */
#include "solitaire/SolitaireController.h"

#include "utils/ToolMath.h"

namespace KlondikeSolitaireSDK {

SolitaireController::SolitaireController() : initParam(std::make_shared<SolitaireParam>()) {}

// A null argument becomes a default SolitaireParam, so initParam is never null and the other
// methods read it without a test.
void SolitaireController::Init(std::shared_ptr<SolitaireParam> solitaireParam) {
    initParam = solitaireParam ? std::move(solitaireParam) : std::make_shared<SolitaireParam>();
}

void SolitaireController::InitCards(std::int32_t seed) {
    // The data object is made once and refilled by later deals, so a pointer from GetGameData
    // stays current. Before the first deal it is null.
    if (!gameData) {
        gameData = std::make_shared<SolitaireGameData>();
    }
    gameData->Clear();
    gameData->leftFlipTimes = GetInitFlipTimes();
    gameData->seed = seed;
    gameData->deskData.FillAndShuffle(seed);
    gameData->deskData.PutInitCardsToDes();
}

int SolitaireController::GetInitFlipTimes() const {
    if (initParam->isInfiniteFlip) {
        return SolitaireConst::FLIP_TIMES_INFINITE;
    }
    return initParam->isDraw3 ? SolitaireConst::FLIY_TIMES_FINITE_DRAW3 : SolitaireConst::FLIY_TIMES_FINITE_DRAW1;
}

int SolitaireController::GetInitFlipTimesByHintArithmeticType(SolitaireHintType hintType) const {
    if (initParam->isInfiniteFlip) {
        return SolitaireConst::FLIP_TIMES_INFINITE;
    }
    const bool easyStuck = hintType == SolitaireHintType::AnalyzeForEditor_WithEasyStuck;
    if (initParam->isDraw3) {
        return easyStuck ? SolitaireConst::FLIY_TIMES_FINITE_EASY_STUCK_DRAW3 : SolitaireConst::FLIY_TIMES_FINITE_DRAW3;
    }
    return easyStuck ? SolitaireConst::FLIY_TIMES_FINITE_EASY_STUCK_DRAW1 : SolitaireConst::FLIY_TIMES_FINITE_DRAW1;
}

std::int32_t SolitaireController::GetMaxRandomNum() const {
    return initParam->hareLevel == SolitaireHardLevel::Random ? SolitaireConst::MaxSeedRandom
                                                              : SolitaireConst::MaxSeedAllWin;
}

SolitaireCardList SolitaireController::GetCardList(SolitairePos pos, int startIndex) const {
    return gameData->deskData.GetCardListByRange(pos, startIndex);
}

SolitaireInitResult SolitaireController::GenerateSolitaire() {
    SolitaireInitResult result;
    std::int32_t seed = initParam->curSeed;
    result.hardLevel = initParam->hareLevel;
    // A positive debug seed replaces the chosen one, and the level becomes None because the
    // requested level says nothing about that seed.
    if (initParam->debugForceSeed > 0) {
        seed = initParam->debugForceSeed;
        result.hardLevel = SolitaireHardLevel::None;
    }
    result.seed = seed;
    result.isSeedFromLib = true;
    result.isSuccess = true;
    InitCards(seed);
    return result;
}

SolitaireInitResult SolitaireController::CreateGeneralSolitaire() {
    SolitaireInitResult result;
    result.hardLevel = initParam->hareLevel;
    const std::int32_t seed = Velmora::ToolMath::GetRandom(0, GetMaxRandomNum());
    const bool wasInfiniteFlip = initParam->isInfiniteFlip;
    // InitCards must get a finite recycle budget, or a dead deal could go on recycling. The loop
    // leaves by break, not return, so that the setting is put back below.
    initParam->isInfiniteFlip = false;
    InitCards(seed);
    while (!IsLevelFinished()) {
        SolitaireStep step = GetHintStep(SolitaireHintType::AnalyzeForRunTime);
        if (!step.IsValid()) {
            break;
        }
        if (step.IsOpenToCloseStep()) {
            if (gameData->leftFlipTimes <= 0) {
                break;
            }
            --gameData->leftFlipTimes;
        }
        ExecuteStep(step);
        if (CanAutoComplete()) {
            // The seed is set only on success; after a lost line only the level is filled in.
            result.seed = seed;
            result.isSeedFromLib = false;
            result.isSuccess = true;
            break;
        }
    }
    initParam->isInfiniteFlip = wasInfiniteFlip;
    return result;
}

SolitaireHardLevel SolitaireController::GetHardLevelByStepCount(int stepCount) {
    if (stepCount <= SolitaireConst::EASY_POKER_MAX_STEP_COUNT) {
        return SolitaireHardLevel::Easy;
    }
    return stepCount <= SolitaireConst::NORMAL_POKER_MAX_STEP_COUNT ? SolitaireHardLevel::Medium
                                                                    : SolitaireHardLevel::Hard;
}

// The analysis keeps no undo history, so a hint list may send a card off a foundation and back without end, and with
// unlimited recycling a dead deal would draw and recycle a billion times: a line longer than
// MAX_ANALYZE_STEP_COUNT steps counts as lost.
SolitaireInitResultForEditor SolitaireController::AnalyzeSeedForEditor(int seed, SolitaireHintType hintType) {
    SolitaireInitResultForEditor result;
    result.seed = seed;
    result.isDraw3 = initParam->isDraw3;
    InitCards(seed);
    if (hintType == SolitaireHintType::AnalyzeForEditor_WithEasyStuck) {
        // InitCards has just set the budget that ignores the hint type, so this must come after
        // it.
        gameData->leftFlipTimes = GetInitFlipTimesByHintArithmeticType(hintType);
    }
    int stepCount = 0;
    int dealStepCount = 0;
    while (stepCount < SolitaireConst::MAX_ANALYZE_STEP_COUNT && !IsLevelFinished()) {
        SolitaireStep step = GetHintStep(hintType);
        if (!step.IsValid()) {
            break;
        }
        result.historySteps.push_back(step);
        if (step.IsOpenToCloseStep()) {
            if (gameData->leftFlipTimes <= 0) {
                break;
            }
            --gameData->leftFlipTimes;
        }
        ExecuteStep(step);
        if (CanAutoComplete()) {
            // A positive seed is accepted at any level; zero or a negative one only when the steps
            // so far match the requested level, otherwise play goes on.
            if (seed > 0 || GetHardLevelByStepCount(stepCount) == initParam->hareLevel) {
                result.isSolvable = true;
                result.dealStepCount = dealStepCount;
                // The winning step is not counted: a win on the third step gives stepCount 2 but
                // three historySteps.
                result.stepCount = stepCount;
                return result;
            }
        }
        if (step.IsCloseToOpenStep()) {
            ++dealStepCount;
        }
        ++stepCount;
    }
    return result;
}

} // namespace KlondikeSolitaireSDK
