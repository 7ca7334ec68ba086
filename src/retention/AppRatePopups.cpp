/*
 * Runs the rating exchange as a chain of popup callbacks around one process-wide record. TryToShow
 * lets AppRateSystem count the occasion, stores the caller's continuation and puts the first
 * question; its answer queues a second one, and the answer to that goes to AppRateSystem before
 * the continuation runs. An exchange that has started ends in InvokeFinishCallback, or in Reset,
 * which drops the continuation unrun.
 */
#include "retention/AppRatePopups.h"

#include "retention/AppRateSystem.h"
#include "ui/PopupSystem.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"

#include <fmt/format.h>

#include <utility>

namespace klondike {
namespace {

struct Exchange {
    bool asking = false;
    std::function<void()> finishCallback;
    engine::Ref<PopupSystem> popups; // whose queue asks; gone when the scene was left during the exchange
};

Exchange& Current()
{
    static Exchange exchange;
    return exchange;
}

} // namespace

bool AppRatePopups::TryToShow(std::function<void()> onFinish)
{
    if (Current().asking && !Current().popups) {
        // The scene was left while a question was open: that exchange and its continuation went with it.
        Reset();
    }
    // A request turned away here or for want of a popup system returns before AppRateSystem is
    // asked, so it does not use up an occasion.
    if (Current().asking) {
        engine::Log::Info("AppRatePopups: a rating question is open already; this request asks nothing");
        if (onFinish)
            onFinish();
        return false;
    }
    if (!PopupSystem::Instance()) {
        engine::Log::Error("Add PopupSystem to the hierarchy!");
        if (onFinish)
            onFinish();
        return false;
    }
    const bool show = AppRateSystem::TryToShowPanel();
    // The count is read after the decision: when the question is due, the log shows the restarted
    // count, not the 0 that triggered it.
    engine::Log::Info(fmt::format("Try show {} {}", AppRateSystem::Info().AttemptsSkip, show ? "True" : "False"));
    if (!show) {
        if (onFinish)
            onFinish();
        return false;
    }
    // The record must be complete before Show, which can end the exchange at once through
    // InvokeFinishCallback; filled in afterwards, it would stay marked as asking.
    Current().asking = true;
    Current().finishCallback = std::move(onFinish);
    Current().popups = PopupSystem::Instance();
    Show();
    return true;
}

bool AppRatePopups::IsAsking() { return Current().asking && Current().popups; }

void AppRatePopups::Show()
{
    const AppRateConfig* config = AppRateConfig::Config();
    PopupSystem* popups = PopupSystem::Instance();
    if (!config || !popups) {
        InvokeFinishCallback();
        return;
    }
    popups->Question(config->FirstText, config->FirstButtonYes, config->FirstButtonNo,
        [] {
            // This runs when the answer arrives, not when the question is queued, so the popup
            // system is looked up anew.
            const AppRateConfig& c = AppRateSystem::Config();
            if (PopupSystem* queue = PopupSystem::Instance())
                queue->Question(c.SecondYesText, c.SecondYesButtonYes, c.SecondYesButtonNo, Rate, EnjoyNotRate);
            else
                InvokeFinishCallback();
        },
        [] {
            const AppRateConfig& c = AppRateSystem::Config();
            if (PopupSystem* queue = PopupSystem::Instance())
                queue->Question(c.SecondNoText, c.SecondNoButtonYes, c.SecondNoButtonNo, Rate, NotEnjoyNotRate);
            else
                InvokeFinishCallback();
        });
}

void AppRatePopups::Rate()
{
    // The exchange ends whether or not the store page opened; the result matters only to the
    // stored record.
    AppRateSystem::ReplyRate();
    InvokeFinishCallback();
}

void AppRatePopups::EnjoyNotRate()
{
    AppRateSystem::ReplyEnjoyNotRate();
    InvokeFinishCallback();
}

void AppRatePopups::NotEnjoyNotRate()
{
    AppRateSystem::ReplyNotEnjoyNotRate();
    // The continuation is handed to the thanks popup, so the exchange still counts as open until
    // that popup calls back.
    if (PopupSystem* popups = PopupSystem::Instance())
        popups->Inform("rate_not_enjoy_thanks", "button_ok", InvokeFinishCallback);
    else
        InvokeFinishCallback();
}

void AppRatePopups::InvokeFinishCallback()
{
    Exchange& exchange = Current();
    exchange.asking = false;
    exchange.popups = {};
    // Moving the function into a local keeps it alive while it runs, even if it starts a new
    // exchange that fills the stored slot. A repeated call finds the slot empty and runs nothing.
    std::function<void()> finish = std::exchange(exchange.finishCallback, {});
    if (finish)
        finish();
}

void AppRatePopups::Reset() { Current() = {}; }

} // namespace klondike
