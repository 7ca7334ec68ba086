#include "logic/GameHints.h"

#include "support/LogicPrinters.h"
#include "support/StateText.h"

#include <gtest/gtest.h>

using klondike::GameCardMove;
using klondike::GameHints;
using klondike::GameState;
using testing_support::CardOf;
using testing_support::PileOf;
using testing_support::StateFromText;

namespace {

std::optional<GameCardMove> Move(const char* card, const char* to)
{
    return GameCardMove(CardOf(card), PileOf(to));
}

} // namespace

TEST(GameHintsTest, FinishedGameHasNoHint)
{
    const GameState state =
        StateFromText("Foundation0: AC..KC; Foundation1: AS..KS; Foundation2: AD..KD; Foundation3: AH..KH");
    EXPECT_EQ(GameHints::GetNextMove(state), std::nullopt);
}

TEST(GameHintsTest, SearchesRunInPriorityOrder)
{
    // Each state offers the move of its row and every move of the rows below it.
    struct Case {
        const char* text;
        std::optional<GameCardMove> hint;
    };
    const Case cases[] = {
        {"Tableau3: 4C | AD; Tableau1: 5S | QH; Tableau2: KS; Waste: AC; Hand: 9H", Move("AD", "Foundation2")},
        {"Tableau1: 5S | QH; Tableau2: KS; Waste: AC; Hand: 9H", Move("QH", "Tableau2")},
        {"Tableau2: KS; Waste: AC; Hand: 9H", Move("AC", "Foundation0")},
        {"Tableau2: KS; Hand: 9H", Move("9H", "Waste")},
        {"Tableau2: KS; Waste: 9H", std::nullopt}, // nothing to draw; turning the waste over is the caller's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameHints::GetNextMove(StateFromText(c.text)), c.hint);
    }
}

TEST(GameHintsTest, LowerColumnGoesHomeFirst)
{
    const GameState state = StateFromText("Tableau5: 3D | AS; Tableau2: 8C | AH; Tableau0: 9C; Tableau1: 8D");
    EXPECT_EQ(GameHints::GetNextMove(state), Move("AH", "Foundation3"));
}

TEST(GameHintsTest, FoundationMoveFromAColumnBeatsOneFromTheWaste)
{
    const GameState state = StateFromText("Waste: AC; Tableau3: 4C | AD");
    EXPECT_EQ(GameHints::GetNextMove(state), Move("AD", "Foundation2"));
}

TEST(GameHintsTest, LoneCardGoesHomeFromRankThreeOnlyWhenAKingWaits)
{
    struct Case {
        const char* text;
        std::optional<GameCardMove> hint;
    };
    const Case cases[] = {
        {"Foundation2: AD; Tableau0: 2D", Move("2D", "Foundation2")},                 // a Two always
        {"Tableau0: AH", Move("AH", "Foundation3")},                                  // an Ace always
        {"Foundation3: AH..6H; Tableau0: 7H", std::nullopt},                          // no King waits
        {"Foundation3: AH..6H; Tableau0: 7H; Tableau3: 2C | KS", Move("7H", "Foundation3")}, // on face-down cards
        {"Foundation3: AH..6H; Tableau0: 7H; Waste: KD", Move("7H", "Foundation3")},         // on the waste
        {"Foundation3: AH..6H; Tableau0: 7H; Tableau3: KS", std::nullopt},            // at a column's bottom
        {"Foundation3: AH..6H; Tableau0: 7H; Waste: KD 2C", std::nullopt},            // under the waste's top
        {"Foundation3: AH..6H; Tableau0: 7H; Hand: KD", std::nullopt},                // in the stock
        {"Foundation3: AH..6H; Tableau0: 2C | 7H", Move("7H", "Foundation3")},        // not alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameHints::TryToMoveFromTableauToFoundation(StateFromText(c.text)), c.hint);
    }
}

TEST(GameHintsTest, ColumnRunsMoveWholeAndFromTheBottomOnlyForAWaitingKing)
{
    struct Case {
        const char* text;
        std::optional<GameCardMove> hint;
    };
    const Case cases[] = {
        {"Tableau0: 4C | QH JC; Tableau1: KS", Move("QH", "Tableau1")},          // uncovers a card
        {"Tableau0: QH JC; Tableau1: KS", std::nullopt},                         // run from the bottom
        {"Tableau0: QH JC; Tableau1: KS; Tableau2: 3C | KD", Move("QH", "Tableau1")}, // a King waits
        {"Tableau0: KH QC; Tableau2: 3C | KD", Move("KD", "Tableau1")},          // King at the bottom stays
        {"Tableau0: 4C | QH JC; Tableau1: QD", std::nullopt},                    // only part of the run fits
        {"Tableau0: 4C |; Tableau1: KS", std::nullopt},                          // nothing face up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameHints::TryToMoveInTableau(StateFromText(c.text)), c.hint);
    }
}

TEST(GameHintsTest, WasteCardPrefersItsFoundation)
{
    struct Case {
        const char* text;
        std::optional<GameCardMove> hint;
    };
    const Case cases[] = {
        {"Waste: 2H; Foundation3: AH; Tableau0: 3S", Move("2H", "Foundation3")},
        {"Waste: 2H; Tableau0: 3S; Tableau4: 3C", Move("2H", "Tableau0")},
        {"Waste: 2H 9D; Tableau0: 3S", std::nullopt}, // only the top is played
        {"Tableau0: 3S", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameHints::TryToMoveFromWaste(StateFromText(c.text)), c.hint);
    }
}

TEST(GameHintsTest, StockDrawsItsTopCard)
{
    EXPECT_EQ(GameHints::TryToMoveFromHand(StateFromText("Hand: 2C 9H")), Move("9H", "Waste"));
    EXPECT_EQ(GameHints::TryToMoveFromHand(StateFromText("Waste: 2C 9H")), std::nullopt);
}

TEST(GameHintsTest, FoundationCardsAreNeverHintedBackToAColumn)
{
    const GameState state = StateFromText("Foundation3: AH..5H; Tableau0: 4C | 6S");
    EXPECT_EQ(GameHints::GetNextMove(state), std::nullopt);
}

TEST(GameHintsTest, KingWaitsOnFaceDownCardsOrOnTopOfTheWaste)
{
    struct Case {
        const char* text;
        bool waits;
    };
    const Case cases[] = {
        {"Tableau4: 2C | KS", true},
        {"Tableau4: 2C 3D | KS QH", true},
        {"Tableau4: KS", false},
        {"Tableau4: KS QH", false},
        {"Tableau4: 2C | QH", false},
        {"Waste: KD", true},
        {"Waste: KD 2C", false},
        {"Hand: KD", false},
        {"Foundation1: AS..KS", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameHints::HaveKingToPlay(StateFromText(c.text)), c.waits) << c.text;
}
