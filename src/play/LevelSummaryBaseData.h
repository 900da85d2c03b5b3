#pragma once

#include <cstdint>

#include "engine/core/Fields.h"

namespace Velmora {

/// The result of one won deal: score, seconds and moves, stamped with the local time of the win in ticks. A time or
/// a move count of `kNoResult` stands for no result yet, so that any real one beats it.
struct LevelSummaryBaseData {
    static constexpr int kNoResult = 1000000000;

    int score = 0;
    int timeInSecond = kNoResult;
    int moves = kNoResult;
    std::int64_t timeStamp = 0;
    VELMORA_FIELDS(score, timeInSecond, moves, timeStamp)

    static LevelSummaryBaseData DefaultSummaryData() { return {}; }
};

} // namespace Velmora
