#include "engine/core/FrameLoop.h"

#include "engine/base/DateTime.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace engine {

void FrameLoop::BeginFrame(float realSeconds)
{
    Time::BeginFrame(realSeconds);
    Clock::RunOn(Time::DeltaTime()); // a set date-time clock runs on with game time
}

void FrameLoop::Update()
{
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    Routines::Update();
    Tweens::Update(Time::DeltaTime());
    Lifecycle::EndFrame();
}

void FrameLoop::FinishFrame()
{
    SettingsStore::Main().WriteInBackground();
}

void FrameLoop::Step(float realSeconds)
{
    BeginFrame(realSeconds);
    Update();
    FinishFrame();
}

} // namespace engine
