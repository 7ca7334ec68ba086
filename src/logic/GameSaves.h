#pragma once

#include "logic/GameState.h"

#include <optional>

namespace klondike {

// The running round in the key-value store, under "GameState". At most one round is stored.
struct GameSaves {
    static constexpr const char* Key = "GameState";
    // Where an unreadable stored round is kept for inspection.
    static constexpr const char* BadKey = "GameState.bad";

    // Writes the stored form and flushes the store to disk at once.
    static void Save(const GameState& state);
    // Writes the stored form; it reaches the disk with the store's next ordinary write, at the end of the
    // frame, without holding the frame.
    static void SaveWithFrame(const GameState& state);
    // The stored round, or none when nothing is stored. A stored text that does not parse, or whose state
    // breaks the rules' invariants (see GameStateValidator), is logged, kept aside under BadKey and
    // deleted, and the result is none: the caller then deals a new game.
    static std::optional<GameState> Load();
    static bool IsSaved();
    // Deletes the key (no flush).
    static void Clear();
};

} // namespace klondike
