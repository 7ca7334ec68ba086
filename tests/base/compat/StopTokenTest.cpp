/*
 * Checks the compat stop types and the wait helper built on them. A source hands out tokens; a
 * request on the source shows in its tokens and runs the callbacks registered through them. A
 * jthread passes a token to its function, and its destructor requests the stop and joins.
 */
#include "engine/base/compat/StopToken.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

namespace compat = engine::compat;
using namespace std::chrono_literals;

TEST(StopTokenTest, ARequestReachesEveryTokenOnceAndRunsCallbacks)
{
    compat::stop_source source;
    const compat::stop_token token = source.get_token();
    EXPECT_TRUE(token.stop_possible());
    EXPECT_FALSE(token.stop_requested());
    int runs = 0;
    const compat::stop_callback counted(token, [&runs] { ++runs; });
    EXPECT_TRUE(source.request_stop());
    EXPECT_FALSE(source.request_stop()); // only the first request counts
    EXPECT_TRUE(token.stop_requested());
    EXPECT_EQ(runs, 1);

    // Registered after the request: runs at once.
    bool late = false;
    const compat::stop_callback afterwards(token, [&late] { late = true; });
    EXPECT_TRUE(late);
}

TEST(StopTokenTest, AnUnregisteredCallbackNeverRuns)
{
    compat::stop_source source;
    bool ran = false;
    {
        // The callback object unregisters itself when this block ends, before the request is made.
        const compat::stop_callback gone(source.get_token(), [&ran] { ran = true; });
    }
    source.request_stop();
    EXPECT_FALSE(ran);
}

TEST(StopTokenTest, ATokenWithoutSourcesCannotBeStopped)
{
    EXPECT_FALSE(compat::stop_token().stop_possible());
    compat::stop_token token;
    {
        compat::stop_source source;
        token = source.get_token();
        EXPECT_TRUE(token.stop_possible());
    }
    // The only source is gone and made no request, so nobody can ask for a stop any more.
    EXPECT_FALSE(token.stop_possible());
    EXPECT_FALSE(compat::stop_source(compat::nostopstate).stop_possible());
}

TEST(StopTokenTest, AThreadIsAskedToStopAndJoinedWhenDestroyed)
{
    // Declared outside the block so that it outlives the thread, which writes to it until the
    // join.
    std::atomic<bool> stopped = false;
    {
        compat::jthread worker([&stopped](compat::stop_token stop) {
            while (!stop.stop_requested())
                std::this_thread::sleep_for(1ms);
            stopped = true;
        });
        EXPECT_TRUE(worker.joinable());
    }
    EXPECT_TRUE(stopped);
}

TEST(StopTokenTest, ARequestWakesAWait)
{
    std::mutex mutex;
    std::condition_variable_any changed;
    std::atomic<bool> woken = false;
    // Starts as true, so the false checked at the end must come from the wait.
    bool result = true;
    compat::jthread waiter([&](compat::stop_token stop) {
        std::unique_lock lock(mutex);
        // The condition never holds and nobody notifies, so only the stop request can end this
        // wait.
        result = compat::WaitUnlessStopped(changed, lock, stop, [] { return false; });
        woken = true;
    });
    // Gives the waiter time to begin waiting. Should it start later, the request is already there
    // and the result is the same.
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(woken);
    waiter.request_stop();
    // The join also makes it valid to read result here, as it is a plain bool written by the other
    // thread.
    waiter.join();
    EXPECT_TRUE(woken);
    EXPECT_FALSE(result);
}

} // namespace
