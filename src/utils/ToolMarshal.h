#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace Velmora {

/// Plain fixed-layout records to bytes and back, through one cached buffer that only grows, in steps of 4096 bytes.
/// The errors are thrown as std::invalid_argument with fixed messages, before any array is touched. Main thread.
class ToolMarshal {
public:
    static constexpr int BlockSize = 4096;

    static int CachedHGlobalSize();
    /// Throws "Ensure size is invalid." for a negative size.
    static void EnsureCachedHGlobalSize(int size);
    static void FreeCachedHGlobal();

    template <class T>
    static std::vector<std::uint8_t> StructureToBytes(const T& record, int size = sizeof(T)) {
        std::vector<std::uint8_t> result(size < 0 ? 0 : size);
        StructureToBytes(record, size, result, 0);
        return result;
    }

    template <class T>
    static void StructureToBytes(const T& record, int size, std::span<std::uint8_t> result, int startIndex) {
        static_assert(std::is_trivially_copyable_v<T>);
        CheckRange(size, result.data() != nullptr || result.empty(), result.size(), startIndex, "Result");
        std::uint8_t* block = Block(std::max<int>(size, sizeof(T)));
        std::memcpy(block, &record, sizeof(T));
        std::memcpy(result.data() + startIndex, block, size);
    }

    template <class T>
    static T BytesToStructure(std::span<const std::uint8_t> bytes, int startIndex = 0, int size = sizeof(T)) {
        static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>);
        CheckRange(size, true, bytes.size(), startIndex, "Buffer");
        std::uint8_t* block = Block(std::max<int>(size, sizeof(T)));
        std::memset(block, 0, std::max<int>(size, sizeof(T)));
        std::memcpy(block, bytes.data() + startIndex, size);
        T record{};
        std::memcpy(&record, block, sizeof(T));
        return record;
    }

private:
    static std::uint8_t* Block(int size);
    static void CheckRange(int size, bool present, size_t length, int startIndex, const char* what);
};

} // namespace Velmora
