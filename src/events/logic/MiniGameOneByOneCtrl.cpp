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

bool MiniGameOneByOneCtrl::IsTurnOf(MiniGameOneByOneType type) const {
    const auto enabled = [this](MiniGameOneByOneType candidate) {
        const IMiniGameImplement* game = GameOf(candidate);
        return game != nullptr && game->CheckEnable();
    };
    const MiniGameOneByOneType current = GetCurType();
    int currentIndex = -1;
    for (int i = 0; i < static_cast<int>(kOrder.size()); ++i) {
        if (kOrder[i] == current) {
            currentIndex = i;
        }
    }
    if (currentIndex >= 0 && enabled(current) && !IsFinished(GameOf(current)->GetMiniGameState())) {
        return false;
    }
    // The first enabled game after the current one, going round; from none, the first of the order.
    const int count = static_cast<int>(kOrder.size());
    for (int step = 1; step <= count; ++step) {
        const MiniGameOneByOneType candidate = kOrder[(currentIndex + step + count) % count];
        if (enabled(candidate)) {
            return candidate == type;
        }
    }
    return false;
}

void MiniGameOneByOneCtrl::SetCurType(MiniGameOneByOneType type) {
    record.curType = static_cast<int>(type);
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
