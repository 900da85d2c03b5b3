#include "ui/data/ProfileUIData.h"

#include <algorithm>

#include "engine/core/DateTime.h"

namespace Velmora {

std::vector<HighScoreItemData> HighScoreRows(std::vector<HighScoreRankData> ranks) {
    std::stable_sort(ranks.begin(), ranks.end(),
                     [](const HighScoreRankData& a, const HighScoreRankData& b) { return a.Score > b.Score; });
    std::vector<HighScoreItemData> rows;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const DateTime at = DateTime::FromTicks(ranks[i].TimeStmap);
        rows.push_back(
            {static_cast<int>(i) + 1, at.Format("yyyy/M/d"), at.Format("HH:mm:ss"), std::to_string(ranks[i].Score)});
    }
    return rows;
}

} // namespace Velmora
