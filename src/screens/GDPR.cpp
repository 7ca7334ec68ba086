/*
 * Takes the player from the terms to the game. Start binds the button and the link, then loads the
 * game at once if consent is stored; otherwise OnAccept stores it and loads the game. A tap on the
 * privacy link goes through PolicyAddress, which decides what may be opened, and OnPrivacy picks
 * the way to open it.
 */
#include "screens/GDPR.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "retention/OpenUrlHelper.h"
#include "round/SceneLoader.h"
#include "ui/TextLinkHandler.h"

#include "engine/base/Log.h"
#include "engine/core/AppServices.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace klondike {
namespace {

bool IsWebAddress(const std::string& link)
{
    const auto startsWith = [&link](std::string_view prefix) {
        return link.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), link.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        });
    };
    return startsWith("http://") || startsWith("https://");
}

} // namespace

void GDPR::Start()
{
    started = true;
    buttons.Bind(Accept, [this] { OnAccept(); });
    if (Links)
        linkClick = Links->OnClick.SubscribeScoped([this](const std::string& link) { OnTextClick(link); });
    if (GameData::Consent()) {
        if (Accept)
            Accept->SetInteractable(false);
        SceneLoader::LoadGame();
    }
}

void GDPR::OnTextClick(const std::string& link)
{
    if (link == PrivacyLinkId)
        OnPrivacy();
}

std::optional<std::string> GDPR::PolicyAddress(const GameConfig& config)
{
    const std::string& link = config.PrivacyLink;
    if (IsWebAddress(link))
        return link;
    // Web addresses have already returned, so a colon here means another scheme or a drive letter,
    // not a plain file name.
    if (link.empty() || link.find(':') != std::string::npos)
        return std::nullopt;
    // With an error code the check reports a file system failure as false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(engine::Resources::Root() / link, error))
        return std::nullopt;
    return config.PrivacyAddress();
}

void GDPR::OnPrivacy()
{
    const GameConfig& config = GameConfig::ConfigOrDefaults();
    const std::optional<std::string> address = PolicyAddress(config);
    if (!address) {
        engine::Log::Error(fmt::format("GDPR: the privacy link '{}' is neither a web address nor the shipped "
                                       "policy page; nothing is opened",
            config.PrivacyLink));
        return;
    }
    if (IsWebAddress(*address))
        OpenUrlHelper::OpenWebPage(*address);
    else
        engine::AppServices::OpenUrl(*address);
}

void GDPR::OnAccept()
{
    if (accepted)
        return;
    // Set before the consent is stored and the scene loaded, so a repeated call returns early even
    // if no button is assigned.
    accepted = true;
    if (Accept)
        Accept->SetInteractable(false);
    GameData::SetConsent(true);
    SceneLoader::LoadGame();
}

} // namespace klondike
