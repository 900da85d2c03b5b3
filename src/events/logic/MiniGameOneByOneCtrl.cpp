#include "events/logic/MiniGameOneByOneCtrl.h"

#include "data/app/AppServiceController.h"
#include "data/save/SaveModleName.h"
#include "data/save/SaveRecord.h"
#include "utils/Debugger.h"

namespace Velmora {

std::string MiniGameOneByOneCtrl::SaveContentKey() const {
    return std::string(SaveModleName::MINI_GAME_ONE_BY_ONE);
}

void MiniGameOneByOneCtrl::Register(MiniGameOneByOneType type, IMiniGameImplement* game) {
    (type == MiniGameOneByOneType::Puzzle ? puzzle : bingo) = game;
}

IMiniGameImplement* MiniGameOneByOneCtrl::GameOf(MiniGameOneByOneType type) const {
    switch (type) {
    case MiniGameOneByOneType::Puzzle: return puzzle;
    case MiniGameOneByOneType::Bingo: return bingo;
    default: return nullptr;
    }
}

bool MiniGameOneByOneCtrl::HasCurMiniGameFinished(MiniGameOneByOneType miniGameOneByOneType) const {
    const IMiniGameImplement* game = GameOf(miniGameOneByOneType);
    if (game == nullptr) {
        return false;
    }
    const MiniGameState state = game->GetMiniGameState();
    return state == MiniGameState::NotStart || state == MiniGameState::HasFinished;
}

bool MiniGameOneByOneCtrl::CheckNextMiniGameEnable(MiniGameOneByOneType miniGameOneByOneType) const {
    const IMiniGameImplement* game = GameOf(miniGameOneByOneType);
    return game != nullptr && game->CheckEnable();
}

bool MiniGameOneByOneCtrl::CheckNewMiniGameCycleAvailable(MiniGameOneByOneType miniGameOneByOneType) const {
    const MiniGameOneByOneType current = GetCurMiniGameType();
    int currentIndex = -1;
    for (int i = 0; i < static_cast<int>(kOrder.size()); ++i) {
        if (kOrder[i] == current) {
            currentIndex = i;
        }
    }
    // An unfinished cycle of the current game blocks both, even once that game is switched off or locked again: its
    // end still runs on its own clock (the home step ends it whatever the switch), and then the turn moves on.
    if (currentIndex >= 0 && !HasCurMiniGameFinished(current)) {
        return false;
    }
    // The first enabled game after the current one, going round; from none, the first of the order.
    const int count = static_cast<int>(kOrder.size());
    for (int step = 1; step <= count; ++step) {
        const MiniGameOneByOneType candidate = kOrder[(currentIndex + step + count) % count];
        if (CheckNextMiniGameEnable(candidate)) {
            return candidate == miniGameOneByOneType;
        }
    }
    return false;
}

void MiniGameOneByOneCtrl::SetCurMiniGameType(MiniGameOneByOneType miniGameOneByOneType) {
    record.curType = static_cast<int>(miniGameOneByOneType);
    SetIsNeedSave(true);
}

bool MiniGameOneByOneCtrl::LoadProfile(std::string_view recordContent) {
    const SaveRecord::Outcome outcome = SaveRecord::Restore(SaveContentKey(), recordContent, record);
    if (outcome == SaveRecord::Outcome::Unreadable) {
        Debugger::LogDError("error in RecoverSaveData");
    }
    if (outcome != SaveRecord::Outcome::Read) {
        SetIsNeedSave(true);
    }
    OnRecordLoaded();
    return outcome != SaveRecord::Outcome::Blank;
}

void MiniGameOneByOneCtrl::OnRecordLoaded() {
    if (record.curType < 0 || record.curType > 2) {
        record.curType = 0;
    }
}

void MiniGameOneByOneCtrl::OnLoadingBarFinished() {
    // A player of version 8 or before had the puzzle running before the rotation existed: the bingo comes next.
    if (record.version <= 8 && record.curType == 0 && puzzle != nullptr && puzzle->CheckEnableByLevel()) {
        record.curType = static_cast<int>(MiniGameOneByOneType::Puzzle);
    }
    record.version = AppServiceController::Version();
    SetIsNeedSave(true);
}

} // namespace Velmora
