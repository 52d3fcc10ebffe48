#include "engine/base/ref.h"

#include <deque>

#include "engine/base/log.h"

namespace ferro {

Tracked::Tracked() {
    // Never destroyed: static objects and static Refs may outlive any other static.
    static auto& slots = *new std::deque<Slot>;
    slot = freeSlots ? freeSlots : &slots.emplace_back();
    freeSlots = slot->nextFree;
}

Tracked::~Tracked() {
    ++slot->version;
    slot->nextFree = freeSlots;
    freeSlots = slot;
}

void Tracked::UsedWhileEmpty() {
    Panic("an empty Ref was used");
}

}  // namespace ferro
