#pragma once

// A line of play that takes a round to the point where autocomplete may start, found by a depth-first
// search over the rules, so a scripted session can win a deal the game dealt while it ran. The search
// tries foundation moves first, then moves that turn up a card or put the waste's top into play, then
// the draws; it skips moves that only shift a run between columns, and every state it has seen.

#include "logic/Card.h"
#include "logic/ContainerRef.h"
#include "logic/GameAutoComplete.h"
#include "logic/GameCommon.h"
#include "logic/GameRules.h"
#include "logic/GameState.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace e2e {

// One step of a line: a card onto a pile, or (no card) the waste turned over into the empty stock.
struct LineStep {
    std::optional<klondike::Card> Card;
    klondike::ContainerRef To;
};

class WinningLineSearch {
public:
    explicit WinningLineSearch(int nodeLimit) : nodesLeft(nodeLimit) {}

    // The steps from `start` to a state where autocomplete may start; none when the search gives up.
    std::optional<std::vector<LineStep>> Find(const klondike::GameState& start)
    {
        klondike::GameState state = start;
        line.clear();
        seen.clear();
        if (Search(state))
            return line;
        return std::nullopt;
    }

private:
    bool Search(klondike::GameState& state)
    {
        if (klondike::GameAutoComplete::CanStartAutoComplete(state))
            return true;
        if (--nodesLeft < 0 || !seen.insert(Key(state)).second)
            return false;
        for (const LineStep& step : Candidates(state)) {
            const bool done = step.Card ? klondike::GameRules::MoveCard(state, *step.Card, step.To)
                                        : klondike::GameRules::ResetHand(state);
            if (!done)
                continue;
            line.push_back(step);
            if (Search(state))
                return true;
            line.pop_back();
            klondike::GameRules::Undo(state);
        }
        return false;
    }

    static std::vector<LineStep> Candidates(const klondike::GameState& state)
    {
        using klondike::ContainerType;
        std::vector<LineStep> home, useful, draws;
        auto consider = [&](klondike::Card card, bool turnsUpACard) {
            for (const klondike::ContainerRef& to : klondike::GameRules::GetPossibleDestinations(state, card)) {
                if (to.Type == ContainerType::Foundation)
                    home.push_back({card, to});
                else if (to.Type == ContainerType::Tableau && turnsUpACard)
                    useful.push_back({card, to});
            }
        };
        for (const klondike::CardPile& column : state.Tableau) {
            if (column.Count() == 0)
                continue;
            const int32_t first = klondike::GameCommon::GetFirstOpen(state, column);
            if (first < 0)
                continue;
            // The run from the first face-up card moves only when that uncovers a card or empties a
            // column (a King's run already lies where it would go); any top card may go home.
            consider(column[first], first > 0 || column[first].Rank != klondike::CardRank::King);
            if (first < column.Count() - 1)
                for (const klondike::ContainerRef& to : klondike::GameRules::GetPossibleDestinations(state, column.PeekLast()))
                    if (to.Type == ContainerType::Foundation)
                        home.push_back({column.PeekLast(), to});
        }
        if (state.Waste.Count() > 0)
            consider(state.Waste.PeekLast(), true);
        if (state.Hand.Count() > 0)
            draws.push_back({state.Hand.PeekLast(), klondike::ContainerRef(ContainerType::Waste)});
        else if (state.Waste.Count() > 0)
            draws.push_back({std::nullopt, klondike::ContainerRef(ContainerType::Hand)});
        home.insert(home.end(), useful.begin(), useful.end());
        home.insert(home.end(), draws.begin(), draws.end());
        return home;
    }

    static std::string Key(const klondike::GameState& state)
    {
        std::string key;
        auto add = [&](const klondike::CardPile& pile) {
            for (klondike::Card card : pile)
                key += card.ToString() + (klondike::GameCommon::IsOpen(state, card) ? "+" : "-");
            key += '|';
        };
        for (const klondike::CardPile& pile : state.Foundations)
            key += std::to_string(pile.Count()) + '|';
        for (const klondike::CardPile& pile : state.Tableau)
            add(pile);
        add(state.Hand);
        add(state.Waste);
        return key;
    }

    int nodesLeft;
    std::vector<LineStep> line;
    std::unordered_set<std::string> seen;
};

} // namespace e2e
