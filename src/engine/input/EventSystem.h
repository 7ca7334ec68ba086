#pragma once

#include "engine/core/Math.h"
#include "engine/input/PointerEventData.h"

#include <cstdint>

namespace engine {

class BoxCollider2D;
class GameObject;
class Graphic;

// What lies front-most under a screen point.
struct PointerHit {
    enum class Layer {
        None,    // nothing catches the pointer there
        FrontUi, // a graphic of a canvas with a sort order of 0 or more
        World,   // a world collider
        BackUi,  // a graphic of a canvas behind the world
    };

    Layer layer = Layer::None;
    GameObject* object = nullptr; // the graphic's or the collider's object
    Graphic* graphic = nullptr;
    BoxCollider2D* collider = nullptr;
};

// Routes pointers (the mouse and each finger) to the objects under them and turns presses, moves and
// releases into pointer down, up, click, begin drag, drag and end drag (see PointerHandlers.h).
//
// Routing, front-most first, as things are drawn: the UI of canvases with a sort order of 0 or more (the
// front-most canvas first, inside it the graphic drawn last), then world colliders (the one drawn in front),
// then the UI of canvases behind the world. The first raycast target found takes the pointer even when
// nothing there handles it, so a panel swallows the taps over the table behind it.
//
// A press that moves DragThreshold() pixels or more away from where it went down becomes a drag: the
// receiver gets begin drag and drag (then a drag for every move and end drag on release), and the release
// is no click. A release over the receiver of the press, without such a move, is a click.
//
// Positions are screen pixels, origin bottom-left. Input (the SDL events) feeds it; tests may call the
// pointer functions directly. Main thread only.
class EventSystem {
public:
    // The distance that makes a press a drag, in pixels: 10 display points, more on a dense screen.
    static float DragThreshold();
    // A fixed threshold in pixels; 0 or less restores the default.
    static void SetDragThreshold(float pixels);

    static PointerHit Raycast(Vec2 screenPixels);
    // The object that a press at the point would reach: the receiver of pointer down there, else of click,
    // else of drag; nullptr when nothing under the point handles a press.
    static GameObject* PressReceiverAt(Vec2 screenPixels);
    // The receiver of a click at the point, or nullptr.
    static GameObject* ClickReceiverAt(Vec2 screenPixels);

    static void PointerDown(int64_t pointerId, Vec2 screenPixels);
    static void PointerMove(int64_t pointerId, Vec2 screenPixels);
    static void PointerUp(int64_t pointerId, Vec2 screenPixels);
    // Ends every gesture in progress where its pointer is, with no click (the app lost focus, the window
    // lost the mouse): the receivers get pointer up and, after a drag, end drag.
    static void CancelAll();
    static bool IsPressed(int64_t pointerId);

    // Forgets every pointer and the threshold (tests).
    static void Reset();
};

} // namespace engine
