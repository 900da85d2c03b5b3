/*
 * Counts how often a level's deals got stuck and tells a new dead end from a repeated one.
 * Entering a level empties the stuck list, each deal then appends its own entry, and a stuck
 * report counts against the last entry. Tables are compared by pile counts, not card by card.
 */
#include "play/PlayRecords.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

using KlondikeSolitaireSDK::SolitaireDeskData;
using KlondikeSolitaireSDK::SolitairePos;

int FaceUp(const KlondikeSolitaireSDK::SolitaireCardList& pile) {
    return static_cast<int>(std::count_if(pile.begin(), pile.end(), [](const auto& card) { return card->visible; }));
}

} // namespace

void LevelSaveData::CleanOnFirstEnterLevel(std::int32_t seed) {
    curSeed = seed;
    levelDealStartTimes = 0;
    seedStuckDatas.clear();
}

// A seed dealt twice gets two entries, so each deal is counted apart.
void LevelSaveData::CleanOnEnterLevel(std::int32_t seed) {
    curSeed = seed;
    ++levelDealStartTimes;
    seedStuckDatas.push_back({curSeed, 0});
}

void LevelSaveData::OnLevelStuck() {
    if (curSeed > 0 && !seedStuckDatas.empty()) {
        ++seedStuckDatas.back().stuckTimes;
    } else {
        Debugger::LogDError("error in LevelSaveData OnLevelStuck");
    }
}

// Counts deals, not stucks: stuck times 3, 0 give false, while 1, 0, 2 give true.
bool LevelSaveData::IsTooHardForPlayer() const {
    return std::count_if(seedStuckDatas.begin(), seedStuckDatas.end(),
                         [](const LevelSeedStuckData& entry) { return entry.stuckTimes > 0; }) >= 2;
}

bool GameStuckDeskData::OnLevelStuck(const SolitaireDeskData& desk) {
    bool isNew = true;
    if (stuckDeskData) {
        bool same = true;
        for (const SolitairePos pos :
             {SolitairePos::Final0, SolitairePos::Final1, SolitairePos::Final2, SolitairePos::Final3}) {
            same = same && stuckDeskData->GetCardList(pos).size() == desk.GetCardList(pos).size();
        }
        for (int column = 0; column < 7; ++column) {
            const auto pos = static_cast<SolitairePos>(static_cast<int>(SolitairePos::Desk0) + column);
            same = same && FaceUp(stuckDeskData->GetCardList(pos)) == FaceUp(desk.GetCardList(pos));
        }
        isNew = !same;
    }
    // The copy must be deep, since cards are held by pointer and a later flip would otherwise
    // alter the recorded table.
    stuckDeskData = std::make_shared<SolitaireDeskData>(desk.DeepClone());
    stuckTime = Clock::UtcNow();
    return isNew;
}

} // namespace Velmora
