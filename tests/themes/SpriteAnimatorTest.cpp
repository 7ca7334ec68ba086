#include "support/GameSceneFixture.h"

#include "themes/SpriteAnimator.h"

#include "engine/core/FramePace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class SpriteAnimatorTest : public testing_support::GameSceneFixture {
protected:
    static std::shared_ptr<engine::Sprite> Frame(int index)
    {
        return engine::Resources::Load<engine::Sprite>("Backgrounds/Seaside/Sea" + std::to_string(index));
    }

    // An animator of `count` frames at `speed`, built as a scene template builds one.
    static klondike::SpriteAnimator* Animator(int count, float speed)
    {
        klondike::SpriteAnimator* animator = nullptr;
        engine::GameObject::Instantiate([&](engine::GameObject* parent) {
            engine::GameObject* object = engine::GameObject::Create("Waves", parent);
            object->AddComponent<engine::SpriteRenderer>();
            animator = object->AddComponent<klondike::SpriteAnimator>();
            for (int i = 0; i < count; ++i)
                animator->Sprites.push_back(Frame(i));
            animator->Speed = speed;
            return object;
        });
        return animator;
    }
};

TEST_F(SpriteAnimatorTest, EachFrameShowsForItsTimeAndTheLoopRepeats)
{
    engine::Time::SetFixedDeltaTime(0.05f);
    klondike::SpriteAnimator* animator = Animator(5, 10);
    const engine::SpriteRenderer& renderer = *animator->Img;
    RunFrames(1);
    EXPECT_EQ(renderer.Sprite(), animator->Sprites[0]) << "the first frame from the start";
    // Frame k of the run shows what the clock reached before it: 0.05 s each, so two frames a picture.
    for (int frame = 1; frame <= 40; ++frame) {
        SCOPED_TRACE(frame);
        RunFrames(1);
        const int expected = (frame / 2) % 5; // 0.1 s a picture, all five every 0.5 s
        EXPECT_EQ(renderer.Sprite(), animator->Sprites[static_cast<size_t>(expected)]);
    }
    EXPECT_EQ(engine::FramePace::AmbientRate(), 10) << "its own frame rate";
}

// At its own frame rate the window loop's ticks jitter by a millisecond or two about the frames'
// boundaries: each tick still shows the next frame, none twice and none skipped.
TEST_F(SpriteAnimatorTest, TicksAtItsOwnRateThatJitterAboutTheFramesBoundariesShowEachFrameInTurn)
{
    klondike::SpriteAnimator* animator = Animator(8, 6);
    const engine::SpriteRenderer& renderer = *animator->Img;
    auto shownIndex = [&] {
        const auto& frames = animator->Sprites;
        return static_cast<int>(std::find(frames.begin(), frames.end(), renderer.Sprite()) - frames.begin());
    };
    engine::Time::SetFixedDeltaTime(1.0f / 6);
    RunFrames(1);
    int previous = shownIndex();
    ASSERT_EQ(previous, 0);
    for (int tick = 1; tick <= 24; ++tick) {
        SCOPED_TRACE(tick);
        engine::Time::SetFixedDeltaTime(1.0f / 6 + (tick % 2 == 0 ? 0.002f : -0.002f));
        RunFrames(1);
        const int index = shownIndex();
        EXPECT_EQ(index, (previous + 1) % 8);
        previous = index;
    }
}

// After a stall of several frames' time the animation takes up where the clock is, not where it stopped.
TEST_F(SpriteAnimatorTest, AfterAStallItShowsTheClocksFrame)
{
    klondike::SpriteAnimator* animator = Animator(8, 20);
    const engine::SpriteRenderer& renderer = *animator->Img;
    engine::Time::SetFixedDeltaTime(0.05f); // one frame's time
    RunFrames(1);
    engine::Time::SetFixedDeltaTime(0.225f); // four and a half
    RunFrames(1);
    engine::Time::SetFixedDeltaTime(0.05f);
    RunFrames(1);
    EXPECT_EQ(renderer.Sprite(), animator->Sprites[5]);
}

TEST_F(SpriteAnimatorTest, WithoutFramesItTurnsItselfOff)
{
    klondike::SpriteAnimator* animator = Animator(0, 10);
    RunFrames(3);
    EXPECT_FALSE(animator->Enabled());
    EXPECT_EQ(engine::FramePace::AmbientRate(), 0) << "and asks for no frames";
}

} // namespace
