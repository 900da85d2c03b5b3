/*
 * Keeps one stack of clean-up functions for the process: AtEndOfRun pushes onto it, and EndRun
 * pops until it is empty.
 */
#include "engine/core/PerRun.h"

#include <vector>

namespace Velmora {
namespace {

std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

} // namespace

void AtEndOfRun(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void EndRun() {
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        // Taken off before it is called, so a destroyer may register another, which this loop then
        // runs too.
        Destroyers().pop_back();
        destroy();
    }
}

} // namespace Velmora
