#pragma once

#include "data/ComponentSingleton.h"
#include "ui/ButtonBindings.h"
#include "ui/IBackButtonHandler.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace klondike {

// A box of text that points at a spot of the screen, over a curtain that hides it when tapped:
//
//     Tooltip::Instance()->Show("hint_tag", button->Rect(), true);    // at the rectangle's top-right corner
//     Tooltip::Instance()->Show("hint_tag", screenPoint, false);      // extending to the left of the point
//
// The box is sized to the new text (laid out at most MaxTextWidth wide, plus Padding) before it is placed:
// its bottom corner is at the point and it lies above it, pushed back sideways inside the canvas and down
// from its top; the arrow under it keeps pointing at the point. It unfolds upwards and fades in over
// PanelAnimTime. It stays up until the curtain is tapped or the back key is pressed; showing it again while
// it is shown places it anew and pushes a second back-key entry.
class Tooltip : public ComponentSingleton<Tooltip>, public IBackButtonHandler {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> Content;     // active while shown
    engine::Ref<engine::Button> CurtainsButton;  // covers the canvas behind the box; its size is the canvas's
    engine::Ref<engine::RectTransform> Panel;    // the box with the arrow under it
    engine::Ref<engine::CanvasGroup> PanelAlpha; // fades the box in
    engine::Ref<engine::Text> Text;              // inside the box, stretched to it less Padding
    engine::Ref<engine::RectTransform> Arrow;    // at the bottom edge of Panel, pivot at its tip
    float PanelAnimTime = 0.5f;                  // seconds
    float MaxTextWidth = 600;                    // UI units: the text wraps past this
    engine::Vec2 Padding{64, 80};                // UI units: Panel's size less the text's (the arrow included)
    float ArrowInset = 40;                       // UI units: the least distance of the arrow from a side

    // The localised text of the tag next to a screen point (pixels, origin bottom-left): the box extends
    // to the right of it with rightSide, otherwise to the left.
    void Show(const std::string& text, engine::Vec2 screenPos, bool rightSide);
    // The same at the rectangle's top-right corner with rightSide, else its top-left corner, found on the
    // screen through the rectangle's own canvas.
    void Show(const std::string& text, const engine::RectTransform& rect, bool rightSide);
    void Hide();
    void OnBackButton() override { Hide(); }

    // Places the box for a screen point (see the class comment); its size must be set.
    void PutPanel(engine::Vec2 screenPos, bool rightSide);

    bool IsShown() const;

protected:
    // Takes the curtain's rectangle, binds the curtain and hides the content (unless already shown).
    void Start() override;
    void OnDestroySingleton() override;

private:
    void FitPanelToText();

    engine::Ref<engine::RectTransform> curtainsRect;
    ButtonBindings buttons;
    bool everShown = false;
};

} // namespace klondike
