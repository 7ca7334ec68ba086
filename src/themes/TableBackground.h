#pragma once

#include "themes/ThemeItemConfig.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string>

namespace klondike {

// The picture behind the card table: an instance of the current background item's template
// (BackgroundTemplates), built under this object, which keeps to the centre of the camera's view. It
// applies the stored selection (GameData's BackgroundName) when it starts and every background the theme
// controller announces afterwards, at once.
//
// Only one instance exists at a time. Leaving one deactivates it first, so its components let go of what
// they hold (the gyroscope, their frame paces) before the next one takes it, and then destroys it: every
// tween and timer attached to its objects ends that moment.
class TableBackground : public engine::Component {
public:
    void OnUpdateBackground(const ThemeBackgroundConfig& config);

    engine::GameObject* CurrentBackground() const { return currentBackground.Get(); }
    // The Name of the background shown; empty before the first one.
    const std::string& CurrentName() const { return currentName; }

protected:
    void Start() override;
    void Update() override;

private:
    void Apply(const ThemeBackgroundConfig& config);
    void FollowView();

    engine::Ref<engine::GameObject> currentBackground;
    std::string currentName;
    engine::Subscription backgroundChange;
};

} // namespace klondike
