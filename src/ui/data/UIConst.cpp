/*
 * Picks animation names for reward chests and reward counts, and hands out the combo effect list
 * kept in per-run storage. The names are constants held as views, so each is copied into a string
 * of its own.
 */
#include "ui/data/UIConst.h"

#include "engine/core/PerRun.h"
#include "utils/Debugger.h"

namespace Velmora {

const std::vector<std::string>& GamePlayConst::ComboResPathList() {
    struct List {
        std::vector<std::string> paths;
    };
    return PerRun<List>().paths;
}

std::string CommonAnimalName::GetRewardChestAniName(RewardClaimState claimState) {
    switch (claimState) {
    case RewardClaimState::Unlock: return std::string(ChestUnlocked);
    case RewardClaimState::Claimed: return std::string(ChestOpened);
    case RewardClaimState::Opening: return std::string(ChestOpening);
    // Any state not named above shows the locked chest.
    default: return std::string(ChestLocked);
    }
}

std::string CommonAnimalName::GetRewardAppearAniNameByCount(int rewardCount) {
    switch (rewardCount) {
    case 1: return std::string(AppearRewardOne);
    case 2: return std::string(AppearRewardTwo);
    case 3: return std::string(AppearRewardThree);
    case 4: return std::string(AppearRewardFour);
    // A count of 0 ends here just as 5 does, so callers must be ready for an empty name.
    default: Debugger::LogDError("最多支持4个奖励的动画"); return {};
    }
}

} // namespace Velmora
