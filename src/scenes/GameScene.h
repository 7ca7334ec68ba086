#pragma once

#include "engine/core/GameObject.h"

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
// The canvas of the panels in front of the HUD, with the back-key manager: the settings panel, the
// new-game popup and the quit popup.
engine::GameObject* BuildPanels();

// One card view: the object with its CardView, touch area and sorting group; the face on a child of its
// own, the shadow on another.
engine::GameObject* BuildCardView(engine::GameObject* parent);

} // namespace klondike::scene
