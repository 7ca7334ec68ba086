#include "table/ResetHandButton.h"

#include "round/RoundController.h"

namespace klondike {

void ResetHandButton::OnPointerClick(engine::PointerEventData& /*eventData*/)
{
    if (RoundController* round = RoundController::Instance())
        round->ResetHand();
}

} // namespace klondike
