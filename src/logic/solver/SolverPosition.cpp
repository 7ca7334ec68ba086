#include "logic/solver/SolverPosition.h"

#include "logic/GameCommon.h"
#include "logic/GameContainer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace klondike::solver {

CardId ToId(Card card) { return MakeCard(static_cast<int32_t>(card.Rank), static_cast<int32_t>(card.Suit)); }

Card ToCard(CardId card) { return Card(static_cast<CardRank>(RankOf(card)), static_cast<CardSuit>(SuitOf(card))); }

bool Position::Apply(const Step& step, const Layout& layout)
{
    // The cards that move, bottom first: the run from the step's place up, or the one card. They go
    // straight from their column to the other (a step never moves cards within one column), copied one
    // by one: runs are a few cards long, shorter than a block copy takes to start.
    const CardId* moved = &step.Card;
    int32_t count = 1;
    if (step.From < ColumnCount) {
        moved = Columns[step.From].Cards.data() + step.Index;
        count = Columns[step.From].Count - step.Index;
    }
    if (step.To == HomePlace) {
        ++Home[static_cast<size_t>(SuitOf(step.Card))];
    } else {
        Column& target = Columns[step.To];
        if (target.Count + count > MaxFaceUp)
            return false;
        StaleDigests |= static_cast<uint8_t>(1u << step.To);
        for (int32_t k = 0; k < count; ++k)
            target.Cards[static_cast<size_t>(target.Count + k)] = moved[k];
        target.Count = static_cast<uint8_t>(target.Count + count);
    }

    if (step.From < ColumnCount) {
        Column& source = Columns[step.From];
        source.Count = step.Index;
        StaleDigests |= static_cast<uint8_t>(1u << step.From);
        if (source.Count == 0 && source.Hidden > 0) {
            source.Cards[0] = layout.HiddenCards[step.From][static_cast<size_t>(source.Hidden - 1)];
            --source.Hidden;
            source.Count = 1;
        }
    } else if (step.From == TalonPlace) {
        Talon &= ~(uint64_t{1} << step.Card);
    } else {
        --Home[static_cast<size_t>(SuitOf(step.Card))];
    }
    return true;
}

bool Column::IsKingRun() const
{
    if (Hidden != 0 || Count == 0 || RankOf(Cards[0]) != KingRank)
        return false;
    for (int32_t i = 1; i < Count; ++i)
        if (!FitsOn(Cards[i - 1], Cards[i]))
            return false;
    return true;
}

