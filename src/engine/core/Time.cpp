#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct Clock {
    float deltaTime = 0;
    double sinceStart = 0;
    int64_t frames = 0;
    int targetFrameRate = 60;
    float fixedDelta = 0;
    int realTimeHolds = 0;
};

Clock& TheClock()
{
    static Clock clock;
    return clock;
}

} // namespace

float Time::DeltaTime() { return TheClock().deltaTime; }
double Time::TimeSinceStart() { return TheClock().sinceStart; }
int64_t Time::FrameCount() { return TheClock().frames; }
int Time::TargetFrameRate() { return TheClock().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { TheClock().targetFrameRate = std::max(1, framesPerSecond); }
void Time::SetFixedDeltaTime(float seconds) { TheClock().fixedDelta = std::max(0.0f, seconds); }
float Time::FixedDeltaTime() { return TheClock().fixedDelta; }
void Time::HoldRealTime() { ++TheClock().realTimeHolds; }
// A hold taken before a Reset ends after it: the count stays at zero.
void Time::ReleaseRealTime() { TheClock().realTimeHolds = std::max(0, TheClock().realTimeHolds - 1); }
bool Time::IsRealTimeHeld() { return TheClock().realTimeHolds > 0; }

void Time::BeginFrame(float realSeconds)
{
    Clock& c = TheClock();
    const float step = c.fixedDelta > 0 ? c.fixedDelta : realSeconds;
    c.deltaTime = std::clamp(step, 0.0f, MaxDeltaTime);
    c.sinceStart += c.deltaTime;
    ++c.frames;
}

void Time::Reset()
{
    TheClock() = Clock{};
}

} // namespace engine
