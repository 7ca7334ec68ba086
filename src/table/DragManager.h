#pragma once

#include "data/ComponentSingleton.h"

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace engine {
class Transform;
struct PointerEventData;
} // namespace engine

namespace klondike {

class CardView;

// One carried card of a drag.
struct DragCard {
    CardView* View = nullptr;
    engine::Transform* ViewTransform = nullptr;
    engine::Vec3 StartPosition;        // world position when the drag started
    engine::Vec2 DragRelativePosition; // x and y offset from the dragged card when the drag started
};

// The drag in progress: the card it started on (the bottom of the carried stack) and every carried card,
// that one first, then each card above it, bottom to top.
struct DragContext {
    CardView* TargetView = nullptr;
    engine::Transform* TargetViewTransform = nullptr;
    std::vector<DragCard> Stack;
};

// Holds the one drag that may be in progress. A drag lifts a card with every card above it in its pile
// (only when all of them are at rest), carries them under the pointer on the upper layer, and on release
// asks the round controller to drop the card there; a refused drop glides the cards back.
//
// Every carried view leaves the Dragging state when the drag ends: either a move takes it to its pile
// (or back) and ends in None, or, when it already stands where it is sent, it is put at rest at once.
//
// A screen that turns or changes its size ends the drag as a refused drop: the table is laid out anew
// under the finger, and the places the cards started from are no longer theirs. The release that follows
// finds no drag and drops nothing.
class DragManager : public ComponentSingleton<DragManager> {
public:
    void BeginDrag(CardView& cardView) { CreateContext(cardView); }
    // Starts carrying the view and the cards above it; does nothing while a drag is in progress or while
    // any of those views is not at rest.
    void CreateContext(CardView& draggedView);
    // Moves the carried views under the pointer of a dragging event.
    void Drag(const engine::PointerEventData& eventData);
    // Drops the carried card at the pointer's position; the views glide back when the drop is refused.
    void EndDrag(const engine::PointerEventData& eventData);
    // Ends the drag; with moveBack the views glide to where they started.
    void ReleaseContext(bool moveBack);

    bool IsDragging() const { return context.has_value(); }
    const std::optional<DragContext>& Context() const { return context; }

protected:
    void Start() override;
    void OnDestroySingleton() override;

private:
    void OnScreenChange();

    std::optional<DragContext> context;
    engine::Subscription orientationSubscription;
};

} // namespace klondike
