#include "logic/CardHelper.h"

#include <array>

namespace klondike {

const std::vector<CardRank>& CardHelper::AllRanks()
{
    static const std::vector<CardRank> ranks = [] {
        std::vector<CardRank> list;
        for (int32_t value = 0; value <= static_cast<int32_t>(CardRank::King); ++value)
            list.push_back(static_cast<CardRank>(value));
        return list;
    }();
    return ranks;
}

const std::vector<CardSuit>& CardHelper::AllSuits()
{
    static const std::vector<CardSuit> suits = {
        CardSuit::Hearts, CardSuit::Diamonds, CardSuit::Spades, CardSuit::Clubs};
    return suits;
}

bool CardHelper::IsRedSuit(Card card)
{
    return card.Suit == CardSuit::Hearts || card.Suit == CardSuit::Diamonds;
}

bool CardHelper::IsBackSuit(Card card)
{
    return card.Suit == CardSuit::Spades || card.Suit == CardSuit::Clubs;
}

bool CardHelper::IsSameSuitColor(Card c1, Card c2)
{
    return c1.Suit == c2.Suit || (IsRedSuit(c1) && IsRedSuit(c2)) || (IsBackSuit(c1) && IsBackSuit(c2));
}

std::string CardHelper::ToSymbol(CardRank rank)
{
    static constexpr std::array<const char*, 13> symbols = {
        "A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"};
    const auto value = static_cast<int32_t>(rank);
    if (value < 0 || value >= static_cast<int32_t>(symbols.size()))
        return {};
    return symbols[static_cast<size_t>(value)];
}

std::string CardHelper::ToSymbol(CardSuit suit)
{
    static constexpr std::array<const char*, 4> symbols = {"H", "D", "S", "C"};
    const auto value = static_cast<int32_t>(suit);
    if (value < 0 || value >= static_cast<int32_t>(symbols.size()))
        return {};
    return symbols[static_cast<size_t>(value)];
}

std::string CardHelper::ToShortName(Card card)
{
    return ToSymbol(card.Rank) + ToSymbol(card.Suit);
}

std::optional<Card> CardHelper::FromShortName(std::string_view name)
{
    for (CardRank rank : AllRanks())
        for (CardSuit suit : AllSuits())
            if (ToShortName(Card(rank, suit)) == name)
                return Card(rank, suit);
    return std::nullopt;
}

} // namespace klondike
