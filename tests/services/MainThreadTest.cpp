#include "services/MainThread.h"

#include "support/FixedFrames.h"
#include "support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using engine::GameObject;
using engine::Ref;
using klondike::MainThread;

namespace {

Ref<GameObject> SpawnMainThread(const std::string& name)
{
    GameObject* object = GameObject::Create(name);
    Ref<GameObject> handle(object);
    object->AddComponent<MainThread>();
    return handle;
}

class MainThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(MainThread::PendingCount(), 0u) << "an earlier test left work in the queue";
        dispatcher = SpawnMainThread("MainThread");
    }

    testing_support::FixedFrames frames;
    testing_support::LogCapture log;
    Ref<GameObject> dispatcher;
    std::vector<std::string> ran; // touched by the queued actions only, so on the main thread
};

} // namespace

TEST_F(MainThreadTest, ActionsFromOtherThreadsRunInTheNextFrameInTheOrderQueued)
{
    std::thread([this] {
        MainThread::Run([this] { ran.push_back("first"); });
        MainThread::Run([this] { ran.push_back("second"); });
    }).join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(MainThread::PendingCount(), 2u);

    frames.Run();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(MainThread::PendingCount(), 0u);
    frames.Run();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(MainThreadTest, ProducersRunningWhileFramesRunLoseNothingAndKeepTheirOrder)
{
    constexpr int PerProducer = 2000;
    std::vector<std::vector<int>> seen(3);
    std::atomic<int> producing{static_cast<int>(seen.size())};
    std::vector<std::thread> producers;
    for (size_t p = 0; p < seen.size(); ++p) {
        producers.emplace_back([&seen, &producing, p] {
            for (int i = 0; i < PerProducer; ++i)
                MainThread::Run([&seen, p, i] { seen[p].push_back(i); });
            --producing;
        });
    }
    while (producing > 0 || MainThread::PendingCount() > 0)
        frames.Run();
    for (std::thread& producer : producers)
        producer.join();

    for (size_t p = 0; p < seen.size(); ++p) {
        SCOPED_TRACE(p);
        ASSERT_EQ(seen[p].size(), static_cast<size_t>(PerProducer));
        for (int i = 0; i < PerProducer; ++i)
            ASSERT_EQ(seen[p][i], i);
    }
}

TEST_F(MainThreadTest, AnActionMayQueueAnotherWhichRunsInTheNextFrame)
{
    MainThread::Run([this] {
        ran.push_back("outer");
        MainThread::Run([this] { ran.push_back("inner"); });
    });
    frames.Run();
    EXPECT_EQ(ran, std::vector<std::string>{"outer"});
    EXPECT_EQ(MainThread::PendingCount(), 1u);
    frames.Run();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(MainThreadTest, AThrowingActionIsLoggedOnceAndTheOthersStillRun)
{
    MainThread::Run([this] { ran.push_back("before"); });
    MainThread::Run([] { throw std::runtime_error("ad callback broke"); });
    MainThread::Run([] { throw 7; });
    MainThread::Run([this] { ran.push_back("after"); });
    frames.Run();
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(log.errors, (std::vector<std::string>{
                              "MainThread: a queued action failed: ad callback broke",
                              "MainThread: a queued action failed with an unknown exception",
                          }));
    frames.Run(); // it is not run again
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(MainThreadTest, OneDispatcherServesTheProcessAcrossSceneLoads)
{
    engine::SceneManager::Register("Next", [] {});
    engine::SceneManager::LoadScene("Next");
    frames.Run();
    ASSERT_TRUE(dispatcher);
    EXPECT_EQ(dispatcher->GetScene(), &engine::SceneManager::PersistentScene());

    // The next scene brings its own; it removes its object at once and the first one keeps the queue.
    Ref<GameObject> duplicate = SpawnMainThread("MainThread (scene copy)");
    EXPECT_FALSE(duplicate);
    MainThread::Run([this] { ran.push_back("once"); });
    frames.Run();
    EXPECT_EQ(ran, std::vector<std::string>{"once"});
}

TEST(MainThreadWithoutDispatcherTest, NothingRunsUntilADispatcherExists)
{
    testing_support::FixedFrames frames;
    int runs = 0;
    MainThread::Run([&runs] { ++runs; });
    frames.Run(3);
    EXPECT_EQ(runs, 0);
    SpawnMainThread("MainThread");
    frames.Run();
    EXPECT_EQ(runs, 1);
}
