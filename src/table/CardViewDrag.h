#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace klondike {

class CardView;

// The touch handler of a card view, on the same object. A tap (a click that was no drag) asks the round
// controller to send the card to its first legal destination, which shakes the card when it has none. A
// drag on a card the round lets go of lifts it with the cards above it (DragManager) and drops it where
// the pointer is released. The card view switches it off, with the collider, while the view travels.
class CardViewDrag : public engine::Component,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    CardView* view = nullptr;
};

} // namespace klondike
