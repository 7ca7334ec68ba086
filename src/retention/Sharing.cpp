#include "retention/Sharing.h"

#include "retention/SharingConfig.h"
#include "ui/Localization.h"
#include "ui/Toast.h"

#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <utility>

namespace klondike {
namespace {

std::unique_ptr<ShareSheet>& InstalledSheet()
{
    static std::unique_ptr<ShareSheet> sheet;
    return sheet;
}

const SharingConfig& Config()
{
    static const SharingConfig defaults;
    const SharingConfig* config = SharingConfig::Config();
    return config ? *config : defaults;
}

// The picture as PNG bytes; empty, and logged, when there is none or it cannot be encoded.
std::vector<uint8_t> PictureBytes(const engine::Texture* image)
{
    if (!image || !*image) {
        engine::Log::Error("Sharing: there is no picture to share; the text is shared alone");
        return {};
    }
    engine::RenderDevice* device = engine::RenderDevice::Current();
    engine::SurfacePtr pixels = device ? device->ReadTexture(*image) : nullptr;
    std::vector<uint8_t> png = pixels ? engine::EncodePng(*pixels) : std::vector<uint8_t>();
    if (png.empty())
        engine::Log::Error(fmt::format("Sharing: the picture '{}' cannot be encoded; the text is shared alone", image->Name()));
    return png;
}

void TellPlayer(const SharedLocally& shared)
{
    Toast* toast = Toast::Instance();
    if (!toast)
        return;
    if (!shared.TextCopied)
        toast->Show(Localization::Get("share_failed"));
    else if (shared.Picture.empty())
        toast->Show(Localization::Get("share_done"));
    else
        toast->Show(Localization::Get("share_done_picture"));
}

std::unique_ptr<ShareSheet> PlatformSheet()
{
    const std::filesystem::path store = engine::SettingsStore::Main().FilePath();
    return CreatePlatformShareSheet({store.empty() ? std::filesystem::path() : store.parent_path(), TellPlayer});
}

} // namespace

std::string Sharing::Message(const std::string& text)
{
    const std::string& link = Config().AppLink;
    return link.empty() ? text : text + "\n\n" + link;
}

void Sharing::Share(const std::string& text, const engine::Texture* image)
{
    const SharingConfig& config = Config();
    ShareRequest request{config.ComposerTitle, Message(text), PictureBytes(image), config.PriorityAndroidApps};
    if (ShareSheet* installed = InstalledSheet().get())
        installed->OpenChooser(request);
    else
        PlatformSheet()->OpenChooser(request);
}

void Sharing::SetShareSheet(std::unique_ptr<ShareSheet> sheet)
{
    InstalledSheet() = std::move(sheet);
}

} // namespace klondike
