#pragma once

#include "ui/ButtonBindings.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>

namespace engine {
class Button;
} // namespace engine

namespace klondike {

struct GameConfig;
class TextLinkHandler;

// The consent screen of the scene "Gdpr": the terms, whose link "privacy" opens the privacy policy, and
// the accept button, which stores the consent and opens the table. With consent already on record it
// passes straight on to the table when it is created. Accepting acts once: the button stops answering at
// the first tap, so a second tap before the scene switch loads nothing more.
class GDPR : public engine::Component {
public:
    static constexpr const char* PrivacyLinkId = "privacy";

    // Set in the scene.
    engine::Ref<engine::Button> Accept;
    engine::Ref<TextLinkHandler> Links; // on the terms text

    void OnTextClick(const std::string& link);
    // Opens the policy page (see PolicyAddress); an address it will not open is logged.
    void OnPrivacy();
    void OnAccept();

    // Its first frame has begun: it is laid out for the screen and answers taps.
    bool HasStarted() const { return started; }

    // What the privacy link opens for the configuration's PrivacyLink: a web address (http or https) as
    // it is, a page's file name as the file:// address of the page shipped in the resources folder; none
    // for anything else (another scheme, a file:// address, a file that is not there).
    static std::optional<std::string> PolicyAddress(const GameConfig& config);

protected:
    void Start() override;

private:
    ButtonBindings buttons;
    engine::Subscription linkClick;
    bool accepted = false;
    bool started = false;
};

} // namespace klondike
