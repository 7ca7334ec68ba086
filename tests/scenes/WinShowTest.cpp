// The whole-deck shows after a win, in the real game scene: the wins take the four shows in turn, each
// fills the screen and ends with every card beyond its edges (the S in view, handed back), a tap on the
// HUD's overlay sweeps the cards off once and ends the show once, and the next deal places every card.
#include "support/GameSceneFixture.h"
#include "support/SceneScreenshot.h"
#include "support/StateText.h"

#include "celebration/AllCardsAnimBase.h"
#include "celebration/AllCardsAnimCircle.h"
#include "celebration/AllCardsAnimManager.h"
#include "celebration/AllCardsAnimS.h"
#include "celebration/AllCardsAnimScreenSnake.h"
#include "celebration/ResultScreenPanel.h"
#include "logic/GameContainer.h"
#include "round/Hud.h"
#include "scenes/GameSceneSettings.h"
#include "table/DragManager.h"
#include "table/WorldRect.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using klondike::AllCardsAnimManager;
using klondike::CardView;
using klondike::CardViewState;
using testing_support::ScreenShape;
using testing_support::ScreenShapeName;

// The king of clubs is the last card still to go home.
constexpr const char* OneMoveFromTheWin =
    "Foundation0: AC..QC; Foundation1: AS..KS; Foundation2: AD..KD; Foundation3: AH..KH; Tableau0: KC";
constexpr int FramesPerSecond = 60;
constexpr int LongestShowFrames = 20 * FramesPerSecond; // the slowed shows below included

klondike::CardViewManager& Views()
{
    return *klondike::CardViewManager::Instance();
}

// A square around the card's centre, wide enough for the card turned any way.
engine::Rect CardRect(const CardView& card)
{
    const engine::Vec2 centre = card.GetTransform().Position().XY();
    const float reach = std::hypot(klondike::scene::CardWidth, klondike::scene::CardHeight) / 2;
    return {centre.x - reach, centre.y - reach, 2 * reach, 2 * reach};
}

