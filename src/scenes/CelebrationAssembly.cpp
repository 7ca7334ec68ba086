// The whole-deck shows after a win: the manager and the four variants on one object, with every length
// fitted to the visible table whenever the screen changes, so that each show fills a portrait or a
// landscape screen of any shape and ends with its cards beyond the edges (the S stays in view, clear of
// the HUD).
#include "celebration/AllCardsAnimCircle.h"
#include "celebration/AllCardsAnimManager.h"
#include "celebration/AllCardsAnimRain.h"
#include "celebration/AllCardsAnimS.h"
#include "celebration/AllCardsAnimScreenFit.h"
#include "celebration/AllCardsAnimScreenSnake.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <cmath>

namespace klondike::scene {
namespace {

// The farthest a card's corner reaches from its centre, however the card is turned.
const float CardReach = std::hypot(CardWidth / 2, CardHeight / 2);
constexpr float EdgeMargin = 0.2f; // between a card of a figure and the screen's edge
constexpr float LetterWidthShare = 0.4f; // the S's half-width against its height, where the screen allows

// Timing, in seconds. Each show lasts under 7 s, so a scripted `idle` (at most 10 s) sees it end.
void SetCircleTiming(AllCardsAnimCircle& circle)
{
    circle.MoveTimeToCircle = 0.5f;
    circle.TimeBetweenCards = 0.03f;
    circle.StayOnCircleTime = 1.2f;
    circle.MoveAwayFromCircleTime = 0.6f;
}

void SetRainTiming(AllCardsAnimRain& rain)
{
    rain.InitialMoveTime = 0.5f;
    rain.InitialBetweenCardsTime = 0.03f;
    rain.MoveDownTimeMin = 1.2f;
    rain.MoveDownTimeMax = 2.2f;
}

void SetSTiming(AllCardsAnimS& s)
{
    s.MoveTimeToCircle = 0.6f;
    s.TimeBetweenCards = 0.04f;
    s.StayOnSTime = 1.5f;
}

void SetSnakeTiming(AllCardsAnimScreenSnake& snake)
{
    snake.MoveToInitialTime = 0.4f;
    snake.TimeBetweenCardsInitial = 0.02f;
    snake.MoveTime = 3;
    snake.TimeBetweenCardsSnake = 0.05f; // x 51 = 2.55 s: every card has set off when the snake freezes
    snake.StayOnBoardTime = 1;
    snake.MoveToDistanceOutScreenTime = 0.5f;
}

struct Shows {
    engine::Ref<AllCardsAnimCircle> circle;
    engine::Ref<AllCardsAnimRain> rain;
    engine::Ref<AllCardsAnimS> s;
    engine::Ref<AllCardsAnimScreenSnake> snake;
};

// The lengths of every show for the visible table `world` (centred on 0, 0).
void FitShows(const Shows& shows, const engine::Rect& world)
{
    const float halfWidth = world.width / 2;
    const float halfHeight = world.height / 2;
    const float offScreenX = halfWidth + CardReach + EdgeMargin;
    // A figure's cards keep their whole face on the screen.
    const float figureWidth = world.width - CardWidth - 2 * EdgeMargin;
    const float figureHeight = world.height - CardHeight - 2 * EdgeMargin;

    if (AllCardsAnimCircle* circle = shows.circle.Get()) {
        // A ring card stands with its top towards the centre: it reaches CardHeight / 2 outward and a
        // little more at its corners.
        circle->Radius = std::min(halfWidth, halfHeight) - CardReach - EdgeMargin;
        circle->RadiusInner = circle->Radius - CardHeight / 2;
        circle->RadiusOutScreen = std::hypot(halfWidth, halfHeight) + CardReach + EdgeMargin;
        circle->CancelOutScreenDistance = offScreenX;
    }
    if (AllCardsAnimRain* rain = shows.rain.Get()) {
        rain->Width = figureWidth;
        rain->Height = figureHeight;
        rain->InitialY = -figureHeight / 2;
        rain->MoveDownDistance = world.height + CardHeight + CardReach; // the top card falls past the bottom
        rain->CancelOutScreenDistance = offScreenX;
    }
    if (AllCardsAnimS* s = shows.s.Get()) {
        // The letter stays on the table after the show: in portrait it keeps clear of the HUD's bars
        // above and below the piles (the landscape HUD stands beside it).
        const bool portrait = world.width < world.height;
        const float barClearance = portrait ? 2 * std::max(portrait::FoundationTopPadding, portrait::TableauBottomPadding) : 0;
        s->LetterHeight = figureHeight - barClearance;
        s->Radius = std::min(figureWidth / 2, s->LetterHeight * LetterWidthShare);
        s->CancelOutScreenDistance = offScreenX;
    }
    if (AllCardsAnimScreenSnake* snake = shows.snake.Get()) {
        snake->Height = figureHeight;
        snake->Width = figureWidth;
        // About one and a half swings per screen width of path, in whole periods so the tail ends at the
        // bottom centre.
        snake->SqueezeFactor = std::max(1.0f, std::round(world.height / world.width * 1.5f));
        snake->DistanceOutScreen = offScreenX;
        snake->CancelOutScreenDistance = offScreenX;
    }
}

} // namespace

engine::GameObject* BuildWinShows()
{
    // The manager gathers the shows on its object when it is created: they are added in the same step.
    engine::BuildScope build;
    engine::GameObject* object = engine::GameObject::Create("AllCardsAnimManager");
    object->AddComponent<AllCardsAnimManager>();
    Shows shows{object->AddComponent<AllCardsAnimCircle>(), object->AddComponent<AllCardsAnimRain>(),
        object->AddComponent<AllCardsAnimS>(), object->AddComponent<AllCardsAnimScreenSnake>()};
    SetCircleTiming(*shows.circle);
    SetRainTiming(*shows.rain);
    SetSTiming(*shows.s);
    SetSnakeTiming(*shows.snake);
    object->AddComponent<AllCardsAnimScreenFit>()->Fit = [shows](const engine::Rect& world) { FitShows(shows, world); };
    return object;
}

} // namespace klondike::scene
