// The spark trail around a foundation when an Ace lands there, on the real table in both orientations: an
// Ace tapped or dragged home starts its foundation's trail once its flight has ended, the trail runs once
// clockwise along the outline of the card from the top-left corner back to it, its sparks stay near that
// outline, and then it stops emitting while the other foundations' trails stay off.
#include "support/GameSceneFixture.h"
#include "support/SceneScreenshot.h"
#include "support/StateText.h"

#include "logic/CardHelper.h"
#include "logic/GameContainer.h"
#include "round/GameScriptBridge.h"
#include "scenes/GameSceneSettings.h"
#include "table/TableFoundationAnimation.h"
#include "table/WorldRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using klondike::Card;
using testing_support::CardOf;

struct Screen {
    int width;
    int height;
};

std::string Name(const testing::TestParamInfo<Screen>& info)
{
    return info.param.width < info.param.height ? "Portrait" : "Landscape";
}

// Two Aces on top of their columns, nothing yet on the foundations.
constexpr const char* TwoAcesOut = "Tableau0: 5C AH; Tableau1: 6C AD; Tableau2: KS; Rest: Hand";

// The outline of a card lying at `centre`, as drawn.
struct Outline {
    float left, right, bottom, top;

    explicit Outline(engine::Vec3 centre)
        : left(centre.x - klondike::scene::CardWidth / 2), right(centre.x + klondike::scene::CardWidth / 2),
          bottom(centre.y - klondike::scene::CardHeight / 2), top(centre.y + klondike::scene::CardHeight / 2)
    {
    }

    // How far a point lies from the nearest edge, inside or out.
    float DistanceTo(Vec2 p) const
    {
        const float dx = std::max({left - p.x, 0.0f, p.x - right});
        const float dy = std::max({bottom - p.y, 0.0f, p.y - top});
        if (dx > 0 || dy > 0)
            return std::hypot(dx, dy);
        return std::min({p.x - left, right - p.x, p.y - bottom, top - p.y});
    }

    // The corner the point lies on (0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left), or -1.
    int CornerAt(Vec2 p) const
    {
        const Vec2 corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        for (int i = 0; i < 4; ++i)
            if ((p - corners[i]).Length() < 1e-3f)
                return i;
        return -1;
    }
};

class TableFoundationAnimationTest : public testing_support::GameSceneFixture,
                                     public testing::WithParamInterface<Screen> {
protected:
    int Width() const override { return GetParam().width; }
    int Height() const override { return GetParam().height; }

    void SetUp() override
    {
        GameSceneFixture::SetUp();
        StartGame();
        RunUntilIdle();
        round().State = testing_support::StateFromText(TwoAcesOut);
        round().MoveCardViews();
        RunUntilIdle();
        animation = engine::SceneManager::FindObjectOfType<klondike::TableFoundationAnimation>();
        ASSERT_TRUE(animation);
        ASSERT_EQ(animation->Effects.size(), 4u);
    }

    static Vec2 PressPoint(Card card)
    {
        return klondike::GameScriptBridge().CardTarget(klondike::CardHelper::ToShortName(card)).screen;
    }

    static void Tap(Card card)
    {
        const Vec2 at = PressPoint(card);
        engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, at);
        engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, at);
    }

    // A drag of the card onto the foundation, in ten moves, released there.
    static void DragHome(Card card, int foundationId)
    {
        const Vec2 from = PressPoint(card);
        const Vec2 to = klondike::WorldRect::FromWorldToPixels(
            table().FoundationAnchors[static_cast<size_t>(foundationId)]->Position());
        engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, from);
        for (int i = 1; i <= 10; ++i)
            engine::EventSystem::PointerMove(engine::PointerEventData::MouseId, from + (to - from) * (static_cast<float>(i) / 10));
        engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, to);
    }

    engine::ParticleSystem& Trail(int id) const { return *animation->Effects[static_cast<size_t>(id)]; }
    bool TrailOn(int id) const { return Trail(id).Owner().ActiveInHierarchy(); }
    Vec2 TrailAt(int id) const { return Trail(id).GetTransform().Position().XY(); }

    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds / FrameStep)); }

    klondike::TableFoundationAnimation* animation = nullptr;
};

TEST_P(TableFoundationAnimationTest, AnAceLandingRunsOneTripAroundItsFoundationAfterItsFlight)
{
    struct Case {
        const char* card;
        bool dragged;
    };
    const float flight = klondike::GameConfig::Config()->CardMoveTime;
    for (const Case& c : {Case{"AH", false}, Case{"AD", true}}) {
        SCOPED_TRACE(c.card);
        const Card ace = CardOf(c.card);
        const int id = 3 - static_cast<int>(ace.Suit);
        std::vector<bool> othersBefore;
        for (int other = 0; other < 4; ++other)
            othersBefore.push_back(TrailOn(other));
        ASSERT_FALSE(TrailOn(id)) << "no Ace has landed there yet";

        if (c.dragged)
            DragHome(ace, id);
        else
            Tap(ace);
        ASSERT_EQ(klondike::GameContainer::FindContainerRefFor(round().State, ace).ToString(),
            "Foundation" + std::to_string(id));

        int framesToStart = 0;
        while (!TrailOn(id) && framesToStart < Frames(3 * flight)) {
            RunFrames(1);
            ++framesToStart;
        }
        ASSERT_TRUE(TrailOn(id));
        EXPECT_NEAR(framesToStart, Frames(flight), 1) << "the trail starts when the Ace has arrived";
        EXPECT_TRUE(Trail(id).IsEmitting());

        const Outline card(view(ace).GetTransform().Position());
        std::vector<int> corners{card.CornerAt(TrailAt(id))};
        EXPECT_EQ(corners.front(), 0) << "it starts at the top-left corner";
        const int trip = Frames(animation->MoveTime);
        for (int frame = 1; frame <= trip; ++frame) {
            RunFrames(1);
            const Vec2 at = TrailAt(id);
            EXPECT_LT(card.DistanceTo(at), 1e-3f) << "frame " << frame << " at " << at.x << ", " << at.y;
            if (const int corner = card.CornerAt(at); corner >= 0 && corner != corners.back())
                corners.push_back(corner);
            if (frame == trip / 2) {
                testing_support::SaveSceneScreenshot(GetWindow(), std::string("ace-trail-") + Name({GetParam(), 0})
                        + "-" + c.card + ".png");
                EXPECT_GT(Trail(id).ParticleCount(), 0);
                for (const Vec2 spark : Trail(id).WorldPositions())
                    EXPECT_LT(card.DistanceTo(spark), 0.5f) << "a spark far from the outline";
            }
            for (int other = 0; other < 4; ++other) {
                if (other != id) {
                    EXPECT_EQ(TrailOn(other), othersBefore[static_cast<size_t>(other)]) << "trail " << other;
                }
            }
        }
        const std::vector<int> clockwise{0, 1, 2, 3, 0};
        EXPECT_EQ(corners, clockwise);

        RunFrames(1);
        EXPECT_FALSE(Trail(id).IsEmitting()) << "one trip, then it stops";
        EXPECT_TRUE(TrailOn(id));
        RunFrames(Frames(1));
        EXPECT_EQ(Trail(id).ParticleCount(), 0) << "the last sparks have faded";
        EXPECT_EQ(card.CornerAt(TrailAt(id)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, TableFoundationAnimationTest,
    testing::Values(Screen{1080, 1920}, Screen{1920, 1080}), Name);

} // namespace