// The card's face, upright.
engine::Rect FaceRect(const CardView& card)
{
    const engine::Vec2 centre = card.GetTransform().Position().XY();
    const float halfWidth = klondike::scene::CardWidth / 2;
    const float halfHeight = klondike::scene::CardHeight / 2;
    return {centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b)
{
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

bool Inside(const engine::Rect& a, const engine::Rect& b)
{
    return a.x >= b.x && a.XMax() <= b.XMax() && a.y >= b.y && a.YMax() <= b.YMax();
}

// The cards of which some part is on the screen.
std::vector<std::string> CardsOnScreen()
{
    const engine::Rect screen = klondike::WorldRect::GetScreenRectWorld();
    std::vector<std::string> seen;
    for (const CardView* card : Views().All())
        if (card->IsVisible() && Overlaps(CardRect(*card), screen))
            seen.push_back(card->Card().ToString());
    return seen;
}

// Every card lies at its pile's place of the round, under its pile's anchor, at rest and upright.
void ExpectEveryCardPlaced()
{
    const klondike::RoundController& round = *klondike::RoundController::Instance();
    for (const CardView* card : Views().All()) {
        SCOPED_TRACE(card->Card().ToString());
        const klondike::ContainerRef pile = klondike::GameContainer::FindContainerRefFor(round.State, card->Card());
        const klondike::CardPile& cards = *klondike::GameContainer::GetContainer(round.State, pile);
        const engine::Vec3 place =
            klondike::TableView::Instance()->GetContainerPos(round.State, pile, cards.IndexOf(card->Card()));
        const engine::Vec3 at = card->GetTransform().Position();
        EXPECT_NEAR(at.x, place.x, 1e-3f);
        EXPECT_NEAR(at.y, place.y, 1e-3f);
        EXPECT_NE(card->GetTransform().Parent(), nullptr);
        EXPECT_EQ(card->State(), CardViewState::None);
        EXPECT_FLOAT_EQ(card->GetTransform().Rotation(), 0);
        EXPECT_EQ(card->Blob->Enabled(), card->IsVisible()) << "the shadow follows the card";
    }
}

class WinShowTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        StartGame();
        finishes = shows().OnAnimationFinish.SubscribeScoped([this] { ++finished; });
    }

    static AllCardsAnimManager& shows() { return *AllCardsAnimManager::Instance(); }
    static klondike::ResultScreenPanel& resultScreen()
    {
        return *engine::SceneManager::FindObjectOfType<klondike::ResultScreenPanel>(true);
    }

    // Puts the round one move from the win on the table and makes that move.
    void Win()
    {
        ShowRound(OneMoveFromTheWin);
        round().ClickOnCard(klondike::Card{klondike::CardRank::King, klondike::CardSuit::Clubs});
        ASSERT_TRUE(round().IsGameFinished());
    }

    void RunShowToItsEnd()
    {
        for (int frame = 0; frame < LongestShowFrames && shows().IsPlaying(); ++frame)
            RunFrames(1);
        ASSERT_FALSE(shows().IsPlaying()) << "the show has not ended after " << LongestShowFrames << " frames";
    }

    // Runs frames until the variant has taken the cards over (the last card has landed).
    void RunUntilTheShowTakesTheCards()
    {
        for (int frame = 0; frame < 3 * FramesPerSecond; ++frame) {
            RunFrames(1);
            if (view(klondike::Card{klondike::CardRank::Ace, klondike::CardSuit::Hearts}).State()
                == CardViewState::AllCardsAnimationMoving)
                return;
        }
        FAIL() << "the show has not taken the cards over";
    }

    // A tap through the event system on the middle of the HUD's overlay, as a finger would give it.
    static void TapOverlay()
    {
        klondike::Hud* hud = engine::SceneManager::FindObjectOfType<klondike::Hud>();
        ASSERT_TRUE(hud && hud->AllCardsAnimOverlay);
        ASSERT_TRUE(hud->AllCardsAnimOverlay->Owner().ActiveInHierarchy()) << "the overlay is hidden";
        hud->Owner().GetComponent<engine::Canvas>()->UpdateLayout();
        const auto centre = hud->AllCardsAnimOverlay->Owner().GetComponent<engine::RectTransform>()->ScreenCenter();
        ASSERT_TRUE(centre);
        engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, *centre);
        engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, *centre);
    }

    static bool OverlayShown()
    {
        const klondike::Hud* hud = engine::SceneManager::FindObjectOfType<klondike::Hud>();
        return hud && hud->AllCardsAnimOverlay && hud->AllCardsAnimOverlay->Owner().ActiveInHierarchy();
    }

    // No card moves in the next seconds.
    void ExpectNoCardMovesAnyMore()
    {
        std::vector<engine::Vec3> before;
        for (const CardView* card : views().All())
            before.push_back(card->GetTransform().Position());
        RunFrames(3 * FramesPerSecond);
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(views().All()[i]->GetTransform().Position(), before[i]) << views().All()[i]->Card().ToString();
    }

    int finished = 0;
    engine::Subscription finishes;
};

TEST_F(WinShowTest, WinsTakeTheFourShowsInTurnAndTheFifthTheFirstAgain)
{
    std::vector<std::string> played;
    for (int win = 0; win < 5; ++win) {
        Win();
        ASSERT_TRUE(shows().IsPlaying());
        ASSERT_TRUE(shows().Current());
        played.emplace_back(shows().Current()->Name());
        RunShowToItsEnd();
    }
    EXPECT_EQ(std::set<std::string>(played.begin(), played.begin() + 4).size(), 4u);
    EXPECT_EQ(played[4], played[0]);
    EXPECT_EQ(finished, 5);
}

