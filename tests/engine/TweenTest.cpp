#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

#include "support/FixedFrames.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Something with an opacity, as a renderer or a canvas group has.
class FakeGraphic : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    float alpha = 1;
};

// A UI rectangle placed by its anchored position.
class FakeRect : public Component {
public:
    Vec2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vec2 value) { position = value; }
    Vec2 position;
};

static_assert(HasAlpha<FakeGraphic>);
static_assert(HasAnchoredPosition<FakeRect>);
static_assert(!HasAlpha<FakeRect>);

class TweenTest : public ::testing::Test {
protected:
    Transform& NewTransform(const std::string& name = "Object") { return GameObject::Create(name)->GetTransform(); }

    testing_support::FixedFrames frames; // 0.1 s per frame
};

} // namespace

TEST_F(TweenTest, TweenOfThreeTenthsEndsExactlyInTheThirdFrameAndCompletesOnce)
{
    Transform& t = NewTransform();
    t.SetPosition({1, 2, 3});
    int completions = 0;
    Tween tween = Tweens::Move(t, {4, -1, 0}, 0.3f).OnComplete([&] { ++completions; });
    frames.Run(1);
    EXPECT_NEAR(t.Position().x, 2, 1e-5);
    EXPECT_NEAR(t.Position().y, 1, 1e-5);
    frames.Run(1);
    EXPECT_NEAR(t.Position().x, 3, 1e-5);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween.IsActive());
    frames.Run(1);
    EXPECT_EQ(t.Position(), Vec3(4, -1, 0)) << "exactly the end value, not a float step short of it";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    frames.Run(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsMovingInTheNextAndTakesItsStartThen)
{
    Transform& t = NewTransform();
    frames.Run(2);
    Tweens::MoveLocal(t, {1, 0, 0}, 0.2f);
    t.SetLocalPosition({-1, 0, 0}); // before the tween has moved: it starts from here
    frames.Run(1);
    EXPECT_NEAR(t.LocalPosition().x, 0, 1e-5);
    frames.Run(1);
    EXPECT_EQ(t.LocalPosition().x, 1);
}

