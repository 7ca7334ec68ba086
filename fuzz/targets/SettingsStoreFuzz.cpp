// The store file: prefs.json as a whole, opened by the real store in a scratch folder. A file that is not
// taken whole must be kept aside unchanged; every string value of a readable object must be read; what the
// store writes must open again to the same file.
#include "FuzzSupport.h"

#include "engine/base/Json.h"
#include "engine/base/SettingsStore.h"

#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file as a plain JSON reader sees it, when it is an object whose every value is a string.
std::optional<nlohmann::json> ObjectOfStrings(const std::string& text)
{
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    for (const auto& [key, value] : json.items())
        if (!value.is_string())
            return std::nullopt;
    return json;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    const fs::path folder = fuzz::ScratchFolder() / "store";
    fs::remove_all(folder);
    const std::string text(fuzz::Text(data, size));
    fuzz::WriteFile(folder / engine::SettingsStore::FileName, text);

    std::string written;
    {
        engine::SettingsStore store(folder);
        if (const std::optional<fs::path> aside = store.KeptAsideFile())
            FUZZ_EXPECT(ReadFile(*aside) == text, "a file kept aside is kept unchanged", text);
        if (const std::optional<nlohmann::json> json = ObjectOfStrings(text)) {
            FUZZ_EXPECT(!store.KeptAsideFile(), "an object of strings is not kept aside", text);
            for (const auto& [key, value] : json->items())
                FUZZ_EXPECT(store.GetString(key) == value.get<std::string>(), "every string value is read",
                    text + "\nkey " + key);
        }
        FUZZ_EXPECT(store.Flush(), "the store writes its file", text);
        written = ReadFile(store.FilePath());
    }
    engine::SettingsStore reopened(folder);
    FUZZ_EXPECT(!reopened.KeptAsideFile(), "the file the store wrote opens", text + "\nwritten as\n" + written);
    FUZZ_EXPECT(reopened.Flush(), "the store writes its file again", written);
    FUZZ_EXPECT(ReadFile(reopened.FilePath()) == written, "the file the store wrote reads back the same",
        text + "\nwritten as\n" + written);
    return 0;
}
