#pragma once

// One depth-first search of the solver, from a position to a win, over positions not yet seen. Internal
// to the solver.
//
// The searches of one solve share their table of positions. A position whose every continuation has
// been searched without a win is marked lost there for good, so a later search in another move order
// skips it; the others a later search visits again. Positions that lead into one another (a card moved
// there and back) are settled together: a group of them is lost once the search has left the first of
// them it entered, having found no win and no way out of the group into a position not yet settled
// (the strongly connected components of the positions searched).

#include "engine/base/compat/StopToken.h"
#include "logic/solver/SolverOutline.h"
#include "logic/solver/SolverPlaces.h"
#include "logic/solver/SolverPosition.h"
#include "logic/solver/SolverTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace klondike::solver {

enum class SearchEnd {
    Won,       // Path() leads to a won game
    Exhausted, // every position reachable with the moves offered is lost: the game cannot be won
    OutOfNodes,
    Stopped,
};

// Which moves a position of the search may be left by: any, or only those that make use of the move
// that led to it, when that move is of use to them alone (see Joined in SolverSearch.cpp).
struct FollowUp {
    enum class Kind : uint8_t { Any, OntoColumn, ForCardHome, AfterReturn };
    Kind What = Kind::Any;
    uint8_t Column = 0; // OntoColumn, AfterReturn: the column the card was put on
    CardId Card = 0;    // ForCardHome: the card that the foundation now waits for; AfterReturn: the card taken back
};

class SolverSearch {
public:
    // Marks of the shared table: positions this search enters get increasing numbers from
    // `firstNumber` (above Unsearched) on; lower ones were entered by an earlier search, which left
    // them unsettled.
    static constexpr uint32_t Unsearched = 0;
    static constexpr uint32_t Lost = ~uint32_t{0};

    // `salt` orders moves that rank alike (see GenerateSteps); `nodeBudget` bounds the positions
    // visited. The layout, the outline and the table must outlive the search.
    SolverSearch(const Layout& layout, SolverOutline& outline, SolverTable& table, uint32_t firstNumber, uint64_t salt,
        int64_t nodeBudget, std::stop_token stop);

    SearchEnd Run(const Position& start);

    // The steps from `start` to the won game (after Won), safe moves home included.
    const std::vector<Step>& Path() const { return path; }
    int64_t Nodes() const { return nodes; }
    // The first number a later search may hand out.
    uint32_t NextNumber() const { return nextNumber; }
    // False when some move could not be represented (a column too long): positions marked lost are
    // then only lost as far as the moves that can be represented go.
    bool Exact() const { return exact; }

private:
    // A position one move (and the safe moves home after it) away from a frame's, still to try.
    struct Child {
        Child(const Position& here, uint32_t firstStep) : Here(here), FirstStep(firstStep) {}

        Position Here;
        PositionKey Key;
        uint32_t FirstStep = 0; // its steps, a range of `childSteps`
        uint32_t StepCount = 0;
        // The move that leads from the child straight back to the frame's position, when there is one.
        Step Back;
        bool HasBack = false;
    };
    // One position on the way and its children still to try (a range of `children`).
    struct Frame {
        size_t FirstChild = 0;
        size_t NextChild = 0;
        size_t EndChild = 0;
        size_t FirstStep = 0;   // where its children's steps begin in `childSteps`
        size_t PathLength = 0;  // steps of `path` that lead to this position
        size_t GroupStart = 0;  // where its entries begin in `group`
        uint32_t Number = 0;    // its mark in the table
        uint32_t Lowest = 0;    // the lowest number of an unsettled position reached from it so far
    };

    // Makes the position's frame with all its children, their table entries already being fetched
    // (so the waits for memory overlap). True when one of the children is won: the path then ends
    // there. `back`, when given, is the move back to the innermost frame's position. `mark`, the
    // position's mark in the table, gets the next number.
    bool Enter(const Position& position, const CardPlaces& places, const PositionKey& key, uint32_t& mark,
        const Step* back);
    // Adds the children reached by the moves of `position` that `follow` lets through; a move that is
    // of use only to the next one is joined with it (`chain` of them so far). The steps of `joined`
    // lead to `position`. The move `back` (when given) is not made: `backOffered` tells whether it was
    // offered. True when one of the children wins: the path then ends there.
    bool AddChildren(const Position& position, const CardPlaces& places, const FollowUp& follow, size_t chain,
        const Step* back, bool& backOffered);
    // Leaves the innermost frame; marks its group lost when it was the group's first.
    void Leave();

    const Layout& layout;
    SolverOutline& outline;
    SolverTable& table;
    uint32_t firstNumber;
    uint32_t nextNumber;
    uint64_t salt;
    int64_t nodeBudget;
    std::stop_token stop;

    std::vector<Frame> frames;
    std::vector<CardPlaces> framePlaces; // of each frame's position: its children's follow from them
    std::vector<Child> children;
    std::vector<Step> childSteps;
    // Scratch: the moves offered at each link of a chain of joined moves (one for each rank is enough:
    // a longer chain goes on as an ordinary child), and the steps of the child being made.
    std::array<std::vector<Step>, RankCount> offered;
    std::vector<Step> joined;
    std::vector<Step> path;
    // A position entered and not yet settled, and where its mark lies in the table: marking it lost
    // there is then a store alone, without waiting for the entry to be read again (most of them have
    // long left the cache by then), unless the table has grown since and moved it.
    struct GroupMember {
        PositionKey Key;
        uint32_t* Mark = nullptr;
        uint64_t Growths = 0; // the table's when Mark was taken
    };
    std::vector<GroupMember> group; // in the order entered
    int64_t nodes = 0;
    bool exact = true;
    // A move straight back to the innermost frame's position is known to lead there without being made.
    bool takesMovesBack = false;
};

} // namespace klondike::solver
