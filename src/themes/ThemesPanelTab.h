#pragma once

#include "ui/ButtonBindings.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace klondike {

class ThemesPanel;

// One tab button of the themes shop. A tap selects its tab; the selected tab takes its colour, grows to
// SelectedScale and is drawn above the other tabs.
class ThemesPanelTab : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<ThemesPanel> Panel;
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::Image> BtnBackground; // recoloured on selection
    engine::Color SelectedColor{1, 1, 1, 1};
    engine::Color NormalColor{1, 1, 1, 1};
    float SelectedScale = 1.1f;
    float SelectedAnimationTime = 0.2f; // seconds of the grow motion

    void OnClick();
    // With the grow motion (ease-out-cubic), or at once.
    void Select();
    void SelectImmediately();
    void Deselect();

protected:
    void Start() override;

private:
    // The selected colour, the motion stopped at scale `scale`, and the tab drawn above its siblings.
    void StartSelection(float scale);

    ButtonBindings buttons;
};

} // namespace klondike
