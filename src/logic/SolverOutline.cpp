#include "logic/SolverOutline.h"
#include <cstdlib>

namespace klondike::solver {

namespace {

constexpr CardId NoCard = 0xFF;
// Outline states one question may visit before the answer is "cannot tell". Far more than a real
// outline needs; it only bounds the work on odd positions.
static const size_t SearchBudget = getenv("OB") ? strtoul(getenv("OB"), nullptr, 10) : 1000000;
constexpr uint64_t FinishedHome = 0xDDDD; // every foundation at 13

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

SolverOutline::State SolverOutline::StateOf(Key key)
{
    State state;
    for (size_t s = SuitCount; s-- > 0; key >>= 4)
        state.Home[s] = static_cast<uint8_t>(key & 15);
    for (size_t c = ColumnCount; c-- > 0; key >>= 6)
        state.Hidden[c] = static_cast<uint8_t>(key & 63);
    return state;
}

CardId SolverOutline::BottomOf(size_t column, uint8_t hidden) const
{
    return hidden == startHidden[column] ? bottoms[column] : layout.HiddenCards[column][hidden];
}

void SolverOutline::Successors(const State& state, std::vector<Key>& out) const
{
    std::array<bool, DeckSize> hidden{};
    for (size_t c = 0; c < ColumnCount; ++c)
        for (size_t i = 0; i < state.Hidden[c]; ++i)
            hidden[layout.HiddenCards[c][i]] = true;
    auto isHome = [&](CardId card) { return RankOf(card) < state.Home[static_cast<size_t>(SuitOf(card))]; };
    // Some card that `card` fits on is neither face down nor home.
    auto placeFree = [&](CardId card) {
        if (RankOf(card) == KingRank)
            return true; // empty columns are not tracked: assume one
        for (int32_t suit = IsRed(card) ? 2 : 0, end = suit + 2; suit < end; ++suit) {
            const CardId place = MakeCard(RankOf(card) + 1, suit);
            if (!hidden[place] && !isHome(place))
                return true;
        }
        return false;
    };

    // A column's lowest face-up card leaves (it may have gone home already) and the next one turns up.
    for (size_t c = 0; c < ColumnCount; ++c) {
        if (state.Hidden[c] == 0)
            continue;
        const CardId bottom = BottomOf(c, state.Hidden[c]);
        if (bottom == NoCard)
            continue; // only face-down cards: the rules never turn them up
        if (isHome(bottom) || placeFree(bottom)) {
            State next = state;
            --next.Hidden[c];
            out.push_back(KeyOf(next));
        }
    }
    // A card goes home; a foundation's top card comes back.
    for (size_t s = 0; s < SuitCount; ++s) {
        const uint8_t home = state.Home[s];
        if (home < RankCount && !hidden[MakeCard(home, static_cast<int32_t>(s))]) {
            State next = state;
            ++next.Home[s];
            out.push_back(KeyOf(next));
        }
        if (home > 0 && placeFree(MakeCard(home - 1, static_cast<int32_t>(s)))) {
            State next = state;
            --next.Home[s];
            out.push_back(KeyOf(next));
        }
    }
}

SolverOutline::Verdict SolverOutline::Search(Key start)
{
    // Depth first. The path is kept so that a win marks every state on it as won; when no win turns
    // up, every state seen is lost.
    struct Frame {
        size_t First;
        size_t Next;
        size_t End;
    };
    std::vector<Key> path;
    std::vector<Frame> frames;
    std::vector<Key> pending;
    std::unordered_set<Key> seen{start};
    auto enter = [&](Key key) {
        path.push_back(key);
        const size_t first = pending.size();
        Successors(StateOf(key), pending);
        frames.push_back(Frame{first, first, pending.size()});
    };

    enter(start);
    while (!frames.empty()) {
        Frame& frame = frames.back();
        if (frame.Next == frame.End) {
            pending.resize(frame.First);
            frames.pop_back();
            path.pop_back();
            continue;
        }
        const Key key = pending[frame.Next++];
        if ((key & 0xFFFF) == FinishedHome || won.contains(key)) {
            won.insert(path.begin(), path.end());
            return Verdict::Won;
        }
        if (lost.contains(key) || !seen.insert(key).second)
            continue;
        if (seen.size() > SearchBudget)
            return Verdict::TooBig;
        enter(key);
    }
    lost.insert(seen.begin(), seen.end());
    return Verdict::Lost;
}

bool SolverOutline::CanWin(const Position& position)
{
    if (!usable)
        return true;
    State state;
    for (size_t c = 0; c < ColumnCount; ++c)
        state.Hidden[c] = position.Columns[c].Hidden;
    state.Home = position.Home;
    const Key key = KeyOf(state);
    if ((key & 0xFFFF) == FinishedHome || won.contains(key) || tooBig.contains(key))
        return true;
    if (lost.contains(key))
        return false;
    const Verdict verdict = Search(key);
    if (verdict == Verdict::TooBig)
        tooBig.insert(key);
    return verdict != Verdict::Lost;
}

} // namespace klondike::solver
