#include "data/GameConfig.h"

#include "data/ConfigFile.h"

#include "engine/base/Log.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

namespace klondike {
namespace {

struct ConfigSlot {
    std::optional<GameConfig> cache;
    bool reportedBrokenFile = false;
};

ConfigSlot& Slot()
{
    static ConfigSlot slot;
    return slot;
}

template <class Item>
bool HasName(const std::vector<Item>& items, std::string_view name)
{
    return std::any_of(items.begin(), items.end(), [name](const Item& item) { return item.Name == name; });
}

bool IsAddress(std::string_view link)
{
    const size_t colon = link.find("://");
    if (colon == std::string_view::npos || colon == 0)
        return false;
    return std::all_of(link.begin(), link.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
            c == '.';
    });
}

} // namespace

const GameConfig* GameConfig::Config()
{
    ConfigSlot& slot = Slot();
    if (slot.cache)
        return &*slot.cache;
    const std::optional<std::string> text = engine::Resources::LoadText(ResourcePath);
    if (!text)
        return nullptr;
    engine::Result<ConfigFile::Parsed<GameConfig>> result = ConfigFile::Parse<GameConfig>(*text);
    if (!result) {
        if (!slot.reportedBrokenFile)
            engine::Log::Error(fmt::format("Config {} cannot be read: {}", ResourcePath, result.error()));
        slot.reportedBrokenFile = true;
        return nullptr;
    }
    slot.cache = std::move(result->Record);
    return &*slot.cache;
}

const GameConfig& GameConfig::ConfigOrDefaults()
{
    static const GameConfig defaults;
    const GameConfig* config = Config();
    return config ? *config : defaults;
}

void GameConfig::Unload()
{
    Slot() = ConfigSlot{};
}

bool GameConfig::HasBackground(std::string_view themeName) const
{
    return HasName(Backgrounds, themeName);
}

bool GameConfig::HasCardBack(std::string_view themeName) const
{
    return HasName(CardBacks, themeName);
}

bool GameConfig::HasCardFace(std::string_view themeName) const
{
    return HasName(CardFaces, themeName);
}

std::string GameConfig::PrivacyAddress(const std::filesystem::path& resourcesFolder) const
{
    if (IsAddress(PrivacyLink))
        return PrivacyLink;
    return FileAddress(resourcesFolder / PrivacyLink);
}

std::string GameConfig::PrivacyAddress() const
{
    return PrivacyAddress(engine::Resources::Root());
}

std::string FileAddress(const std::filesystem::path& file)
{
    const std::string path = std::filesystem::absolute(file).lexically_normal().generic_string();
    std::string address = "file://";
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~' || c == '/';
        if (plain)
            address += static_cast<char>(c);
        else
            address += fmt::format("%{:02X}", c);
    }
    return address;
}

} // namespace klondike
