#pragma once

// The small builders the scene assembly makes its UI from: rectangles, pictures and labels on a parent
// object, and the placement of a rectangle pinned to a point of its parent.
//
//     engine::Image* window = AddImage(canvas, "Window", "UI/PanelWindow");
//     Pin(window->Rect(), {0.5f, 0.5f}, {0, 0}, {800, 600});
//     AddLocalizedLabel(&window->Owner(), "Title", "settings_title", 48, White, 48 * 0.7f);

#include "table/OrientationLayout.h"

#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace klondike::scene {

// The look the game's windows share (the menu's panels, the popups, the daily bonus, the result screen, the
// consent screen), in reference pixels of the portrait canvas.
inline constexpr engine::Color PanelInk{0.18f, 0.20f, 0.25f, 1}; // the text on a window's light body
inline constexpr float PanelWindowWidth = 800;
inline constexpr float PanelEntryWidth = 680;     // the buttons and rows inside a window
inline constexpr float PillButtonHeight = 112;    // of the pill art: its body is the upper 96 pixels
inline constexpr float PanelMinFontShare = 0.7f;  // the smallest a label's font may shrink to, of its size
inline constexpr float PanelAppearTime = 0.25f;   // seconds of a panel's show motion
inline constexpr float PanelDisappearTime = 0.2f; // and of its hide motion

// A new root object with a screen-space canvas of that sort order, scaled with the width from the portrait
// reference and laid out for each orientation by its OrientationLayout (the game's two references).
engine::GameObject* AddOrientedCanvas(const std::string& name, int sortOrder = 0);
// The frame of a panel: a root over the whole screen, its content (what the panel's motion shows and
// hides), the curtains that dim the screen, and a window of `size` in the middle with its title band of
// PanelHeaderHeight at the top.
inline constexpr float PanelHeaderHeight = 112;
struct PanelFrame {
    engine::GameObject* Root = nullptr;
    engine::GameObject* Content = nullptr;
    engine::CanvasGroup* Curtains = nullptr;
    engine::GameObject* Window = nullptr;
    engine::GameObject* Header = nullptr;
};
PanelFrame AddPanelFrame(engine::GameObject* parent, const std::string& name, engine::Vec2 size);
// A new child object of `parent` with a rectangle.
engine::RectTransform* AddRect(engine::GameObject* parent, const std::string& name);

// A new child object showing the sprite loaded from `sprite`.
engine::Image* AddImage(engine::GameObject* parent, const std::string& name, const std::string& sprite);

// A new child object with a one-line label that lets the pointer through; its text is set by its owner.
engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, float fontSize, engine::Color color,
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// The same showing the tag's text in the player's language, its font made smaller, down to minFontSize,
// where the text would not fit its rectangle.
engine::Text* AddLocalizedLabel(engine::GameObject* parent, const std::string& name, const std::string& tag,
    float fontSize, engine::Color color, float minFontSize,
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// Pinned to a point of the parent (fractions of its rectangle), at an offset from it, with the given size
// and the pivot at `pivot` (its centre by default).
RectPlacement Pinned(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
    engine::Vec2 pivot = {0.5f, 0.5f});

// Places `rect` so: Pinned(anchor, position, size).ApplyTo(rect).
void Pin(engine::RectTransform& rect, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);

} // namespace klondike::scene
