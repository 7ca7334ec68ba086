#pragma once

#include "data/StoredRecord.h"
#include "engine/base/SettingsStore.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace klondike {

// Holder of one persistent record of type T (a plain record with ENGINE_JSON_RECORD), stored as compact
// JSON text under a fixed key of the main settings store. The record is loaded at the first access and
// then kept in memory; every ModifyData and Save writes the whole record back (an ordinary write, on disk
// by the end of the frame), SaveOnDisk also flushes the store.
//
//     static DataHolder<Data> holder("AppRate", [](Data& d) { d.AttemptsSkip = 8; });
//     if (holder.D().NeverShow) ...
//     holder.M([](Data& d) { d.NeverShow = true; });
//
// A stored text that is not a JSON object is kept aside under the key + ".bad", logged, and replaced by a
// new record (see StoredRecord). Main thread only.
template <class T>
class DataHolder {
public:
    using Modify = std::function<void(T&)>;

    explicit DataHolder(std::string prefsTag, Modify setDefaultFunc = {})
        : prefsTag(std::move(prefsTag)), setDefaultFunc(std::move(setDefaultFunc))
    {
    }

    // The cached record; on first use the stored one, else a new record prepared by the defaults action
    // (which is not stored until the first ModifyData or Save). A loaded record skips the defaults action.
    T& GetData()
    {
        if (cache)
            return *cache;
        cache = StoredRecord::Read<T>(engine::SettingsStore::Main(), prefsTag);
        if (!cache) {
            cache.emplace();
            if (setDefaultFunc)
                setDefaultFunc(*cache);
        }
        return *cache;
    }
    T& D() { return GetData(); }

    // Calls modify with the record, then writes the whole record under the key.
    void ModifyData(const Modify& modify)
    {
        T& record = GetData();
        if (modify)
            modify(record);
        StoredRecord::Write(engine::SettingsStore::Main(), prefsTag, record);
    }
    void M(const Modify& modify) { ModifyData(modify); }

    void Save() { ModifyData({}); }
    void SaveOnDisk()
    {
        Save();
        engine::SettingsStore::Main().Flush();
    }

    const std::string& PrefsTag() const { return prefsTag; }

    // Forgets the cached record, so the next access loads it again as a new process would (tests, and a
    // store that was replaced).
    void Forget() { cache.reset(); }

private:
    std::string prefsTag;
    std::optional<T> cache;
    Modify setDefaultFunc;
};

} // namespace klondike
