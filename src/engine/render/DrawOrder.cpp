#include "engine/render/DrawOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {
namespace {

DrawOrder::Level LevelOf(const SortingPlace& place, const Transform& transform)
{
    return {place.SortingLayerIndex(), place.SortingOrder(), transform.Position().z, place.Serial()};
}

void AppendGroups(const GameObject& object, DrawOrder::Path& out)
{
    const size_t first = out.size();
    for (const GameObject* o = &object; o; o = o->Parent())
        if (const SortingGroup* group = o->GetComponent<SortingGroup>(); group && group->Enabled())
            out.push_back(LevelOf(*group, group->GetTransform()));
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end()); // outermost first
}

int CompareLevels(const DrawOrder::Level& a, const DrawOrder::Level& b)
{
    if (a.layer != b.layer)
        return a.layer < b.layer ? -1 : 1;
    if (a.order != b.order)
        return a.order < b.order ? -1 : 1;
    if (a.z != b.z)
        return a.z > b.z ? -1 : 1; // farther (larger z) first, so the nearer is drawn over it
    if (a.serial != b.serial)
        return a.serial < b.serial ? -1 : 1;
    return 0;
}

} // namespace

void DrawOrder::AppendPath(const Renderable& renderer, Path& out)
{
    AppendGroups(renderer.Owner(), out);
    out.push_back(LevelOf(renderer, renderer.GetTransform()));
}

DrawOrder::Path DrawOrder::PathOf(const GameObject& object)
{
    Path path;
    for (const Renderable* renderer : object.GetComponents<Renderable>()) {
        if (renderer->IsActiveAndEnabled()) {
            AppendPath(*renderer, path);
            return path;
        }
    }
    AppendGroups(object, path);
    path.push_back({SortingLayers::IndexOf(SortingLayers::DefaultLayer), 0, object.GetTransform().Position().z, 0});
    return path;
}

int DrawOrder::Compare(std::span<const Level> a, std::span<const Level> b)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i)
        if (const int c = CompareLevels(a[i], b[i]); c != 0)
            return c;
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

bool DrawOrder::IsInFront(const GameObject& a, const GameObject& b)
{
    return Compare(PathOf(a), PathOf(b)) > 0;
}

} // namespace engine
