/*
 * Keeps a process-wide list of pace requests, each tying an object to a frame rate, and answers
 * from it how fast ambient motion must run and which tweens count as foreground. Ambient adds an
 * entry and returns a Request carrying its id; resetting or destroying that Request removes the
 * entry.
 */
#include "engine/core/FramePace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Held {
    int id = 0;
    Ref<GameObject> root;
    int framesPerSecond = 0;
};

struct PaceState {
    std::vector<Held> held;
    // Starts at 1 because id 0 marks an empty Request.
    int nextId = 1;
};

PaceState& State()
{
    static PaceState state;
    return state;
}

bool Under(const GameObject* object, const GameObject* root)
{
    for (const GameObject* o = object; o; o = o->Parent())
        if (o == root)
            return true;
    return false;
}

} // namespace

FramePace::Request::Request(Request&& other) noexcept : id(std::exchange(other.id, 0)) {}

FramePace::Request& FramePace::Request::operator=(Request&& other) noexcept
{
    if (this != &other) {
        // Without this, the old entry would stay listed with no Request left to remove it.
        Reset();
        id = std::exchange(other.id, 0);
    }
    return *this;
}

void FramePace::Request::Reset()
{
    if (id == 0)
        return;
    std::erase_if(State().held, [this](const Held& h) { return h.id == id; });
    id = 0;
}

FramePace::Request FramePace::Ambient(GameObject& root, int framesPerSecond)
{
    PaceState& s = State();
    const int id = s.nextId++;
    s.held.push_back({id, Ref<GameObject>(&root), std::max(1, framesPerSecond)});
    return Request(id);
}

int FramePace::AmbientRate()
{
    // Entries whose object is inactive stay listed but do not count: with 30 active and 60
    // inactive the result is 30.
    int rate = 0;
    for (const Held& h : State().held)
        if (const GameObject* root = h.root.Get(); root && root->ActiveInHierarchy())
            rate = std::max(rate, h.framesPerSecond);
    return rate;
}

bool FramePace::IsAmbient(const GameObject* object)
{
    if (!object)
        return false;
    return std::any_of(State().held.begin(), State().held.end(),
        [object](const Held& h) { return h.root.Get() && Under(object, h.root.Get()); });
}

int FramePace::ForegroundTweenCount()
{
    // With no request held no tween can be ambient, so the plain count is enough.
    if (State().held.empty())
        return Tweens::ActiveCount();
    return Tweens::ActiveCount([](const GameObject* target) { return !IsAmbient(target); });
}

} // namespace engine
