#include "logic/Card.h"

#include "logic/CardHelper.h"
#include "support/LogicPrinters.h"

#include <gtest/gtest.h>

#include <unordered_set>

using klondike::Card;
using klondike::CardRank;
using klondike::CardSuit;

TEST(CardTest, TextFormIsTheShortNameRankFirst)
{
    struct Case {
        Card card;
        const char* name;
    };
    const Case cases[] = {
        {{CardRank::Ace, CardSuit::Hearts}, "AH"},
        {{CardRank::Ten, CardSuit::Diamonds}, "TD"},
        {{CardRank::Ten, CardSuit::Clubs}, "TC"},
        {{CardRank::Two, CardSuit::Clubs}, "2C"},
        {{CardRank::Nine, CardSuit::Spades}, "9S"},
        {{CardRank::Queen, CardSuit::Hearts}, "QH"},
        {{CardRank::King, CardSuit::Spades}, "KS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.card.ToString(), c.name);
    }
}

TEST(CardTest, DefaultIsTheAceOfHearts)
{
    EXPECT_EQ(Card(), Card(CardRank::Ace, CardSuit::Hearts));
}

TEST(CardTest, EqualityAndHashTellAllFiftyTwoCardsApart)
{
    std::unordered_set<Card> cards;
    std::unordered_set<size_t> hashes;
    for (CardRank rank : klondike::CardHelper::AllRanks()) {
        for (CardSuit suit : klondike::CardHelper::AllSuits()) {
            cards.insert(Card(rank, suit));
            hashes.insert(std::hash<Card>{}(Card(rank, suit)));
        }
    }
    EXPECT_EQ(cards.size(), 52u);
    EXPECT_EQ(hashes.size(), 52u);
    EXPECT_NE(Card(CardRank::Ace, CardSuit::Hearts), Card(CardRank::Ace, CardSuit::Diamonds));
    EXPECT_NE(Card(CardRank::Ace, CardSuit::Hearts), Card(CardRank::Two, CardSuit::Hearts));
}
