#include "logic/GameRules.h"

#include "engine/base/Random.h"
#include "logic/CardHelper.h"
#include "logic/GameCommon.h"
#include "logic/GameContainer.h"
#include "logic/GameHints.h"
#include "logic/GameStateValidator.h"
#include "support/LogicChecks.h"
#include "support/LogicPrinters.h"
#include "support/ResultChecks.h"
#include "support/StateText.h"

#include <gtest/gtest.h>

#include <stdexcept>

using klondike::Card;
using klondike::CardPile;
using klondike::ContainerRef;
using klondike::ContainerType;
using klondike::GameCommand;
using klondike::GameCommandType;
using klondike::GameCommon;
using klondike::GameRules;
using klondike::GameState;
using klondike::GameStateValidator;
using testing_support::CardOf;
using testing_support::IsOk;
using testing_support::PileOf;
using testing_support::SamePosition;
using testing_support::StateFromText;

namespace {

using Destinations = std::vector<ContainerRef>;

Destinations Refs(std::initializer_list<const char*> names)
{
    Destinations refs;
    for (const char* name : names)
        refs.push_back(PileOf(name));
    return refs;
}

Destinations DestinationsOf(const GameState& state, const char* card)
{
    return GameRules::GetPossibleDestinations(state, CardOf(card));
}

// Plays the hinted moves, turning the waste over when there is none, for at most `moves` steps.
void PlayHints(GameState& state, int moves)
{
    for (int i = 0; i < moves; ++i) {
        if (auto move = klondike::GameHints::GetNextMove(state))
            GameRules::MoveCard(state, move->Card, move->To);
        else if (!GameRules::ResetHand(state))
            return;
    }
}

} // namespace

TEST(GameRulesTest, RandomDealTakesTheShuffledDeckPassByPass)
{
    for (uint64_t seed : {1u, 2u, 99u}) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        const std::vector<Card> deck = GameCommon::GetShuffledPile();
        engine::Random::Seed(seed);
        const GameState state = GameRules::NewGameRandom();

        EXPECT_FALSE(state.WinningDeal);
        // Pass p deals deck cards to columns p..6; the column-p card is that column's top.
        size_t next = 0;
        std::array<CardPile, 7> columns;
        for (int pass = 0; pass < 7; ++pass)
            for (int column = pass; column < 7; ++column)
                columns[static_cast<size_t>(column)].Add(deck[next++]);
        EXPECT_EQ(state.Tableau, columns);
        const size_t tops[] = {0, 7, 13, 18, 22, 25, 27};
        for (size_t column = 0; column < 7; ++column) {
            EXPECT_EQ(state.Tableau[column].PeekLast(), deck[tops[column]]);
            EXPECT_EQ(state.OpenCards[static_cast<int32_t>(column)], deck[tops[column]]);
        }
        EXPECT_EQ(state.Hand, CardPile(std::vector<Card>(deck.begin() + 28, deck.end())));
        EXPECT_EQ(state.Hand.PeekLast(), deck[51]);
    }
}

TEST(GameRulesTest, EveryDealHasTheDealtShape)
{
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        for (bool winning : {false, true}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << (winning ? " winning" : " random"));
            engine::Random::Seed(seed);
            const GameState state = winning ? GameRules::NewGameWinning() : GameRules::NewGameRandom();
            EXPECT_EQ(state.WinningDeal, winning);
            EXPECT_THAT(GameStateValidator::CheckDealtPosition(state), IsOk());
            EXPECT_EQ(state.OpenCards.Count(), 7);
            for (int32_t column = 0; column < 7; ++column)
                EXPECT_EQ(state.OpenCards[column], state.Tableau[static_cast<size_t>(column)].PeekLast());
            EXPECT_TRUE(state.Commands.empty());
            EXPECT_EQ(state.TimeInSeconds, 0.0f);
        }
    }
}

