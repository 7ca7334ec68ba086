#include "engine/input/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <vector>

namespace engine {
namespace {

constexpr float ThresholdPoints = 10;
// Android's density-independent pixel: a screen of 160 dots per inch has one pixel per point.
constexpr float BaseDpi = 160;

// One pointer's gesture, from its press to its release.
struct Gesture {
    Vec2 position;
    Vec2 pressPosition;
    bool dragging = false;
    bool eligibleForClick = true;
    Ref<GameObject> pressHit; // the front-most object under the press
    Ref<GameObject> press;    // receiver of down (or of click, when nothing handles down)
    Ref<GameObject> click;    // receiver of click
    Ref<GameObject> drag;     // receiver of the drag events
};

struct State {
    std::map<int64_t, Gesture> gestures;
    float fixedThreshold = 0;
};

State& TheState()
{
    static State state;
    return state;
}

// The components of the object that implement Handler and may receive events now.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const GameObject& object)
{
    std::vector<Ref<Component>> found;
    for (const auto& component : object.Components())
        if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled() && !component->IsBeingDestroyed())
            found.emplace_back(component.get());
    return found;
}

// The object from start up to the root that first has a receiver of Handler.
template <class Handler>
GameObject* FindReceiver(GameObject* start)
{
    for (GameObject* o = start; o; o = o->Parent())
        if (!HandlersOn<Handler>(*o).empty())
            return o;
    return nullptr;
}

// Calls the handlers of the object; one that goes away (or is disabled) during the call of another is skipped.
template <class Handler, class Call>
void Deliver(GameObject* object, Call call)
{
    if (!object || !object->ActiveInHierarchy())
        return;
    for (const Ref<Component>& ref : HandlersOn<Handler>(*object)) {
        Component* component = ref.Get();
        if (!component || !component->IsActiveAndEnabled())
            continue;
        call(*dynamic_cast<Handler*>(component));
    }
}

PointerEventData MakeEventData(int64_t pointerId, const Gesture& gesture, Vec2 delta, GameObject* currentTarget)
{
    PointerEventData data;
    data.PointerId = pointerId;
    data.Position = gesture.position;
    data.PressPosition = gesture.pressPosition;
    data.Delta = delta;
    if (const Camera* camera = Camera::Main()) {
        // The world's plane z = 0 lies at the camera's distance in front of it.
        const float depth = -camera->GetTransform().Position().z;
        data.WorldPosition = camera->ScreenToWorldPoint({gesture.position, depth});
    }
    data.Dragging = gesture.dragging;
    data.CurrentTarget = currentTarget;
    data.PointerPress = gesture.press.Get();
    data.PointerDrag = gesture.drag.Get();
    return data;
}

PointerHit RaycastCanvases(Vec2 screenPixels, bool front)
{
    for (Canvas* canvas : Canvas::FrontToBack()) {
        if ((canvas->SortOrder() >= 0) != front)
            continue;
        if (Graphic* graphic = canvas->Raycast(screenPixels)) {
            PointerHit hit;
            hit.layer = front ? PointerHit::Layer::FrontUi : PointerHit::Layer::BackUi;
            hit.object = &graphic->Owner();
            hit.graphic = graphic;
            return hit;
        }
    }
    return {};
}

PointerHit RaycastWorld(Vec2 screenPixels)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return {};
    const Vec2 world = camera->ScreenToWorldPoint({screenPixels, 0}).XY();
    BoxCollider2D* best = nullptr;
    DrawOrder::Path bestPath;
    for (BoxCollider2D* collider : SceneManager::FindObjectsOfType<BoxCollider2D>()) {
        if (!collider->IsActiveAndEnabled() || collider->IsBeingDestroyed() || !collider->OverlapPoint(world))
            continue;
        DrawOrder::Path path = DrawOrder::PathOf(collider->Owner());
        if (!best || DrawOrder::Compare(path, bestPath) > 0) { // drawn later, so in front
            best = collider;
            bestPath = std::move(path);
        }
    }
    if (!best)
        return {};
    PointerHit hit;
    hit.layer = PointerHit::Layer::World;
    hit.object = &best->Owner();
    hit.collider = best;
    return hit;
}

