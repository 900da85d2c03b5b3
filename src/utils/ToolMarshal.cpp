/*
 * Keeps the one cached block that records are copied through, and checks sizes and ranges before a
 * copy. Block grows the cache when needed and returns its start; a later growth or
 * FreeCachedHGlobal releases that memory, so the pointer must not be kept across calls.
 */
#include "utils/ToolMarshal.h"

#include <memory>
#include <stdexcept>

#include "engine/core/PerRun.h"

namespace Velmora {
namespace {

struct CachedBlock {
    std::unique_ptr<std::uint8_t[]> block;
    int size = 0;
};

CachedBlock& Cache() {
    return PerRun<CachedBlock>();
}

} // namespace

int ToolMarshal::CachedHGlobalSize() {
    return Cache().size;
}

void ToolMarshal::EnsureCachedHGlobalSize(int size) {
    if (size < 0) {
        throw std::invalid_argument("Ensure size is invalid.");
    }
    CachedBlock& cache = Cache();
    if (cache.block && cache.size >= size) {
        return;
    }
    // Rounds up to whole steps: 5000 gives 9095 / 4096 = 2 steps, 8192 bytes, and 4096 stays 4096.
    // The old contents are not carried over. The size is set after the allocation, so if that
    // throws, block and size still match.
    const int rounded = (size + BlockSize - 1) / BlockSize * BlockSize;
    cache.block = std::make_unique<std::uint8_t[]>(rounded);
    cache.size = rounded;
}

void ToolMarshal::FreeCachedHGlobal() {
    Cache().block.reset();
    Cache().size = 0;
}

std::uint8_t* ToolMarshal::Block(int size) {
    EnsureCachedHGlobalSize(size);
    return Cache().block.get();
}

void ToolMarshal::CheckRange(int size, bool present, size_t length, int startIndex, const char* what) {
    if (size < 0) {
        throw std::invalid_argument("Structure size is invalid.");
    }
    if (!present) {
        throw std::invalid_argument(std::string(what) + " is invalid.");
    }
    if (startIndex < 0) {
        throw std::invalid_argument("Start index is invalid.");
    }
    // The negative checks must come first, since a negative int would turn into a huge size_t
    // here. Adding as size_t also keeps the sum from overflowing int.
    if (length < static_cast<size_t>(startIndex) + static_cast<size_t>(size)) {
        throw std::invalid_argument(std::string(what) + " length is not enough.");
    }
}

} // namespace Velmora
