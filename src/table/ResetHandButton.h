#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace klondike {

// The touch area at the stock's place: a tap turns the waste back over into the empty stock. Cards lying
// on the stock are in front of it and take the tap themselves.
class ResetHandButton : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

} // namespace klondike