void Finish(int64_t pointerId, Gesture& gesture, bool allowClick)
{
    GameObject* under = EventSystem::Raycast(gesture.position).object;
    const Vec2 noMove{};
    if (GameObject* up = FindReceiver<IPointerUpHandler>(gesture.pressHit.Get())) {
        PointerEventData data = MakeEventData(pointerId, gesture, noMove, under);
        Deliver<IPointerUpHandler>(up, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    }
    if (allowClick && gesture.eligibleForClick && gesture.click) {
        if (FindReceiver<IPointerClickHandler>(under) == gesture.click.Get()) {
            PointerEventData data = MakeEventData(pointerId, gesture, noMove, under);
            Deliver<IPointerClickHandler>(gesture.click.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
    }
    if (gesture.dragging && gesture.drag) {
        PointerEventData data = MakeEventData(pointerId, gesture, noMove, under);
        Deliver<IEndDragHandler>(gesture.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
}

} // namespace

float EventSystem::DragThreshold()
{
    const State& s = TheState();
    if (s.fixedThreshold > 0)
        return s.fixedThreshold;
    float density = std::max(1.0f, Screen::PixelsPerPoint());
    float dpi = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        density = std::max(density, dpi / BaseDpi);
    return ThresholdPoints * density;
}

void EventSystem::SetDragThreshold(float pixels)
{
    TheState().fixedThreshold = pixels > 0 ? pixels : 0;
}

PointerHit EventSystem::Raycast(Vec2 screenPixels)
{
    if (PointerHit hit = RaycastCanvases(screenPixels, true); hit.object)
        return hit;
    if (PointerHit hit = RaycastWorld(screenPixels); hit.object)
        return hit;
    return RaycastCanvases(screenPixels, false);
}

GameObject* EventSystem::PressReceiverAt(Vec2 screenPixels)
{
    GameObject* hit = Raycast(screenPixels).object;
    if (GameObject* down = FindReceiver<IPointerDownHandler>(hit))
        return down;
    if (GameObject* click = FindReceiver<IPointerClickHandler>(hit))
        return click;
    if (GameObject* drag = FindReceiver<IDragHandler>(hit))
        return drag;
    return FindReceiver<IBeginDragHandler>(hit);
}

GameObject* EventSystem::ClickReceiverAt(Vec2 screenPixels)
{
    return FindReceiver<IPointerClickHandler>(Raycast(screenPixels).object);
}

void EventSystem::PointerDown(int64_t pointerId, Vec2 screenPixels)
{
    State& s = TheState();
    if (auto it = s.gestures.find(pointerId); it != s.gestures.end()) {
        // A press without the release of the one before (the release went to another window): end that one.
        Gesture previous = it->second;
        s.gestures.erase(it);
        Finish(pointerId, previous, false);
    }

    Gesture gesture;
    gesture.position = screenPixels;
    gesture.pressPosition = screenPixels;
    GameObject* hit = Raycast(screenPixels).object;
    gesture.pressHit = hit;
    GameObject* down = FindReceiver<IPointerDownHandler>(hit);
    gesture.click = FindReceiver<IPointerClickHandler>(hit);
    gesture.press = down ? down : gesture.click.Get();
    GameObject* drag = FindReceiver<IDragHandler>(hit);
    gesture.drag = drag ? drag : FindReceiver<IBeginDragHandler>(hit);
    s.gestures[pointerId] = gesture;

    if (down) {
        PointerEventData data = MakeEventData(pointerId, gesture, {}, hit);
        Deliver<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    }
}

void EventSystem::PointerMove(int64_t pointerId, Vec2 screenPixels)
{
    State& s = TheState();
    auto it = s.gestures.find(pointerId);
    if (it == s.gestures.end())
        return; // a pointer that is not pressed moves nothing
    Gesture& gesture = it->second;
    const Vec2 delta = screenPixels - gesture.position;
    gesture.position = screenPixels;

    bool began = false;
    if (!gesture.dragging && (screenPixels - gesture.pressPosition).Length() >= DragThreshold()) {
        gesture.dragging = true;
        gesture.eligibleForClick = false;
        began = true;
    }
    if (!gesture.dragging || !gesture.drag)
        return;
    const Gesture snapshot = gesture; // a handler may press or release pointers
    GameObject* under = Raycast(screenPixels).object;
    PointerEventData data = MakeEventData(pointerId, snapshot, delta, under);
    if (began)
        Deliver<IBeginDragHandler>(snapshot.drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    Deliver<IDragHandler>(snapshot.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(int64_t pointerId, Vec2 screenPixels)
{
    State& s = TheState();
    auto it = s.gestures.find(pointerId);
    if (it == s.gestures.end())
        return;
    if (screenPixels != it->second.position)
        PointerMove(pointerId, screenPixels);
    it = s.gestures.find(pointerId);
    if (it == s.gestures.end())
        return;
    Gesture gesture = it->second;
    s.gestures.erase(it);
    Finish(pointerId, gesture, true);
}

void EventSystem::CancelAll()
{
    State& s = TheState();
    std::map<int64_t, Gesture> gestures;
    gestures.swap(s.gestures);
    for (auto& [id, gesture] : gestures)
        Finish(id, gesture, false);
}

bool EventSystem::IsPressed(int64_t pointerId)
{
    return TheState().gestures.contains(pointerId);
}

void EventSystem::Reset()
{
    TheState() = State{};
}

} // namespace engine
