#pragma once

// The positions a solve has already reached, by their keys, each with a mark the search keeps for it.
// Internal to the solver.

#include "logic/solver/SolverPosition.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace klondike::solver {

class SolverTable {
public:
    // `mostEntries`, when known, is the most keys the table will be given. It grows by doubling once half
    // full, which keeps probes short; but its last capacity, the smallest that holds `mostEntries` at
    // three quarters, fills to three quarters instead of doubling again for the last few: a solve whose
    // limit lies between a half and three quarters of a power of two then takes half the memory when it
    // reaches it. 0: no bound is known. Past three quarters it grows whatever it was told.
    explicit SolverTable(size_t mostEntries = 0);

    // The mark of the key's entry. A key not there yet is added with the mark `fresh`; `added` tells
    // which. The reference holds until the table grows (Growths() changes): entries stay where they
    // are until then.
    uint32_t& Find(const PositionKey& key, uint32_t fresh, bool& added);
    // Adds the key; false when it was there already.
    bool Insert(const PositionKey& key)
    {
        bool added = false;
        Find(key, 0, added);
        return added;
    }
    // Starts fetching the memory that Find(key) will read.
    void Prefetch(const PositionKey& key) const { __builtin_prefetch(&slots[key.Slot & (capacity - 1)]); }
    size_t Size() const { return size; }
    size_t Capacity() const { return capacity; }
    // How often the table has grown, moving its entries.
    uint64_t Growths() const { return growths; }

private:
    // The whole 64-bit slot half of the key and 32 bits of its check half are kept: 96 bits in all.
    struct Entry {
        uint64_t Slot = 0;
        uint32_t Check = 0; // never 0 in a used entry
        uint32_t Mark = 0;
    };

    struct Release {
        void operator()(Entry* entries) const { std::free(entries); }
    };
    using Entries = std::unique_ptr<Entry[], Release>;

    // `count` empty entries; a large table asks for huge memory pages, since the search reads it at
    // random and would otherwise wait on the page tables as much as on the memory.
    static Entries Allocate(size_t count);
    bool IsFull() const
    {
        return 2 * (size + 1) > capacity && (capacity != lastCapacity || 4 * (size + 1) > 3 * capacity);
    }
    void Grow();

    // Open addressing with linear probing.
    Entries slots;
    size_t capacity = 0;
    size_t lastCapacity = 0; // the one that fills to three quarters; 0 when none
    size_t size = 0;
    uint64_t growths = 0;
};

} // namespace klondike::solver
