/*
 * Draws every number from NextBits, which steps a 64-bit state; the functions in Random share one
 * per-run stream.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

namespace Velmora {

// The SplitMix64 generator.
std::uint64_t RandomStream::NextBits() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    // Equal bounds return without advancing the stream, and never reach the remainder below, where
    // a span of 0 would divide by zero.
    if (min == max) {
        return min;
    }
    const std::int64_t span = std::int64_t{max} - min;
    // The shift keeps the drawn number from being negative. Range(5, 2) has a span of -3, so the
    // remainder is 0 to 2 and the result 5, 4 or 3.
    return static_cast<int>(min + (span > 0 ? 1 : -1) * (static_cast<std::int64_t>(NextBits() >> 1) % span));
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomStream::Value() {
    constexpr float kLargest24Bits = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, and the largest of them gives exactly 1.
    return static_cast<float>(NextBits() >> 40) / kLargest24Bits;
}

namespace Random {

RandomStream& Stream() {
    return PerRun<RandomStream>();
}

void Seed(std::uint64_t seed) {
    Stream() = RandomStream(seed);
}

int Range(int min, int max) {
    return Stream().Range(min, max);
}

float Range(float min, float max) {
    return Stream().Range(min, max);
}

float Value() {
    return Stream().Value();
}

} // namespace Random

} // namespace Velmora
