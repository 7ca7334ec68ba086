#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace klondike {

// Ranks are compared and stepped by their values: a card fits on another one rank above it.
enum class CardRank : int32_t {
    Ace = 0,
    Two = 1,
    Three = 2,
    Four = 3,
    Five = 4,
    Six = 5,
    Seven = 6,
    Eight = 7,
    Nine = 8,
    Ten = 9,
    Jack = 10,
    Queen = 11,
    King = 12,
};

// The red suits are the values below 2. A suit's foundation is derived from its value.
enum class CardSuit : int32_t {
    Hearts = 0,
    Diamonds = 1,
    Spades = 2,
    Clubs = 3,
};

// A playing card as a plain value. A deal holds each card once, so a card names itself everywhere;
// whether it lies face up is kept by the game state, not here.
struct Card {
    CardRank Rank = CardRank::Ace;
    CardSuit Suit = CardSuit::Hearts;

    constexpr Card() = default;
    constexpr Card(CardRank rank, CardSuit suit) : Rank(rank), Suit(suit) {}

    constexpr bool operator==(const Card&) const = default;

    // The short name, e.g. "TC" for the Ten of Clubs.
    std::string ToString() const;
};

static_assert(sizeof(Card) == 8, "a card is two 32-bit values, compared as one 64-bit word");

} // namespace klondike

template <>
struct std::hash<klondike::Card> {
    size_t operator()(const klondike::Card& card) const noexcept
    {
        return static_cast<size_t>(card.Rank) * 4 + static_cast<size_t>(card.Suit);
    }
};
