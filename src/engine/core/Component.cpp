#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {

Transform& Component::GetTransform() const
{
    return owner->GetTransform();
}

void Component::SetEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    if (destroyed || !awoken)
        return;
    if (value)
        Lifecycle::Activate(this);
    else
        Lifecycle::Deactivate(this);
}

bool Component::IsActiveAndEnabled() const
{
    return enabled && !destroyed && owner->ActiveInHierarchy();
}

bool Component::IsBeingDestroyed() const
{
    return destroyRequested || destroyed || owner->IsBeingDestroyed();
}

} // namespace engine
