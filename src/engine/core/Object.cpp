#include "engine/core/Object.h"

#include <stdexcept>

namespace Velmora {
namespace {

/// The current generation of every slot. An id is alive while its generation matches.
struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> unused;
};

// Never freed: objects held by other statics may outlive any order of destruction we could choose.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

bool ObjectId::Exists() const {
    return generation != 0 && TheSlots().generations[slot] == generation;
}

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    instanceId = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.unused.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (Exists()) {
        ++TheSlots().generations[instanceId.slot];
        TheSlots().unused.push_back(instanceId.slot);
    }
}

void ThrowEmptyHandle() {
    throw std::logic_error("used a handle whose object is destroyed or was never set");
}

} // namespace Velmora
