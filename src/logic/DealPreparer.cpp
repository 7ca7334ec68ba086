#include "logic/DealPreparer.h"

#include <algorithm>

namespace klondike {

DealPreparer::DealPreparer(WinnableDealOptions settings, int32_t readyCount)
    : options(std::move(settings)), ahead(static_cast<size_t>(std::max(1, readyCount))),
      worker([this](std::stop_token stop) { Prepare(stop); })
{
}

DealPreparer::~DealPreparer()
{
    worker.request_stop(); // wakes the wait below and stops a running solve
    changed.notify_all();
}

WinnableDealResult DealPreparer::Take()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !ready.empty(); });
    return TakeFront(lock);
}

std::optional<WinnableDealResult> DealPreparer::TakeWithin(std::chrono::milliseconds wait)
{
    std::unique_lock lock(mutex);
    if (!changed.wait_for(lock, wait, [this] { return !ready.empty(); }))
        return std::nullopt;
    return TakeFront(lock);
}

WinnableDealResult DealPreparer::TakeFront(std::unique_lock<std::mutex>& lock)
{
    WinnableDealResult deal = std::move(ready.front());
    ready.pop_front();
    lock.unlock();
    changed.notify_all(); // the preparing thread makes the next one
    return deal;
}

bool DealPreparer::HasReady() const
{
    std::lock_guard lock(mutex);
    return !ready.empty();
}

void DealPreparer::Prepare(std::stop_token stop)
{
    while (!stop.stop_requested()) {
        {
            std::unique_lock lock(mutex);
            if (!engine::WaitUnlessStopped(changed, lock, stop, [this] { return ready.size() < ahead; }))
                return; // stop requested
        }
        WinnableDealResult deal = WinnableDeal::Make(options, stop);
        if (stop.stop_requested())
            return;
        {
            std::lock_guard lock(mutex);
            ready.push_back(std::move(deal));
        }
        changed.notify_all();
    }
}

} // namespace klondike
