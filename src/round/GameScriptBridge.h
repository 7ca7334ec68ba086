#pragma once

#include "logic/Card.h"
#include "logic/ContainerRef.h"

#include "engine/script/ScriptGameBridge.h"

#include <optional>
#include <string_view>

namespace klondike {

// Scripted play's view of the game scene: where a card or a pile is to be pressed, whether the table is
// at rest, what a dump shows and whether the device may turn. Outside the game scene the card and pile
// commands fail, the table counts as idle and the dump's State is null.
//
// The dump is the line of scripted play ({"State", "Won", "AutoComplete", "Moves", "Time", "Coins",
// "Panels", "Scene"}) followed by "Portrait" (the table's orientation), "Hud" (the texts of its "Moves"
// and "Time" labels, as shown, which buttons are "Shaking", and "Tap": the window point at the centre of
// each shown button, by its object name) and "Cards": each card view by its short name with its pile, face
// ("Open"), "Visible", "State" (CardViewState), "Shaking", world position "X", "Y", "Z", and in script
// coordinates (window pixels, origin top-left) its centre "Window" and the point "Press" where tap-card and
// drag-card press it ([x, y]; null when the card above covers it). In the game scene "Solver" says what the
// hints know of the position (RoundSolver::SolverStatus): "Idle", "Solving", "Solved", "Lost" or "Unknown";
// and "SolverMove" the solution's next move from there as SolverMove's text ("QS->Tableau1", "ResetHand"),
// null while none is known. "WinShow" names the win show playing (AllCardsAnimBase::Name), null while none
// plays. "Result" is the result screen's offer while it shows ({"giveCoins": int, "bonusRewarded": bool}
// and the texts of its "MovesCount", "TimeValue" and "CoinsValue" labels), else null. "DailyBonus" gives
// whether today's bonus is "Available", the "Day" its panel shows, the panel's "Caption" as shown and the
// "Streak" stored.
class GameScriptBridge : public engine::ScriptGameBridge {
public:
    // The centre of the card's uncovered part (the strip the card above it leaves free; the whole card on
    // top of its pile), with the card's object as the receiver. Throws for an unknown card and for a card
    // that lies wholly under another one.
    Target CardTarget(const std::string& card) override;
    // The place of the pile's top card, which is the receiver; on an empty stock the turn-over place,
    // whose touch area is the receiver; on another empty pile the place its first card would take.
    Target PileTarget(const std::string& pile) override;
    // The round has started, no card view moves, turns or shakes, and neither autocomplete, a pending
    // hint nor a win show runs.
    bool IsIdle() override;
    engine::Json Dump() override;
    // The permitted orientations include the one the screen would turn to.
    bool CanRotate() override;
};

} // namespace klondike
