/*
 * Works out the rules of a ranking round without keeping state of its own: callers pass in the
 * lists, times and limits. Opponents are picked by place from a list sorted best first, credited
 * and sorted again, and the player's place is then read off that same order. Neither the picking
 * nor the player's ranking checks the order, so any code that changes a star count elsewhere has
 * to sort the list before calling them.
 */
#include "events/logic/StarRankRules.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Velmora {

std::vector<StarRankRewardBand> ReadStarRankRewardBands(const std::vector<std::vector<int>>& lists) {
    std::vector<StarRankRewardBand> bands;
    for (const std::vector<int>& list : lists) {
        // Numbers after the third are ignored.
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
        // On equal stars an equal timestamp favours the player. With opponents at 30, 20 and 20
        // stars, the tied ones stamped 90 and 100, a player with 20 stars stamped 100 passes the
        // second but not the third, and ranks 3.
        if (ai.currentActivityTotalStarCount == selfStars && ai.lastTotalStarNumUpdateTimeStamp >= selfStamp)
            return static_cast<int>(i) + 1;
    }
    // An empty list ends here too, so a player without opponents ranks last, not first.
    return capacity;
}

std::vector<int> GetRandomAIsFromRankSection(const std::vector<AIData>& sorted, const std::vector<int>& section) {
    std::vector<int> picks;
    if (section.size() < 2)
        return picks;
    int count = 1;
    // Exactly three numbers still mean one pick, as the third counts only together with a fourth.
    // The + 1 lets the largest count be drawn.
    if (section.size() > 3)
        count = Random::Range(section[2], section[3] + 1);
    std::vector<int> candidates;
    // Places count from 1 and indexes from 0. A section of places 45 to 60 over 49 opponents is
    // cut to indexes 44 to 48.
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

int SettleStarRankOpponents(std::vector<AIData>& opponents, const std::vector<int>& activeIds, DateTime time) {
    std::vector<std::int64_t> offsets;
    for (std::size_t i = 0; i < activeIds.size(); ++i)
        offsets.push_back(static_cast<std::int64_t>(i));
    int skipped = 0;
    for (const int id : activeIds) {
        const int at = Random::Range(0, static_cast<int>(offsets.size()));
        const std::int64_t offset = offsets[static_cast<std::size_t>(at)];
        // The offset is used up before the lookup, so an unknown id consumes one too and there is
        // always one left for each remaining id.
        offsets.erase(offsets.begin() + at);
        const auto found =
            std::find_if(opponents.begin(), opponents.end(), [id](const AIData& ai) { return ai.id == id; });
        if (found == opponents.end()) {
            ++skipped;
            continue;
        }
        found->ProcessSettlement(time, offset);
    }
    std::stable_sort(opponents.begin(), opponents.end(),
                     [](const AIData& a, const AIData& b) { return a.CompareTo(b) < 0; });
    return skipped;
}

bool StarRankGoodStartHour(DateTime time, int earliestHour, int latestHour) {
    return earliestHour <= time.Hour() && time.Hour() < latestHour;
}

double StarRankNextOpenCheckSeconds(DateTime now, double secondsToOpen, int earliestHour, int latestHour) {
    const double seconds = secondsToOpen + 1;
    const DateTime at = now.AddSeconds(seconds);
    if (at > now && StarRankGoodStartHour(at, earliestHour, latestHour))
        return seconds;
    const DateTime midnight = at.Date();
    // From 19:30 with 3600 seconds to go and hours 8 to 20, the look falls at 20:30:01, so it
    // moves to 08:00:01 the next day, 45001 seconds from now.
    const DateTime opening = at.Hour() < earliestHour ? midnight.AddSeconds(earliestHour * 3600.0)
                                                      : midnight.AddDays(1).AddSeconds(earliestHour * 3600.0);
    return seconds + opening.SecondsSince(at) + 1;
}

std::string StarRankStartTipKey(int roundID, DateTime today) {
    return std::to_string(roundID) + "-" + std::to_string(today.Year()) + std::to_string(today.Month()) +
           std::to_string(today.Day());
}

} // namespace Velmora
