#pragma once

#include "support/TempFolder.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "retention/DailyBonus.h"
#include "retention/LocalNotifications.h"
#include "ui/Localization.h"

#include "engine/base/SettingsStore.h"
#include "engine/core/Resources.h"
#include "engine/core/SystemInfo.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace testing_support {

// A fresh process's view of the player data and the resources: the main settings store over an empty
// data folder, the resources folder pointing at an empty temporary folder, the cached text assets dropped,
// the caches of GameData, GameConfig, Localization, DailyBonus and LocalNotifications forgotten, and the
// system language English (as "--lang en", so no test depends on the machine's locale). Everything is put
// back when it goes.
class DataSandbox {
public:
    DataSandbox() : previousResources(engine::Resources::Root())
    {
        OpenStore();
        engine::Resources::SetRoot(resources.Path());
        ForgetCaches();
    }
    ~DataSandbox()
    {
        ForgetCaches();
        engine::SystemInfo::SetLanguageOverride(std::nullopt);
        engine::SettingsStore::SetMain(nullptr);
        engine::Resources::SetRoot(previousResources);
    }
    DataSandbox(const DataSandbox&) = delete;
    DataSandbox& operator=(const DataSandbox&) = delete;

    // Writes a text asset: WriteResource("GameConfig", "{...}") makes <resources>/GameConfig.json. An asset
    // that was already loaded is cached: write before the first load, or Restart.
    void WriteResource(const std::string& path, const std::string& text) const
    {
        const std::filesystem::path file = resources.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Writes the store to disk and opens a new store over the same folder, with the caches forgotten: what
    // the next process of the game would see.
    void Restart()
    {
        engine::SettingsStore::Main().Flush();
        OpenStore();
        ForgetCaches();
    }

    engine::SettingsStore& Store() const { return engine::SettingsStore::Main(); }
    const std::filesystem::path& DataFolder() const { return data.Path(); }
    const std::filesystem::path& ResourcesFolder() const { return resources.Path(); }

private:
    void OpenStore() { engine::SettingsStore::OpenMain(data.Path()); }
    static void ForgetCaches()
    {
        engine::Resources::UnloadUnusedAssets();
        engine::SystemInfo::SetLanguageOverride("en");
        klondike::GameData::Unload();
        klondike::GameConfig::Unload();
        klondike::Localization::Unload();
        klondike::DailyBonus::Reset();
        klondike::LocalNotifications::Reset();
    }

    TempFolder data;
    TempFolder resources;
    std::filesystem::path previousResources;
};

} // namespace testing_support