namespace {

// The finalizer of SplitMix64: every input bit affects every output bit.
constexpr uint64_t Mix(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A second, unrelated mixer (the finalizer of MurmurHash3) for the check half of the key.
constexpr uint64_t MixOther(uint64_t z)
{
    z = (z ^ (z >> 33)) * 0xFF51AFD7ED558CCDull;
    z = (z ^ (z >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return z ^ (z >> 33);
}

uint64_t ColumnDigest(const Column& column, int32_t index)
{
    if (column.IsEmpty())
        return 0;
    // A column with face-down cards is one particular column; without, any column is as good as another.
    const uint64_t where = column.Hidden > 0 ? (static_cast<uint64_t>(index + 1) << 8 | column.Hidden) : 0;
    uint64_t digest = Mix(where << 8 | column.Count);
    // The cards eight at a time, the last word's bytes past the top cleared. Each word is read whole
    // and masked rather than copied in byte by byte: a load of bytes just stored one at a time waits
    // for the stores.
    static_assert(MaxFaceUp == 20, "the cards are read as two words and a half word");
    static_assert(std::endian::native == std::endian::little, "the mask keeps a word's first bytes");
    for (int32_t from = 0; from < column.Count; from += 8) {
        uint64_t word = 0;
        if (from < 16) {
            std::memcpy(&word, column.Cards.data() + from, sizeof word);
        } else {
            uint32_t half = 0;
            std::memcpy(&half, column.Cards.data() + from, sizeof half);
            word = half;
        }
        const int32_t bytes = column.Count - from;
        if (bytes < 8)
            word &= (uint64_t{1} << (8 * bytes)) - 1;
        digest = Mix(digest ^ word);
    }
    return digest;
}

// Two King runs of one colour (the one under each King of that colour) hold, at each rank down to
// the top of the shorter, both cards of that rank and colour; the longer run goes on beyond. No card
// of those ranks can move but home: the only other cards it fits on lie under its twin. Swapping all
// that lies above two such twins gives a position that is won just as well. A game from the one plays
// the same from the other, the twins trading places, up to the first move home of one of them, say
// U: a top then, while in the other position U still carries what lay on its twin T. Moving that
// onto T (what fits the one fits the other) frees U to go home too, and the two positions then differ
// by swapping above the twins one rank up, or not at all (Kings), but for the order of the columns.
// Every way of sharing out the twins between the two runs comes from another by such swaps, so the
// two runs count only by the length of the shorter and the cards of the longer beyond it.
//
// The search, for its part, makes a move of the cards above one twin onto the other, which leads to a
// position that counts the same as the one before, only together with the move home it is for (see
// Joined in SolverSearch.cpp).
uint64_t KingRunsDigest(const Column& one, const Column& other)
{
    const Column& longer = one.Count >= other.Count ? one : other;
    const int32_t shared = std::min(one.Count, other.Count);
    const uint64_t colour = IsRed(one.Cards[0]) ? 1 : 0;
    uint64_t digest = Mix(0x9E3779B97F4A7C15ull ^ (colour << 16 | static_cast<uint64_t>(shared) << 8));
    for (int32_t i = shared; i < longer.Count; ++i)
        digest = Mix(digest ^ longer.Cards[static_cast<size_t>(i)]);
    return digest;
}

// Notes in KingRuns whether column `c` is a King run, along with its digest: only the columns a move
// changed are looked at again.
void NoteKingRun(Position& position, size_t c)
{
    const auto bit = static_cast<uint8_t>(1u << c);
    if (position.Columns[c].IsKingRun())
        position.KingRuns |= bit;
    else
        position.KingRuns &= static_cast<uint8_t>(~bit);
}

} // namespace

PositionKey KeyOf(Position& position)
{
    // Sums do not depend on the order of the columns.
    auto other = [](uint64_t digest) { return MixOther(digest ^ 0x2545F4914F6CDD1Dull); };
    if (position.StaleDigests == Position::AllColumns) {
        position.DigestSum = 0;
        position.OtherDigestSum = 0;
        position.KingRuns = 0;
        for (size_t c = 0; c < ColumnCount; ++c) {
            const uint64_t digest = ColumnDigest(position.Columns[c], static_cast<int32_t>(c));
            position.Digests[c] = digest;
            NoteKingRun(position, c);
            position.DigestSum += digest;
            position.OtherDigestSum += other(digest);
        }
    } else {
        // The sums wrap around, so taking a column's old digest out is exact.
        for (uint32_t stale = position.StaleDigests; stale != 0; stale &= stale - 1) {
            const auto c = static_cast<size_t>(std::countr_zero(stale));
            const uint64_t old = position.Digests[c];
            const uint64_t digest = ColumnDigest(position.Columns[c], static_cast<int32_t>(c));
            position.Digests[c] = digest;
            NoteKingRun(position, c);
            position.DigestSum += digest - old;
            position.OtherDigestSum += other(digest) - other(old);
        }
    }
    position.StaleDigests = 0;
    uint64_t sum = position.DigestSum;
    uint64_t otherSum = position.OtherDigestSum;
    std::array<int32_t, 2> kingRunOf{-1, -1}; // a King run's column, by colour (red first)
    for (uint32_t runs = position.KingRuns; runs != 0; runs &= runs - 1) {
        const int32_t c = std::countr_zero(runs);
        const Column& column = position.Columns[static_cast<size_t>(c)];
        int32_t& first = kingRunOf[IsRed(column.Cards[0]) ? 0 : 1];
        if (first < 0) {
            first = c;
            continue;
        }
        const uint64_t both = KingRunsDigest(position.Columns[static_cast<size_t>(first)], column);
        const uint64_t one = position.Digests[static_cast<size_t>(first)];
        const uint64_t two = position.Digests[static_cast<size_t>(c)];
        sum += both - one - two;
        otherSum += other(both) - other(one) - other(two);
    }
    uint32_t home = 0;
    std::memcpy(&home, position.Home.data(), sizeof home);
    PositionKey key;
    key.Slot = Mix(Mix(sum ^ position.Talon) ^ home);
    key.Check = MixOther(MixOther(otherSum ^ home) + position.Talon);
    return key;
}

namespace {

engine::Result<void> CheckFoundation(const CardPile& foundation, int32_t id)
{
    const CardSuit suit = GameContainer::FoundationIdToSuit(id);
    for (int32_t i = 0; i < foundation.Count(); ++i)
        if (foundation[i] != Card(static_cast<CardRank>(i), suit))
            return engine::Failure("foundation " + std::to_string(id) + " is not its suit from the Ace up");
    return {};
}

} // namespace

engine::Result<CapturedPosition> CapturePosition(const GameState& state)
{
    CapturedPosition captured;
    Layout& layout = captured.Fixed;
    Position& position = captured.Start;

    std::array<bool, DeckSize> seen{};
    auto claim = [&seen](Card card) {
        bool& slot = seen[ToId(card)];
        const bool fresh = !slot;
        slot = true;
        return fresh;
    };
    auto claimAll = [&claim](const CardPile& pile) {
        return std::all_of(pile.begin(), pile.end(), claim);
    };
    bool unique = claimAll(state.Hand) && claimAll(state.Waste);
    for (const CardPile& pile : state.Foundations)
        unique = unique && claimAll(pile);
    for (const CardPile& pile : state.Tableau)
        unique = unique && claimAll(pile);
    if (!unique)
        return engine::Failure("a card lies in two places");

    for (int32_t id = 0; id < SuitCount; ++id) {
        const CardPile& foundation = state.Foundations[static_cast<size_t>(id)];
        if (engine::Result<void> order = CheckFoundation(foundation, id); !order)
            return engine::Failure(order.error());
        position.Home[static_cast<size_t>(GameContainer::FoundationIdToSuit(id))] =
            static_cast<uint8_t>(foundation.Count());
    }

    for (int32_t c = 0; c < ColumnCount; ++c) {
        const CardPile& pile = state.Tableau[static_cast<size_t>(c)];
        Column& column = position.Columns[static_cast<size_t>(c)];
        int32_t firstOpen = GameCommon::GetFirstOpen(state, pile);
        if (firstOpen < 0)
            firstOpen = pile.Count();
        for (int32_t i = firstOpen; i < pile.Count(); ++i)
            if (!GameCommon::IsOpen(state, pile[i]))
                return engine::Failure("column " + std::to_string(c) + " has a face-down card above a face-up one");
        if (pile.Count() - firstOpen > MaxFaceUp)
            return engine::Failure("column " + std::to_string(c) + " holds too many face-up cards");
        for (int32_t i = 0; i < firstOpen; ++i)
            layout.HiddenCards[static_cast<size_t>(c)].push_back(ToId(pile[i]));
        column.Hidden = static_cast<uint8_t>(firstOpen);
        column.Count = static_cast<uint8_t>(pile.Count() - firstOpen);
        for (int32_t i = firstOpen; i < pile.Count(); ++i)
            column.Cards[static_cast<size_t>(i - firstOpen)] = ToId(pile[i]);
    }

    for (Card card : state.Waste)
        position.Talon |= uint64_t{1} << ToId(card);
    for (Card card : state.Hand)
        position.Talon |= uint64_t{1} << ToId(card);

    return captured;
}

} // namespace klondike::solver
