#include "support/GameSceneFixture.h"
#include "support/LogicPrinters.h"
#include "support/StateText.h"

#include "data/GameConfig.h"
#include "table/CardView.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec3;
using testing_support::CardOf;
using testing_support::StateFromText;

class CardViewTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        StartGame();
        RunUntilIdle();
    }

    // A face-down card of the dealt table, at rest.
    klondike::CardView& HiddenCard() { return view(round().State.Tableau[6][0]); }

    static bool Touchable(const klondike::CardView& v) { return v.Collider->Enabled(); }
};

TEST_F(CardViewTest, AMoveToWhereTheCardIsStartsNothingButAFaceChangeStillApplies)
{
    klondike::CardView& card = HiddenCard();
    ASSERT_FALSE(card.IsOpen());
    const Vec3 here = card.GetTransform().Position();
    klondike::GameCommon::OpenCard(round().State, card.Card());
    card.Move(here + Vec3{0.000005f, 0, 0}, true);
    EXPECT_FALSE(card.IsAnimating());
    EXPECT_EQ(card.State(), klondike::CardViewState::None);
    EXPECT_TRUE(card.IsOpen());
    EXPECT_EQ(card.Renderer->Sprite(), card.FaceSprite());
}

TEST_F(CardViewTest, ShortMovesStayOnTheCardsLayerAndLongOnesRiseAbove)
{
    const float threshold = klondike::GameConfig::Config()->CardLowMoveThreshold;
    klondike::CardView& card = HiddenCard();
    const Vec3 here = card.GetTransform().Position();

    card.Move(here + Vec3{threshold, 0, 0}, false);
    EXPECT_EQ(card.State(), klondike::CardViewState::LowMoving);
    EXPECT_EQ(card.Sorting->SortingLayerName(), "Cards");
    EXPECT_FALSE(Touchable(card));
    RunUntilIdle();

    card.Move(here, false);
    card.Move(here + Vec3{0, threshold * 1.01f, 0}, false);
    EXPECT_EQ(card.State(), klondike::CardViewState::Moving);
    EXPECT_EQ(card.Sorting->SortingLayerName(), "CardsMoving");
    EXPECT_FALSE(Touchable(card));
    RunUntilIdle();
    EXPECT_EQ(card.State(), klondike::CardViewState::None);
    EXPECT_EQ(card.Sorting->SortingLayerName(), "Cards");
    EXPECT_TRUE(Touchable(card));
}

TEST_F(CardViewTest, AMoveTakesTheConfiguredTimeAndTakesItsDepthAtOnce)
{
    klondike::CardView& card = HiddenCard();
    const Vec3 target = card.GetTransform().Position() + Vec3{3, -2, -1.5f};
    card.Move(target, false);
    EXPECT_FLOAT_EQ(card.GetTransform().Position().z, target.z);
    const float seconds = klondike::GameConfig::Config()->CardMoveTime;
    const int frames = static_cast<int>(std::lround(seconds / FrameStep));
    RunFrames(frames - 1);
    EXPECT_EQ(card.State(), klondike::CardViewState::Moving);
    EXPECT_NE(card.GetTransform().Position(), target);
    RunFrames(1);
    EXPECT_EQ(card.State(), klondike::CardViewState::None);
    EXPECT_EQ(card.GetTransform().Position(), target);
}

