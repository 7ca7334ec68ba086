/*
 * Integrates the gyroscope's rate into a pivot between 0 and 1 and writes it to the picture's
 * material each frame. OnEnable decides whether there is a sensor to read; without one, Update
 * writes the centre instead of calling Track.
 */
#include "themes/BackgroundGyro.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Gyroscope.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace klondike {
namespace {

constexpr engine::Vec2 Centre{0.5f, 0.5f};

// Moves from toward to by at most maxStep; arrives when it is that close.
engine::Vec2 MoveTowards(engine::Vec2 from, engine::Vec2 to, float maxStep)
{
    const engine::Vec2 way{to.x - from.x, to.y - from.y};
    const float distance = way.Length();
    if (distance <= maxStep || distance <= 0)
        return to;
    const float share = maxStep / distance;
    return {from.x + way.x * share, from.y + way.y * share};
}

} // namespace

void BackgroundGyro::OnEnable()
{
    // True only when the opening succeeded, so OnDisable closes just what was opened here.
    gyroEnabled = engine::Gyroscope::IsAvailable() && engine::Gyroscope::Open();
    if (gyroEnabled)
        pace = engine::FramePace::Ambient(Owner(), TiltFrameRate);
}

void BackgroundGyro::OnDisable()
{
    pace.Reset();
    if (gyroEnabled)
        engine::Gyroscope::Close();
    gyroEnabled = false;
}

void BackgroundGyro::Start()
{
    pivot = Centre;
    SetMaterialPivot(pivot.x, pivot.y);
}

void BackgroundGyro::Update()
{
    if (!gyroEnabled) {
        SetMaterialPivot(Centre.x, Centre.y);
        return;
    }
    Track(engine::Time::DeltaTime());
}

void BackgroundGyro::Track(float deltaTime)
{
    const engine::Vec3 rate = engine::Gyroscope::RotationRateUnbiased();
    // At a net rate of 0.3 over 0.02 seconds and a range of 0.6, the pivot moves by 0.01.
    if (GyroRotationRateRange > 0)
        pivot.x -= (rate.y - rate.z) * deltaTime / GyroRotationRateRange;
    // The length takes in all three axes, so a turn about x, which does not pan, still holds off
    // the return.
    if (rate.Length() < StillRate)
        stayStillTimer += deltaTime;
    else
        stayStillTimer = 0;
    if (stayStillTimer > PivotRestoreTimeout)
        pivot = MoveTowards(pivot, Centre, PivotRestoreSpeed * deltaTime);
    // Clamped in the stored pivot, not just in the material, so turning past the end builds up no
    // excess and turning back pans at once.
    pivot = {std::clamp(pivot.x, 0.0f, 1.0f), std::clamp(pivot.y, 0.0f, 1.0f)};
    SetMaterialPivot(pivot.x, pivot.y);
}

void BackgroundGyro::SetMaterialPivot(float pivotX, float pivotY)
{
    engine::SpriteRenderer* renderer = Background.Get();
    if (!renderer || !renderer->Material())
        return;
    renderer->Material()->SetFloat("_PivotX", pivotX);
    renderer->Material()->SetFloat("_PivotY", pivotY);
}

} // namespace klondike
