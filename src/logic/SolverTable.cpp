#include "logic/SolverTable.h"

namespace klondike::solver {

namespace {

constexpr size_t InitialSlots = size_t{1} << 14;

// Slot and check are both set from the key, so a key never leaves Check at 0.
PositionKey Stored(const PositionKey& key) { return PositionKey{key.Slot, key.Check | 1}; }

} // namespace

SolverTable::SolverTable() : slots(InitialSlots) {}

bool SolverTable::Insert(const PositionKey& key)
{
    if (2 * (size + 1) > slots.size())
        Grow();
    const PositionKey stored = Stored(key);
    const size_t mask = slots.size() - 1;
    for (size_t i = stored.Slot & mask;; i = (i + 1) & mask) {
        PositionKey& slot = slots[i];
        if (slot.Check == 0) {
            slot = stored;
            ++size;
            return true;
        }
        if (slot.Check == stored.Check && slot.Slot == stored.Slot)
            return false;
    }
}

void SolverTable::Grow()
{
    std::vector<PositionKey> old(slots.size() * 2);
    old.swap(slots);
    const size_t mask = slots.size() - 1;
    for (const PositionKey& key : old) {
        if (key.Check == 0)
            continue;
        size_t i = key.Slot & mask;
        while (slots[i].Check != 0)
            i = (i + 1) & mask;
        slots[i] = key;
    }
}

} // namespace klondike::solver
