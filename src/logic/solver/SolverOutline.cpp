#include "logic/solver/SolverOutline.h"

#include <vector>

namespace klondike::solver {

namespace {

constexpr CardId NoCard = 0xFF;

} // namespace

SolverOutline::SolverOutline(const Layout& fixed, const Position& start) : layout(fixed)
{
    for (size_t c = 0; c < ColumnCount; ++c) {
        startHidden[c] = start.Columns[c].Hidden;
        bottoms[c] = start.Columns[c].Count > 0 ? start.Columns[c].Cards[0] : NoCard;
        usable = usable && start.Columns[c].Hidden < 64;
    }
}

SolverOutline::Key SolverOutline::KeyOf(const State& state)
{
    Key key = 0;
    for (uint8_t hidden : state.Hidden)
        key = key << 6 | hidden;
    for (uint8_t home : state.Home)
        key = key << 4 | home;
    return key;
}

CardId SolverOutline::BottomOf(size_t column, uint8_t hidden) const
{
    return hidden == startHidden[column] ? bottoms[column] : layout.HiddenCards[column][hidden];
}

void SolverOutline::Settle(State& state) const
{
    std::array<bool, DeckSize> hidden{};
    for (size_t c = 0; c < ColumnCount; ++c)
        for (size_t i = 0; i < state.Hidden[c]; ++i)
            hidden[layout.HiddenCards[c][i]] = true;
    auto isHome = [&](CardId card) { return RankOf(card) < state.Home[static_cast<size_t>(SuitOf(card))]; };
    // Some card that `card` fits on is neither face down nor home (any place for a King: empty
    // columns are not tracked).
    auto placeFree = [&](CardId card) {
        if (RankOf(card) == KingRank)
            return true;
        for (int32_t suit : OtherColour(SuitOf(card))) {
            const CardId place = MakeCard(RankOf(card) + 1, suit);
            if (!hidden[place] && !isHome(place))
                return true;
        }
        return false;
    };

    for (bool changed = true; changed;) {
        changed = false;
        for (size_t s = 0; s < SuitCount; ++s)
            while (state.Home[s] > 0 && placeFree(MakeCard(state.Home[s] - 1, static_cast<int32_t>(s)))) {
                --state.Home[s];
                changed = true;
            }
        for (size_t c = 0; c < ColumnCount; ++c)
            while (state.Hidden[c] > 0) {
                const CardId bottom = BottomOf(c, state.Hidden[c]);
                if (bottom == NoCard || !(isHome(bottom) || placeFree(bottom)))
                    break; // a column of face-down cards only stays so: the rules never turn them up
                --state.Hidden[c];
                hidden[layout.HiddenCards[c][state.Hidden[c]]] = false;
                changed = true;
            }
    }
}

bool SolverOutline::Wins(State state)
{
    Settle(state);
    bool finished = true;
    for (uint8_t hidden : state.Hidden)
        finished = finished && hidden == 0;
    if (finished)
        return true; // nothing face down: every card can go home in turn
    const Key key = KeyOf(state);
    if (const auto known = answers.find(key); known != answers.end())
        return known->second;

    std::array<bool, DeckSize> hidden{};
    for (size_t c = 0; c < ColumnCount; ++c)
        for (size_t i = 0; i < state.Hidden[c]; ++i)
            hidden[layout.HiddenCards[c][i]] = true;
    bool wins = false;
    // The only choices left: send a column's lowest face-up card home, with every card of its suit
    // below it, to turn up the next card.
    for (size_t c = 0; c < ColumnCount && !wins; ++c) {
        if (state.Hidden[c] == 0)
            continue;
        const CardId bottom = BottomOf(c, state.Hidden[c]);
        if (bottom == NoCard)
            continue;
        const size_t suit = static_cast<size_t>(SuitOf(bottom));
        bool reachable = true;
        for (int32_t rank = state.Home[suit]; rank < RankOf(bottom) && reachable; ++rank)
            reachable = !hidden[MakeCard(rank, static_cast<int32_t>(suit))];
        if (!reachable)
            continue;
        State next = state;
        next.Home[suit] = static_cast<uint8_t>(RankOf(bottom) + 1);
        --next.Hidden[c];
        wins = Wins(next);
    }
    answers.emplace(key, wins);
    return wins;
}

bool SolverOutline::CanWin(const Position& position)
{
    if (!usable)
        return true;
    State state;
    for (size_t c = 0; c < ColumnCount; ++c)
        state.Hidden[c] = position.Columns[c].Hidden;
    state.Home = position.Home;
    // The key takes 58 bits, so shifted by one it leaves room for the answer and never equals NoAnswer.
    const Key key = KeyOf(state);
    uint64_t& slot = recent[(key ^ key >> 29) * 0x9E3779B97F4A7C15ull >> (64 - RecentBits)];
    if ((slot >> 1) == key)
        return (slot & 1) != 0;
    const bool wins = Wins(state);
    slot = key << 1 | (wins ? 1u : 0u);
    return wins;
}

} // namespace klondike::solver
