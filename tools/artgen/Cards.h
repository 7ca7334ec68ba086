#pragma once

#include <array>
#include <string>

namespace artgen {

// Ranks and suits in the game's order: Ace to King; hearts, diamonds, spades, clubs.
enum class Suit { Hearts, Diamonds, Spades, Clubs };

inline constexpr std::array<Suit, 4> AllSuits{Suit::Hearts, Suit::Diamonds, Suit::Spades, Suit::Clubs};
inline constexpr int RankCount = 13;
inline constexpr int Ace = 0;
inline constexpr int Jack = 10;
inline constexpr int Queen = 11;
inline constexpr int King = 12;

struct CardId {
    int rank; // 0 = Ace ... 12 = King
    Suit suit;
};

inline bool IsRed(Suit suit) { return suit == Suit::Hearts || suit == Suit::Diamonds; }
inline bool IsCourt(int rank) { return rank >= Jack; }

// The card's file name: rank symbol and suit symbol, "AH", "TD", "KC".
inline std::string ShortName(CardId card)
{
    return std::string(1, "A23456789TJQK"[card.rank]) + "HDSC"[static_cast<int>(card.suit)];
}

// What the card's index shows: "A", "2" ... "10", "J", "Q", "K".
inline std::string RankLabel(int rank)
{
    static const std::array<const char*, RankCount> labels{"A", "2", "3", "4", "5", "6", "7",
                                                           "8", "9", "10", "J", "Q", "K"};
    return labels[static_cast<size_t>(rank)];
}

// Every card, suits in order and ranks Ace to King within each suit.
inline std::array<CardId, 52> AllCards()
{
    std::array<CardId, 52> cards{};
    size_t i = 0;
    for (Suit suit : AllSuits)
        for (int rank = 0; rank < RankCount; ++rank)
            cards[i++] = {rank, suit};
    return cards;
}

} // namespace artgen
