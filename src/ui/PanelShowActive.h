#pragma once

#include "ui/PanelShowBase.h"

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace klondike {

// A panel without a motion: its content is active exactly while it is shown (a strip along an edge of the
// screen, say, that has no backdrop to fade).
class PanelShowActive : public PanelShowBase {
public:
    engine::Ref<engine::GameObject> Content; // set in the scene

    bool IsShown() const override;
    void Show() override;
    void Hide() override;
};

} // namespace klondike
