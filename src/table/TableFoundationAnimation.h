#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace engine {
class ParticleSystem;
} // namespace engine

namespace klondike {

class TableView;
class TableViewLayout;

// When an Ace lands on a foundation, a trail of sparks runs once clockwise around the outline of that
// foundation's card, starting and ending at its top-left corner. The trail starts once the Ace's flight
// there has ended (CardMoveTime after the move). The card size is the portrait layout's in either
// orientation.
class TableFoundationAnimation : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::Ref<engine::ParticleSystem>> Effects; // by foundation id
    engine::Ref<TableView> Table;
    engine::Ref<TableViewLayout> Layout;
    float MoveTime = 1.2f; // seconds of one trip around the card

    void OnAceMovedToFoundation(int32_t foundationId);
    // The trail after the Ace's flight.
    void PlayAfterCardMove(int32_t foundationId);
    // The trail at once.
    void Play(int32_t foundationId);

protected:
    void Start() override;

private:
    engine::Subscription aceSubscription;
};

} // namespace klondike