TEST_F(TweenTest, ChainedLegsLoseNoFrame)
{
    // A turn-over: narrow over 0.1 s, then widen over 0.1 s from the first leg's completion.
    Transform& t = NewTransform();
    std::vector<int64_t> ends;
    Tweens::ScaleX(t, 0.01f, 0.1f).OnComplete([&] {
        ends.push_back(Time::FrameCount());
        Tweens::ScaleX(t, 1, 0.1f).OnComplete([&] { ends.push_back(Time::FrameCount()); });
    });
    frames.Run(3);
    EXPECT_EQ(ends, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(t.LocalScale(), Vec3(1, 1, 1));
}

TEST_F(TweenTest, DelayPostponesTheStartAndItsStartValue)
{
    Transform& t = NewTransform();
    Tweens::MoveLocal(t, {10, 0, 0}, 0.2f).SetDelay(0.2f);
    frames.Run(1);
    t.SetLocalPosition({6, 0, 0});
    frames.Run(1);
    EXPECT_EQ(t.LocalPosition().x, 6) << "still waiting";
    frames.Run(1);
    EXPECT_NEAR(t.LocalPosition().x, 8, 1e-5) << "started from where the object was when the delay ended";
    frames.Run(1);
    EXPECT_EQ(t.LocalPosition().x, 10);
}

TEST_F(TweenTest, PingPongOfNRoundTripsEndsWhereItStartedAfterTwoNLegs)
{
    struct Case {
        int32_t roundTrips;
        int legs;
    };
    for (const Case c : {Case{1, 2}, Case{2, 4}, Case{3, 6}}) {
        SCOPED_TRACE(c.roundTrips);
        Transform& t = NewTransform();
        t.SetLocalScale({1, 1, 1});
        int completions = 0;
        Tween pulse = Tweens::Scale(t, 1.5f, 0.2f).SetLoops(c.roundTrips, LoopType::PingPong).OnComplete([&] { ++completions; });
        for (int leg = 1; leg <= c.legs; ++leg) {
            frames.Run(2);
            EXPECT_EQ(t.LocalScale().x, leg % 2 == 1 ? 1.5f : 1.0f) << "after leg " << leg;
            EXPECT_EQ(completions, leg == c.legs ? 1 : 0);
        }
        EXPECT_FALSE(pulse.IsActive());
        frames.Run(2);
        EXPECT_EQ(t.LocalScale().x, 1.0f);
        GameObject::DestroyImmediate(&t.Owner());
    }
}

TEST_F(TweenTest, ShakeOfFourLegsEndsAtTheFarSideThenReturns)
{
    // Rotate to -a over w/2; to +a over w, ping-pong for two round trips (ending at -a); back to 0 over w/2.
    constexpr float angle = 10;
    constexpr float w = 0.2f;
    Transform& t = NewTransform();
    Sequence shake = Tweens::NewSequence()
                         .Append(Tweens::RotateLocal(t, -angle, w / 2))
                         .Append(Tweens::RotateLocal(t, angle, w).SetLoops(2, LoopType::PingPong))
                         .Append(Tweens::RotateLocal(t, 0, w / 2));
    EXPECT_FLOAT_EQ(shake.Duration(), 5 * w);
    const float expected[] = {-angle, 0, angle, 0, -angle, 0, angle, 0, -angle, 0};
    for (int frame = 1; frame <= 10; ++frame) {
        frames.Run(1);
        EXPECT_NEAR(t.LocalRotation(), expected[frame - 1], 1e-4) << "frame " << frame;
    }
    EXPECT_EQ(t.LocalRotation(), 0.0f);
    EXPECT_FALSE(shake.IsActive());
}

TEST_F(TweenTest, RestartLoopStartsEachPlayFromTheStartValue)
{
    // A value from 0 to 2 over 1 s that starts again from 0 each time it arrives, for ever.
    std::vector<float> values;
    Tween light = Tweens::Value(nullptr, 0.0f, 2.0f, 1.0f, [&](float v) { values.push_back(v); }).SetLoops(-1);
    frames.Run(25);
    ASSERT_EQ(values.size(), 25u);
    EXPECT_NEAR(values[4], 1.0f, 1e-5);  // 0.5 s
    EXPECT_EQ(values[9], 0.0f);          // 1.0 s: the second play begins
    EXPECT_NEAR(values[14], 1.0f, 1e-5); // 1.5 s
    EXPECT_NEAR(values[24], 1.0f, 1e-5); // 2.5 s
    EXPECT_TRUE(light.IsActive());
}

TEST_F(TweenTest, RestartLoopOfNPlaysEndsAtTheEndValue)
{
    Transform& t = NewTransform();
    int completions = 0;
    Tweens::MoveLocal(t, {1, 0, 0}, 0.2f).SetLoops(3).OnComplete([&] { ++completions; });
    frames.Run(5);
    EXPECT_NEAR(t.LocalPosition().x, 0.5f, 1e-5);
    frames.Run(1);
    EXPECT_EQ(t.LocalPosition().x, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RotationTakesTheShorterWayAndEndsAtTheAngleAskedFor)
{
    struct Case {
        float from;
        float to;
        float halfway;
    };
    for (const Case c : {Case{170, -170, 180}, Case{-170, 170, -180}, Case{10, 350, 0}, Case{0, 90, 45}, Case{350, 10, 360}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Transform& t = NewTransform();
        t.SetRotation(c.from);
        Tweens::Rotate(t, c.to, 0.2f);
        frames.Run(1);
        EXPECT_NEAR(t.Rotation(), c.halfway, 1e-4);
        frames.Run(1);
        EXPECT_EQ(t.Rotation(), c.to);
        GameObject::DestroyImmediate(&t.Owner());
    }
}

TEST_F(TweenTest, EasedMoveFollowsItsCurve)
{
    Transform& t = NewTransform();
    Tweens::MoveLocal(t, {1, 0, 0}, 0.2f).SetEase(Ease::OutQuad);
    frames.Run(1);
    EXPECT_NEAR(t.LocalPosition().x, 0.75f, 1e-5);
    Transform& u = NewTransform();
    Tweens::Scale(u, 2.0f, 0.4f).SetEase(Ease::OutBack);
    frames.Run(2);
    EXPECT_NEAR(u.LocalScale().x, 1 + Evaluate(Ease::OutBack, 0.5f), 1e-5) << "overshoots past 2";
    frames.Run(2);
    EXPECT_EQ(u.LocalScale(), Vec3(2, 2, 2));
}

TEST_F(TweenTest, KillingAnObjectsTweensWithdrawsItsPendingDelayedCalls)
{
    GameObject* variant = GameObject::Create("Variant");
    GameObject* other = GameObject::Create("Other");
    std::vector<std::string> calls;
    for (int k = 0; k < 5; ++k)
        Tweens::DelayedCall(variant, 0.1f * static_cast<float>(k), [&calls, k] { calls.push_back("card " + std::to_string(k)); });
    Tweens::DelayedCall(other, 0.2f, [&] { calls.push_back("other"); });
    frames.Run(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"card 0", "card 1", "card 2", "other"}));
    EXPECT_EQ(Tweens::Kill(variant), 2);
    frames.Run(5);
    EXPECT_EQ(calls.size(), 4u) << "the withdrawn steps never run";
    EXPECT_FALSE(Tweens::IsTweening(variant));
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsTheCallbacksNow)
{
    GameObject* object = GameObject::Create("Object");
    Transform& t = object->GetTransform();
    int moved = 0, called = 0;
    Tweens::MoveLocal(t, {5, 0, 0}, 1.0f).OnComplete([&] { ++moved; });
    Tweens::DelayedCall(object, 2.0f, [&] { ++called; });
    Tween spin = Tweens::RotateLocal(t, 90, 0.5f).SetLoops(-1, LoopType::PingPong);
    frames.Run(2);
    EXPECT_EQ(Tweens::Kill(object, true), 3);
    EXPECT_EQ(t.LocalPosition().x, 5.0f);
    EXPECT_EQ(t.LocalRotation(), 90.0f) << "an endless tween ends its play under way";
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(spin.IsActive());
    frames.Run(30);
    EXPECT_EQ(moved + called, 2);
}

TEST_F(TweenTest, TweenStopsSilentlyWhenItsObjectDies)
{
    GameObject* object = GameObject::Create("Card");
    int updates = 0, completions = 0;
    Tween move = Tweens::Move(object->GetTransform(), {1, 1, 0}, 0.3f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    Tweens::DelayedCall(object, 0.2f, [&] { ++completions; });
    frames.Run(1);
    GameObject::Destroy(object);
    frames.Run(5);
    EXPECT_EQ(updates, 1) << "no step once Destroy was asked for, although the object lasts to the end of the frame";
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ComponentTweensFollowTheComponentsLife)
{
    GameObject* panel = GameObject::Create("Panel");
    auto* curtains = panel->AddComponent<FakeGraphic>();
    auto* window = panel->AddComponent<FakeRect>();
    curtains->alpha = 0;
    window->position = {0, -500};
    Tweens::Fade(*curtains, 1, 0.2f);
    Tween slide = Tweens::MoveAnchored(*window, {0, 0}, 0.4f).SetEase(Ease::InOutBack);
    Tween bob = Tweens::MoveAnchoredY(*window, 10, 0.1f).SetLoops(-1, LoopType::PingPong).SetDelay(1);
    frames.Run(1);
    EXPECT_NEAR(curtains->alpha, 0.5f, 1e-5);
    frames.Run(1);
    EXPECT_EQ(curtains->alpha, 1.0f);
    GameObject::Destroy(window);
    frames.Run(1);
    EXPECT_FALSE(slide.IsActive()) << "the rectangle is gone though its object lives";
    EXPECT_FALSE(bob.IsActive());
}

TEST_F(TweenTest, AnyPropertyMovesThroughItsGetterAndSetter)
{
    GameObject* label = GameObject::Create("Label");
    Color color = Color::White();
    Tweens::To(label, [&] { return color; }, [&](Color c) { color = c; }, Color{1, 0, 0, 0}, 0.2f);
    frames.Run(1);
    EXPECT_NEAR(color.g, 0.5f, 1e-5);
    EXPECT_NEAR(color.a, 0.5f, 1e-5);
    frames.Run(1);
    EXPECT_EQ(color, (Color{1, 0, 0, 0}));
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallbacks)
{
    Transform& a = NewTransform("A");
    Transform& b = NewTransform("B");
    std::vector<std::string> calls;
    auto note = [&](std::string what) {
        return [&calls, what] { calls.push_back(what + "@" + std::to_string(Time::FrameCount())); };
    };
    Sequence s = Tweens::NewSequence()
                     .AppendCallback(note("start"))
                     .Append(Tweens::MoveLocal(a, {1, 0, 0}, 0.2f))   // 0.0 - 0.2
                     .Join(Tweens::MoveLocal(b, {0, 1, 0}, 0.4f))     // 0.0 - 0.4
                     .AppendInterval(0.1f)                             // up to 0.5
                     .AppendCallback(note("after interval"))          // 0.5
                     .Insert(0.3f, Tweens::ScaleX(a, 3, 0.1f))         // 0.3 - 0.4
                     .InsertCallback(0.25f, note("inserted"));         // 0.25
    s.OnComplete(note("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    frames.Run(2);
    EXPECT_EQ(a.LocalPosition().x, 1.0f);
    EXPECT_NEAR(b.LocalPosition().y, 0.5f, 1e-5);
    EXPECT_EQ(a.LocalScale().x, 1.0f) << "not reached yet";
    frames.Run(2);
    EXPECT_EQ(a.LocalScale().x, 3.0f);
    EXPECT_EQ(b.LocalPosition().y, 1.0f);
    frames.Run(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"start@1", "inserted@3", "after interval@5", "complete@5"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, EndlessRestartingSequenceRewindsEachPlay)
{
    // A wobble: reset, -a over t/2, +a over t ping-pong twice, 0 over t/2, rest; again and again.
    Transform& chest = NewTransform("Chest");
    int resets = 0;
    Sequence wobble = Tweens::NewSequence(&chest.Owner())
                          .AppendCallback([&] {
                              ++resets;
                              chest.SetLocalRotation(0);
                          })
                          .Append(Tweens::RotateLocal(chest, -8, 0.1f))
                          .Append(Tweens::RotateLocal(chest, 8, 0.2f).SetLoops(2, LoopType::PingPong))
                          .Append(Tweens::RotateLocal(chest, 0, 0.1f))
                          .AppendInterval(0.3f);
    wobble.SetLoops(-1);
    // One play lasts 0.1 + 0.8 + 0.1 + 0.3 = 1.3 s.
    std::vector<float> seen;
    for (int frame = 1; frame <= 26; ++frame) {
        frames.Run(1);
        seen.push_back(chest.LocalRotation());
    }
    EXPECT_EQ(resets, 3) << "the callback at 0 runs at the start of every play: at 0, 1.3 and 2.6 s";
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        const size_t base = static_cast<size_t>(play) * 13;
        EXPECT_NEAR(seen[base + 0], -8, 1e-4);  // 0.1 s
        EXPECT_NEAR(seen[base + 2], 8, 1e-4);   // 0.3 s
        EXPECT_NEAR(seen[base + 8], -8, 1e-4);  // 0.9 s
        EXPECT_NEAR(seen[base + 9], 0, 1e-4);   // 1.0 s
        EXPECT_NEAR(seen[base + 12], 0, 1e-4);  // 1.3 s: resting
    }
    EXPECT_TRUE(wobble.IsActive());
    Tweens::Kill(&chest.Owner());
    EXPECT_FALSE(wobble.IsActive());
}

TEST_F(TweenTest, PingPongSequencePlaysItsTimelineBackAndCallsWhatItCrosses)
{
    Transform& t = NewTransform();
    std::vector<std::string> calls;
    auto note = [&](std::string what) {
        return [&calls, what] { calls.push_back(what + "@" + std::to_string(Time::FrameCount())); };
    };
    Sequence s = Tweens::NewSequence()
                     .AppendCallback(note("edge"))
                     .AppendInterval(0.1f)
                     .Append(Tweens::MoveLocal(t, {1, 0, 0}, 0.2f).SetDelay(0.1f)) // moves from 0.2 to 0.4
                     .AppendCallback(note("far end"));
    s.SetLoops(1, LoopType::PingPong);
    const float expected[] = {0, 0, 0.5f, 1, 0.5f, 0, 0, 0};
    for (int frame = 1; frame <= 8; ++frame) {
        frames.Run(1);
        EXPECT_NEAR(t.LocalPosition().x, expected[frame - 1], 1e-5) << "frame " << frame;
    }
    EXPECT_EQ(t.LocalPosition().x, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"edge@1", "far end@4", "edge@8"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, KillingAnObjectKillsTheSequencesThatMoveIt)
{
    Transform& renderer = NewTransform("Renderer");
    Transform& other = NewTransform("Other");
    Sequence shake = Tweens::NewSequence()
                         .Append(Tweens::RotateLocal(renderer, 5, 0.1f))
                         .Append(Tweens::RotateLocal(renderer, 0, 0.1f));
    Tween unrelated = Tweens::MoveLocal(other, {1, 0, 0}, 1);
    frames.Run(1);
    EXPECT_EQ(Tweens::Kill(&renderer.Owner()), 1);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_TRUE(unrelated.IsActive());
    frames.Run(2);
    EXPECT_EQ(renderer.LocalRotation(), 5.0f) << "frozen where the kill found it";
}

TEST_F(TweenTest, SequenceRefusesChangesOnceStartedAndTweensThatCannotJoin)
{
    Transform& t = NewTransform();
    Sequence s = Tweens::NewSequence().Append(Tweens::MoveLocal(t, {1, 0, 0}, 0.5f));
    Tween endless = Tweens::ScaleX(t, 2, 0.1f).SetLoops(-1);
    EXPECT_THROW(s.Append(endless), std::logic_error);
    Tween running = Tweens::ScaleY(t, 2, 1);
    frames.Run(1);
    EXPECT_THROW(s.AppendInterval(1), std::logic_error);
    EXPECT_THROW(Tweens::NewSequence().Append(running), std::logic_error);
    Tween inside = Tweens::RotateLocal(t, 5, 0.1f);
    Tweens::NewSequence().Append(inside);
    EXPECT_THROW(Tweens::NewSequence().Append(inside), std::logic_error);
    EXPECT_THROW(inside.SetLoops(2), std::logic_error);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensWhileTweensRun)
{
    Transform& t = NewTransform();
    GameObject* helper = GameObject::Create("Helper");
    int made = 0;
    Tween second;
    Tween first = Tweens::MoveLocal(t, {1, 0, 0}, 0.2f).OnUpdate([&] {
        first.Kill(); // itself, from its own callback
        second.Kill();
        Tweens::Kill(helper);
        Tweens::DelayedCall(helper, 0, [&] { ++made; });
    });
    second = Tweens::MoveLocal(t, {0, 1, 0}, 0.2f);
    frames.Run(3);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(made, 1) << "the call made in frame 1 runs in frame 2";
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // Completed from outside a frame, with a completion that kills others and makes new tweens.
    int completions = 0;
    Tween last = Tweens::MoveLocal(t, {3, 0, 0}, 1).OnComplete([&] {
        ++completions;
        Tweens::Kill(helper, true);
        Tweens::DelayedCall(helper, 0.1f, [&] { ++made; });
    });
    Tweens::DelayedCall(helper, 5, [&] { ++made; });
    last.Complete();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(made, 2) << "the helper's pending call was completed by the kill";
    EXPECT_EQ(t.LocalPosition().x, 3.0f);
    frames.Run(1);
    EXPECT_EQ(made, 3);
}

TEST_F(TweenTest, SceneSwitchEndsTheTweensOfDestroyedObjectsOnly)
{
    SceneManager::Register("Next", [] {});
    Transform& local = NewTransform("Local");
    Transform& survivor = NewTransform("Survivor");
    GameObject::DontDestroyOnLoad(&survivor.Owner());
    Tween lost = Tweens::MoveLocal(local, {1, 0, 0}, 1);
    Tween kept = Tweens::MoveLocal(survivor, {1, 0, 0}, 1);
    SceneManager::LoadScene("Next");
    frames.Run(2);
    EXPECT_FALSE(lost.IsActive());
    EXPECT_TRUE(kept.IsActive());
}
