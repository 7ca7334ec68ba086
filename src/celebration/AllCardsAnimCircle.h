#pragma once

#include "celebration/AllCardsAnimBase.h"

#include <cstdint>

namespace klondike {

// The cards form a ring, their tops towards its centre; every second card steps inward; then all fly
// outward, beyond the screen, in random order.
class AllCardsAnimCircle : public AllCardsAnimBase {
public:
    // Set for the screen: lengths in world units, times in seconds.
    float Radius = 6;                    // of the ring
    float RadiusOutScreen = 20;          // of the final flight, beyond the screen's corners
    float RadiusInner = 4.6f;            // of the inward step
    float MoveTimeToCircle = 0.5f;       // each card's flight into the ring, and its inward step
    float TimeBetweenCards = 0.03f;      // between two cards' starts
    float StayOnCircleTime = 1.5f;       // the ring stays at least this long after it is complete
    float MoveAwayFromCircleTime = 0.6f; // each card's flight outward

    std::string_view Name() const override { return "AllCardsAnimCircle"; }

    // Point `index` of `count` on the circle of that radius, from angle 0 anticlockwise, at depth
    // 0.01 x index.
    static engine::Vec3 GetPoint(int32_t count, int32_t index, float radius);
    // The rotation about z, in degrees in [0, 360), that turns a card's top from `point` to the centre.
    static float GetEulerForPoint(engine::Vec3 point);
    // The second phase: the stay, and at least until the last inward step has ended.
    float InwardPhaseTime(int32_t count) const;

protected:
    engine::Routine Animating(ShowCards cards) override;
};

} // namespace klondike
