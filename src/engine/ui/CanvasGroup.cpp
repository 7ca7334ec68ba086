#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

void CanvasGroup::SetAlpha(float value)
{
    alpha = std::clamp(value, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    for (const GameObject* o = &object; o; o = o->Parent())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->Enabled() && !group->interactable)
                return false;
    return true;
}

float CanvasGroup::AlphaOf(const GameObject& object)
{
    float product = 1;
    for (const GameObject* o = &object; o; o = o->Parent())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->Enabled())
                product *= group->alpha;
    return product;
}

} // namespace engine
