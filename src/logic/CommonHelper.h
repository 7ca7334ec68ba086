#pragma once

#include "engine/base/Random.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace klondike {

// The shuffle, the random pick and the playing-time text, shared by the rules and the screens. The random
// numbers come from the process-wide generator.
struct CommonHelper {
    // A uniform index in [0, count); 0 when count is 0.
    static int32_t RandomIndex(int32_t count) { return engine::Random::Range(0, count); }

    // Shuffles in place: every index i in turn swaps with an index drawn from the whole list (j may equal
    // i or lie below it). This is deliberately not Fisher-Yates; the deals depend on this exact order of
    // draws.
    template <class List>
    static void Shuffle(List& list)
    {
        const auto count = static_cast<int32_t>(std::size(list));
        auto first = std::begin(list);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t j = RandomIndex(count);
            if (j != i)
                std::iter_swap(first + i, first + j);
        }
    }

    // A uniformly chosen element; the element type's default for an empty list.
    template <class List>
    static auto GetRandom(const List& list)
    {
        using Element = std::remove_cvref_t<decltype(*std::begin(list))>;
        const auto count = static_cast<int32_t>(std::size(list));
        if (count == 0)
            return Element{};
        return Element(*(std::begin(list) + RandomIndex(count)));
    }

    // The seconds rounded to the millisecond as "mm:ss" under an hour and "h:mm:ss" from an hour on, the
    // hours counted on past a day: 65.4 gives "01:05", 3725 gives "1:02:05", 90000 gives "25:00:00". A
    // value that is not finite gives "00:00".
    static std::string ToTimeText(float seconds);
};

} // namespace klondike
