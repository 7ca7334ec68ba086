#include "table/TransformHelper.h"

#include "engine/core/GameObject.h"

#include <deque>

namespace klondike {

void TransformHelper::SetZ(engine::Transform& t, float z)
{
    engine::Vec3 position = t.Position();
    position.z = z;
    t.SetPosition(position);
}

engine::Transform* TransformHelper::FindRecursively(engine::Transform& t, std::string_view name)
{
    std::deque<engine::Transform*> queue{&t};
    while (!queue.empty()) {
        engine::Transform* current = queue.front();
        queue.pop_front();
        if (current->Owner().Name() == name)
            return current;
        for (engine::Transform* child : current->Children())
            queue.push_back(child);
    }
    return nullptr;
}

} // namespace klondike
