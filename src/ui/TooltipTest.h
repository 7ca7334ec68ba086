#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace klondike {

// A test aid of development builds: a press on its object shows the tooltip at the pointer, extending to
// the right. Its text is passed as the key on purpose and has no entry in the tables, so it shows as
// written.
class TooltipTest : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr const char* Text = "Long big tooltip text!";

    void OnPointerDown(engine::PointerEventData& eventData) override;
};

} // namespace klondike