TEST(GameRulesTest, WinnableDealGivesOutEachHalfSuitFromItsHighestCard)
{
    // Two cards of one half-suit in one pile always lie with the lower rank nearer the top.
    auto halfSuit = [](Card card) { return static_cast<int>(card.Suit) * 2 + (card.Rank >= klondike::CardRank::Six); };
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::Seed(seed);
        const GameState state = GameRules::NewGameWinning();
        std::vector<const CardPile*> piles = {&state.Hand};
        for (const CardPile& column : state.Tableau)
            piles.push_back(&column);
        for (const CardPile* pile : piles)
            for (int32_t low = 0; low < pile->Count(); ++low)
                for (int32_t high = low + 1; high < pile->Count(); ++high)
                    if (halfSuit((*pile)[low]) == halfSuit((*pile)[high])) {
                        EXPECT_GT((*pile)[low].Rank, (*pile)[high].Rank)
                            << "seed " << seed << ": " << pile->ToString();
                    }
    }
}

TEST(GameRulesTest, DealsDependOnlyOnTheGenerator)
{
    engine::Random::Seed(314);
    const GameState first = GameRules::NewGameWinning();
    const GameState second = GameRules::NewGameWinning();
    engine::Random::Seed(314);
    EXPECT_EQ(GameRules::NewGameWinning(), first);
    EXPECT_NE(first, second);
}

TEST(GameRulesTest, DestinationsAreTheAllowedPilesInContractOrder)
{
    // Over positions of real play: the destinations of every card are exactly the piles IsPossibleToPut
    // allows, foundations 0 to 3 then columns 0 to 6, apart from the cards that are never played (under the
    // top of the waste or of a foundation) and the stock, whose cards only go to the waste.
    const std::vector<ContainerRef> order = Refs({"Foundation0", "Foundation1", "Foundation2", "Foundation3",
        "Tableau0", "Tableau1", "Tableau2", "Tableau3", "Tableau4", "Tableau5", "Tableau6"});
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random::Seed(seed);
        GameState state = seed % 2 ? GameRules::NewGameRandom() : GameRules::NewGameWinning();
        for (int round = 0; round < 12; ++round) {
            PlayHints(state, 10);
            for (klondike::CardRank rank : klondike::CardHelper::AllRanks()) {
                for (klondike::CardSuit suit : klondike::CardHelper::AllSuits()) {
                    const Card card(rank, suit);
                    const ContainerRef from = klondike::GameContainer::FindContainerRefFor(state, card);
                    const CardPile& pile = *klondike::GameContainer::GetContainer(state, from);
                    Destinations expected;
                    if (from.Type == ContainerType::Hand) {
                        expected = Refs({"Waste"});
                    } else if (from.Type == ContainerType::Tableau || pile.PeekLast() == card) {
                        for (ContainerRef to : order)
                            if (GameRules::IsPossibleToPut(state, from, to, card))
                                expected.push_back(to);
                    }
                    ASSERT_EQ(GameRules::GetPossibleDestinations(state, card), expected)
                        << card.ToString() << " on " << from.ToString() << "\n" << state.ToString();
                }
            }
        }
    }
}

TEST(GameRulesTest, EmptyColumnAcceptsAKingFromAnywhereAndNothingElse)
{
    const GameState state = StateFromText(
        "Waste: KD; Foundation3: AH..KH; Tableau1: 2C | KS; Tableau2: KC QD; Tableau3: QS; Tableau4: 5S;"
        "Tableau5: 9D; Tableau6: 8D");
    EXPECT_EQ(DestinationsOf(state, "KD"), Refs({"Tableau0"}));       // from the waste
    EXPECT_EQ(DestinationsOf(state, "KH"), Refs({"Tableau0"}));       // from a foundation
    EXPECT_EQ(DestinationsOf(state, "KS"), Refs({"Tableau0"}));       // from a column
    EXPECT_EQ(DestinationsOf(state, "KC"), Refs({"Tableau0"}));       // a whole column, pointless but legal
    EXPECT_EQ(DestinationsOf(state, "QS"), Refs({}));                 // a Queen never takes the empty column
}

