#pragma once

#include "engine/core/GameObject.h"

namespace klondike {
class DailyBonusPanel;
class OrientationLayout;
class ResultScreenPanel;
class ThemesPanel;
class SettingsPanel;
} // namespace klondike

namespace klondike::scene {

// Registers the scene "Game": the table, the card views, the round, the HUD and the panels.
void RegisterGameScene();

// The parts of the scene, built in this order by the scene's builder (the camera and the layouts come
// before the round controller, so the pile anchors are in place before the first card is sent to them).
engine::GameObject* BuildCamera();
engine::GameObject* BuildTable();
// The picture behind the table (TableBackground), after the table, whose layout places the camera.
engine::GameObject* BuildTableBackground();
// Registers the builders of the five backgrounds in BackgroundTemplates.
void RegisterBackgrounds();
engine::GameObject* BuildCardViews();
engine::GameObject* BuildHud();
engine::GameObject* BuildTableEffects();
// The whole-deck shows after a win and their manager, fitted to the screen.
engine::GameObject* BuildWinShows();
// The canvas of the panels in front of the HUD, with the back-key manager: the settings panel, the
// new-game popup and the quit popup.
engine::GameObject* BuildPanels();
// On the panels' canvas: the full-screen themes shop, laid out for each orientation by the canvas's layout.
klondike::ThemesPanel* BuildThemesPanel(engine::GameObject* canvas, klondike::OrientationLayout& layout);
// On the panels' canvas, in front of its panels: the result screen after a win.
klondike::ResultScreenPanel* BuildResultScreen(engine::GameObject* canvas);
// On the panels' canvas, in front of its panels and the result screen: the question and information popups with their queue,
// and the toast.
void BuildPopups(engine::GameObject* canvas);
// The tooltip, on a canvas in front of the panels.
engine::GameObject* BuildTooltip();
// The debug menu of development builds, on a canvas in front of the panels; it closes the settings panel
// when it finishes the deal.
engine::GameObject* BuildDebugMenu(SettingsPanel* settingsPanel);
// The AdsManager with the house-ad panels it shows on the desktop, on a canvas in front of everything; a
// root object that survives scene loads.
engine::GameObject* BuildAds();
// The canvas of the lost-round banner (LostBanner), level with the HUD.
engine::GameObject* BuildLostBanner();
// The daily bonus panel on the panels' canvas, hidden until it offers a bonus.
DailyBonusPanel* BuildDailyBonusPanel(engine::GameObject* canvas);

// One card view: the object with its CardView, touch area and sorting group; the face on a child of its
// own, the shadow on another.
engine::GameObject* BuildCardView(engine::GameObject* parent);

} // namespace klondike::scene
