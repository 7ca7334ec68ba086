/*
 * Holds the running round's GameState and changes it: player's actions, hints, autocomplete and
 * deals alter or replace it, then call RoundChanged, which marks it for storing, drops a waiting
 * hint and sends the card views to their places. Update adds playing time and stores a changed
 * round. A winning move ends in WinGame, which records the result and clears the stored copy.
 * IsAutoCompleteActive shuts out deals, undo, hints, clicks and drops while the autocomplete
 * routine, which pauses between its steps, works on the same state.
 */
#include "round/RoundController.h"

#include "celebration/AllCardsAnimManager.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "logic/GameAutoComplete.h"
#include "logic/GameCommon.h"
#include "logic/GameContainer.h"
#include "logic/GameDebug.h"
#include "logic/GameRules.h"
#include "logic/GameSaves.h"
#include "round/RoundSources.h"
#include "services/GameAnalytics.h"
#include "table/CardView.h"
#include "table/CardViewManager.h"
#include "table/OrientationManager.h"
#include "table/TableView.h"
#include "ui/SoundsManager.h"

#include "engine/core/Time.h"

namespace klondike {
namespace {

constexpr int TargetFrameRate = 60;

// Slack for the timeout test: far below one pause, far above a float's rounding of a product.
constexpr float TimeoutTolerance = 1e-4f;

} // namespace

// ---- Start, frames, focus, end ------------------------------------------------------------------------

void RoundController::Start()
{
    if (OrientationManager* orientation = OrientationManager::Instance())
        orientationSubscription = orientation->OnOrientationChange.SubscribeScoped([this] { MoveCardViews(); });
    engine::Time::SetTargetFrameRate(TargetFrameRate);
    // The deck must exist before the first RoundChanged, because MoveCardViews returns without
    // placing anything when there is none.
    if (CardViewManager* views = CardViewManager::Instance())
        views->CreateDeck();

    // A stored round that cannot be read, or that stopped the game before its table was drawn at the
    // last starts, is set aside; the player then gets a new deal.
    std::optional<GameState> stored = GameSaves::IsSaved() ? GameSaves::Resume() : std::nullopt;
    if (!stored) {
        NewGameWinning();
        return;
    }
    hasRound = true;
    // StartRound is not used here, as it would clear the stored copy that was just read.
    State = std::move(*stored);
    RoundChanged();
    // RoundChanged has marked the round for storing; after a start in frame 10, for example,
    // Update leaves it until frame 11.
    storeFromFrame = engine::Time::FrameCount() + 1; // once this frame is drawn
}

void RoundController::Update()
{
    if (hasRound && appHasFocus && !IsGameFinished())
        State.TimeInSeconds += engine::Time::DeltaTime();
    if (changedSinceStored && engine::Time::FrameCount() >= storeFromFrame)
        StoreChangedRound();
}

void RoundController::OnApplicationFocus(bool hasFocus)
{
    appHasFocus = hasFocus;
    // Playing time grows without marking the round as changed, so this stores whatever the mark
    // says.
    if (!hasFocus)
        StoreRound();
}

void RoundController::OnDestroySingleton()
{
    StoreRound();
}

void RoundController::StoreRound()
{
    changedSinceStored = false;
    // A finished round is not written: WinGame clears the stored copy, and a new one could bring
    // the won round back at the next start.
    if (hasRound && !IsGameFinished())
        GameSaves::Save(State);
}

void RoundController::StoreChangedRound()
{
    changedSinceStored = false;
    if (hasRound && !IsGameFinished())
        GameSaves::SaveWithFrame(State);
}

// ---- Deals --------------------------------------------------------------------------------------------

void RoundController::StartRound(GameState state)
{
    State = std::move(state);
    hasRound = true;
    // A copy stored earlier belongs to the round this one replaces.
    GameSaves::Clear();
    RoundChanged();
}

void RoundController::NewGameWinning()
{
    // The autocomplete routine reads State again after each pause and would go on playing in the
    // new deal.
    if (IsAutoCompleteActive)
        return;
    StartRound(RoundSources::Current().NewWinning());
}

void RoundController::NewGameRandom()
{
    if (IsAutoCompleteActive)
        return;
    StartRound(RoundSources::Current().NewRandom());
}

void RoundController::NewGameLikePrevious()
{
    if (hasRound && State.WinningDeal)
        NewGameWinning();
    else
        NewGameRandom();
}

// ---- Player's actions ---------------------------------------------------------------------------------

void RoundController::Replay()
{
    if (IsGameFinished())
        return;
    if (GameRules::Replay(State))
        RoundChanged();
}

bool RoundController::Undo()
{
    if (IsAutoCompleteActive || IsGameFinished() || !GameRules::Undo(State))
        return false;
    RoundChanged();
    return true;
}

bool RoundController::UndoSteps(int32_t steps)
{
    // The bound is tested before anything is undone: with 3 commands, 4 steps are refused whole
    // and 3 undo them all.
    if (IsAutoCompleteActive || IsGameFinished() || steps <= 0 || steps > GetMovesCount())
        return false;
    for (int32_t step = 0; step < steps; ++step)
        GameRules::Undo(State);
    RoundChanged();
    return true;
}

void RoundController::ResetHand()
{
    if (IsAutoCompleteActive)
        return;
    if (TryResetHand())
        RoundChanged();
}

// Changes only the state; each caller has to call RoundChanged when this returns true.
bool RoundController::TryResetHand()
{
    // The rules record a turn-over of an empty waste too; here it would count a move that did nothing.
    if (IsGameFinished() || State.Waste.Count() == 0)
        return false;
    return GameRules::ResetHand(State);
}

bool RoundController::MoveCard(Card card, ContainerRef dest)
{
    if (IsGameFinished())
        return false;
    const bool moved = GameRules::MoveCard(State, card, dest);
    if (moved) {
        if (card.Rank == CardRank::Ace && dest.Type == ContainerType::Foundation)
            OnAceMovedToFoundation.Raise(dest.Id);
        RoundChanged();
    }
    // A round already finished returned at the top, so this holds only for the move that wins. It
    // follows RoundChanged because MoveCardViews stops a playing win show, and one begun by
    // OnGameFinish would be cut off at once.
    if (IsGameFinished())
        WinGame();
    return moved;
}

void RoundController::WinGame()
{
    OnGameFinish.Raise();
    GameData::WinGame(GetMovesCount(), State.TimeInSeconds);
    GameSaves::Clear();
    GameAnalytics::FinishGame(State.WinningDeal);
}

// ---- Autocomplete -------------------------------------------------------------------------------------

bool RoundController::AutoCompleteTimedOut(int32_t steps, float stepTime)
{
    // Reaching the limit is not yet a timeout: with a limit of 3 seconds and pauses of 0.5, step 6
    // goes on and step 7 stops.
    return static_cast<float>(steps) * stepTime > AutoCompleteSafeTimeout + TimeoutTolerance;
}

void RoundController::StartAutoComplete()
{
    if (IsAutoCompleteActive || !hasRound || !CanAutoComplete())
        return;
    // A hint still waiting could otherwise make its move between two steps of the routine.
    DropPendingHint();
    StartRoutine(AutoCompleteRoutine());
}

engine::Routine RoundController::AutoCompleteRoutine()
{
    IsAutoCompleteActive = true;
    int32_t steps = 0;
    for (;;) {
        // Each pass tries one step: a move if there is one, otherwise a turn-over of the waste
        // once the hand is empty. Cards left in the hand with no move end the routine.
        if (const std::optional<GameCardMove> move = GameAutoComplete::GetNextMove(State)) {
            MoveCard(move->Card, move->To);
        } else if (State.Hand.Count() > 0) {
            break;
        } else if (TryResetHand()) {
            RoundChanged();
        }
        const float stepTime = GameConfig::ConfigOrDefaults().CardMoveTimeAutocomplete;
        co_await engine::WaitSeconds(stepTime);
        // Tested after the pause, so autocomplete stays active for one more step time after the
        // winning move.
        if (IsGameFinished())
            break;
        ++steps;
        if (AutoCompleteTimedOut(steps, stepTime))
            break;
    }
    IsAutoCompleteActive = false;
}

void RoundController::ClickOnCard(Card card)
{
    if (IsAutoCompleteActive)
        return;
    const std::vector<ContainerRef> destinations = GameRules::GetPossibleDestinations(State, card);
    if (destinations.empty()) {
        if (CardViewManager* views = CardViewManager::Instance())
            views->Get(card).WrongAttempt();
        return;
    }
    // The first destination wins, so the order given by GetPossibleDestinations decides where a
    // click sends the card.
    MoveCard(card, destinations.front());
}

bool RoundController::DropCard(Card card, engine::Vec3 pos)
{
    if (IsAutoCompleteActive)
        return false;
    for (ContainerRef dest : GameRules::GetPossibleDestinations(State, card)) {
        // Measured to the pile's present last card, ignoring depth. The first pile in range is
        // taken, not the nearest: with two in range at 0.5 and 0.2, the one listed earlier gets
        // the card.
        const engine::Vec2 tail = GetTailPosition(dest).XY();
        if ((tail - pos.XY()).Length() <= GameConfig::ConfigOrDefaults().DropRange)
            return MoveCard(card, dest);
    }
    return false;
}

// ---- Hints --------------------------------------------------------------------------------------------

bool RoundController::DoHint()
{
    if (IsAutoCompleteActive || IsGameFinished())
        return false;
    if (IsHintPending())
        return true;
    if (!RoundSources::Current().HintReady(State)) {
        pendingHint = StartRoutine(PendingHintRoutine());
        return IsHintPending();
    }
    return PerformHint();
}

bool RoundController::PerformHint()
{
    if (const std::optional<GameCardMove> hint = RoundSources::Current().NextHint(State))
        return MoveCard(hint->Card, hint->To);
    // With no move to make, a hint may still turn the waste over, but only when the hand is empty;
    // with 3 cards left in the hand the hint fails.
    if (State.Waste.Count() == 0 || State.Hand.Count() != 0)
        return false;
    if (!TryResetHand())
        return false;
    RoundChanged();
    return true;
}

engine::Routine RoundController::PendingHintRoutine()
{
    // The answer is worked out in real time; the wait is counted in game time, like every wait of the
    // table, which must then not run ahead.
    const engine::RealTimeHold realTime;
    // Taking off the tolerance lets the wait end in the frame that reaches the limit even if
    // rounding leaves the clock a little short.
    const double giveUp = engine::Time::TimeSinceStart() + LongestHintWait - engine::Time::Tolerance;
    co_await engine::WaitUntil([this, giveUp] {
        return RoundSources::Current().HintReady(State) || engine::Time::TimeSinceStart() >= giveUp;
    });
    pendingHint = {}; // the move below changes the round, which would drop a hint still pending
    PerformHint();
}

void RoundController::DropPendingHint()
{
    // RoundChanged calls this whether or not a hint is waiting, so an empty handle has to be
    // accepted here.
    StopRoutine(pendingHint);
    pendingHint = {};
}

// ---- Queries ------------------------------------------------------------------------------------------

bool RoundController::IsCardOpen(Card card) const
{
    return GameCommon::IsOpen(State, card);
}

bool RoundController::IsCardDraggable(Card card) const
{
    if (IsAutoCompleteActive || !IsCardOpen(card))
        return false;
    const ContainerRef pile = GameContainer::FindContainerRefFor(State, card);
    if (pile.Type == ContainerType::Waste)
        return State.Waste.PeekLast() == card;
    return true;
}

bool RoundController::IsGameFinished() const
{
    return GameRules::IsGameFinished(State);
}

int32_t RoundController::GetMovesCount() const
{
    return static_cast<int32_t>(State.Commands.size());
}

float RoundController::GetGameTime() const
{
    return State.TimeInSeconds;
}

bool RoundController::CanAutoComplete() const
{
    return GameAutoComplete::CanStartAutoComplete(State);
}

void RoundController::DebugFinishGame()
{
    if (IsGameFinished())
        return;
    GameDebug::FinishGame(State);
    RoundChanged();
    // The state was finished without MoveCard, so the win has to be announced here.
    WinGame();
}

// ---- Card views ---------------------------------------------------------------------------------------

engine::Vec3 RoundController::GetTailPosition(ContainerRef dest) const
{
    const TableView* table = TableView::Instance();
    const CardPile* pile = GameContainer::GetContainer(State, dest);
    if (!table || !pile)
        return {};
    // An empty pile asks for index -1, a pile of 5 cards for index 4.
    return table->GetContainerPos(State, dest, pile->Count() - 1);
}

void RoundController::RoundChanged()
{
    changedSinceStored = true;
    DropPendingHint();
    MoveCardViews();
}

void RoundController::MoveCardViews()
{
    CardViewManager* views = CardViewManager::Instance();
    const TableView* table = TableView::Instance();
    if (!views || !views->HasDeck() || !table)
        return;
    // A win show gives the cards back before they are placed (a new deal, a turned screen).
    if (AllCardsAnimManager* shows = AllCardsAnimManager::Instance())
        shows->Stop();

    // Each pile from its bottom card; only the cards that can be seen are shown.
    auto place = [views](const CardPile& pile, int32_t shown, bool fastFlip,
                     const engine::Ref<engine::Transform>& anchor, auto position) {
        const int32_t count = pile.Count();
        for (int32_t i = 0; i < count; ++i) {
            CardView& view = views->Get(pile[i]);
            // With 10 cards and shown at 2, indexes 8 and 9 are visible; a negative shown makes
            // the whole pile visible.
            view.SetIsVisible(shown < 0 || i >= count - shown);
            view.Move(position(i, count), anchor.Get(), fastFlip);
        }
    };
    constexpr int32_t AllShown = -1;
    place(State.Hand, 2, true, table->HandAnchor, [table](int32_t i, int32_t) { return table->GetHandPos(i); });
    place(State.Waste, 4, true, table->WasteAnchor, [table](int32_t i, int32_t n) { return table->GetWastePos(i, n); });
    for (int32_t f = 0; f < static_cast<int32_t>(State.Foundations.size()); ++f)
        place(State.Foundations[static_cast<size_t>(f)], 2, false, table->FoundationAnchors.at(static_cast<size_t>(f)),
            [table, f](int32_t i, int32_t) { return table->GetFoundationPos(f, i); });
    for (int32_t c = 0; c < static_cast<int32_t>(State.Tableau.size()); ++c)
        place(State.Tableau[static_cast<size_t>(c)], AllShown, false, table->TableauAnchors.at(static_cast<size_t>(c)),
            [this, table, c](int32_t i, int32_t) { return table->GetTableauPos(State, c, i); });

    // Raised once the views have been sent to their places, on a turn of the screen as well as on
    // a change of the round.
    OnMoveCardViews.Raise();
    if (SoundsManager* sounds = SoundsManager::Instance())
        sounds->PlayMoveCard();
}

} // namespace klondike
