#include "table/DragManager.h"

#include "logic/GameContainer.h"
#include "round/RoundController.h"
#include "table/CardView.h"
#include "table/CardViewManager.h"
#include "table/OrientationManager.h"
#include "table/TransformHelper.h"
#include "table/WorldRect.h"

#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"

namespace klondike {
namespace {

engine::Vec3 PointerWorld(const engine::PointerEventData& eventData)
{
    return {WorldRect::FromPixelsToWorld(eventData.Position), 0};
}

} // namespace

void DragManager::CreateContext(CardView& draggedView)
{
    if (context)
        return;
    const RoundController* round = RoundController::Instance();
    CardViewManager* views = CardViewManager::Instance();
    if (!round || !views)
        return;

    const CardPile carried = GameContainer::FindContainerFor(round->State, draggedView.Card()).PeekSlice(draggedView.Card());
    std::vector<CardView*> carriedViews;
    for (int32_t i = 0; i < carried.Count(); ++i) {
        CardView& view = views->Get(carried[i]);
        if (view.State() != CardViewState::None)
            return;
        carriedViews.push_back(&view);
    }

    DragContext started{&draggedView, &draggedView.GetTransform(), {}};
    const engine::Vec2 origin = draggedView.GetTransform().Position().XY();
    for (CardView* view : carriedViews) {
        const engine::Vec3 start = view->GetTransform().Position();
        started.Stack.push_back({view, &view->GetTransform(), start, start.XY() - origin});
    }
    context = std::move(started);
    for (DragCard& card : context->Stack)
        card.View->SetState(CardViewState::Dragging);
}

void DragManager::Drag(const engine::PointerEventData& eventData)
{
    if (!eventData.Dragging || !context)
        return;
    const engine::Vec2 p = PointerWorld(eventData).XY();
    for (DragCard& card : context->Stack) {
        const engine::Vec2 at = p + card.DragRelativePosition;
        card.ViewTransform->SetPosition({at.x, at.y, card.ViewTransform->Position().z});
    }
}

void DragManager::EndDrag(const engine::PointerEventData& eventData)
{
    if (!context)
        return;
    RoundController* round = RoundController::Instance();
    const bool dropped = round && round->DropCard(context->TargetView->Card(), PointerWorld(eventData));
    ReleaseContext(!dropped);
}

void DragManager::ReleaseContext(bool moveBack)
{
    if (!context)
        return;
    const std::vector<DragCard> stack = std::move(context->Stack);
    context.reset();
    for (const DragCard& card : stack) {
        if (moveBack)
            card.View->Move(card.StartPosition, false);
        // A view that already stands where it is sent gets no move, and nothing else would end its drag.
        if (card.View->State() == CardViewState::Dragging)
            card.View->SetState(CardViewState::None);
    }
}

void DragManager::Start()
{
    if (OrientationManager* orientation = OrientationManager::Instance())
        orientationSubscription = orientation->OnOrientationChange.SubscribeScoped([this] { OnScreenChange(); });
}

void DragManager::OnScreenChange()
{
    // The round controller sends every card to its place on the new layout on the same event, the carried
    // ones included, whether it hears the event before this or after; sending them back to where they
    // started would put them where the old layout had them.
    ReleaseContext(false);
}

void DragManager::OnDestroySingleton()
{
    context.reset();
}

} // namespace klondike
