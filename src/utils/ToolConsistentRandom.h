#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

namespace Velmora {

/// The generator that deals cards. A deal must come out the same on every machine and in every run, so it is built on
/// IEEE double `sin` (no fused multiply-add) and draws from nothing else. The state belongs to the calling thread, so
/// that the deal library can deal on every core at once; each deal sets it afresh.
class ToolConsistentRandom {
public:
    static std::int32_t Seed() { return seed; }
    static void SetSeed(std::int32_t value) { seed = value; }

    /// The fractional part of sin(seed) times 10000, in [0, 1); the state then moves on by one.
    static double Random() {
        const double x = std::sin(static_cast<double>(seed));
        seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(seed) + 1u);
        const double y = x * 10000.0;
        return y - std::floor(y);
    }

    /// Swaps the last of the first n items with a drawn one, for n from the count down to 1.
    template <class List>
    static void ArrayShuffle(List& list) {
        for (auto n = static_cast<std::int64_t>(list.size()); n >= 1; --n) {
            const double r = Random();
            const auto j = static_cast<std::int64_t>(std::floor(r * static_cast<double>(n)));
            using std::swap;
            swap(list[static_cast<std::size_t>(n - 1)], list[static_cast<std::size_t>(j)]);
        }
    }

private:
    static inline thread_local std::int32_t seed = 0;
};

} // namespace Velmora
