#pragma once

// The set of positions a solve has already reached, by their 128-bit keys. Internal to the solver.

#include "logic/SolverPosition.h"

#include <cstddef>
#include <vector>

namespace klondike::solver {

class SolverTable {
public:
    SolverTable();

    // Adds the key; false when it was there already.
    bool Insert(const PositionKey& key);
    size_t Size() const { return size; }

private:
    void Grow();

    // Open addressing with linear probing; Check is never 0 in a used slot.
    std::vector<PositionKey> slots;
    size_t size = 0;
};

} // namespace klondike::solver
