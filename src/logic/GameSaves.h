#pragma once

#include "logic/GameState.h"

#include <cstdint>
#include <optional>

namespace klondike {

// The running round in the key-value store, under "GameState". At most one round is stored.
//
// A stored round that stops the game before the table has drawn it would stop it at every start, so each
// start that resumes it is counted on disk (ResumesKey) until the round is stored again, which only a
// running table does. A round that has been resumed MostResumes times without that is set aside. A
// process killed for any other reason at any moment so keeps its round.
struct GameSaves {
    static constexpr const char* Key = "GameState";
    // Where an unreadable stored round is kept for inspection.
    static constexpr const char* BadKey = "GameState.bad";
    // How many starts have resumed the stored round since it was last stored.
    static constexpr const char* ResumesKey = "GameState.Resumes";
    static constexpr int32_t MostResumes = 2;

    // Writes the stored form and flushes the store to disk at once.
    static void Save(const GameState& state);
    // Writes the stored form; it reaches the disk with the store's next ordinary write, at the end of the
    // frame, without holding the frame.
    static void SaveWithFrame(const GameState& state);
    // The stored round, or none when nothing is stored. A stored text that does not parse, or whose state
    // breaks the rules' invariants (see GameStateValidator), is logged, kept aside under BadKey and
    // deleted, and the result is none: the caller then deals a new game.
    static std::optional<GameState> Load();
    // Load for a start that puts the round on the table: counts the start on disk at once, and sets the
    // round aside as Load does a broken one when it has been resumed MostResumes times already.
    static std::optional<GameState> Resume();
    static bool IsSaved();
    // Deletes the key (no flush).
    static void Clear();
};

} // namespace klondike
