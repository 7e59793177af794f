/*
 * Clears, swaps, saves and restores what the current record holds. The stack is shared by all
 * holders, so `pop` writes into whichever record is current then, even if `push` copied another.
 */
#include "script/current_state.h"

#include <vector>

namespace vek {

namespace {

std::vector<StateRecord> stack;

StateSlot* editableSlot(Kind kind) {
    return kind == Kind::SoundPlaceholder ? nullptr : CurrentState::record().slot(kind);
}

} // namespace

bool CurrentState::clearSlot(Kind kind) {
    if (kind == Kind::Table) {
        setTable(nullptr);
        return true;
    }
    StateSlot* slot = editableSlot(kind);
    if (slot) slot->set(nullptr);
    return slot != nullptr;
}

bool CurrentState::swapSlot(Kind kind) {
    StateSlot* slot = editableSlot(kind);
    if (!slot || kind == Kind::Previous) return false;
    // Read before the slot is overwritten, or the object could not become the previous one.
    Watchable* former = slot->object();
    slot->set(previous());
    setPrevious(former);
    return true;
}

void CurrentState::push() {
    stack.push_back(record());
}

void CurrentState::pop() {
    if (stack.empty()) return;
    record() = stack.back();
    stack.pop_back();
}

} // namespace vek
