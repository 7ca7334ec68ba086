/*
 * Plays frames by a clock counted in frames, not seconds. Update draws the frame chosen last time,
 * then advances the clock and picks the next one, so a choice reaches the renderer one update
 * later.
 */
#include "themes/SpriteAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace klondike {

void SpriteAnimator::Awake()
{
    if (!Img)
        Img = Owner().GetComponent<engine::SpriteRenderer>();
    if (Sprites.empty())
        SetEnabled(false);
}

void SpriteAnimator::OnEnable()
{
    // Rounded up, so a speed of 0.5 asks for 1 and not 0.
    if (!Sprites.empty() && Speed > 0)
        pace = engine::FramePace::Ambient(Owner(), static_cast<int>(std::ceil(Speed)));
}

void SpriteAnimator::OnDisable()
{
    pace.Reset();
}

void SpriteAnimator::Start()
{
    Show();
}

void SpriteAnimator::Update()
{
    Show();
    const auto count = static_cast<float>(Sprites.size());
    // Kept within one loop, so hours of play lose no precision.
    time = std::fmod(time + engine::Time::DeltaTime() * Speed, count);
    if (time < 0)
        time += count;
    FollowClock();
}

void SpriteAnimator::FollowClock()
{
    const size_t count = Sprites.size();
    auto frameAt = [count](float frames) { return static_cast<size_t>(frames) % count; };
    auto framesPastShown = [&](size_t frame) { return (frame + count - shown) % count; };
    const size_t due = frameAt(time + EarlyShare);
    if (due == shown)
        return;
    // With 4 frames and frame 1 shown, time 1.8 gives due 2 and a step to 2; time 3.1 is 2 frames
    // past, so it jumps to 3.
    const bool fellBehind = framesPastShown(frameAt(time)) > 1;
    shown = fellBehind ? due : (shown + 1) % count;
}

const std::shared_ptr<engine::Sprite>& SpriteAnimator::GetSprite() const
{
    return Sprites[std::min(shown, Sprites.size() - 1)];
}

void SpriteAnimator::Show()
{
    if (engine::SpriteRenderer* renderer = Img.Get(); renderer && !Sprites.empty())
        renderer->SetSprite(GetSprite());
}

} // namespace klondike
