#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The tints of a button's target graphic in its states; they multiply the graphic's own colour.
struct ButtonColors {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// A UI button: a click (pointer down and up on it without a drag, see EventSystem) raises OnClick while it
// is interactable. Its target graphic (the Graphic on its own object unless set) shows its state by a
// tint: normal, pressed while the pointer holds it, disabled while it is not interactable. It is
// interactable when its own flag is on and no canvas group above it says otherwise.
//
//     undoClick = button->OnClick.SubscribeScoped([this] { OnUndo(); }); // an engine::Subscription member
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    Event<> OnClick;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Its own flag, active and enabled, and every canvas group above allows interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    Graphic* TargetGraphic() const { return target.Get(); }
    // The graphic that shows the state; the one it replaces loses its tint.
    void SetTargetGraphic(Graphic* graphic);
    const ButtonColors& Colors() const { return colors; }
    void SetColors(const ButtonColors& value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RefreshTint();

    Ref<Graphic> target;
    bool targetChosen = false;
    ButtonColors colors;
    bool interactable = true;
    bool pressed = false;
};

} // namespace engine
