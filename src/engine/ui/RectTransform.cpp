#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"

namespace engine {
namespace {

Vec2 Scale(Vec2 a, Vec2 b)
{
    return {a.x * b.x, a.y * b.y};
}

Vec2 LerpVec(Vec2 a, Vec2 b, Vec2 t)
{
    return {Lerp(a.x, b.x, t.x), Lerp(a.y, b.y, t.y)};
}

} // namespace

Vec2 RectTransform::AnchoredPosition() const
{
    if (!applied)
        return anchoredPosition;
    // A direct move of the Transform since the last layout counts as a move of the anchored position.
    return anchoredPosition + (GetTransform().LocalPosition().XY() - appliedLocal);
}

void RectTransform::SetAnchorMin(Vec2 value)
{
    anchoredPosition = AnchoredPosition();
    anchorMin = value;
    ApplyLayoutTree();
}

void RectTransform::SetAnchorMax(Vec2 value)
{
    anchoredPosition = AnchoredPosition();
    anchorMax = value;
    ApplyLayoutTree();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    anchoredPosition = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    ApplyLayoutTree();
}

void RectTransform::SetPivot(Vec2 value)
{
    anchoredPosition = AnchoredPosition();
    pivot = value;
    ApplyLayoutTree();
}

void RectTransform::SetAnchoredPosition(Vec2 value)
{
    anchoredPosition = value;
    applied = false; // the value given wins over any direct move of the Transform
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vec2 value)
{
    anchoredPosition = AnchoredPosition();
    sizeDelta = value;
    ApplyLayoutTree();
}

void RectTransform::SetSize(Vec2 size)
{
    SetSizeDelta(size - Scale(ParentSize(), anchorMax - anchorMin));
}

void RectTransform::Stretch()
{
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
    pivot = {0.5f, 0.5f};
    applied = false;
    ApplyLayoutTree();
}

Vec2 RectTransform::Size() const
{
    return Scale(ParentSize(), anchorMax - anchorMin) + sizeDelta;
}

engine::Rect RectTransform::Rect() const
{
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

RectTransform* RectTransform::ParentRect() const
{
    GameObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const
{
    return Owner().GetComponentInParent<Canvas>();
}

Vec2 RectTransform::ParentSize() const
{
    const RectTransform* parent = ParentRect();
    return parent ? parent->Size() : Vec2{};
}

Vec2 RectTransform::ReferencePoint() const
{
    const RectTransform* parent = ParentRect();
    if (!parent)
        return {};
    const engine::Rect area = parent->Rect();
    const Vec2 size{area.width, area.height};
    return Vec2{area.x, area.y} + Scale(size, LerpVec(anchorMin, anchorMax, pivot));
}

void RectTransform::ApplyLayout()
{
    const Vec2 anchored = AnchoredPosition();
    anchoredPosition = anchored;
    Transform& transform = GetTransform();
    const Vec2 local = ReferencePoint() + anchored;
    const Vec3 current = transform.LocalPosition();
    if (current.x != local.x || current.y != local.y)
        transform.SetLocalPosition({local, current.z});
    appliedLocal = local;
    applied = true;
}

void RectTransform::ApplyLayoutTree()
{
    ApplyLayout();
    GridLayout::ApplyTo(Owner());
    for (Transform* child : GetTransform().Children())
        if (auto* rect = child->Owner().GetComponent<RectTransform>())
            rect->ApplyLayoutTree();
}

Affine2 RectTransform::LocalToCanvas() const
{
    const Canvas* canvas = GetCanvas();
    const Affine2 toWorld = GetTransform().LocalToWorld();
    if (!canvas)
        return toWorld;
    return canvas->GetTransform().LocalToWorld().Inverse() * toWorld;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const
{
    const engine::Rect r = Rect();
    const Affine2 toWorld = GetTransform().LocalToWorld();
    return {toWorld.Apply({r.x, r.y}), toWorld.Apply({r.XMax(), r.y}), toWorld.Apply({r.XMax(), r.YMax()}),
        toWorld.Apply({r.x, r.YMax()})};
}

std::optional<std::array<Vec2, 4>> RectTransform::ScreenCorners() const
{
    const Canvas* canvas = GetCanvas();
    if (!canvas)
        return std::nullopt;
    const engine::Rect r = Rect();
    const Affine2 toScreen = canvas->CanvasToScreen() * LocalToCanvas();
    return std::array<Vec2, 4>{toScreen.Apply({r.x, r.y}), toScreen.Apply({r.XMax(), r.y}),
        toScreen.Apply({r.XMax(), r.YMax()}), toScreen.Apply({r.x, r.YMax()})};
}

std::optional<Vec2> RectTransform::ScreenCenter() const
{
    const Canvas* canvas = GetCanvas();
    if (!canvas)
        return std::nullopt;
    return (canvas->CanvasToScreen() * LocalToCanvas()).Apply(Rect().Center());
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPixels) const
{
    const Canvas* canvas = GetCanvas();
    if (!canvas)
        return std::nullopt;
    return (canvas->CanvasToScreen() * LocalToCanvas()).Inverse().Apply(screenPixels);
}

} // namespace engine
