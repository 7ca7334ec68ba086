#include "retention/OpenUrlHelper.h"

#include "engine/base/Log.h"
#include "engine/core/AppServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace klondike {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

std::string OpenUrlHelper::MarketAddress()
{
    return fmt::format("market://details?id={}", engine::AppServices::PackageId);
}

std::string OpenUrlHelper::WebStoreAddress()
{
    return fmt::format("https://play.google.com/store/apps/details?id={}", engine::AppServices::PackageId);
}

bool OpenUrlHelper::OpenMarketPage()
{
    if (engine::AppServices::OpenUrl(MarketAddress()))
        return true;
    engine::Log::Info("OpenUrlHelper: the store app could not be opened; opening the store's web page");
    return OpenWebPage(WebStoreAddress());
}

bool OpenUrlHelper::OpenWebPage(std::string_view url)
{
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) {
        engine::Log::Error(fmt::format("OpenUrlHelper: '{}' is not a web address", url));
        return false;
    }
    return engine::AppServices::OpenUrl(url);
}

} // namespace klondike
