#pragma once

#include "themes/ThemeItemConfig.h"

#include "engine/base/Json.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace klondike {

// The game's tuning values and the three theme catalogues, read from the text asset "GameConfig"
// (<resources>/GameConfig.json) and never changed at run time. The first entry of each catalogue is the default item
// of its kind and is owned from the first start; names are unique across the three catalogues.
struct GameConfig {
    static constexpr std::string_view TypeName = "GameConfig";
    static constexpr std::string_view ResourcePath = "GameConfig";

    float DropRange = 1.0f;                // world units (x, y): release point to a legal pile's tail position
    float CardMoveTime = 0.2f;             // seconds of a card view's move in normal play
    float CardMoveTimeAutocomplete = 0.075f; // seconds of a move during autocomplete; also the pause between steps
    float CardLowMoveThreshold = 1.0f;     // world units; a move up to this long is a "low" move
    int32_t CoinsForFinishRandom = 20;     // coins for winning a random deal
    int32_t CoinsForFinishWinning = 10;    // coins for winning a deal made to be winnable
    std::vector<ThemeBackgroundConfig> Backgrounds;
    std::vector<ThemeCardConfig> CardFaces;
    std::vector<ThemeCardConfig> CardBacks;
    std::string PrivacyLink;               // the policy's page: a file name under the resources folder, or an address
    float InterstitialProbability = 0.0f;  // 0 to 1: chance that an interstitial attempt past the grace count shows one
    int32_t InterstitialSkipTimes = 0;     // interstitial attempts skipped on a new install

    // The loaded asset, or nullptr when the file is missing or unreadable; the load is tried again at the
    // next access. A missing file is not logged (the start-up check reports it); an unreadable one is,
    // once per process.
    static const GameConfig* Config();
    // The loaded asset, or a record of the defaults above while it cannot be loaded: what the tuning
    // values are read from during play.
    static const GameConfig& ConfigOrDefaults();
    // Forgets the loaded asset (tests).
    static void Unload();

    // Whether some entry of that catalogue has exactly this name.
    bool HasBackground(std::string_view themeName) const;
    bool HasCardBack(std::string_view themeName) const;
    bool HasCardFace(std::string_view themeName) const;

    // The address to open for the privacy policy: PrivacyLink itself when it is an address ("https://...",
    // "file://..."), otherwise the file:// address of that page in the given resources folder.
    std::string PrivacyAddress(const std::filesystem::path& resourcesFolder) const;
    // The same in the resources folder in use.
    std::string PrivacyAddress() const;
};

ENGINE_JSON_RECORD(GameConfig, DropRange, CardMoveTime, CardMoveTimeAutocomplete, CardLowMoveThreshold,
    CoinsForFinishRandom, CoinsForFinishWinning, Backgrounds, CardFaces, CardBacks, PrivacyLink,
    InterstitialProbability, InterstitialSkipTimes)

// "file://" followed by the absolute path, with every byte outside the unreserved set and "/" written as %XX.
std::string FileAddress(const std::filesystem::path& file);

} // namespace klondike
