#pragma once

#include "ui/ButtonBindings.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace klondike {

class LostBanner;
class ResultScreenPanel;
class SettingsPanel;

// The bar of the game scene: the move count and the playing time of the running round, refreshed every
// frame, and the buttons that undo the last step, perform a hint, open the settings panel and start
// autocomplete. The autocomplete button is shown exactly while autocomplete may start; the undo and
// settings buttons are hidden while the settings panel is shown. A press of undo or hint that changes
// nothing (nothing to undo, no hint, a won round, autocomplete running) shakes its button (ButtonShake).
// While a win show plays, a button covering the screen takes every tap and skips the show. While the result
// screen offers a won round's coins the buttons take no input: an undo or a new deal there would leave the
// result behind.
class Hud : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Button> AllCardsAnimOverlay; // shown exactly while a win show plays
    engine::Ref<engine::Text> Moves; // "<hud_moves> 07"
    engine::Ref<engine::Text> Time;  // "<hud_time> 02:05", "<hud_time> 1:02:05"
    engine::Ref<engine::Button> Undo;
    engine::Ref<engine::Button> Hint;
    engine::Ref<engine::Button> AutoComplete;
    engine::Ref<engine::Button> Settings;
    engine::Ref<klondike::SettingsPanel> SettingsPanel;
    engine::Ref<ResultScreenPanel> ResultScreen;
    engine::Ref<klondike::LostBanner> LostBanner; // a hint in a lost round offers its way back instead

    // "<hud_moves> NN": the count with at least two digits.
    static std::string MovesText(int32_t moves);
    // "<hud_time> mm:ss" of the round's time, "<hud_time> h:mm:ss" from an hour on.
    static std::string TimeText(float seconds);

    void OnUndo();
    void OnHint();
    void OnAutoComplete();
    // Opens the settings panel, unless autocomplete runs.
    void OnSettings();
    // Sweeps the cards of a playing win show off the screen.
    void OnCancelAllCardsAnim();

protected:
    void Start() override;
    void Update() override;

private:
    // False while the result screen is up.
    bool TakesInput() const;

    ButtonBindings buttons;
};

} // namespace klondike
