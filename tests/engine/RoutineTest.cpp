#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include "support/FixedFrames.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

class Host : public Component {};

// Notes its creation and its end in the journal: a local of a routine shows when the routine's frame goes.
class Witness {
public:
    Witness(Journal* j, std::string n) : journal(j), name(std::move(n)) {}
    ~Witness() { journal->push_back(name + " freed"); }
    Witness(const Witness&) = delete;
    Witness& operator=(const Witness&) = delete;

private:
    Journal* journal;
    std::string name;
};

std::string AtFrame(const std::string& what)
{
    return what + "@" + std::to_string(Time::FrameCount());
}

Routine WaitThenNote(Journal* journal, float seconds)
{
    co_await WaitSeconds(seconds);
    journal->push_back(AtFrame("done"));
}

Routine CountFrames(Journal* journal, int frames)
{
    Witness witness(journal, "counter");
    for (int i = 0; i < frames; ++i) {
        journal->push_back(AtFrame("tick"));
        co_await NextFrame();
    }
    journal->push_back(AtFrame("counted"));
}

Routine Child(Journal* journal)
{
    Witness witness(journal, "child");
    journal->push_back(AtFrame("child begins"));
    co_await WaitSeconds(0.2f);
    journal->push_back(AtFrame("child ends"));
}

Routine Parent(Journal* journal)
{
    Witness witness(journal, "parent");
    journal->push_back(AtFrame("parent begins"));
    co_await Child(journal);
    journal->push_back(AtFrame("parent goes on"));
    co_await NextFrame();
    journal->push_back(AtFrame("parent ends"));
}

Routine Thrower()
{
    co_await NextFrame();
    throw std::runtime_error("Card KH not found in containers!");
}

Routine CatchesChild(Journal* journal)
{
    try {
        co_await Thrower();
    } catch (const std::runtime_error& e) {
        journal->push_back(std::string("caught: ") + e.what());
    }
}

Routine WaitFor(Journal* journal, const bool* flag)
{
    co_await WaitUntil([flag] { return *flag; });
    journal->push_back(AtFrame("flag seen"));
}

class RoutineTest : public ::testing::Test {
protected:
    Host* MakeHost(const std::string& name = "Host") { return GameObject::Create(name)->AddComponent<Host>(); }

    Journal journal; // outlives the frames: routines stopped at the end still write to it
    testing_support::FixedFrames frames;
};

} // namespace

