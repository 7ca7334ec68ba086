#pragma once

#include <filesystem>

namespace engine {

// Where the stored data lasts. On the desktop a synced file in the data folder is on disk already. In a
// browser the data folder is a folder in memory over the page's IndexedDB: the page mounts it and loads
// it from IndexedDB before main runs (web/page/storage.js), and every finished write asks the browser to
// copy the folder's changes back, so a tab closed after a write loses nothing.
struct LastingStorage {
    // The data folder of the browser page; empty on the desktop, where the system's preference folder is.
    static std::filesystem::path BrowserDataFolder();
    // Called once a write in the data folder is complete (after its rename). Any thread; returns at once.
    static void AfterWrite();
};

} // namespace engine
