#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::Rect() const
{
    auto* rect = Owner().GetComponent<RectTransform>();
    if (!rect)
        rect = Owner().AddComponent<RectTransform>();
    return *rect;
}

Canvas* Graphic::GetCanvas() const
{
    return Owner().GetComponentInParent<Canvas>();
}

bool Graphic::HitTest(Vec2 local) const
{
    return Rect().Rect().Contains(local);
}

engine::Color Graphic::DrawColor(float groupAlpha) const
{
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * groupAlpha};
}

} // namespace engine
