/*
 * Maps position keys to 32-bit marks in one flat array. Find grows the array first if it counts as
 * full, so a probe is sure to meet an empty slot and end. Entries are not erased, so that empty
 * slot proves the key absent.
 */
#include "logic/solver/SolverTable.h"

#include <cstring>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace klondike::solver {

namespace {

constexpr size_t InitialSlots = size_t{1} << 14;
constexpr size_t HugePage = size_t{2} << 20;

} // namespace

SolverTable::SolverTable(size_t mostEntries) : slots(Allocate(InitialSlots)), capacity(InitialSlots)
{
    if (mostEntries == 0)
        return;
    lastCapacity = InitialSlots;
    // With 16384 slots the limit is 12288 entries; a bound of 12289 gives 32768.
    while (lastCapacity / 4 * 3 < mostEntries)
        lastCapacity *= 2;
}

SolverTable::Entries SolverTable::Allocate(size_t count)
{
    const size_t bytes = count * sizeof(Entry);
    const bool huge = bytes >= HugePage;
    const size_t alignment = huge ? HugePage : alignof(std::max_align_t);
    // aligned_alloc wants a size that is a multiple of the alignment, hence the rounding up.
    void* memory = std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment);
    if (memory == nullptr)
        throw std::bad_alloc();
#ifdef __linux__
    if (huge)
        madvise(memory, bytes, MADV_HUGEPAGE); // only a wish: without huge pages the table works the same
#endif
    std::memset(memory, 0, bytes); // all entries empty: Check 0
    return Entries(static_cast<Entry*>(memory));
}

uint32_t& SolverTable::Find(const PositionKey& key, uint32_t fresh, bool& added)
{
    // Tested before the lookup, so even finding a present key can move the entries.
    if (IsFull())
        Grow();
    // Setting the low bit keeps a used entry's Check from being 0, the empty sign.
    const uint32_t check = static_cast<uint32_t>(key.Check) | 1;
    const size_t mask = capacity - 1;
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
    // Allocated before any member changes: if this throws, the table stays intact.
    Entries old = Allocate(capacity * 2);
    old.swap(slots);
    const size_t oldCapacity = capacity;
    capacity *= 2;
    ++growths;
    const size_t mask = capacity - 1;
    for (size_t k = 0; k < oldCapacity; ++k) {
        const Entry& entry = old[k];
        if (entry.Check == 0)
            continue;
        // The stored Slot is the full 64 bits, so the wider mask can place it anew without the
        // key.
        size_t i = entry.Slot & mask;
        while (slots[i].Check != 0)
            i = (i + 1) & mask;
        slots[i] = entry;
    }
}

} // namespace klondike::solver
