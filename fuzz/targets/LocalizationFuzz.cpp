// A localization table: the input as the English table of a scratch resources folder (beside the shipped
// German and Russian ones), loaded as the game loads it, every tag looked up, and the start-up check run
// over the folder (which compares the tables' tags and placeholders).
#include "FuzzSupport.h"

#include "data/ConfigCheck.h"
#include "engine/core/Resources.h"
#include "ui/Localization.h"

#include <string>

namespace fs = std::filesystem;
using klondike::Localization;

namespace {

fs::path TableFile(const fs::path& folder, const std::string& lang)
{
    return folder / (Localization::TablePath(lang) + ".json");
}

bool CopyShippedTranslations()
{
    for (const std::string lang : {"de", "ru"}) {
        const fs::path file = TableFile(fuzz::ScratchFolder(), lang);
        fs::create_directories(file.parent_path());
        fs::copy_file(TableFile(KLONDIKE_SOURCE_DIR "/resources", lang), file, fs::copy_options::overwrite_existing);
    }
    engine::Resources::SetRoot(fuzz::ScratchFolder());
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    static const bool prepared = CopyShippedTranslations();
    (void)prepared;
    const std::string text(fuzz::Text(data, size));
    fuzz::WriteFile(TableFile(fuzz::ScratchFolder(), "en"), text);
    engine::Resources::Reset();
    Localization::Unload();

    Localization::Table table;
    (void)Localization::ReadTable(text, table);
    Localization::Load(engine::SystemLanguage::English);
    for (const auto& [tag, entry] : table)
        FUZZ_EXPECT(Localization::Get(tag) == entry, "every tag of the table gives its text", text + "\ntag " + tag);
    (void)klondike::ConfigCheck::Run(fuzz::ScratchFolder());
    Localization::Unload();
    return 0;
}
