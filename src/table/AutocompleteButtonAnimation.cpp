#include "table/AutocompleteButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace klondike {

void AutocompleteButtonAnimation::OnEnable()
{
    if (Text) {
        engine::Tweens::Kill(&Text->Owner());
        Text->SetAlpha(1);
        engine::Tweens::Fade(*Text, LowAlpha, TextAlphaTime).SetLoops(-1, engine::LoopType::PingPong);
    }
    if (!Arrows.empty()) {
        const float last = static_cast<float>(Arrows.size() - 1);
        engine::Tweens::Value<float>(&Owner(), 0.0f, last, ArrowsChangeTime, [this](float v) { SetArrowActive(v); })
            .SetLoops(-1, engine::LoopType::Restart);
    }
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale({1, 1, 1});
    engine::Tweens::Scale(transform, TargetScale, ScaleTime).SetLoops(-1, engine::LoopType::PingPong);
}

void AutocompleteButtonAnimation::OnDisable()
{
    if (Text)
        engine::Tweens::Kill(&Text->Owner());
    engine::Tweens::Kill(&Owner());
}

void AutocompleteButtonAnimation::SetArrowActive(float v)
{
    const long index = std::lround(v);
    if (index < 0 || static_cast<size_t>(index) >= Arrows.size() || !Arrows[static_cast<size_t>(index)])
        return;
    engine::Image& arrow = *Arrows[static_cast<size_t>(index)];
    engine::Tweens::Kill(&arrow.Owner());
    arrow.SetAlpha(1);
    engine::Tweens::Fade(arrow, 0.0f, ArrowsAlphaTime);
}

} // namespace klondike
