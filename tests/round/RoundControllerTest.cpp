#include "support/GameSceneFixture.h"
#include "support/LogCapture.h"
#include "support/LogicPrinters.h"
#include "support/StateText.h"

#include "data/GameData.h"
#include "logic/GameCommon.h"
#include "logic/GameContainer.h"
#include "logic/GameRules.h"
#include "logic/GameSaves.h"
#include "logic/GameStateJson.h"
#include "round/RoundController.h"
#include "round/RoundSources.h"

#include "engine/base/SettingsStore.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using klondike::Card;
using klondike::CardRank;
using klondike::CardSuit;
using klondike::ContainerRef;
using klondike::ContainerType;
using klondike::GameState;
using testing_support::CardOf;
using testing_support::StateFromText;

// Everything but the last King of Hearts on its foundation; the King tops the waste.
constexpr const char* OneMoveFromWin =
    "Foundation0: AC..KC; Foundation1: AS..KS; Foundation2: AD..KD; Foundation3: AH..QH; Waste: KH";

class RoundControllerTest : public testing_support::GameSceneFixture {
protected:
    // Replaces the running round by the state of the text and lets the views settle.
    void SetRound(const char* text)
    {
        round().State = StateFromText(text);
        round().MoveCardViews();
        RunUntilIdle();
    }

    static int TableauCards(const GameState& state)
    {
        int count = 0;
        for (const auto& column : state.Tableau)
            count += column.Count();
        return count;
    }
};

TEST_F(RoundControllerTest, FirstStartDealsAWinnableGameAndStoresIt)
{
    StartGame();
    EXPECT_TRUE(round().State.WinningDeal);
    EXPECT_EQ(TableauCards(round().State), 28);
    EXPECT_EQ(round().State.Hand.Count(), 24);
    EXPECT_EQ(round().State.OpenCards.Count(), 7);
    EXPECT_EQ(round().GetMovesCount(), 0);
    // A process killed now finds the same deal at its next start.
    const std::optional<GameState> stored = klondike::GameSaves::Load();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Tableau, round().State.Tableau);
    EXPECT_EQ(stored->Hand, round().State.Hand);
}

TEST_F(RoundControllerTest, ResumesTheStoredRoundAndCountsTheStart)
{
    GameState stored = klondike::GameRules::NewGameRandom();
    klondike::GameRules::MoveCard(stored, stored.Hand.PeekLast(), ContainerRef(ContainerType::Waste));
    klondike::GameRules::MoveCard(stored, stored.Hand.PeekLast(), ContainerRef(ContainerType::Waste));
    stored.TimeInSeconds = 42.5f;

    StartGame(stored);

    EXPECT_EQ(round().State.Tableau, stored.Tableau);
    EXPECT_EQ(round().State.Hand, stored.Hand);
    EXPECT_EQ(round().State.Waste, stored.Waste);
    EXPECT_EQ(round().State.OpenCards, stored.OpenCards);
    EXPECT_EQ(round().State.Commands, stored.Commands);
    EXPECT_FALSE(round().State.WinningDeal);
    // The first frame's clock step comes on top of the stored time.
    EXPECT_NEAR(round().State.TimeInSeconds, 42.5f + FrameStep, 1e-4f);
    // Until the table has drawn it, this start is counted against the round.
    EXPECT_EQ(engine::SettingsStore::Main().GetInt(klondike::GameSaves::ResumesKey, 0), 1);
}

// The round stays stored while it is resumed, so a kill then loses nothing; once its table is drawn it is
// stored again and the start no longer counts against it.
TEST_F(RoundControllerTest, AResumedRoundIsStoredAgainOnceItsFirstFrameIsDrawn)
{
    GameState stored = klondike::GameRules::NewGameRandom();
    klondike::GameRules::MoveCard(stored, stored.Hand.PeekLast(), ContainerRef(ContainerType::Waste));
    StartGame(stored);
    ASSERT_TRUE(klondike::GameSaves::IsSaved());
    RunFrames(1);
    EXPECT_FALSE(engine::SettingsStore::Main().HasKey(klondike::GameSaves::ResumesKey));
    const std::optional<GameState> again = klondike::GameSaves::Load();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Commands, stored.Commands);
    EXPECT_EQ(again->Tableau, stored.Tableau);
}

