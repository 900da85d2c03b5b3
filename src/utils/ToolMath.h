#pragma once

#include <cmath>
#include <cstdint>

namespace Velmora {

class RandomStream;

/// Small numeric helpers. Every draw comes from the engine's one random source, or from the stream a thread has put
/// in its place with `ScopedRandomStream`, so that work spread over threads still repeats exactly from its seeds.
class ToolMath {
public:
    static constexpr float MIN_VALUE = 0.00001f;

    static bool floatEquals(float a, float b) { return std::fabs(a - b) < MIN_VALUE; }
    static std::int32_t GetIntToFloor(float value);
    static std::int32_t GetIntToCeiling(float value);

    /// From min up to but not including max.
    static int GetRandom(int min, int max);
    /// From min to max, both included.
    static float GetRandom(float min, float max);
};

/// While it lives, the draws of ToolMath on this thread come from `stream`.
class ScopedRandomStream {
public:
    explicit ScopedRandomStream(RandomStream& stream);
    ~ScopedRandomStream();
    ScopedRandomStream(const ScopedRandomStream&) = delete;
    ScopedRandomStream& operator=(const ScopedRandomStream&) = delete;

private:
    RandomStream* previous;
};

} // namespace Velmora
