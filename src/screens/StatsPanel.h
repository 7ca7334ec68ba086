#pragma once

#include "data/GameData.h"
#include "ui/ButtonBindings.h"
#include "ui/IBackButtonHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace klondike {

class PanelShowBase;

// The player's record of won games, opened from the settings panel: how many, the shortest, longest and
// average winning time, the fewest, most and average moves, and the coins earned in all. Filled anew on
// every Show from GameData's statistics; the ads' banner shows while it is open.
class StatsPanel : public engine::Component, public IBackButtonHandler {
public:
    // Set in the scene.
    engine::Ref<PanelShowBase> PanelShow;
    std::vector<engine::Ref<engine::Button>> CloseButtons;
    engine::Ref<engine::Text> GamesWon;
    engine::Ref<engine::Text> TimeAvr;
    engine::Ref<engine::Text> TimeMin;
    engine::Ref<engine::Text> TimeMax;
    engine::Ref<engine::Text> MovesAvr;
    engine::Ref<engine::Text> MovesMin;
    engine::Ref<engine::Text> MovesMax;
    engine::Ref<engine::Text> TotalCoins;

    // Shown and not on its way out.
    bool IsOpen() const;
    // Does nothing while the panel is open, so a second request leaves one entry on the back-key stack.
    void Show();
    void Hide();
    void OnClose() { Hide(); }
    void OnBackButton() override { Hide(); }

    void UpdateUi();

    // The average moves of a won game with one decimal, rounded half away from zero, written with the
    // decimal mark of the language (a comma in German and Russian, a point otherwise): "48.5", "48,5";
    // "0.0" or "0,0" before the first win.
    static std::string MovesAverageText(const GameData::Statistics& stats, std::string_view langTag);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ButtonBindings buttons;
};

} // namespace klondike