TEST_F(WinShowTest, TheOverlayCoversTheScreenExactlyWhileAShowPlays)
{
    EXPECT_FALSE(OverlayShown());
    Win();
    RunFrames(1);
    EXPECT_TRUE(OverlayShown()) << "while the last card lands";
    RunUntilTheShowTakesTheCards();
    EXPECT_TRUE(OverlayShown());
    RunShowToItsEnd();
    RunFrames(1);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(WinShowTest, ATripleTapDuringAnyShowGivesOneSweepOffTheScreenAndOneEnd)
{
    for (int win = 0; win < 4; ++win) {
        Win();
        const std::string name(shows().Current()->Name());
        SCOPED_TRACE(name);
        RunUntilTheShowTakesTheCards();
        RunFrames(FramesPerSecond / 2);
        const int before = finished;
        for (int tap = 0; tap < 3; ++tap) {
            TapOverlay();
            RunFrames(6); // 0.1 s: the sweep runs 0.706 s
        }
        // A second sweep would begin again and end a second time.
        const int sweepFrames = static_cast<int>(std::ceil(0.706f * FramesPerSecond)) + 2;
        RunFrames(sweepFrames - 18);
        EXPECT_FALSE(shows().IsPlaying());
        RunFrames(FramesPerSecond);
        EXPECT_EQ(finished, before + 1);
        EXPECT_EQ(CardsOnScreen(), std::vector<std::string>{});
        // The show's end brings up the result screen, which covers the HUD until the player continues.
        ASSERT_TRUE(resultScreen().IsOffered());
        resultScreen().Continue->OnClick.Raise();
        RunUntilIdle();
    }
}

TEST_F(WinShowTest, AShowWaitsAtMostTwoSecondsForACardStillHeld)
{
    ShowRound(OneMoveFromTheWin);
    // A finger holds the queen and king of hearts while the last card goes home.
    klondike::DragManager::Instance()->BeginDrag(view(klondike::Card{klondike::CardRank::Queen, klondike::CardSuit::Hearts}));
    ASSERT_TRUE(klondike::DragManager::Instance()->IsDragging());
    round().ClickOnCard(klondike::Card{klondike::CardRank::King, klondike::CardSuit::Clubs});
    RunFrames(2 * FramesPerSecond + 6);
    EXPECT_FALSE(klondike::DragManager::Instance()->IsDragging());
    for (const CardView* card : views().All()) {
        SCOPED_TRACE(card->Card().ToString());
        EXPECT_TRUE(card->State() == CardViewState::AllCardsAnimation || card->State() == CardViewState::AllCardsAnimationMoving);
    }
    RunShowToItsEnd();
}

TEST_F(WinShowTest, ANewDealDuringAShowEndsItOnceAndPlacesEveryCard)
{
    Win();
    RunUntilTheShowTakesTheCards();
    RunFrames(FramesPerSecond / 2);
    round().NewGameRandom();
    EXPECT_FALSE(shows().IsPlaying());
    EXPECT_EQ(finished, 1);
    RunUntilIdle();
    RunFrames(3 * FramesPerSecond); // no step of the show is left to move a card
    ExpectEveryCardPlaced();
    EXPECT_EQ(finished, 1);
}

TEST_F(WinShowTest, TheCircleStaysUntilItsLastInwardStepHasEnded)
{
    auto* circle = shows().Owner().GetComponent<klondike::AllCardsAnimCircle>();
    // The inward steps take 0.1 x 51 x 0.5 + 0.5 = 3.05 s, far longer than the stay.
    circle->TimeBetweenCards = 0.1f;
    circle->StayOnCircleTime = 0.05f;
    ShowRound(OneMoveFromTheWin);
    shows().Play(*circle, {}, false);
    RunShowToItsEnd();
    const auto n = static_cast<int32_t>(views().All().size());
    for (int32_t i = 0; i < n; ++i) {
        SCOPED_TRACE(views().All()[static_cast<size_t>(i)]->Card().ToString());
        const engine::Vec3 out = klondike::AllCardsAnimCircle::GetPoint(n, i, circle->RadiusOutScreen);
        const engine::Vec3 at = views().All()[static_cast<size_t>(i)]->GetTransform().Position();
        EXPECT_NEAR(at.x, out.x, 1e-3f);
        EXPECT_NEAR(at.y, out.y, 1e-3f);
    }
    ExpectNoCardMovesAnyMore();
}

TEST_F(WinShowTest, TheSnakesLateStartersLeaveWithTheOthers)
{
    auto* snake = shows().Owner().GetComponent<klondike::AllCardsAnimScreenSnake>();
    // Card i sets off at 0.1 x i: from card 31 on the runs start after the snake freezes at 3 s, and the
    // last ones only while the cards leave.
    snake->TimeBetweenCardsSnake = 0.1f;
    ShowRound(OneMoveFromTheWin);
    shows().Play(*snake, {}, false);
    RunShowToItsEnd();
    EXPECT_EQ(CardsOnScreen(), std::vector<std::string>{});
    for (const CardView* card : views().All()) {
        SCOPED_TRACE(card->Card().ToString());
        EXPECT_NEAR(std::fabs(card->GetTransform().Position().x), snake->DistanceOutScreen, 1e-3f);
    }
    ExpectNoCardMovesAnyMore();
}

TEST_F(WinShowTest, APlayWhileAShowRunsIsIgnored)
{
    Win();
    const std::string first(shows().Current()->Name());
    RunUntilTheShowTakesTheCards();
    shows().Play();
    shows().Play(*shows().Anims().back(), {}, false);
    EXPECT_EQ(shows().Current()->Name(), first);
    RunShowToItsEnd();
    EXPECT_EQ(finished, 1);
    ExpectNoCardMovesAnyMore();
    EXPECT_EQ(finished, 1);
    // The ignored Play took no turn: the next win shows the second show.
    Win();
    EXPECT_EQ(shows().Current()->Name(), shows().Anims()[1]->Name());
    RunShowToItsEnd();
}

TEST_F(WinShowTest, TheFiguresLieWhereTheirFormulasPutThem)
{
    using klondike::AllCardsAnimCircle;
    // The ring: card 0 to the right of the centre turned a quarter, card 13 above it turned a half; the
    // rotation is kept in [0, 360).
    const engine::Vec3 first = AllCardsAnimCircle::GetPoint(52, 0, 5);
    EXPECT_NEAR(first.x, 5, 1e-5f);
    EXPECT_NEAR(first.y, 0, 1e-5f);
    EXPECT_NEAR(AllCardsAnimCircle::GetEulerForPoint(first), 90, 1e-3f);
    const engine::Vec3 top = AllCardsAnimCircle::GetPoint(52, 13, 5);
    EXPECT_NEAR(top.x, 0, 1e-5f);
    EXPECT_NEAR(top.y, 5, 1e-5f);
    EXPECT_NEAR(top.z, 0.13f, 1e-6f);
    EXPECT_NEAR(AllCardsAnimCircle::GetEulerForPoint(top), 180, 1e-3f);
    EXPECT_NEAR(AllCardsAnimCircle::GetEulerForPoint(AllCardsAnimCircle::GetPoint(52, 39, 5)), 0, 1e-3f);
    EXPECT_NEAR(AllCardsAnimCircle::GetEulerForPoint(AllCardsAnimCircle::GetPoint(52, 45, 5)), 41.5385f, 1e-2f); // 311.5 + 90, less a turn

    // The S runs down from the top centre, one card below the other, through the centre at card 26.
    const auto& s = *shows().Owner().GetComponent<klondike::AllCardsAnimS>();
    EXPECT_NEAR(s.GetPoint(52, 0, s.Radius).y, s.LetterHeight / 2, 1e-4f);
    EXPECT_NEAR(s.GetPoint(52, 26, s.Radius).x, 0, 1e-4f);
    EXPECT_NEAR(s.GetPoint(52, 26, s.Radius).y, 0, 1e-4f);
    EXPECT_NEAR(s.GetPoint(52, 13, s.Radius).x, -s.Radius, 1e-4f); // out to the left in the upper half
    EXPECT_NEAR(s.GetPoint(52, 39, s.Radius).x, s.Radius, 1e-4f);
    for (int32_t i = 1; i < 52; ++i)
        EXPECT_LT(s.GetPoint(52, i, s.Radius).y, s.GetPoint(52, i - 1, s.Radius).y) << "card " << i;

    // The snake's path from the top centre to the bottom; past its end it stays at the bottom.
    const auto& snake = *shows().Owner().GetComponent<klondike::AllCardsAnimScreenSnake>();
    EXPECT_EQ(snake.Func(0, 0.3f), (engine::Vec3{0, snake.Height / 2, 0.3f}));
    const engine::Vec3 end = snake.Func(1, 0);
    EXPECT_NEAR(end.x, 0, 1e-4f); // a whole number of periods
    EXPECT_FLOAT_EQ(end.y, -snake.Height / 2);
    EXPECT_FLOAT_EQ(snake.Func(2, 0).y, end.y);
}

// On each screen shape: every show fills the screen, ends with its cards beyond the edges (the S in view)
// and moves no card after its end; the next deal places every card again.
class WinShowScreenTest : public testing_support::ScreenShapeFixture {
protected:
    static AllCardsAnimManager& shows() { return *AllCardsAnimManager::Instance(); }
};

TEST_P(WinShowScreenTest, EveryShowFillsTheScreenAndEndsWithItsCardsOffItOrInTheS)
{
    StartGame();
    const engine::Rect screen = klondike::WorldRect::GetScreenRectWorld();
    const float shorterSide = std::min(screen.width, screen.height);
    const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    for (int win = 0; win < 4; ++win) {
        ShowRound(OneMoveFromTheWin);
        round().ClickOnCard(klondike::Card{klondike::CardRank::King, klondike::CardSuit::Clubs});
        ASSERT_TRUE(shows().IsPlaying());
        const std::string name(shows().Current()->Name());
        SCOPED_TRACE(name);

        // The widest and tallest the cards wholly on the screen spread at any moment of the show.
        float widest = 0;
        float tallest = 0;
        int frame = 0;
        for (; frame < 12 * 60 && shows().IsPlaying(); ++frame) {
            RunFrames(1);
            engine::Rect spread{};
            bool any = false;
            for (const CardView* card : views().All()) {
                const engine::Rect face = FaceRect(*card);
                if (card->State() != CardViewState::AllCardsAnimationMoving || !Inside(face, screen))
                    continue;
                const float x0 = any ? std::min(spread.x, face.x) : face.x;
                const float y0 = any ? std::min(spread.y, face.y) : face.y;
                const float x1 = any ? std::max(spread.XMax(), face.XMax()) : face.XMax();
                const float y1 = any ? std::max(spread.YMax(), face.YMax()) : face.YMax();
                spread = {x0, y0, x1 - x0, y1 - y0};
                any = true;
            }
            widest = std::max(widest, spread.width);
            tallest = std::max(tallest, spread.height);
            if (frame == 150 || frame == 260)
                testing_support::SaveSceneScreenshot(
                    GetWindow(), "WinShow_" + name + "_" + size + "_" + std::to_string(frame) + ".png");
        }
        ASSERT_FALSE(shows().IsPlaying());
        EXPECT_GE(widest, 0.75f * shorterSide);
        EXPECT_GE(tallest, 0.75f * shorterSide);

        std::vector<engine::Vec3> atTheEnd;
        for (const CardView* card : views().All())
            atTheEnd.push_back(card->GetTransform().Position());
        RunFrames(60);
        for (size_t i = 0; i < atTheEnd.size(); ++i) {
            const CardView& card = *views().All()[i];
            SCOPED_TRACE(card.Card().ToString());
            EXPECT_EQ(card.GetTransform().Position(), atTheEnd[i]) << "a card moved after the show";
            EXPECT_EQ(card.State(), CardViewState::None);
            const engine::Rect covered = CardRect(card);
            if (name == "AllCardsAnimS")
                EXPECT_TRUE(Inside(FaceRect(card), screen)) << "off the letter's screen at " << covered.x << ", " << covered.y;
            else
                EXPECT_FALSE(Overlaps(covered, screen)) << "still on the screen at " << covered.x << ", " << covered.y;
        }
    }

    round().NewGameRandom();
    RunUntilIdle();
    ExpectEveryCardPlaced();
}

INSTANTIATE_TEST_SUITE_P(Screens, WinShowScreenTest,
    ::testing::Values(ScreenShape{1080, 1920}, ScreenShape{1920, 1080}, ScreenShape{1536, 2048}, ScreenShape{2048, 1536}),
    ScreenShapeName);

} // namespace
