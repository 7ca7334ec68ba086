#pragma once

namespace engine {

// One frame of the engine's core, in the order every frame runs it:
//   1. the clock advances (Time::BeginFrame)
//   2. input events are delivered            (by the caller, between BeginFrame and Update)
//   3. Start, then Update of components
//   4. routines resume, tweens advance
//   5. destruction and the scene switch
//   6. drawing                               (by the caller, after EndFrame)
//   7. store writes (the settings store hands its changes to its writer thread, which puts them on disk)
// The window loop and headless runs both drive it; tests call Step to run whole frames on a fixed clock.
class FrameLoop {
public:
    static void BeginFrame(float realSeconds);
    // Steps 3 to 5.
    static void Update();
    // Step 7.
    static void FinishFrame();

    // A whole frame without input or drawing: BeginFrame, Update, FinishFrame.
    static void Step(float realSeconds);
};

} // namespace engine
