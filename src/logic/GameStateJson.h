#pragma once

#include "engine/base/Json.h"
#include "engine/base/Result.h"
#include "logic/GameState.h"

#include <string>
#include <string_view>

namespace klondike {

// The stored form of a round: one JSON object with the keys of GameState in field order, every key always
// written. A pile is {"List":[cards bottom to top]}, a card {"Rank":r,"Suit":s}, a command
// {"Type":t,"From":{"Type":t,"Id":i},"To":{...},"Card":{...},"OpenAction":a,"OpenLastInFrom":b}.
struct GameStateJson {
    static engine::Json ToJson(const GameState& state);
    // The compact text, no blanks between tokens, the time in its shortest float form.
    static std::string ToText(const GameState& state);

    // Reads the stored form back. A missing key keeps the field's default; a value of the wrong JSON type,
    // an enumeration value outside its members, a wrong number of foundations or columns, or a time
    // outside the float range gives a failure with the reason. Whether the piles make sense is the
    // business of GameStateValidator.
    static engine::Result<GameState> FromJson(const engine::Json& json);
    static engine::Result<GameState> FromText(std::string_view text);
};

} // namespace klondike
