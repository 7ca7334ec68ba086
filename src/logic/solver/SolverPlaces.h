#pragma once

// Where each card of a position lies, worked out once per position for the tests and the choice of
// moves that look it up. Internal to the solver.

#include "logic/solver/SolverPosition.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace klondike::solver {

enum class Where : uint8_t { Missing, Column, Hidden, Talon, Home };

constexpr CardId NoCard = 0xFF;

struct CardPlaces {
    CardPlaces(const Position& position, const Layout& layout);

    // Brings the places up to date after `count` steps that led from their position to `after`. Only
    // the piles the steps touched are gone through again, which costs much less than working the
    // places out afresh for the new position. Entries the places leave undefined (the column fields of
    // cards outside the columns) may differ from fresh ones.
    void Follow(const Step* steps, size_t count, const Position& after, const Layout& layout);

    std::array<Where, DeckSize> Kind;
    std::array<uint8_t, DeckSize> ColumnOf{}; // face-up and face-down column cards
    std::array<uint8_t, DeckSize> IndexOf{};  // face-up column cards: the place among them, bottom 0
    std::array<CardId, DeckSize> Under;       // column cards: the card directly below, NoCard for the lowest
    // Sets of cards, bit CardId.
    uint64_t InColumns = 0;
    uint64_t FaceDown = 0;
    uint64_t Lowest = 0; // each column's lowest card
    uint64_t Tops = 0;   // each column's top card
    int32_t FirstEmpty = -1;
    int32_t EmptyCount = 0;

private:
    // Notes where column `c`'s face-up cards lie, the lowest on `below`.
    void PlaceFaceUp(const Column& column, uint8_t c, CardId below);
    // Works out Lowest, Tops, FirstEmpty and EmptyCount afresh.
    void NoteColumnEnds(const Position& position, const Layout& layout);
};

} // namespace klondike::solver
