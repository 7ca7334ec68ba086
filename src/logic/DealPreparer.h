#pragma once

#include "logic/WinnableDeal.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace klondike {

// Prepares proven-winnable deals (WinnableDeal::Make) on a thread of its own, so that starting a new
// winnable round is instant: the next deal is made and proven while the player plays. Take() is safe
// from any thread. The destructor stops the thread promptly (a running solve is abandoned).
//
// The deals come from the process-wide random generator, on the preparing thread: with a fixed seed
// they are repeatable only while nothing else draws random numbers at the same time.
class DealPreparer {
public:
    // Starts preparing at once; keeps `readyCount` deals (at least one) ready.
    explicit DealPreparer(WinnableDealOptions settings = {}, int32_t readyCount = 1);
    ~DealPreparer();
    DealPreparer(const DealPreparer&) = delete;
    DealPreparer& operator=(const DealPreparer&) = delete;

    // The oldest prepared deal; waits only while none is ready yet. Preparing the next one starts at
    // once.
    WinnableDealResult Take();
    // The same, but waits at most `wait`: none when no deal was ready by then.
    std::optional<WinnableDealResult> TakeWithin(std::chrono::milliseconds wait);
    // A deal is ready: Take() returns at once.
    bool HasReady() const;

private:
    void Prepare(std::stop_token stop);
    // Takes the oldest ready deal and lets the lock go.
    WinnableDealResult TakeFront(std::unique_lock<std::mutex>& lock);

    const WinnableDealOptions options;
    const size_t ahead;
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<WinnableDealResult> ready;
    std::jthread worker; // last: starts once everything above exists, and is joined first
};

} // namespace klondike
