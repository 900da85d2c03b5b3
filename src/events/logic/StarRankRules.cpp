#include "events/logic/StarRankRules.h"

namespace Velmora {

std::vector<StarRankRewardBand> ReadStarRankRewardBands(const std::vector<std::vector<int>>& lists) {
    std::vector<StarRankRewardBand> bands;
    for (const std::vector<int>& list : lists) {
        if (list.size() < 3)
            continue;
        bands.push_back({list[0], list[1], list[2]});
    }
    return bands;
}

int StarRankRewardOf(const std::vector<StarRankRewardBand>& bands, int rank) {
    for (const StarRankRewardBand& band : bands)
        if (band.from <= rank && rank <= band.to)
            return band.coins;
    return 0;
}

int StarRankPlayerRank(const std::vector<AIData>& sorted, int selfStars, std::int64_t selfStamp, int capacity) {
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const AIData& ai = sorted[i];
        if (ai.currentActivityTotalStarCount < selfStars)
            return static_cast<int>(i) + 1;
        if (ai.currentActivityTotalStarCount == selfStars && ai.lastTotalStarNumUpdateTimeStamp >= selfStamp)
            return static_cast<int>(i) + 1;
    }
    return capacity;
}

std::string StarRankStartTipKey(int roundID, DateTime today) {
    return std::to_string(roundID) + "-" + std::to_string(today.Year()) + std::to_string(today.Month()) +
           std::to_string(today.Day());
}

} // namespace Velmora
