#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {

// The device's gyroscope, read through SDL's sensors. A desktop has none: it is then not available and
// reads as no rotation, so a tilting picture stays centred. Rates are radians per second about the
// device's x, y and z axes, as SDL reports them (already calibrated, so the unbiased rate is the same).
class Gyroscope {
public:
    // Opens the first gyroscope SDL finds (or the simulated one); false (and one information line) when
    // there is none. A real sensor is read only while open; Close releases it and the sensor subsystem, so
    // the device stops delivering its readings. The simulated rate outlives Close.
    static bool Open();
    static void Close();
    static bool IsOpen();
    static bool IsAvailable();

    static Vec3 RotationRate();
    static Vec3 RotationRateUnbiased() { return RotationRate(); }

    // Stands in for a gyroscope with a fixed rate (tests and scripted play); none removes it.
    static void Simulate(std::optional<Vec3> rate);
};

} // namespace engine