// A round that stopped the game before its table was drawn, start after start, is set aside for a new
// deal instead of stopping it for ever; one such start alone (a kill) keeps it.
TEST_F(RoundControllerTest, ARoundThatStoppedTheGameAtItsLastStartsIsSetAside)
{
    for (const int32_t resumes : {klondike::GameSaves::MostResumes - 1, klondike::GameSaves::MostResumes}) {
        SCOPED_TRACE(resumes);
        GameState stored = klondike::GameRules::NewGameRandom();
        klondike::GameRules::MoveCard(stored, stored.Hand.PeekLast(), ContainerRef(ContainerType::Waste));
        klondike::GameSaves::Save(stored);
        engine::SettingsStore::Main().SetInt(klondike::GameSaves::ResumesKey, resumes);
        testing_support::LogCapture log;
        StartGame();
        const bool setAside = resumes >= klondike::GameSaves::MostResumes;
        EXPECT_EQ(round().State.Commands.empty(), setAside);
        EXPECT_EQ(engine::SettingsStore::Main().HasKey(klondike::GameSaves::BadKey), setAside);
        EXPECT_EQ(log.HasErrorContaining("stopped before it could show the round"), setAside);
        engine::SceneManager::Shutdown();
        engine::SettingsStore::Main().DeleteAll();
    }
}

// Each change of the round is in the store by the end of the frame that made it, without a focus loss.
TEST_F(RoundControllerTest, EveryChangeOfTheRoundIsStoredWithItsFrame)
{
    StartGame();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"draw", [this] { round().ClickOnCard(round().State.Hand.PeekLast()); }},
        {"draw again", [this] { round().ClickOnCard(round().State.Hand.PeekLast()); }},
        {"undo", [this] { round().Undo(); }},
        {"hint", [this] { round().DoHint(); }},
        {"replay", [this] { round().Replay(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        RunUntilIdle();
        const std::optional<GameState> stored = klondike::GameSaves::Load();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Commands, round().State.Commands);
        EXPECT_EQ(stored->Waste, round().State.Waste);
        EXPECT_EQ(stored->Tableau, round().State.Tableau);
    }
}

TEST_F(RoundControllerTest, AStoredRoundThatCannotBeReadGivesANewWinnableDeal)
{
    testing_support::LogCapture log;
    engine::SettingsStore::Main().SetString(klondike::GameSaves::Key, "{\"Tableau\": 12");
    StartGame();
    EXPECT_TRUE(round().State.WinningDeal);
    EXPECT_EQ(TableauCards(round().State), 28);
    EXPECT_TRUE(engine::SettingsStore::Main().HasKey(klondike::GameSaves::BadKey));
    // The broken text is replaced by the new deal.
    const std::optional<GameState> stored = klondike::GameSaves::Load();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Tableau, round().State.Tableau);
}

TEST_F(RoundControllerTest, EveryStepCountsOneMoveAndUndoTakesOneAway)
{
    StartGame();
    SetRound("Tableau0: 9S; Tableau1: TH; Waste: 2D; Rest: Hand");
    round().ClickOnCard(round().State.Hand.PeekLast()); // a draw
    EXPECT_EQ(round().GetMovesCount(), 1);
    round().ClickOnCard(CardOf("9S")); // onto the Ten of Hearts
    EXPECT_EQ(round().GetMovesCount(), 2);
    EXPECT_EQ(round().State.Tableau[1].PeekLast(), CardOf("9S"));
    round().Undo();
    EXPECT_EQ(round().GetMovesCount(), 1);
    EXPECT_EQ(round().State.Tableau[0].PeekLast(), CardOf("9S"));
    round().Replay();
    EXPECT_EQ(round().GetMovesCount(), 0);
}

TEST_F(RoundControllerTest, TurningTheWasteOverCountsOneMove)
{
    StartGame();
    SetRound("Tableau0: AC..KC; Tableau1: AS..KS; Tableau2: AD..KD; Waste: AH..KH");
    round().ResetHand();
    EXPECT_EQ(round().State.Hand.Count(), 13);
    EXPECT_EQ(round().State.Waste.Count(), 0);
    EXPECT_EQ(round().GetMovesCount(), 1);
}

TEST_F(RoundControllerTest, ATapOnTheEmptyStockWithAnEmptyWasteRecordsNothing)
{
    StartGame();
    SetRound("Tableau0: AC..KC; Tableau1: AS..KS; Tableau2: AD..KD; Tableau3: AH..KH");
    round().ResetHand();
    EXPECT_EQ(round().GetMovesCount(), 0);
    EXPECT_FALSE(round().DoHint());
    EXPECT_EQ(round().GetMovesCount(), 0);
}

TEST_F(RoundControllerTest, ATapSendsACardToItsFoundationBeforeAnyColumn)
{
    StartGame();
    SetRound("Foundation2: AD; Tableau0: 3S; Tableau1: 2D; Rest: Hand");
    round().ClickOnCard(CardOf("2D"));
    EXPECT_EQ(round().State.Foundations[2].PeekLast(), CardOf("2D"));
}

