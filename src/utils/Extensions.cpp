/*
 * Unboxes numbers of several types into 32 bits, and runs a list of steps in which each step
 * decides when the next one starts. The chain keeps no state outside its arguments: the list, the
 * final callback and the position travel inside the continuation.
 */
#include "utils/Extensions.h"

namespace Velmora {

std::int32_t StaticExtend::TryCastInt(const std::any& value, std::int32_t defaultValue) {
    if (const auto* number = std::any_cast<std::int32_t>(&value)) {
        return *number;
    }
    if (const auto* number = std::any_cast<std::int64_t>(&value)) {
        // Keeps the low 32 bits: 4294967297 comes back as 1.
        return static_cast<std::int32_t>(*number);
    }
    if (const auto* number = std::any_cast<float>(&value)) {
        return static_cast<std::int32_t>(*number);
    }
    if (const auto* number = std::any_cast<double>(&value)) {
        return static_cast<std::int32_t>(*number);
    }
    if (const auto* number = std::any_cast<std::uint8_t>(&value)) {
        return *number;
    }
    if (const auto* number = std::any_cast<long double>(&value)) {
        return static_cast<std::int32_t>(*number);
    }
    return defaultValue;
}

void InvokeSeq::IteratorInvoke(std::shared_ptr<const Steps> steps, std::function<void()> callBack, size_t index) {
    while (steps && index < steps->size() && !(*steps)[index]) {
        ++index;
    }
    if (!steps || index >= steps->size()) {
        if (callBack) {
            callBack();
        }
        return;
    }
    const Step& step = (*steps)[index];
    // The continuation holds the shared list, so a step may call it long after the starter has
    // returned. A step that calls it at once nests the rest of the chain on its own stack.
    step([steps, callBack, index] { IteratorInvoke(steps, callBack, index + 1); });
}

} // namespace Velmora
