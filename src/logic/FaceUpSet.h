#pragma once

#include "logic/Card.h"
#include "logic/CardPile.h"
#include "logic/GameState.h"

#include <bitset>
#include <cstdint>

namespace klondike {

// The face-up cards of a state as one flag per card: a snapshot for searches that test many cards, where
// looking each one up in OpenCards would scan that list again and again. Answers exactly as
// GameCommon::IsOpen and GetFirstOpen do, as long as the state does not change.
class FaceUpSet {
public:
    explicit FaceUpSet(const GameState& state);

    bool Contains(Card card) const;
    // Index of the lowest face-up card of the pile, -1 when none is face up.
    int32_t FirstOpen(const CardPile& pile) const;

private:
    static bool IsValid(Card card);
    static size_t IndexOf(Card card);

    const GameState& state;
    std::bitset<64> flags;
    bool exact = true; // false when OpenCards holds a value that is no card: then ask OpenCards itself
};

} // namespace klondike