TEST_F(RoutineTest, WaitSecondsResumesInTheFrameThatCompletesTheTime)
{
    struct Case {
        float seconds;
        int64_t frame; // first frame whose routine phase resumes it, started before frame 1
    };
    // At 0.1 s per frame: 0.3 s ends exactly in frame 3 although three float steps fall short of 0.3f.
    for (const Case c : {Case{0.3f, 3}, Case{0.25f, 3}, Case{0.1f, 1}, Case{1.0f, 10}, Case{0.0f, 1}}) {
        SCOPED_TRACE(c.seconds);
        journal.clear();
        Host* host = MakeHost();
        host->StartRoutine(WaitThenNote(&journal, c.seconds));
        const int64_t start = Time::FrameCount();
        frames.Run(12);
        ASSERT_EQ(journal.size(), 1u);
        EXPECT_EQ(journal[0], "done@" + std::to_string(start + c.frame));
        GameObject::DestroyImmediate(&host->Owner());
    }
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame)
{
    Host* host = MakeHost();
    RoutineHandle handle = host->StartRoutine(CountFrames(&journal, 2));
    EXPECT_EQ(journal, (Journal{"tick@0"})) << "the first step runs inside StartRoutine";
    EXPECT_TRUE(handle.IsRunning());
    frames.Run(3);
    EXPECT_EQ(journal, (Journal{"tick@0", "tick@1", "counted@2", "counter freed"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutineTest, RoutineStartedDuringAFrameCountsItsWaitFromTheNextFrame)
{
    Host* host = MakeHost();
    frames.Run(2);
    // Started between frames 2 and 3 (as from an Update of frame 2, which is the same moment).
    host->StartRoutine(WaitThenNote(&journal, 0.3f));
    frames.Run(4);
    EXPECT_EQ(journal, (Journal{"done@5"}));
}

namespace {

Routine WaitThisFrameThenNote(Journal* journal)
{
    co_await ThisFrame();
    journal->push_back(AtFrame("resumed"));
}

// Starts a routine that waits for this frame's routine phase, from its Update of frame `frame`.
class StartsInUpdate : public Component {
public:
    Journal* journal = nullptr;
    int64_t frame = 0;
    void Update() override
    {
        if (Time::FrameCount() == frame)
            StartRoutine(WaitThisFrameThenNote(journal));
    }
};

} // namespace

TEST_F(RoutineTest, ThisFrameResumesInTheRoutinePhaseOfTheFrameItWasAwaitedInUnlessThatPhaseHasRun)
{
    auto* starter = GameObject::Create("Starter")->AddComponent<StartsInUpdate>();
    starter->journal = &journal;
    starter->frame = 2;
    frames.Run(3);
    EXPECT_EQ(journal, (Journal{"resumed@2"})) << "from an Update: the same frame's routine phase";

    journal.clear();
    // After frame 3's routine phase, as from the drawing or between frames: the next frame's.
    MakeHost()->StartRoutine(WaitThisFrameThenNote(&journal));
    EXPECT_TRUE(journal.empty()) << "it waits even when awaited first";
    frames.Run(2);
    EXPECT_EQ(journal, (Journal{"resumed@4"}));
}

TEST_F(RoutineTest, WaitUntilChecksAtOnceThenOncePerFrame)
{
    Host* host = MakeHost();
    bool flag = true;
    host->StartRoutine(WaitFor(&journal, &flag));
    EXPECT_EQ(journal, (Journal{"flag seen@0"})) << "a condition already true does not wait";

    journal.clear();
    flag = false;
    host->StartRoutine(WaitFor(&journal, &flag));
    frames.Run(3);
    EXPECT_TRUE(journal.empty());
    flag = true;
    frames.Run(2);
    EXPECT_EQ(journal, (Journal{"flag seen@4"}));
}

TEST_F(RoutineTest, AwaitedChildStartsAtOnceAndItsParentGoesOnWhenItEnds)
{
    Host* host = MakeHost();
    host->StartRoutine(Parent(&journal));
    EXPECT_EQ(journal, (Journal{"parent begins@0", "child begins@0"}));
    frames.Run(4);
    EXPECT_EQ(journal, (Journal{"parent begins@0", "child begins@0", "child ends@2", "child freed", "parent goes on@2",
                           "parent ends@3", "parent freed"}));
}

TEST_F(RoutineTest, StoppingAParentStopsTheChildItAwaits)
{
    Host* host = MakeHost();
    RoutineHandle handle = host->StartRoutine(Parent(&journal));
    frames.Run(1);
    host->StopRoutine(handle);
    EXPECT_EQ(journal, (Journal{"parent begins@0", "child begins@0", "child freed", "parent freed"}))
        << "both frames are freed at once, the child's first";
    EXPECT_FALSE(handle.IsRunning());
    frames.Run(5);
    EXPECT_EQ(journal.size(), 4u) << "neither resumes";
}

TEST_F(RoutineTest, DestroyedOwnerStopsItsRoutinesAndTheirChildren)
{
    Host* host = MakeHost();
    host->StartRoutine(Parent(&journal));
    host->StartRoutine(CountFrames(&journal, 10));
    frames.Run(1);
    journal.clear();
    GameObject::Destroy(&host->Owner());
    frames.Run(1);
    EXPECT_EQ(journal, (Journal{"child freed", "parent freed", "counter freed"}))
        << "a routine of an object being destroyed is not resumed again";
    frames.Run(5);
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsRoutinesDisablingTheComponentDoesNot)
{
    Host* kept = MakeHost("Kept");
    kept->StartRoutine(CountFrames(&journal, 3));
    kept->SetEnabled(false);
    frames.Run(4);
    EXPECT_EQ(journal, (Journal{"tick@0", "tick@1", "tick@2", "counted@3", "counter freed"}));

    journal.clear();
    GameObject* parent = GameObject::Create("Parent");
    Host* child = GameObject::Create("Child", parent)->AddComponent<Host>();
    RoutineHandle handle = child->StartRoutine(CountFrames(&journal, 3));
    parent->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(journal, (Journal{"tick@4", "counter freed"}));
    parent->SetActive(true);
    frames.Run(3);
    EXPECT_EQ(journal.size(), 2u) << "reactivation does not bring a stopped routine back";
}

TEST_F(RoutineTest, RoutineCannotStartOnAnInactiveObject)
{
    testing_support::LogCapture log;
    Host* host = MakeHost("Sleeper");
    host->Owner().SetActive(false);
    RoutineHandle handle = host->StartRoutine(CountFrames(&journal, 1));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(journal.empty()) << "the routine never ran, not even up to its first wait";
    EXPECT_EQ(Routines::RunningCount(), 0);
    EXPECT_TRUE(log.HasErrorContaining("Sleeper"));
}

TEST_F(RoutineTest, StopAllStopsOnlyThatComponentsRoutines)
{
    Host* a = MakeHost("A");
    Host* b = MakeHost("B");
    RoutineHandle first = a->StartRoutine(CountFrames(&journal, 5));
    RoutineHandle second = a->StartRoutine(WaitThenNote(&journal, 1));
    RoutineHandle other = b->StartRoutine(WaitThenNote(&journal, 1));
    a->StopAllRoutines();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
    EXPECT_TRUE(other.IsRunning());
}

namespace {

Routine StopsItself(Journal* journal, RoutineHandle* self)
{
    co_await NextFrame();
    Routines::Stop(*self);
    journal->push_back("runs on to its next wait");
    co_await NextFrame();
    journal->push_back("never");
}

Routine DestroysItsObject(Journal* journal, Component* owner)
{
    Witness witness(journal, "destroyer");
    co_await NextFrame();
    GameObject::DestroyImmediate(&owner->Owner());
    journal->push_back("object gone");
    co_await NextFrame();
    journal->push_back("never");
}

} // namespace

TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextWait)
{
    Host* host = MakeHost();
    RoutineHandle handle;
    handle = host->StartRoutine(StopsItself(&journal, &handle));
    frames.Run(3);
    EXPECT_EQ(journal, (Journal{"runs on to its next wait"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnObjectEndsAtItsNextWait)
{
    Host* host = MakeHost();
    host->StartRoutine(DestroysItsObject(&journal, host));
    frames.Run(3);
    EXPECT_EQ(journal, (Journal{"object gone", "destroyer freed"}));
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutineTest, ErrorOfAChildReachesTheParentAndAnUncaughtErrorIsLogged)
{
    testing_support::LogCapture log;
    Host* host = MakeHost("Table");
    host->StartRoutine(CatchesChild(&journal));
    RoutineHandle failing = host->StartRoutine(Thrower());
    frames.Run(2);
    EXPECT_EQ(journal, (Journal{"caught: Card KH not found in containers!"}));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(log.HasErrorContaining("Card KH not found in containers!"));
    EXPECT_TRUE(log.HasErrorContaining("Table"));
}

TEST_F(RoutineTest, SurvivorKeepsItsRoutinesAcrossASceneSwitch)
{
    SceneManager::Register("Next", [] { GameObject::Create("Fresh"); });
    Host* survivor = MakeHost("Survivor");
    GameObject::DontDestroyOnLoad(&survivor->Owner());
    Host* local = MakeHost("Local");
    RoutineHandle kept = survivor->StartRoutine(CountFrames(&journal, 100));
    RoutineHandle lost = local->StartRoutine(CountFrames(&journal, 100));
    SceneManager::LoadScene("Next");
    frames.Run(2);
    EXPECT_TRUE(kept.IsRunning());
    EXPECT_FALSE(lost.IsRunning());
}
