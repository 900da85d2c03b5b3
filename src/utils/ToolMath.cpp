#include "utils/ToolMath.h"

#include <limits>

#include "engine/core/Random.h"

namespace Velmora {
namespace {

thread_local RandomStream* threadStream = nullptr;

RandomStream& Stream() {
    return threadStream ? *threadStream : Random::Stream();
}

std::int32_t Saturate(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : value > high ? high : value);
}

} // namespace

std::int32_t ToolMath::GetIntToFloor(float value) {
    return Saturate(std::floor(static_cast<double>(value)));
}

std::int32_t ToolMath::GetIntToCeiling(float value) {
    return Saturate(std::ceil(static_cast<double>(value)));
}

int ToolMath::GetRandom(int min, int max) {
    return Stream().Range(min, max);
}

float ToolMath::GetRandom(float min, float max) {
    return Stream().Range(min, max);
}

ScopedRandomStream::ScopedRandomStream(RandomStream& stream) : previous(threadStream) {
    threadStream = &stream;
}

ScopedRandomStream::~ScopedRandomStream() {
    threadStream = previous;
}

} // namespace Velmora
