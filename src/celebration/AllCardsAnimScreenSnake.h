#pragma once

#include "celebration/AllCardsAnimBase.h"

namespace engine {
class Transform;
}

namespace klondike {

// The cards gather at the top centre, run down the screen one behind the other along a sine-shaped
// path, freeze there as a snake, then leave to the left or the right in random order.
class AllCardsAnimScreenSnake : public AllCardsAnimBase {
public:
    // Set for the screen: lengths in world units, times in seconds.
    float Height = 24;                          // length of the path, centred on y = 0
    float Width = 13;                           // full width of its swing
    float SqueezeFactor = 2;                    // full sine periods along the path
    float MoveToInitialTime = 0.4f;             // each card's flight to the top centre
    float MoveTime = 3;                         // one card's run along the whole path
    float TimeBetweenCardsInitial = 0.02f;      // between two cards' starts, gathering and leaving
    float TimeBetweenCardsSnake = 0.05f;        // between two cards' starts along the path
    float StayOnBoardTime = 1;                  // the snake stays this long
    float DistanceOutScreen = 10;               // world x, either side, beyond the screen's edge
    float MoveToDistanceOutScreenTime = 0.5f;   // each card's flight off the screen

    std::string_view Name() const override { return "AllCardsAnimScreenSnake"; }

    // The point of the path at progress p (0 at the top centre, 1 at the bottom), at depth z.
    engine::Vec3 Func(float p, float z) const;
    void SetFuncPosition(engine::Transform& t, float p) const;

protected:
    engine::Routine Animating(ShowCards cards) override;
};

} // namespace klondike
