#pragma once

#include "celebration/AllCardsAnimBase.h"

#include <cstdint>

namespace klondike {

// The cards line up, one after another, into a large letter S, which stays on the table: the cards are
// handed back in it.
class AllCardsAnimS : public AllCardsAnimBase {
public:
    // Set for the screen: lengths in world units, times in seconds.
    float LetterHeight = 20;         // from the top card's centre to the bottom card's
    float Radius = 6;                // half the letter's width
    float MoveTimeToCircle = 0.6f;   // each card's flight into the letter
    float TimeBetweenCards = 0.04f;  // between two cards' starts
    float StayOnSTime = 1.5f;        // the letter stays this long once complete

    std::string_view Name() const override { return "AllCardsAnimS"; }

    // Point `index` of `count` along the letter: from the top centre out to the left, through the
    // centre, out to the right and down to just above the bottom centre; at depth 0.01 x index.
    engine::Vec3 GetPoint(int32_t count, int32_t index, float radius) const;

protected:
    engine::Routine Animating(ShowCards cards) override;
};

} // namespace klondike
