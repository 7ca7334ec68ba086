#pragma once

#include "ui/PanelShowBase.h"

#include "engine/core/Ease.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

namespace klondike {

// A panel whose window grows out of its centre while the backdrop fades in, and shrinks back while it
// fades out. Content is active exactly while the panel is shown or hiding. A Show or Hide cuts short the
// motion still running, so a panel shown again while it hides stays shown.
class PanelShowScale : public PanelShowBase {
public:
    static constexpr float HiddenScale = 0.01f;

    // Set in the scene.
    engine::Ref<engine::GameObject> Content;   // the backdrop and the window
    engine::Ref<engine::CanvasGroup> Curtains; // the backdrop, whose alpha fades
    engine::Ref<engine::GameObject> Panel;     // the window, which scales
    float AppearTime = 0.25f;                  // seconds
    float DisappearTime = 0.2f;                // seconds
    engine::Ease TweenType = engine::Ease::OutBack; // of the growing motion; the shrinking one is linear

    bool IsShown() const override;
    bool IsHiding() const override { return hiding; }
    void Show() override;
    void Hide() override;

private:
    void StopMotion();

    bool hiding = false;
};

} // namespace klondike
