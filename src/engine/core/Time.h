#pragma once

#include <cstdint>

namespace engine {

// The frame clock. The frame loop advances it once per frame, with the real time that passed or, for
// tests and scripted runs, a fixed step. A frame after a stall counts at most MaxDeltaTime.
class Time {
public:
    static constexpr float MaxDeltaTime = 0.25f;
    // Seconds by which a sum of frame steps may miss a duration and still count as having reached it:
    // float steps never add up exactly (three steps of 0.1 fall short of 0.3), and a routine or tween of
    // 0.3 s must end in the third frame of 0.1 s.
    static constexpr double Tolerance = 1e-5;

    // Seconds the current frame advanced the game (0 before the first frame).
    static float DeltaTime();
    // Seconds of game time since the start.
    static double TimeSinceStart();
    // Frames begun since the start; the first frame is 1.
    static int64_t FrameCount();

    // Frames per second the window loop aims for; 60 unless set.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // With a fixed step every frame advances exactly that much, whatever the real time.
    static void SetFixedDeltaTime(float seconds); // 0 turns the fixed step off
    static float FixedDeltaTime();

    // While the game waits for work that runs in real time (another thread's), game time must not run
    // ahead of it: a headless run on a fixed step, whose frames otherwise follow each other at once, then
    // keeps the target frame rate. Holds nest; a RealTimeHold holds for its lifetime.
    static void HoldRealTime();
    static void ReleaseRealTime();
    static bool IsRealTimeHeld();

    // Called by the frame loop at the start of each frame with the real seconds since the last one.
    static void BeginFrame(float realSeconds);
    // Back to the state of a fresh process (tests).
    static void Reset();
};

class RealTimeHold {
public:
    RealTimeHold() { Time::HoldRealTime(); }
    ~RealTimeHold() { Time::ReleaseRealTime(); }
    RealTimeHold(const RealTimeHold&) = delete;
    RealTimeHold& operator=(const RealTimeHold&) = delete;
};

} // namespace engine
