#include "DemoMotions.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace demo {
namespace {

constexpr float Tau = 6.28318530718f;

float Now()
{
    return static_cast<float>(engine::Time::TimeSinceStart());
}

} // namespace

void MoveAroundRectangle::Update()
{
    // Clockwise from the top-left corner: along the top, down the right, back along the bottom, up the left.
    const float perimeter = 2 * (Size.x + Size.y);
    float d = std::fmod(Now() / Period, 1.0f) * perimeter;
    const engine::Vec2 topLeft{Centre.x - Size.x / 2, Centre.y + Size.y / 2};
    engine::Vec2 p;
    if (d < Size.x) {
        p = topLeft + engine::Vec2{d, 0};
    } else if ((d -= Size.x) < Size.y) {
        p = topLeft + engine::Vec2{Size.x, -d};
    } else if ((d -= Size.y) < Size.x) {
        p = topLeft + engine::Vec2{Size.x - d, -Size.y};
    } else {
        d -= Size.x;
        p = topLeft + engine::Vec2{0, -Size.y + d};
    }
    GetTransform().SetPosition({p, GetTransform().Position().z});
}

void TurnOverLoop::Update()
{
    const float width = std::max(0.01f, std::abs(std::cos(Now() / Period * Tau / 2)));
    const engine::Vec3 scale = GetTransform().LocalScale();
    GetTransform().SetLocalScale({width, scale.y, scale.z});
}

void PanMaterialPivot::Update()
{
    if (!Target)
        return;
    Target->SetFloat("_PivotX", 0.5f + 0.5f * std::sin(Now() / Period * Tau));
    Target->SetFloat("_PivotY", 0.5f + 0.5f * std::cos(Now() / Period * Tau));
}

void AlternateEmitterShape::Update()
{
    if (!Target)
        return;
    const bool first = std::fmod(Now(), 2 * Period) < Period;
    Target->Radius = first ? RadiusA : RadiusB;
    Target->Length = first ? LengthA : LengthB;
}

} // namespace demo
