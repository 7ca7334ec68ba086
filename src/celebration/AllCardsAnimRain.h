#pragma once

#include "celebration/AllCardsAnimBase.h"

namespace klondike {

// The cards scatter over a band at random, then all fall by the same distance, each at its own speed,
// below the screen.
class AllCardsAnimRain : public AllCardsAnimBase {
public:
    // Set for the screen: lengths in world units, times in seconds.
    float Width = 13;                     // of the scatter band, centred on x = 0
    float Height = 20;                    // of the band
    float InitialY = -10;                 // the band's bottom
    float InitialMoveTime = 0.5f;         // each card's flight into the band
    float InitialBetweenCardsTime = 0.03f; // between two cards' starts
    float MoveDownTimeMin = 1.2f;         // the fastest fall
    float MoveDownTimeMax = 2.2f;         // the slowest fall
    float MoveDownDistance = 32;          // how far every card falls

    std::string_view Name() const override { return "AllCardsAnimRain"; }

protected:
    engine::Routine Animating(ShowCards cards) override;
};

} // namespace klondike
