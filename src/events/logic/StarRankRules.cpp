#include "events/logic/StarRankRules.h"

#include <algorithm>

#include "engine/core/Random.h"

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

std::vector<int> PickFromRankSection(const std::vector<AIData>& sorted, const std::vector<int>& section) {
    std::vector<int> picks;
    if (section.size() < 2)
        return picks;
    int count = 1;
    if (section.size() > 3)
        count = Random::Range(section[2], section[3] + 1);
    std::vector<int> candidates;
    const int first = std::max(section[0] - 1, 0);
    const int last = std::min(section[1] - 1, static_cast<int>(sorted.size()) - 1);
    for (int i = first; i <= last; ++i)
        candidates.push_back(sorted[static_cast<std::size_t>(i)].id);
    for (int n = 0; n < count && !candidates.empty(); ++n) {
        const int at = Random::Range(0, static_cast<int>(candidates.size()));
        picks.push_back(candidates[static_cast<std::size_t>(at)]);
        candidates.erase(candidates.begin() + at);
    }
    return picks;
}

std::string StarRankStartTipKey(int roundID, DateTime today) {
    return std::to_string(roundID) + "-" + std::to_string(today.Year()) + std::to_string(today.Month()) +
           std::to_string(today.Day());
}

} // namespace Velmora
