/*
 * Runs two independent loops that start in Start and keep themselves going. The bird's loop goes
 * from a delayed call to a flight tween, whose completion begins the next pause. The clouds' loop
 * is a delayed call that launches one cloud and arms the next call, without waiting for the
 * crossing to end. Both kinds of crossing go through Move, which sets x only, so the height given
 * by Place at launch holds for the whole way.
 */
#include "themes/BackgroundCloudBird.h"

#include "themes/BackgroundView.h"

#include "engine/base/Random.h"
#include "engine/core/Tween.h"
#include "engine/render/SpriteRenderer.h"

namespace klondike {
namespace {

float WorldWidth(const engine::GameObject& object)
{
    const auto* renderer = object.GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!renderer)
        return 0;
    const auto corners = renderer->WorldCorners();
    return corners[1].x - corners[0].x;
}

float ViewWidth()
{
    return BackgroundViewRect().width;
}

float ViewHeight()
{
    return BackgroundViewRect().height;
}

} // namespace

void BackgroundCloudBird::OnEnable()
{
    // Asks again for the frame rate that OnDisable gave up, using the flag kept from before.
    SetBirdFlying(birdFlying);
}

void BackgroundCloudBird::OnDisable()
{
    pace.Reset();
}

void BackgroundCloudBird::Start()
{
    // Measured before anything is placed, because the cloud start positions and Move both build on
    // it. Without a first cloud or its renderer it stays 0.
    if (!Clouds.empty() && Clouds.front())
        offsetFromEdge = WorldWidth(*Clouds.front());
    if (engine::GameObject* inner = BirdInner.Get()) {
        engine::Transform& transform = inner->GetTransform();
        // The bobbing starts at its upper end, so the ping-pong swings evenly about the bird's own
        // height: with a distance of 0.4 it runs between 0.2 and -0.2.
        transform.SetLocalPosition({0, BirdUpDownDistance / 2, transform.LocalPosition().z});
        const engine::Vec3 low{0, -BirdUpDownDistance / 2, transform.LocalPosition().z};
        engine::Tweens::MoveLocal(transform, low, BirdUpDownTime).SetLoops(-1, engine::LoopType::PingPong);
    }
    if (engine::GameObject* bird = Bird.Get())
        Place(*bird, GetBirdStartPos());
    for (const engine::Ref<engine::GameObject>& cloud : Clouds) {
        if (!cloud)
            continue;
        cloud->SetActive(false);
        Place(*cloud, GetCloudStartPos());
    }
    BirdCircle();
    CloudsCircle(true);
}

void BackgroundCloudBird::BirdCircle()
{
    engine::GameObject* bird = Bird.Get();
    if (!bird)
        return;
    bird->SetActive(false);
    SetBirdFlying(false);
    const float pause = engine::Random::Range(BirdDelayMin, BirdDelayMax);
    // The timer belongs to the hidden bird, and the flight's completion calls BirdCircle again, so
    // one call from Start is enough; another call from elsewhere would add a second loop.
    engine::Tweens::DelayedCall(bird, pause, [this] {
        engine::GameObject* flier = Bird.Get();
        flier->SetActive(true);
        SetBirdFlying(true);
        Place(*flier, GetBirdStartPos());
        engine::Tweens::Value<float>(flier, 0, 1, BirdMoveTime, [this](float v) { Move(*Bird, v); })
            .OnComplete([this] { BirdCircle(); });
    });
}

void BackgroundCloudBird::CloudsCircle(bool noDelay)
{
    // Launches at once, then calls itself without the flag, which only arms the timer; the
    // recursion is one level deep.
    if (noDelay) {
        LaunchCloud();
        CloudsCircle(false);
        return;
    }
    // The pauses between clouds are timers of the bird's object, as are the bird's own.
    engine::GameObject* timerObject = Bird.Get() ? Bird.Get() : &Owner();
    const float interval = engine::Random::Range(CloudIntervalMin, CloudIntervalMax);
    engine::Tweens::DelayedCall(timerObject, interval, [this] {
        LaunchCloud();
        CloudsCircle(false);
    });
}

void BackgroundCloudBird::LaunchCloud()
{
    engine::GameObject* cloud = GetNextCloud();
    if (!cloud)
        return;
    cloud->SetActive(true);
    // The cloud may still be crossing: with three clouds and pauses of 8 seconds its turn returns
    // after 24, well before the 45 of a crossing. Without the kill, the old tween would go on
    // moving it along with the new one. The launch timers hang on another object and are not
    // touched.
    engine::Tweens::Kill(cloud);
    Place(*cloud, GetCloudStartPos());
    engine::Ref<engine::GameObject> handle(cloud);
    engine::Tweens::Value<float>(cloud, 0, 1, CloudMoveTime, [this, handle](float v) { Move(*handle, v); })
        .OnComplete([handle] { handle->SetActive(false); });
}

engine::GameObject* BackgroundCloudBird::GetNextCloud()
{
    // Also keeps the modulo below from dividing by zero.
    if (Clouds.empty())
        return nullptr;
    engine::GameObject* cloud = Clouds[static_cast<size_t>(cloudsIndex)].Get();
    // Advances even when the slot's object is gone, so that turn passes without a launch and the
    // next one takes the following cloud. Three clouds give 0, 1, 2, 0.
    cloudsIndex = (cloudsIndex + 1) % static_cast<int>(Clouds.size());
    return cloud;
}

void BackgroundCloudBird::Move(engine::GameObject& object, float v) const
{
    // Read on each step, so a crossing adapts when the view changes its width. With a width of 10
    // and an offset of 3 the edge is 8: v = 0 gives 8, 0.5 gives 0 and 1 gives -8.
    const float edge = ViewWidth() / 2 + offsetFromEdge;
    engine::Transform& transform = object.GetTransform();
    const engine::Vec3 at = transform.LocalPosition();
    transform.SetLocalPosition({edge + (-edge - edge) * v, at.y, at.z});
}

engine::Vec2 BackgroundCloudBird::GetCloudStartPos() const
{
    return {ViewWidth() / 2 + offsetFromEdge, -engine::Random::Range(CloudStartYMin, CloudStartYMax) * ViewHeight()};
}

engine::Vec2 BackgroundCloudBird::GetBirdStartPos() const
{
    return {ViewWidth() / 2 + BirdEdgeOffset, -engine::Random::Range(BirdStartYMin, BirdStartYMax) * ViewHeight()};
}

void BackgroundCloudBird::Place(engine::GameObject& object, engine::Vec2 position)
{
    engine::Transform& transform = object.GetTransform();
    // Turns a y counted from the top edge into one counted from the centre: in a view 10 high, -3
    // becomes 5 - 3 = 2. The depth is kept.
    transform.SetLocalPosition({position.x, ViewHeight() / 2 + position.y, transform.LocalPosition().z});
}

void BackgroundCloudBird::SetBirdFlying(bool flying)
{
    // Stored before the check, so a change made while disabled still counts when OnEnable asks for
    // the rate.
    birdFlying = flying;
    if (!IsActiveAndEnabled())
        return;
    pace = engine::FramePace::Ambient(Owner(), flying ? BirdFrameRate : CloudsFrameRate);
}

} // namespace klondike
