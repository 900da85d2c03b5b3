#include "events/logic/MiniGameOneByOneCtrl.h"

#include "data/save/SaveModleName.h"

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
    // A game switched off or locked again holds nothing up, even with a cycle left unfinished in its record: it
    // would never run the end of that cycle, and the other game would wait for ever.
    if (currentIndex >= 0 && CheckNextMiniGameEnable(current) && !HasCurMiniGameFinished(current)) {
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

void MiniGameOneByOneCtrl::OnRecordLoaded() {
    if (record.version <= 8 && record.curType == 0 && puzzle != nullptr && puzzle->CheckEnable()) {
        record.curType = static_cast<int>(MiniGameOneByOneType::Puzzle);
    }
    if (record.curType < 0 || record.curType > 2) {
        record.curType = 0;
    }
    if (record.version != kMiniGameRecordVersion) {
        record.version = kMiniGameRecordVersion;
        SetIsNeedSave(true);
    }
}

} // namespace Velmora
