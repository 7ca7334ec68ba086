#pragma once

#include "ui/ButtonBindings.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace klondike {

class SettingsPanel;

// Two buttons for development builds (--dev): one adds 1000 coins (stopping at the largest balance the
// record holds), the other finishes the deal at once and closes the settings panel, so the win sequence
// can be watched. In other builds its content is hidden and its buttons are not bound.
class DebugMenu : public engine::Component {
public:
    static constexpr int32_t CoinsPerTap = 1000;

    // Set in the scene.
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::Button> AddCoins;
    engine::Ref<engine::Button> FinishGame;
    engine::Ref<klondike::SettingsPanel> SettingsPanel;

    void OnAddCoins();
    void OnFinishGame();

protected:
    void Start() override;

private:
    ButtonBindings buttons;
};

} // namespace klondike
