#pragma once

#include "data/ComponentSingleton.h"

#include "engine/core/Routine.h"

namespace klondike {

// Prepares what the game scene needs each time it is entered, when the scene is built and before any of
// its components starts: the player record (loaded, its theme selection repaired), the texts of the
// player's language, and analytics: the SDK's set-up is started, and once it reports ready the player is
// named and the entry into the game scene is sent (never before; if it is never ready, never).
class GameInitializer : public ComponentSingleton<GameInitializer> {
protected:
    void OnInitSingleton() override;

private:
    engine::Routine SendEnterWhenReady();
};

} // namespace klondike
