#include "table/CardViewDrag.h"

#include "round/RoundController.h"
#include "table/CardView.h"
#include "table/DragManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"

namespace klondike {

void CardViewDrag::Awake()
{
    view = Owner().GetComponent<CardView>();
}

void CardViewDrag::OnPointerClick(engine::PointerEventData& eventData)
{
    if (eventData.Dragging || !view)
        return;
    if (RoundController* round = RoundController::Instance())
        round->ClickOnCard(view->Card());
}

void CardViewDrag::OnBeginDrag(engine::PointerEventData& /*eventData*/)
{
    const RoundController* round = RoundController::Instance();
    DragManager* drags = DragManager::Instance();
    if (view && round && drags && round->IsCardDraggable(view->Card()))
        drags->CreateContext(*view);
}

void CardViewDrag::OnDrag(engine::PointerEventData& eventData)
{
    if (DragManager* drags = DragManager::Instance())
        drags->Drag(eventData);
}

void CardViewDrag::OnEndDrag(engine::PointerEventData& eventData)
{
    if (DragManager* drags = DragManager::Instance())
        drags->EndDrag(eventData);
}

} // namespace klondike
