#pragma once

namespace engine {

struct PointerEventData;

// The pointer events a component can receive: it derives from the interfaces it wants. The event system
// finds the receiver by starting at the front-most object under the pointer (a UI graphic that is a
// raycast target, or a world collider) and going up to its parents until an object has an active and
// enabled component with that interface; every such component of that object receives the event.
//
//   pointer down     when the pointer goes down over it
//   pointer up       when that pointer goes up again (on the object that received the down)
//   click            on release, when the pointer did not move past the drag threshold and is released
//                    over the same receiver it went down on
//   begin drag       once, when the pressed pointer first moves past the drag threshold
//   drag             on every move from then on, the first one included
//   end drag         on release after a drag
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
