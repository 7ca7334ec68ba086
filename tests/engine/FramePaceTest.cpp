/*
 * Checks how requests for ambient motion combine into one frame rate, and how they decide which
 * running tweens count as foreground. A request ties a rate to an object and counts while its
 * handle is held and the object is alive and active; the rate in force is the highest of those.
 * The tween count builds on this: a tween whose object sits under a paced one is left out.
 */
#include "engine/core/FramePace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"

#include "support/FixedFrames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class FramePaceTest : public ::testing::Test {
protected:
    testing_support::FixedFrames frames;
};

TEST_F(FramePaceTest, TheHighestRateOfTheLiveActiveRequestsCounts)
{
    GameObject* clouds = GameObject::Create("Clouds");
    GameObject* leaves = GameObject::Create("Leaves");
    EXPECT_EQ(FramePace::AmbientRate(), 0) << "none asked";
    FramePace::Request slow = FramePace::Ambient(*clouds, 15);
    FramePace::Request fast = FramePace::Ambient(*leaves, 30);
    EXPECT_EQ(FramePace::AmbientRate(), 30);
    leaves->SetActive(false);
    EXPECT_EQ(FramePace::AmbientRate(), 15) << "what is hidden does not move";
    leaves->SetActive(true);
    // The leaves are active again by now, so the fall to 15 can only come from the released
    // request.
    fast.Reset();
    EXPECT_FALSE(fast.IsHeld());
    EXPECT_EQ(FramePace::AmbientRate(), 15);
    FramePace::Request moved = std::move(slow);
    EXPECT_FALSE(slow.IsHeld());
    EXPECT_EQ(FramePace::AmbientRate(), 15) << "a moved request still holds";
    GameObject::Destroy(clouds);
    // Destroy is deferred, so a frame has to run before the clouds are gone. Their request is
    // still held in moved, which shows that a held handle alone does not keep a rate.
    frames.Run();
    EXPECT_EQ(FramePace::AmbientRate(), 0) << "nor does what is gone";
    {
        FramePace::Request scoped = FramePace::Ambient(*leaves, 0);
        EXPECT_EQ(FramePace::AmbientRate(), 1) << "at least one frame a second";
    }
    EXPECT_EQ(FramePace::AmbientRate(), 0) << "a request ends with its holder";
}

TEST_F(FramePaceTest, TweensUnderAPacedObjectAreNotForegroundMotion)
{
    GameObject* background = GameObject::Create("Background");
    GameObject* cloud = GameObject::Create("Cloud", background);
    GameObject* card = GameObject::Create("Card");
    Tweens::MoveLocal(cloud->GetTransform(), {5, 0, 0}, 10);
    EXPECT_EQ(FramePace::ForegroundTweenCount(), 1) << "unpaced, the cloud's tween is motion like any";
    // The request is on the parent, yet it covers the cloud below it and a tween that was already
    // running.
    FramePace::Request pace = FramePace::Ambient(*background, 15);
    EXPECT_TRUE(FramePace::IsAmbient(cloud));
    EXPECT_FALSE(FramePace::IsAmbient(card));
    EXPECT_EQ(FramePace::ForegroundTweenCount(), 0);
    Tweens::MoveLocal(card->GetTransform(), {1, 0, 0}, 0.2f);
    // With no owner the call lies under no paced object: 3 active less the cloud's 1 leaves 2.
    Tweens::DelayedCall(nullptr, 1, [] {});
    EXPECT_EQ(FramePace::ForegroundTweenCount(), 2) << "the card's tween and the free-standing call";
    EXPECT_EQ(Tweens::ActiveCount(), 3);
}

} // namespace
