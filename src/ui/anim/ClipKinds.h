#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Callback.h"

namespace Velmora {

class Animator;

/// The index of the first word that the lower-cased name holds, in the order given.
std::optional<size_t> FirstWordIn(std::string_view name, std::span<const std::string_view> words);

/// Marks, for each clip of the animator's controller, the kind of the first word its name holds.
void MarkClipKinds(const Animator* animator, std::span<const std::string_view> words, std::span<bool> found);

/// The callbacks waiting for the clips of an element, one for each of its N kinds. A newer wait of a kind drops the
/// older one without calling it; a finish that comes for a dropped wait does nothing.
template <size_t N>
class PendingClips {
public:
    /// The number that the finish of this wait must bring.
    std::uint64_t Wait(size_t kind, Action<> finish) {
        pending[kind] = {std::move(finish), ++serial};
        return serial;
    }
    void Finish(size_t kind, std::uint64_t mine) {
        Pending& waiting = pending[kind];
        if (waiting.serial != mine) {
            return;
        }
        Action<> finish = std::move(waiting.finish);
        waiting = {};
        if (finish) {
            finish();
        }
    }
    /// The number of the kind's wait now, 0 for none.
    std::uint64_t Current(size_t kind) const { return pending[kind].serial; }
    bool IsPending(size_t kind) const { return pending[kind].serial != 0; }

private:
    struct Pending {
        Action<> finish;
        std::uint64_t serial = 0;
    };
    std::array<Pending, N> pending;
    std::uint64_t serial = 0;
};

} // namespace Velmora
