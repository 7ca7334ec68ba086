#pragma once

#include "data/ComponentSingleton.h"
#include "logic/Card.h"
#include "logic/ContainerRef.h"
#include "logic/GameState.h"

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace klondike {

// Owns the running round of the game scene: resumes the stored round or deals a new one, turns taps and
// drops into moves of the rules, runs undo, replay and hints, counts the playing time, stores the round,
// recognises the win, and after every change sends the card views to the places the table layout
// computes. It is the only writer of State during play.
//
// The round is stored after every change (at most once a frame, written to disk without holding the
// frame), and flushed to disk when the app loses focus or the scene ends, so a process killed at any
// moment loses at most the last move. A resumed round is stored again only once the table has drawn it,
// and until then each start that resumes it is counted, so a round that stops the game before its first
// frame is set aside after a few starts (GameSaves::Resume). A new deal deletes the copy of the round it
// replaces.
//
// The playing time counts while the app has focus, under open panels and during autocomplete too; an
// app in the background stands still, as a phone pauses it there.
//
// A won round is final: moves, undo, replay, hints and the stock's turn-over are refused, the clock
// stops, and no copy of it stays stored (so it can be neither resumed nor won a second time).
class RoundController : public ComponentSingleton<RoundController> {
public:
    // The longest total pause of one autocomplete run, in seconds.
    static constexpr float AutoCompleteSafeTimeout = 5.0f;
    // The most steps an autocomplete run can need from its start condition (every card face up, the stock
    // empty, at most three cards in the waste): 52 cards home, each of the three waste cards once onto a
    // column, and at most three turn-overs of the waste with 3 + 2 + 1 draws, since each pass through the
    // stock sends at least one waste card on (the lowest card not home lies in the waste at a turn-over,
    // and goes home when drawn). CardMoveTimeAutocomplete is chosen so that this many pauses fit the
    // timeout.
    static constexpr int32_t LongestAutoCompleteSteps = 52 + 3 + 3 + 6;
    // Whether a run that has paused `steps` times at `stepTime` seconds each has used up the timeout. The
    // pauses are counted, not summed, so that rounding cannot end a run a step early.
    static bool AutoCompleteTimedOut(int32_t steps, float stepTime);
    // The longest a pressed hint waits, in seconds of game time, for the hint source's answer when the
    // source still works on the round's position (RoundSources::HintReady). A solver behind the hints
    // answers within a millisecond for nine positions in ten that a player reaches and within a tenth of
    // a second for all but about one in two hundred, so the wait is rarely felt; it spares the player a
    // hint by the rules of thumb, which may lead into a dead end, a moment before the solver's.
    static constexpr float LongestHintWait = 0.25f;

    GameState State;
    // True while the autocomplete routine runs; taps, drops, undo, new deals and hints are ignored then.
    bool IsAutoCompleteActive = false;

    engine::Event<> OnGameFinish;                  // once, when a round is won
    engine::Event<> OnMoveCardViews;               // each time every card view was sent to its place
    engine::Event<int32_t> OnAceMovedToFoundation; // a move put an Ace on that foundation

    // New deals: a winnable one, a shuffled one, or one of the same kind as the round now (winnable
    // after a winnable deal, else shuffled).
    void NewGameWinning();
    void NewGameRandom();
    void NewGameLikePrevious();
    // The round back to its deal.
    void Replay();
    // Takes back the last step; false when nothing was taken back.
    bool Undo();
    // Takes back the last `steps` steps as one change, so the cards go to their places in one motion;
    // false, changing nothing, when the round has fewer steps or cannot be undone now.
    bool UndoSteps(int32_t steps);
    // Turns the waste over into the empty stock.
    void ResetHand();
    // Performs the hinted move (or turns the waste over when only that is left). While the hint source
    // still works on this position the hint is pending instead and the frames run on: it is performed
    // when the answer is in, or after LongestHintWait with the answer as it is then, and dropped when the
    // round changes first. True when it moved or a hint is pending (a press while one is pending adds
    // none); false when there was nothing to do.
    bool DoHint();
    bool IsHintPending() const { return pendingHint.IsRunning(); }
    // Puts a dragged card on the first legal pile (in the rules' order, foundations first) whose top card
    // lies within DropRange of pos, x and y only; whether the card moved.
    bool DropCard(Card card, engine::Vec3 pos);
    // Sends the card to its first legal destination, or shakes its view when it has none.
    void ClickOnCard(Card card);
    // Starts the autocomplete routine when it is not running and the round allows it.
    void StartAutoComplete();

    bool IsCardOpen(Card card) const;
    bool IsCardDraggable(Card card) const;
    bool IsGameFinished() const;
    int32_t GetMovesCount() const;
    float GetGameTime() const;
    bool CanAutoComplete() const;
    // A round is dealt or resumed (the scene has started).
    bool HasRound() const { return hasRound; }

    void DebugFinishGame();

    // Sends every card view to the place of its card in State.
    void MoveCardViews();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroySingleton() override;

private:
    void StartRound(GameState state);
    bool MoveCard(Card card, ContainerRef dest);
    bool TryResetHand();
    // Every change of State ends here: a pending hint no longer fits, and the card views go to their
    // new places.
    void RoundChanged();
    bool PerformHint();
    engine::Routine PendingHintRoutine();
    void DropPendingHint();
    void WinGame();
    engine::Routine AutoCompleteRoutine();
    engine::Vec3 GetTailPosition(ContainerRef dest) const;
    // Flushes the round to disk; StoreChangedRound only hands it to the store's next ordinary write.
    void StoreRound();
    void StoreChangedRound();

    bool hasRound = false;
    // The round changed since it was last stored; the first Update from frame storeFromFrame on stores it.
    bool changedSinceStored = false;
    int64_t storeFromFrame = 0;
    bool appHasFocus = true;
    engine::RoutineHandle pendingHint;
    engine::Subscription orientationSubscription;
};

} // namespace klondike
