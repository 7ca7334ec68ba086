#pragma once

#include <string>
#include <string_view>

namespace klondike {

// Opens the game's page in the store, and web pages. The store app's address ("market://...") cannot be
// opened everywhere (a desktop has no store app, a phone may lack one); then the store's web page is
// opened instead, so the player still gets to the game's page.
struct OpenUrlHelper {
    // "market://details?id=" and the app's package id.
    static std::string MarketAddress();
    // The store's web page of the game.
    static std::string WebStoreAddress();

    // The store app's page of the game, else its web page; true when one of them was opened.
    static bool OpenMarketPage();
    // An http or https address; true when it was opened. Another scheme is refused and logged.
    static bool OpenWebPage(std::string_view url);
};

} // namespace klondike
