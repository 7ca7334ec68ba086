#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace klondike {

struct GameConfig;
struct DailyBonusConfig;
struct AppRateConfig;
struct LocalNotificationsConfig;
struct SharingConfig;
struct LocalizationConfig;

struct ConfigProblem {
    enum class Severity {
        Error,   // the game would misbehave: start-up refuses to go on
        Warning, // a text would show in English or as its tag: logged
    };
    std::string File;   // relative to the resources folder: "GameConfig.json"
    std::string Reason;
    Severity Level = Severity::Error;

    // "GameConfig.json: Backgrounds is empty"
    std::string ToString() const;
};

// The start-up check of the configuration files and localization tables of a resources folder. The game
// loads these files lazily and cannot do without them (a missing catalogue would leave nothing to fall
// back to), so main runs this first and refuses to start when it reports an error.
//
// It reports, with the file and the reason: a missing file, a file that is not a JSON object, every value
// that does not reach its record (unknown key, wrong type), every broken invariant of a record (below),
// and the localization tables' faults (duplicate or missing tags, tags missing from a translation,
// placeholders that differ from the English text, config tags without an English text).
class ConfigCheck {
public:
    static std::vector<ConfigProblem> Run(const std::filesystem::path& resourcesFolder);
    static bool HasErrors(const std::vector<ConfigProblem>& problems);

    // The broken invariants of one record, one line each; empty when it is sound. For GameConfig: each
    // catalogue holds at least one entry, every entry's Type agrees with its list, names are non-empty,
    // plain file names and unique across the three lists, prices are not negative, backgrounds have an
    // icon and a template, and the tuning values lie in their ranges.
    static std::vector<std::string> Check(const GameConfig& config);
    static std::vector<std::string> Check(const DailyBonusConfig& config);
    static std::vector<std::string> Check(const AppRateConfig& config);
    static std::vector<std::string> Check(const LocalNotificationsConfig& config);
    static std::vector<std::string> Check(const SharingConfig& config);
    static std::vector<std::string> Check(const LocalizationConfig& config);

    // The backgrounds whose Template names no registered background (BackgroundTemplates); for main to run
    // once the scene assembly has registered them.
    static std::vector<std::string> CheckBackgroundTemplates(const GameConfig& config);

    // The pictures the catalogue needs that the resources folder lacks: each background's Icon, each card
    // back "CardBacks/<Name>", and the 52 cards "CardFaces/<Name>/<short name>" of each card face (PNG
    // files). For the assembled folder the game runs from (the hand-written resources/ holds no art).
    static std::vector<std::string> CheckArt(const GameConfig& config, const std::filesystem::path& resourcesFolder);
};

} // namespace klondike
