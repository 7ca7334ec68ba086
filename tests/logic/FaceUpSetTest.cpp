#include "logic/FaceUpSet.h"

#include "engine/base/Random.h"
#include "logic/CardHelper.h"
#include "logic/GameCommon.h"
#include "logic/GameHints.h"
#include "logic/GameRules.h"
#include "support/LogicPrinters.h"
#include "support/StateText.h"

#include <gtest/gtest.h>

using klondike::Card;
using klondike::CardPile;
using klondike::FaceUpSet;
using klondike::GameCommon;
using klondike::GameState;
using testing_support::CardOf;
using testing_support::StateFromText;

namespace {

void ExpectSameAnswersAsOpenCards(const GameState& state, const std::vector<CardPile>& piles)
{
    const FaceUpSet faceUp(state);
    for (klondike::CardRank rank : klondike::CardHelper::AllRanks())
        for (klondike::CardSuit suit : klondike::CardHelper::AllSuits())
            EXPECT_EQ(faceUp.Contains(Card(rank, suit)), state.OpenCards.Contains(Card(rank, suit)));
    for (const CardPile& pile : piles)
        EXPECT_EQ(faceUp.FirstOpen(pile), pile.FindIndex([&](Card card) { return state.OpenCards.Contains(card); }))
            << pile.ToString();
}

} // namespace

TEST(FaceUpSetTest, AnswersAsTheFaceUpListDoesThroughoutPlay)
{
    engine::Random::Seed(4);
    GameState state = klondike::GameRules::NewGameRandom();
    for (int step = 0; step < 80; ++step) {
        std::vector<CardPile> piles(state.Tableau.begin(), state.Tableau.end());
        piles.push_back(state.Hand);
        piles.push_back(state.Waste);
        ExpectSameAnswersAsOpenCards(state, piles);
        if (auto move = klondike::GameHints::GetNextMove(state))
            klondike::GameRules::MoveCard(state, move->Card, move->To);
        else
            klondike::GameRules::ResetHand(state);
    }
}

TEST(FaceUpSetTest, FindsTheLowestFaceUpCardEvenAboveAGap)
{
    const GameState state = StateFromText("Tableau0: 2C | KS; Waste: 9D");
    const CardPile mixed = {CardOf("9D"), CardOf("2C"), CardOf("KS")};
    EXPECT_EQ(FaceUpSet(state).FirstOpen(mixed), 0);
    EXPECT_EQ(FaceUpSet(state).FirstOpen(state.Tableau[0]), 1);
    EXPECT_EQ(FaceUpSet(state).FirstOpen(CardPile()), -1);
}

TEST(FaceUpSetTest, ValuesThatAreNoCardsAreLookedUpInTheListItself)
{
    GameState state = StateFromText("Tableau0: 2C | KS");
    const Card strange(static_cast<klondike::CardRank>(20), klondike::CardSuit::Clubs);
    state.OpenCards.Add(strange);
    const FaceUpSet faceUp(state);
    EXPECT_TRUE(faceUp.Contains(strange));
    EXPECT_TRUE(faceUp.Contains(CardOf("KS")));
    EXPECT_FALSE(faceUp.Contains(CardOf("2C")));
    EXPECT_EQ(faceUp.FirstOpen(CardPile({CardOf("2C"), strange})), 1);
}
