/*
 * Keeps one background instance under this object and moves the object with the view. Start and
 * the controller's event both end in Apply, which removes the old instance before it builds the
 * new one. Update only follows the camera.
 */
#include "themes/TableBackground.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "themes/BackgroundTemplates.h"
#include "themes/BackgroundView.h"
#include "themes/ThemeController.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

namespace klondike {

void TableBackground::Start()
{
    // Subscribed before the stored choice is applied; the subscription is held in a member because
    // its handler captures this.
    if (ThemeController* themes = ThemeController::Instance())
        backgroundChange = themes->OnUpdateBackground.SubscribeScoped(
            [this](const ThemeBackgroundConfig& config) { OnUpdateBackground(config); });
    FollowView();
    const GameConfig* catalogue = GameConfig::Config();
    if (!catalogue)
        return;
    // A stored name without a catalogue entry applies nothing, so CurrentName stays as it was.
    const std::string& selected = GameData::BackgroundName();
    for (const ThemeBackgroundConfig& entry : catalogue->Backgrounds) {
        if (entry.Name == selected) {
            Apply(entry);
            return;
        }
    }
}

void TableBackground::Update()
{
    FollowView();
}

void TableBackground::OnUpdateBackground(const ThemeBackgroundConfig& config)
{
    Apply(config);
}

void TableBackground::Apply(const ThemeBackgroundConfig& config)
{
    if (engine::GameObject* old = currentBackground.Get()) {
        old->SetActive(false);
        engine::GameObject::Destroy(old);
    }
    // Cleared before the template lookup: if that fails, CurrentBackground is null while
    // CurrentName already gives the new name.
    currentBackground = nullptr;
    currentName = config.Name;
    const engine::GameObject::Template* builder = BackgroundTemplates::Find(config.Template);
    if (!builder) {
        engine::Log::Error(fmt::format("Background \"{}\": no template named \"{}\"; the table shows its plain colour",
            config.Name, config.Template));
        return;
    }
    currentBackground = engine::GameObject::Instantiate(*builder, &Owner());
}

void TableBackground::FollowView()
{
    const engine::Vec2 centre = BackgroundViewRect().Center();
    engine::Transform& transform = GetTransform();
    const engine::Vec3 at = transform.Position();
    // Written only when the centre has moved, and with the object's own z kept.
    if (at.x != centre.x || at.y != centre.y)
        transform.SetPosition({centre.x, centre.y, at.z});
}

} // namespace klondike
