#include "engine/base/LastingStorage.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine {

#if defined(__EMSCRIPTEN__)

std::filesystem::path LastingStorage::BrowserDataFolder()
{
    return "/data"; // the mount point in web/page/storage.js
}

void LastingStorage::AfterWrite()
{
    // IndexedDB is reached from the page's main thread only; the page joins requests made while one copy
    // runs into the next.
    MAIN_THREAD_ASYNC_EM_ASM({ Module.saveDataFolder(); });
}

#else

std::filesystem::path LastingStorage::BrowserDataFolder()
{
    return {};
}

void LastingStorage::AfterWrite() {}

#endif

} // namespace engine
