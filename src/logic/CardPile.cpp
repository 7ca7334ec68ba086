#include "logic/CardPile.h"

#include "engine/base/compat/Bit.h"

#include <algorithm>
#include <stdexcept>

namespace klondike {

Card CardPile::PopLast()
{
    if (List.empty())
        throw std::out_of_range("PopLast on an empty pile");
    const Card top = List.back();
    List.pop_back();
    return top;
}

Card CardPile::PeekLast() const
{
    if (List.empty())
        throw std::out_of_range("PeekLast on an empty pile");
    return List.back();
}

CardPile CardPile::PeekSlice(Card from) const
{
    const int32_t index = FindLastIndex([from](Card card) { return card == from; });
    if (index < 0)
        return {};
    return CardPile(std::vector<Card>(List.begin() + index, List.end()));
}

CardPile CardPile::Slice(Card from)
{
    const int32_t index = FindLastIndex([from](Card card) { return card == from; });
    if (index < 0)
        return {};
    CardPile slice(std::vector<Card>(List.begin() + index, List.end()));
    List.erase(List.begin() + index, List.end());
    return slice;
}

void CardPile::Reverse()
{
    std::reverse(List.begin(), List.end());
}

Card& CardPile::operator[](int32_t index)
{
    if (index < 0)
        throw std::out_of_range("card index below 0");
    return List.at(static_cast<size_t>(index));
}

const Card& CardPile::operator[](int32_t index) const
{
    if (index < 0)
        throw std::out_of_range("card index below 0");
    return List.at(static_cast<size_t>(index));
}

int32_t CardPile::IndexOf(Card card) const
{
    // The hottest search of the rules (every face-up test and pile lookup): one 64-bit compare per card.
    const auto wanted = std::bit_cast<uint64_t>(card);
    const Card* cards = List.data();
    const size_t count = List.size();
    for (size_t i = 0; i < count; ++i)
        if (std::bit_cast<uint64_t>(cards[i]) == wanted)
            return static_cast<int32_t>(i);
    return -1;
}

void CardPile::Insert(int32_t index, Card card)
{
    if (index < 0 || index > Count())
        throw std::out_of_range("insert index outside the pile");
    List.insert(List.begin() + index, card);
}

void CardPile::RemoveAt(int32_t index)
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("remove index outside the pile");
    List.erase(List.begin() + index);
}

void CardPile::CopyTo(std::span<Card> array, int32_t arrayIndex) const
{
    if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + List.size() > array.size())
        throw std::out_of_range("the cards do not fit into the array");
    std::copy(List.begin(), List.end(), array.begin() + arrayIndex);
}

bool CardPile::Remove(Card card)
{
    const int32_t index = IndexOf(card);
    if (index < 0)
        return false;
    List.erase(List.begin() + index);
    return true;
}

std::string CardPile::ToString() const
{
    std::string text;
    for (Card card : List) {
        text += card.ToString();
        text += "; ";
    }
    return text;
}

} // namespace klondike
