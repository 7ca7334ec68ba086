#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace testing_support {

// Runs whole engine frames on a fixed clock (0.1 s unless told) while it lives, and leaves the engine
// empty afterwards: every object destroyed with its hooks, every routine stopped, every tween killed, the
// frame clock back at zero. Make one in a test fixture, or at the top of a test.
class FixedFrames {
public:
    explicit FixedFrames(float step = 0.1f)
    {
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(step);
    }
    ~FixedFrames()
    {
        engine::SceneManager::Shutdown();
        engine::Time::Reset();
    }
    FixedFrames(const FixedFrames&) = delete;
    FixedFrames& operator=(const FixedFrames&) = delete;

    // Runs frames: clock, Start and Update, routines, tweens, destruction and scene switch, store writes.
    void Run(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            engine::FrameLoop::Step(0);
    }
};

} // namespace testing_support
