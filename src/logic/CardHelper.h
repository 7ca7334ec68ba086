#pragma once

#include "logic/Card.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klondike {

// The rank and suit lists, colour tests and the short names of cards.
struct CardHelper {
    // The 13 ranks, Ace first. The same list on every call.
    static const std::vector<CardRank>& AllRanks();
    // Hearts, Diamonds, Spades, Clubs. The same list on every call.
    static const std::vector<CardSuit>& AllSuits();

    static bool IsRedSuit(Card card);
    // True for the black suits, Spades and Clubs.
    static bool IsBackSuit(Card card);
    // Same suit, or both red, or both black.
    static bool IsSameSuitColor(Card c1, Card c2);

    // "A", "2" to "9", "T", "J", "Q", "K"; empty for a value that is no rank.
    static std::string ToSymbol(CardRank rank);
    // "H", "D", "S", "C"; empty for a value that is no suit.
    static std::string ToSymbol(CardSuit suit);
    // Rank symbol then suit symbol: "AH", "TC", "KS". Also the name of the card's face picture.
    static std::string ToShortName(Card card);
    // The card of a short name ("QH"); none for anything else.
    static std::optional<Card> FromShortName(std::string_view name);
};

} // namespace klondike
