#include "logic/SolverTable.h"

namespace klondike::solver {

namespace {

constexpr size_t InitialSlots = size_t{1} << 14;

} // namespace

SolverTable::SolverTable() : slots(InitialSlots) {}

uint32_t& SolverTable::Find(const PositionKey& key, uint32_t fresh, bool& added)
{
    if (2 * (size + 1) > slots.size())
        Grow();
    const uint32_t check = static_cast<uint32_t>(key.Check) | 1;
    const size_t mask = slots.size() - 1;
    for (size_t i = key.Slot & mask;; i = (i + 1) & mask) {
        Entry& entry = slots[i];
        if (entry.Check == 0) {
            entry = Entry{key.Slot, check, fresh};
            ++size;
            added = true;
            return entry.Mark;
        }
        if (entry.Check == check && entry.Slot == key.Slot) {
            added = false;
            return entry.Mark;
        }
    }
}

void SolverTable::Grow()
{
    std::vector<Entry> old(slots.size() * 2);
    old.swap(slots);
    const size_t mask = slots.size() - 1;
    for (const Entry& entry : old) {
        if (entry.Check == 0)
            continue;
        size_t i = entry.Slot & mask;
        while (slots[i].Check != 0)
            i = (i + 1) & mask;
        slots[i] = entry;
    }
}

} // namespace klondike::solver