TEST_F(RoundControllerTest, ATapOnACardWithNowhereToGoShakesItAndChangesNothing)
{
    StartGame();
    SetRound("Tableau0: 9S; Tableau1: 9H; Rest: Hand");
    const GameState before = round().State;
    round().ClickOnCard(CardOf("9S"));
    EXPECT_EQ(round().State, before);
    EXPECT_TRUE(view(CardOf("9S")).IsShaking());
    RunUntilIdle();
    EXPECT_FALSE(view(CardOf("9S")).IsShaking());
}

TEST_F(RoundControllerTest, AnAceOnAFoundationIsAnnouncedBeforeTheViewsMove)
{
    StartGame();
    SetRound("Tableau0: AD; Rest: Hand");
    std::vector<int> announced;
    klondike::CardViewState stateWhenAnnounced = klondike::CardViewState::Moving;
    round().OnAceMovedToFoundation.Subscribe([&](int id) {
        announced.push_back(id);
        stateWhenAnnounced = view(CardOf("AD")).State();
    });
    round().ClickOnCard(CardOf("AD"));
    EXPECT_EQ(announced, std::vector<int>{2});
    EXPECT_EQ(stateWhenAnnounced, klondike::CardViewState::None);
    EXPECT_EQ(view(CardOf("AD")).State(), klondike::CardViewState::Moving);
}

TEST_F(RoundControllerTest, ADropCountsWithinTheDropRangeOfTheTopCard)
{
    StartGame();
    SetRound("Tableau0: 9H; Tableau3: TS; Rest: Hand");
    const float range = klondike::GameConfig::Config()->DropRange;
    const engine::Vec3 tail = table().GetTableauPos(round().State, 3, 0);
    const GameState before = round().State;
    EXPECT_FALSE(round().DropCard(CardOf("9H"), tail + engine::Vec3{range * 1.01f, 0, 0}));
    EXPECT_EQ(round().State, before);
    // Only x and y count.
    EXPECT_TRUE(round().DropCard(CardOf("9H"), tail + engine::Vec3{0, -range * 0.99f, 5}));
    EXPECT_EQ(round().State.Tableau[3].PeekLast(), CardOf("9H"));
}

TEST_F(RoundControllerTest, ADropInReachOfTwoColumnsGoesToTheLowerOne)
{
    StartGame();
    SetRound("Tableau0: 9H; Tableau3: TS; Tableau4: TC; Rest: Hand");
    const engine::Vec3 left = table().GetTableauPos(round().State, 3, 0);
    const engine::Vec3 right = table().GetTableauPos(round().State, 4, 0);
    EXPECT_TRUE(round().DropCard(CardOf("9H"), engine::Lerp(left, right, 0.55f)));
    EXPECT_EQ(round().State.Tableau[3].PeekLast(), CardOf("9H"));
}

TEST_F(RoundControllerTest, ADropOutOfReachChangesNothing)
{
    StartGame();
    SetRound("Tableau0: 9H; Tableau3: TS; Rest: Hand");
    const GameState before = round().State;
    EXPECT_FALSE(round().DropCard(CardOf("9H"), {100, 100, 0}));
    EXPECT_EQ(round().State, before);
}

TEST_F(RoundControllerTest, TheWinningMoveFinishesOnceAndEndsTheRound)
{
    StartGame();
    SetRound(OneMoveFromWin);
    int finishes = 0;
    round().OnGameFinish.Subscribe([&] { ++finishes; });
    round().ClickOnCard(CardOf("KH"));
    ASSERT_TRUE(round().IsGameFinished());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(klondike::GameData::Stats().GamesWon, 1);
    EXPECT_EQ(klondike::GameData::Stats().MovesTotal, 1);

    // A won round can be neither undone, replayed, turned over nor played on.
    const GameState won = round().State;
    round().Undo();
    round().Replay();
    round().ResetHand();
    EXPECT_FALSE(round().DoHint());
    round().ClickOnCard(CardOf("KH"));
    EXPECT_FALSE(round().DropCard(CardOf("KH"), table().GetTableauPos(round().State, 0, -1)));
    EXPECT_EQ(round().State, won);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(klondike::GameData::Stats().GamesWon, 1);

    // The clock has stopped.
    const float time = round().GetGameTime();
    RunFrames(10);
    EXPECT_EQ(round().GetGameTime(), time);
}

