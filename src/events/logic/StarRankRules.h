#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "events/logic/StarRankAI.h"

namespace Velmora {

// One reward band of the tournament: places `from` to `to`, both included, pay `coins`.
struct StarRankRewardBand {
    int from = 0;
    int to = 0;
    int coins = 0;
};

// Reads bands from lists of three numbers; shorter entries are skipped.
std::vector<StarRankRewardBand> ReadStarRankRewardBands(const std::vector<std::vector<int>>& lists);

// Coins of the first listed band that holds `rank`; 0 when none does.
int StarRankRewardOf(const std::vector<StarRankRewardBand>& bands, int rank);

// The player's place among opponents already sorted best first. Opponents with more stars, or as many
// gained strictly earlier, stay ahead; a player behind all of them takes the last place, `capacity`.
int StarRankPlayerRank(const std::vector<AIData>& sorted, int selfStars, std::int64_t selfStamp, int capacity);

// Ids picked at random from one choosing section {first place, last place[, least, most]}: one pick, or a
// count drawn in [least, most]; places outside the list hold no candidate and each candidate is picked once.
std::vector<int> GetRandomAIsFromRankSection(const std::vector<AIData>& sorted, const std::vector<int>& section);

// Credits each listed opponent at `time`, each with a distinct tie offset drawn from 0 to count - 1, then
// sorts the list best first. Ids that no opponent holds are skipped. Returns how many ids were skipped.
int SettleStarRankOpponents(std::vector<AIData>& opponents, const std::vector<int>& activeIds, DateTime time);

// Whether a round may start at `time`: earliestHour <= its hour < latestHour.
bool StarRankGoodStartHour(DateTime time, int earliestHour, int latestHour);

// Seconds from `now` to the next look for a new round: one past `secondsToOpen`, moved on to the next opening
// hour when that falls outside the start window.
double StarRankNextOpenCheckSeconds(DateTime now, double secondsToOpen, int earliestHour, int latestHour);

// Key of a start-tip showing: the round, then today's year, month and day without leading zeros.
std::string StarRankStartTipKey(int roundID, DateTime today);

} // namespace Velmora
