#pragma once

#include "data/ComponentSingleton.h"

#include "engine/core/Routine.h"

#include <functional>
#include <string_view>

namespace klondike {

// Prepares what the game scene needs each time it is entered, when the scene is built and before any of
// its components starts, in this order: the player record (loaded, its theme selection repaired), the
// texts of the player's language, the local notifications (the reminders scheduled anew), the daily bonus
// (whether one is offered today), and analytics: the SDK's set-up is started once per process, and on
// every entry, once it reports ready, the player is named and the entry into the game scene is sent
// (never before; if it is never ready, never).
//
// Each step runs guarded: one that throws is logged with its name and the next still runs, so a broken
// service costs its own part of the game and nothing else.
class GameInitializer : public ComponentSingleton<GameInitializer> {
public:
    // Runs step, logging an exception it throws as "GameInitializer: <name> failed: <what>".
    static void RunStep(std::string_view name, const std::function<void()>& step);

protected:
    void OnInitSingleton() override;

private:
    engine::Routine SendEnterWhenReady();
};

} // namespace klondike
