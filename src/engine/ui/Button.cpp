#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::Awake()
{
    if (!targetChosen)
        target = Owner().GetComponent<Graphic>();
    RefreshTint();
}

void Button::OnEnable()
{
    RefreshTint();
}

void Button::OnDisable()
{
    pressed = false;
    RefreshTint();
}

void Button::Update()
{
    // A canvas group above may have changed without telling the button.
    RefreshTint();
}

void Button::SetInteractable(bool value)
{
    interactable = value;
    if (!value)
        pressed = false;
    RefreshTint();
}

bool Button::IsInteractable() const
{
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

void Button::SetTargetGraphic(Graphic* graphic)
{
    if (Graphic* old = target.Get(); old && old != graphic)
        old->SetTint(Color::White());
    target = graphic;
    targetChosen = true;
    RefreshTint();
}

void Button::SetColors(const ButtonColors& value)
{
    colors = value;
    RefreshTint();
}

void Button::OnPointerDown(PointerEventData& /*eventData*/)
{
    if (!IsInteractable())
        return;
    pressed = true;
    RefreshTint();
}

void Button::OnPointerUp(PointerEventData& /*eventData*/)
{
    pressed = false;
    RefreshTint();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/)
{
    if (!IsInteractable())
        return;
    OnClick.Raise();
}

void Button::RefreshTint()
{
    Graphic* graphic = target.Get();
    if (!graphic)
        return;
    if (!IsInteractable())
        graphic->SetTint(colors.disabled);
    else
        graphic->SetTint(pressed ? colors.pressed : colors.normal);
}

} // namespace engine