TEST(GameRulesTest, EmptyFoundationAcceptsOnlyTheAceOfItsSuit)
{
    const GameState state = StateFromText(
        "Tableau0: AC; Tableau1: AS; Tableau2: AD; Tableau3: AH; Tableau4: 2H; Tableau5: 2C; Tableau6: KS");
    auto foundationsOf = [&state](const char* card) {
        Destinations foundations;
        for (ContainerRef ref : DestinationsOf(state, card))
            if (ref.Type == ContainerType::Foundation)
                foundations.push_back(ref);
        return foundations;
    };
    EXPECT_EQ(foundationsOf("AC"), Refs({"Foundation0"}));
    EXPECT_EQ(foundationsOf("AS"), Refs({"Foundation1"}));
    EXPECT_EQ(foundationsOf("AD"), Refs({"Foundation2"}));
    EXPECT_EQ(foundationsOf("AH"), Refs({"Foundation3"}));
    EXPECT_EQ(DestinationsOf(state, "AH"), Refs({"Foundation3", "Tableau5"}));
    EXPECT_EQ(foundationsOf("2H"), Refs({}));
    EXPECT_EQ(foundationsOf("2C"), Refs({}));
}

TEST(GameRulesTest, FoundationTakesTheNextRankOfItsOwnSuit)
{
    const GameState state = StateFromText(
        "Foundation3: AH; Foundation2: AD..3D; Tableau0: 2H; Tableau1: 3H; Tableau2: 4D; Tableau4: 4H;"
        "Tableau5: 5D; Tableau6: 2S");
    EXPECT_EQ(DestinationsOf(state, "2H"), Refs({"Foundation3"}));
    EXPECT_EQ(DestinationsOf(state, "4D"), Refs({"Foundation2"}));
    EXPECT_EQ(DestinationsOf(state, "3H"), Refs({}));
    EXPECT_EQ(DestinationsOf(state, "5D"), Refs({}));
}

TEST(GameRulesTest, FoundationComesFirstThenColumnsByIndex)
{
    const GameState state = StateFromText(
        "Foundation3: AH; Tableau0: 4C; Tableau1: 3S; Tableau2: 2H; Tableau3: 9D; Tableau4: 3C; Tableau5: 7D;"
        "Tableau6: 8D");
    EXPECT_EQ(DestinationsOf(state, "2H"), Refs({"Foundation3", "Tableau1", "Tableau4"}));
}

TEST(GameRulesTest, QueenOfSpadesGoesOnEitherRedKingInColumnOrder)
{
    const GameState state = StateFromText(
        "Foundation1: AS..TS; Tableau0: 4C; Tableau1: KH; Tableau2: QS; Tableau3: KC; Tableau4: 9D; Tableau5: KD;"
        "Tableau6: QC");
    EXPECT_EQ(DestinationsOf(state, "QS"), Refs({"Tableau1", "Tableau5"}));
}

TEST(GameRulesTest, CoveredCardHasNoFoundationDestination)
{
    const GameState state = StateFromText("Foundation3: AH; Tableau0: 2H KS; Tableau1: 3C");
    EXPECT_EQ(DestinationsOf(state, "2H"), Refs({"Tableau1"})); // fits the column, not the foundation
}

TEST(GameRulesTest, OnlyTheTopOfTheWasteOrOfAFoundationIsPlayed)
{
    const GameState state = StateFromText("Waste: 6C 2S; Foundation3: AH..5H; Tableau0: 7H; Tableau1: 6S");
    EXPECT_EQ(DestinationsOf(state, "6C"), Refs({}));           // under the waste's top, though it fits 7H
    EXPECT_EQ(DestinationsOf(state, "5H"), Refs({"Tableau1"})); // a foundation's top may come back down
    EXPECT_EQ(DestinationsOf(state, "4H"), Refs({}));           // the cards under it may not
}

TEST(GameRulesTest, AnyStockCardGoesOnlyToTheWaste)
{
    const GameState state = StateFromText("Hand: AC KD 2H; Tableau0: 3S");
    for (const char* card : {"AC", "KD", "2H"})
        EXPECT_EQ(DestinationsOf(state, card), Refs({"Waste"})) << card;
}