TEST_F(RoundControllerTest, ARoundIsStoredOnFocusLossUntilItIsWon)
{
    StartGame();
    SetRound(OneMoveFromWin);
    klondike::GameSaves::Clear(); // the copy of the deal stored when it was dealt
    engine::Lifecycle::BroadcastFocus(true);
    EXPECT_FALSE(klondike::GameSaves::IsSaved());
    engine::Lifecycle::BroadcastFocus(false);
    EXPECT_TRUE(klondike::GameSaves::IsSaved());

    // The copy stored before the win goes with it, so the won deal can never be resumed.
    round().ClickOnCard(CardOf("KH"));
    EXPECT_FALSE(klondike::GameSaves::IsSaved());
    engine::Lifecycle::BroadcastFocus(false);
    EXPECT_FALSE(klondike::GameSaves::IsSaved());
    engine::SceneManager::Shutdown();
    EXPECT_FALSE(klondike::GameSaves::IsSaved());
}

TEST_F(RoundControllerTest, TheRoundIsStoredWhenTheSceneEnds)
{
    StartGame();
    round().ClickOnCard(round().State.Hand.PeekLast());
    const GameState running = round().State;
    engine::SceneManager::Shutdown();
    const std::optional<GameState> stored = klondike::GameSaves::Load();
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, running);
}

TEST_F(RoundControllerTest, ANewDealDeletesTheStoredCopyOfTheOldOne)
{
    StartGame();
    engine::Lifecycle::BroadcastFocus(false);
    ASSERT_TRUE(klondike::GameSaves::IsSaved());
    round().NewGameRandom();
    EXPECT_FALSE(klondike::GameSaves::IsSaved());
    EXPECT_FALSE(round().State.WinningDeal);
}

TEST_F(RoundControllerTest, TheNextDealIsOfTheSameKind)
{
    StartGame();
    round().NewGameLikePrevious();
    EXPECT_TRUE(round().State.WinningDeal);
    round().NewGameRandom();
    round().NewGameLikePrevious();
    EXPECT_FALSE(round().State.WinningDeal);
}

TEST_F(RoundControllerTest, DealsAndHintsComeFromTheRoundSources)
{
    GameState custom = klondike::GameRules::NewGameRandom();
    custom.WinningDeal = true;
    int hintsAsked = 0;
    klondike::RoundSources::Set({[custom] { return custom; }, {}, [&](const GameState&) {
        ++hintsAsked;
        return std::optional<klondike::GameCardMove>();
    }, {}});
    StartGame();
    EXPECT_EQ(round().State.Tableau, custom.Tableau);
    EXPECT_EQ(round().State.Hand, custom.Hand);
    round().DoHint();
    EXPECT_EQ(hintsAsked, 1);
}

TEST_F(RoundControllerTest, AHintPerformsTheSuggestedMove)
{
    StartGame();
    SetRound("Tableau0: KD | 5C; Tableau1: 6H; Rest: Hand");
    EXPECT_TRUE(round().DoHint());
    EXPECT_EQ(round().State.Tableau[1].PeekLast(), CardOf("5C"));
}

TEST_F(RoundControllerTest, AHintWithOnlyTheWasteLeftTurnsItOver)
{
    StartGame();
    // No card can move and the stock is empty; the waste's 9D and 9H fit nowhere.
    SetRound("Foundation0: AC..KC; Foundation1: AS..KS; Foundation2: AD..5D; Foundation3: AH..5H; "
             "Tableau0: 6D | KD; Tableau1: 6H | KH; Tableau2: 7D | QD; Tableau3: 7H | QH; Tableau4: 8D | JD; "
             "Tableau5: 8H | JH; Tableau6: TD | TH; Waste: 9H 9D");
    EXPECT_TRUE(round().DoHint());
    EXPECT_EQ(round().State.Waste.Count(), 0);
    EXPECT_EQ(round().State.Hand.Count(), 2);
    EXPECT_EQ(round().GetMovesCount(), 1);
}

TEST_F(RoundControllerTest, TheClockRunsWithTheFrames)
{
    StartGame();
    const float start = round().GetGameTime();
    RunFrames(60);
    EXPECT_NEAR(round().GetGameTime() - start, 1.0f, 1e-3f);
}

TEST_F(RoundControllerTest, DraggableCards)
{
    StartGame();
    SetRound("Tableau0: 5C | 9S 8H; Waste: 2D 3C; Rest: Hand");
    EXPECT_FALSE(round().IsCardDraggable(CardOf("5C")));
    EXPECT_TRUE(round().IsCardDraggable(CardOf("9S")));
    EXPECT_TRUE(round().IsCardDraggable(CardOf("8H")));
    EXPECT_TRUE(round().IsCardDraggable(CardOf("3C")));
    EXPECT_FALSE(round().IsCardDraggable(CardOf("2D")));
}

} // namespace
