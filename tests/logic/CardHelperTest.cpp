#include "logic/CardHelper.h"

#include "support/LogicPrinters.h"

#include <gtest/gtest.h>

using klondike::Card;
using klondike::CardHelper;
using klondike::CardRank;
using klondike::CardSuit;

TEST(CardHelperTest, AllRanksAscendFromTheAceAndAreBuiltOnce)
{
    const std::vector<CardRank>& ranks = CardHelper::AllRanks();
    ASSERT_EQ(ranks.size(), 13u);
    for (size_t i = 0; i < ranks.size(); ++i)
        EXPECT_EQ(static_cast<size_t>(ranks[i]), i);
    EXPECT_EQ(&CardHelper::AllRanks(), &ranks);
}

TEST(CardHelperTest, AllSuitsAreInValueOrderAndBuiltOnce)
{
    const std::vector<CardSuit> expected = {CardSuit::Hearts, CardSuit::Diamonds, CardSuit::Spades, CardSuit::Clubs};
    EXPECT_EQ(CardHelper::AllSuits(), expected);
    EXPECT_EQ(&CardHelper::AllSuits(), &CardHelper::AllSuits());
}

TEST(CardHelperTest, ColoursFollowTheSuits)
{
    struct Case {
        CardSuit suit;
        bool red;
    };
    const Case cases[] = {
        {CardSuit::Hearts, true}, {CardSuit::Diamonds, true}, {CardSuit::Spades, false}, {CardSuit::Clubs, false}};
    for (const Case& c : cases) {
        const Card card(CardRank::Seven, c.suit);
        SCOPED_TRACE(card.ToString());
        EXPECT_EQ(CardHelper::IsRedSuit(card), c.red);
        EXPECT_EQ(CardHelper::IsBackSuit(card), !c.red);
    }
}

TEST(CardHelperTest, SameSuitColorComparesColoursNotRanks)
{
    struct Case {
        CardSuit a;
        CardSuit b;
        bool same;
    };
    const Case cases[] = {
        {CardSuit::Hearts, CardSuit::Diamonds, true},
        {CardSuit::Spades, CardSuit::Clubs, true},
        {CardSuit::Hearts, CardSuit::Hearts, true},
        {CardSuit::Hearts, CardSuit::Spades, false},
        {CardSuit::Diamonds, CardSuit::Clubs, false},
        {CardSuit::Clubs, CardSuit::Hearts, false},
    };
    for (const Case& c : cases) {
        const Card first(CardRank::King, c.a);
        const Card second(CardRank::Two, c.b);
        SCOPED_TRACE(first.ToString() + " " + second.ToString());
        EXPECT_EQ(CardHelper::IsSameSuitColor(first, second), c.same);
        EXPECT_EQ(CardHelper::IsSameSuitColor(second, first), c.same);
    }
}

TEST(CardHelperTest, SymbolsAreSingleCharactersAndEmptyOutsideTheEnumerations)
{
    std::string ranks;
    for (CardRank rank : CardHelper::AllRanks())
        ranks += CardHelper::ToSymbol(rank);
    EXPECT_EQ(ranks, "A23456789TJQK");

    std::string suits;
    for (CardSuit suit : CardHelper::AllSuits())
        suits += CardHelper::ToSymbol(suit);
    EXPECT_EQ(suits, "HDSC");

    EXPECT_EQ(CardHelper::ToSymbol(static_cast<CardSuit>(4)), "");
    EXPECT_EQ(CardHelper::ToSymbol(static_cast<CardSuit>(-1)), "");
    EXPECT_EQ(CardHelper::ToSymbol(static_cast<CardRank>(13)), "");
}

TEST(CardHelperTest, ShortNamesReadBackAsTheirCards)
{
    for (CardRank rank : CardHelper::AllRanks())
        for (CardSuit suit : CardHelper::AllSuits()) {
            const Card card(rank, suit);
            EXPECT_EQ(CardHelper::FromShortName(CardHelper::ToShortName(card)), card) << card.ToString();
        }
    for (const char* name : {"", "10H", "qh", "QX", "1H", "Q", "QHH"})
        EXPECT_FALSE(CardHelper::FromShortName(name)) << '"' << name << '"';
}