TEST_F(CardViewTest, ATurnOverShowsTheNewSideOnlyWhenTheCardHasWidenedAgain)
{
    klondike::CardView& card = HiddenCard();
    klondike::GameCommon::OpenCard(round().State, card.Card());
    card.Move(card.GetTransform().Position(), false);
    const int half = static_cast<int>(std::lround(card.FlipTime / 2 / FrameStep));
    RunFrames(half);
    EXPECT_NEAR(card.Renderer->GetTransform().LocalScale().x, 0.01f, 1e-4f);
    EXPECT_EQ(card.Renderer->Sprite(), card.BackSprite());
    RunFrames(half);
    EXPECT_FLOAT_EQ(card.Renderer->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(card.Renderer->Sprite(), card.FaceSprite());
}

TEST_F(CardViewTest, AStockCardDrawnToTheWasteTurnsUpAtOnce)
{
    const klondike::Card top = round().State.Hand.PeekLast();
    round().ClickOnCard(top);
    EXPECT_TRUE(view(top).IsOpen());
    EXPECT_EQ(view(top).Renderer->Sprite(), view(top).FaceSprite());
    EXPECT_FLOAT_EQ(view(top).Renderer->GetTransform().LocalScale().x, 1);
}

TEST_F(CardViewTest, AShakeLastsFiveUnitsAndEndsUpright)
{
    klondike::CardView& card = HiddenCard();
    card.WrongAttempt();
    const int frames = static_cast<int>(std::lround(5 * card.WrongTime / FrameStep));
    RunFrames(1);
    EXPECT_NE(card.Renderer->GetTransform().LocalRotation(), 0);
    RunFrames(frames - 2);
    EXPECT_TRUE(card.IsShaking());
    RunFrames(1);
    EXPECT_FALSE(card.IsShaking());
    EXPECT_FLOAT_EQ(card.Renderer->GetTransform().LocalRotation(), 0);
    // The card itself never turned; only its picture did.
    EXPECT_FLOAT_EQ(card.GetTransform().LocalRotation(), 0);
}

TEST_F(CardViewTest, ATurnOverCancelsAShakeAndStartsUpright)
{
    klondike::CardView& card = HiddenCard();
    card.WrongAttempt();
    RunFrames(2);
    klondike::GameCommon::OpenCard(round().State, card.Card());
    card.Move(card.GetTransform().Position(), false);
    EXPECT_FALSE(card.IsShaking());
    EXPECT_FLOAT_EQ(card.Renderer->GetTransform().LocalRotation(), 0);
}

TEST_F(CardViewTest, HiddenCardsDrawNeitherFaceNorShadow)
{
    klondike::CardView& card = HiddenCard();
    card.SetIsVisible(false);
    EXPECT_FALSE(card.Renderer->Enabled());
    EXPECT_FALSE(card.Blob->Enabled());
    card.SetIsVisible(true);
    EXPECT_TRUE(card.Renderer->Enabled());
    EXPECT_TRUE(card.Blob->Enabled());
}

TEST_F(CardViewTest, OnlyTheTopCardsOfTheStackedPilesAreShown)
{
    round().State = StateFromText("Foundation3: AH..5H; Waste: 2C 3C 4C 5C 6C; Tableau0: KS; Rest: Hand");
    round().MoveCardViews();
    const auto& hand = round().State.Hand;
    for (int i = 0; i < hand.Count(); ++i)
        EXPECT_EQ(view(hand[i]).IsVisible(), i >= hand.Count() - 2) << hand[i].ToString();
    EXPECT_FALSE(view(CardOf("2C")).IsVisible());
    EXPECT_TRUE(view(CardOf("3C")).IsVisible());
    EXPECT_FALSE(view(CardOf("3H")).IsVisible());
    EXPECT_TRUE(view(CardOf("4H")).IsVisible());
    EXPECT_TRUE(view(CardOf("KS")).IsVisible());
}

TEST_F(CardViewTest, TheWinAnimationsTakeTheViewAndGiveItBack)
{
    klondike::CardView& card = HiddenCard();
    card.SetIsVisible(false);
    card.ActivateAllCardsAnimation();
    EXPECT_EQ(card.State(), klondike::CardViewState::AllCardsAnimation);
    EXPECT_FALSE(Touchable(card));
    EXPECT_TRUE(card.IsVisible());
    EXPECT_TRUE(card.IsOpen());
    EXPECT_EQ(card.GetTransform().Position().z, 0);
    card.GetTransform().SetLocalScale({2, 2, 1});
    card.GetTransform().SetLocalRotation(30);
    card.DeactivateAllCardsAnimation();
    EXPECT_EQ(card.State(), klondike::CardViewState::None);
    EXPECT_EQ(card.GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(card.GetTransform().LocalRotation(), 0);
    // The next placement turns it back over.
    round().MoveCardViews();
    EXPECT_FALSE(card.IsOpen());
}

} // namespace
