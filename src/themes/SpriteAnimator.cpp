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
    if (!Sprites.empty() && Speed > 0)
        pace = engine::FramePace::Ambient(Owner(), static_cast<int>(std::ceil(2 * Speed)));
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
}

const std::shared_ptr<engine::Sprite>& SpriteAnimator::GetSprite() const
{
    const auto count = static_cast<float>(Sprites.size());
    float within = std::fmod(time, count);
    if (within < 0)
        within += count;
    const size_t index = std::min(static_cast<size_t>(within), Sprites.size() - 1);
    return Sprites[index];
}

void SpriteAnimator::Show()
{
    if (engine::SpriteRenderer* renderer = Img.Get(); renderer && !Sprites.empty())
        renderer->SetSprite(GetSprite());
}

} // namespace klondike
