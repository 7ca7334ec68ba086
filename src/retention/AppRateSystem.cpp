/*
 * Keeps the countdown to the next rating question in a stored record and changes it through the
 * holder's M. TryToShowPanel counts occasions and restarts the count when it says yes; the replies
 * then replace that count or set NeverShow, which ends the questions.
 */
#include "retention/AppRateSystem.h"

#include "data/DataHolder.h"
#include "retention/OpenUrlHelper.h"

#include "engine/base/Log.h"

namespace klondike {
namespace {

DataHolder<AppRateSystem::Data>& Holder()
{
    static DataHolder<AppRateSystem::Data> holder(AppRateSystem::PrefsTag, [](AppRateSystem::Data& data) {
        data.AttemptsSkip = AppRateSystem::Config().DefaultAttemptsSkip;
    });
    return holder;
}

} // namespace

const AppRateConfig& AppRateSystem::Config()
{
    // Static, so the returned reference stays valid when the defaults stand in for the file.
    static const AppRateConfig defaults;
    const AppRateConfig* config = AppRateConfig::Config();
    return config ? *config : defaults;
}

const AppRateSystem::Data& AppRateSystem::Info() { return Holder().D(); }

bool AppRateSystem::TryToShowPanel()
{
    if (Info().NeverShow)
        return false;
    // With a count of 8, eight calls return false while it falls to 0; the ninth returns true and
    // sets it to 8 again. Restarting before any answer means an abandoned exchange still waits its
    // full turn.
    if (Info().AttemptsSkip <= 0) {
        const int32_t next = Config().DefaultAttemptsSkip;
        Holder().M([next](Data& data) { data.AttemptsSkip = next; });
        return true;
    }
    Holder().M([](Data& data) { --data.AttemptsSkip; });
    return false;
}

bool AppRateSystem::ReplyRate()
{
    if (!OpenUrlHelper::OpenMarketPage()) {
        engine::Log::Error("AppRateSystem: the store page could not be opened; the player will be asked again");
        return false;
    }
    Holder().M([](Data& data) { data.NeverShow = true; });
    return true;
}

void AppRateSystem::ReplyEnjoyNotRate()
{
    // Replaces the default count set when the question was asked: with 10, ten occasions pass and
    // the eleventh asks.
    const int32_t next = Config().AttemptsIfEnjoy;
    Holder().M([next](Data& data) { data.AttemptsSkip = next; });
}

void AppRateSystem::ReplyNotEnjoyNotRate()
{
    const int32_t next = Config().AttemptsIfNotEnjoy;
    Holder().M([next](Data& data) { data.AttemptsSkip = next; });
}

void AppRateSystem::Forget() { Holder().Forget(); }

} // namespace klondike