TEST(GameRulesTest, IsPossibleToPutByDestinationType)
{
    const GameState state = StateFromText("Hand: 4S; Waste: 5D; Tableau0: 6C; Foundation2: AD..4D");
    const Card five = CardOf("5D");
    EXPECT_TRUE(GameRules::IsPossibleToPut(state, PileOf("Waste"), PileOf("Tableau0"), five));
    EXPECT_TRUE(GameRules::IsPossibleToPut(state, PileOf("Waste"), PileOf("Foundation2"), five));
    EXPECT_FALSE(GameRules::IsPossibleToPut(state, PileOf("Waste"), PileOf("Foundation3"), five));
    EXPECT_FALSE(GameRules::IsPossibleToPut(state, PileOf("Waste"), PileOf("Hand"), five));
    EXPECT_FALSE(GameRules::IsPossibleToPut(state, PileOf("Waste"), PileOf("Waste"), five));
    EXPECT_TRUE(GameRules::IsPossibleToPut(state, PileOf("Hand"), PileOf("Waste"), CardOf("4S")));
    EXPECT_FALSE(GameRules::IsPossibleToPut(state, PileOf("Hand"), ContainerRef(static_cast<ContainerType>(5)),
        CardOf("4S")));
}

TEST(GameRulesTest, TableauFitNeedsOneRankLowerAndTheOtherColour)
{
    struct Case {
        const char* on;
        const char* card;
        bool fits;
    };
    const Case cases[] = {{"KH", "QS", true}, {"KH", "QC", true}, {"KH", "QD", false}, {"KS", "QC", false},
        {"KH", "JS", false}, {"QS", "KH", false}, {"2C", "AH", true}, {"AH", "KS", false}};
    for (const Case& c : cases)
        EXPECT_EQ(GameRules::IsPossibleToPutInTableau(CardOf(c.on), CardOf(c.card)), c.fits) << c.on << " " << c.card;
}

TEST(GameRulesTest, MoveCardTurnsUpTheCardItUncovers)
{
    struct Case {
        const char* text;
        const char* card;
        const char* to;
        bool openLast;
    };
    const Case cases[] = {
        {"Tableau4: 2D 9S | QH JC; Tableau2: KS", "QH", "Tableau2", true},   // face-down neighbour
        {"Tableau4: 2D | KC QH JC; Tableau2: KS", "QH", "Tableau2", false},  // face-up neighbour
        {"Tableau4: QH JC; Tableau2: KS", "QH", "Tableau2", false},          // bottom card
        {"Waste: 9S QH; Tableau2: KS", "QH", "Tableau2", false},             // from the waste
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameState state = StateFromText(c.text);
        const GameState before = state;
        const ContainerRef from = klondike::GameContainer::FindContainerRefFor(state, CardOf(c.card));
        ASSERT_TRUE(GameRules::MoveCard(state, CardOf(c.card), PileOf(c.to)));
        ASSERT_EQ(state.Commands.size(), 1u);
        const GameCommand& command = state.Commands[0];
        EXPECT_EQ(command.Type, GameCommandType::MoveCard);
        EXPECT_EQ(command.From, from);
        EXPECT_EQ(command.To, PileOf(c.to));
        EXPECT_EQ(command.Card, CardOf(c.card));
        EXPECT_EQ(command.OpenAction, GameCommand::CardOpenAction::None);
        EXPECT_EQ(command.OpenLastInFrom, c.openLast);
        const CardPile& source = *klondike::GameContainer::GetContainer(state, from);
        if (source.Count() > 0) {
            EXPECT_TRUE(GameCommon::IsOpen(state, source.PeekLast()));
        }

        EXPECT_TRUE(GameRules::Undo(state));
        EXPECT_TRUE(SamePosition(state, before));
        EXPECT_TRUE(state.Commands.empty());
    }
}

TEST(GameRulesTest, DrawingFromTheStockRecordsAnOpeningMove)
{
    GameState state = StateFromText("Hand: 2C 3C 4C; Tableau0: KS");
    ASSERT_TRUE(GameRules::MoveCard(state, CardOf("3C"), PileOf("Waste"))); // a card with one above it
    EXPECT_EQ(state.Waste, CardPile({CardOf("3C"), CardOf("4C")}));
    EXPECT_TRUE(GameCommon::IsOpen(state, CardOf("4C")));
    const GameCommand& command = state.Commands.at(0);
    EXPECT_EQ(command.From, PileOf("Hand"));
    EXPECT_EQ(command.OpenAction, GameCommand::CardOpenAction::Open);
    EXPECT_FALSE(command.OpenLastInFrom);
}

