#pragma once

#include "engine/core/GameObject.h"

namespace klondike::scene {

// Registers the scene "Game": the table, the card views, the round and the HUD.
void RegisterGameScene();

// The parts of the scene, built in this order by the scene's builder (the camera and the layouts come
// before the round controller, so the pile anchors are in place before the first card is sent to them).
engine::GameObject* BuildCamera();
engine::GameObject* BuildTable();
engine::GameObject* BuildCardViews();
engine::GameObject* BuildHud();
engine::GameObject* BuildTableEffects();

// One card view: the object with its CardView, touch area and sorting group; the face on a child of its
// own, the shadow on another.
engine::GameObject* BuildCardView(engine::GameObject* parent);

} // namespace klondike::scene
