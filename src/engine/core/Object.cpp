#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots = std::vector<Slot>(1); // slot 0 stays empty: index 0 means "none"
    std::vector<uint32_t> freeSlots;
    int live = 0;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

Object::Object()
{
    Registry& r = TheRegistry();
    uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index].object = this;
    id = {index, r.slots[index].generation};
    ++r.live;
}

Object::~Object()
{
    Registry& r = TheRegistry();
    Slot& slot = r.slots[id.index];
    slot.object = nullptr;
    ++slot.generation;
    r.freeSlots.push_back(id.index);
    --r.live;
}

Object* Object::Find(ObjectId objectId)
{
    const Registry& r = TheRegistry();
    if (objectId.index == 0 || objectId.index >= r.slots.size())
        return nullptr;
    const Slot& slot = r.slots[objectId.index];
    return slot.generation == objectId.generation ? slot.object : nullptr;
}

int Object::LiveCount()
{
    return TheRegistry().live;
}

} // namespace engine
