#pragma once

#include <cstdint>

namespace Velmora {

/// A stream of pseudo-random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t NextBits();
    /// From `min` up to but not including `max`; `min` when they are equal. Reversed bounds still leave out `max`.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

private:
    std::uint64_t state;
};

/// The game's one source of chance. The engine seeds it, so that a run can be repeated exactly.
namespace Random {

RandomStream& Stream();
void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();

} // namespace Random

} // namespace Velmora
