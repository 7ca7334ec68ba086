#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Controls a whole part of a canvas at once: the opacity of every graphic below its object (multiplied
// with the groups above it), whether the buttons there can be used, and whether its graphics catch the
// pointer at all. A panel's backdrop fades through one; a disabled group has no effect.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    // Clamped to 0..1.
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    // Whether every enabled group on the object and its parents lets the user interact.
    static bool AllowsInteraction(const GameObject& object);
    // The product of the alphas of the enabled groups on the object and its parents.
    static float AlphaOf(const GameObject& object);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace engine
