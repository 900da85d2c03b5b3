#pragma once

#include <initializer_list>
#include <vector>

#include "data/config/FeatureConfigMgr.h"

namespace Velmora {

/// Loads a test's own feature values together with the starting cosmetics that the property store needs to start
/// over the shipped tables.
inline void LoadFeaturesWithStartingCosmetics(std::initializer_list<FeatureConfig> features) {
    std::vector<FeatureConfig> rows = {{"CommonConst_InitLevel", "1"},
                                       {"CommonConst_InitChooseBackground", "10001"},
                                       {"CommonConst_InitChooseCardBack", "11001"},
                                       {"CommonConst_InitDefaultCardDeck", "12001"},
                                       {"CommonConst_InitChooseCardDeck", "12001"}};
    rows.insert(rows.end(), features.begin(), features.end());
    FeatureConfigMgr::LoadRows(rows, true);
}

} // namespace Velmora
