#pragma once

#include <cstdint>

namespace klondike {

// What a card view is doing; it decides whether the view takes touches and on which layer it is drawn.
enum class CardViewState : int32_t {
    None = 0,                    // at rest: touchable, layer "Cards"
    Dragging = 1,                // under the player's finger: touchable, "CardsMoving"
    Moving = 2,                  // a move longer than CardLowMoveThreshold: untouchable, "CardsMoving"
    LowMoving = 3,               // a short move: untouchable, "Cards"
    AllCardsAnimation = 4,       // taken over by a win animation, waiting: untouchable, "Cards"
    AllCardsAnimationMoving = 5, // moved by a win animation: touchable, "CardsMoving"
};

// Whether the view's collider and drag component are on in that state.
constexpr bool TakesTouches(CardViewState state)
{
    return state == CardViewState::None || state == CardViewState::Dragging
        || state == CardViewState::AllCardsAnimationMoving;
}

// The sorting layer of that state.
constexpr const char* SortingLayerOf(CardViewState state)
{
    return state == CardViewState::Dragging || state == CardViewState::Moving
            || state == CardViewState::AllCardsAnimationMoving
        ? "CardsMoving"
        : "Cards";
}

} // namespace klondike