TEST(GameRulesTest, MoveCardRefusesAFaceDownCardOutsideTheStock)
{
    GameState state = StateFromText("Tableau4: 9S | QH; Tableau2: TD");
    const GameState before = state;
    EXPECT_EQ(DestinationsOf(state, "9S"), Refs({"Tableau2"})); // the caller must check the face
    EXPECT_FALSE(GameRules::MoveCard(state, CardOf("9S"), PileOf("Tableau2")));
    EXPECT_EQ(state, before);
}

TEST(GameRulesTest, CardInNoPileIsAnError)
{
    GameState state = StateFromText("Tableau0: KS");
    EXPECT_THROW(GameRules::GetPossibleDestinations(state, CardOf("QH")), std::runtime_error);
    EXPECT_THROW(GameRules::MoveCard(state, CardOf("QH"), PileOf("Tableau0")), std::runtime_error);
}

TEST(GameRulesTest, ResetHandOnlyOnAnEmptyStock)
{
    GameState state = StateFromText("Hand: 2C; Waste: 3C; Tableau0: KS");
    EXPECT_FALSE(GameRules::ResetHand(state));
    EXPECT_TRUE(state.Commands.empty());

    GameState drawn = StateFromText("Waste: 2C 3C; Tableau0: KS");
    EXPECT_TRUE(GameRules::ResetHand(drawn));
    ASSERT_EQ(drawn.Commands.size(), 1u);
    GameCommand expected;
    expected.Type = GameCommandType::ResetHand;
    EXPECT_EQ(drawn.Commands[0], expected); // every other field at its zero value
    EXPECT_EQ(drawn.Hand, CardPile({CardOf("3C"), CardOf("2C")}));
}

TEST(GameRulesTest, ResetHandOnAnEmptyWasteIsRecordedButReportsFalse)
{
    GameState state = StateFromText("Tableau0: KS");
    EXPECT_FALSE(GameRules::ResetHand(state));
    EXPECT_EQ(state.Commands.size(), 1u);
    EXPECT_FALSE(GameRules::Undo(state)); // removed, though it had nothing to take back
    EXPECT_TRUE(state.Commands.empty());
}

TEST(GameRulesTest, UndoAndReplayNeedAHistory)
{
    GameState state = StateFromText("Tableau0: KS");
    EXPECT_FALSE(GameRules::Undo(state));
    EXPECT_FALSE(GameRules::Replay(state));
}

TEST(GameRulesTest, ReplayRestoresTheDealAndKeepsTheTime)
{
    for (bool winning : {false, true}) {
        SCOPED_TRACE(winning);
        engine::Random::Seed(8);
        GameState state = winning ? GameRules::NewGameWinning() : GameRules::NewGameRandom();
        const GameState deal = state;
        PlayHints(state, 60);
        ASSERT_GE(state.Commands.size(), 30u);
        state.TimeInSeconds = 42.5f;

        EXPECT_TRUE(GameRules::Replay(state));
        EXPECT_TRUE(state.Commands.empty());
        EXPECT_TRUE(SamePosition(state, deal));
        EXPECT_EQ(state.TimeInSeconds, 42.5f);
        EXPECT_EQ(state.WinningDeal, winning);
    }
}

TEST(GameRulesTest, GameIsFinishedWhenEveryFoundationIsFull)
{
    EXPECT_TRUE(GameRules::IsGameFinished(
        StateFromText("Foundation0: AC..KC; Foundation1: AS..KS; Foundation2: AD..KD; Foundation3: AH..KH")));
    EXPECT_FALSE(GameRules::IsGameFinished(
        StateFromText("Foundation0: AC..KC; Foundation1: AS..KS; Foundation2: AD..KD; Foundation3: AH..QH; Waste: KH")));
    EXPECT_FALSE(GameRules::IsGameFinished(GameState()));
}
