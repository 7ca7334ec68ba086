#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

namespace klondike {

// Reports taps on the links of the rich-text label on its own object: a pointer going down on the
// characters of <link="id">...</link> raises OnClick with "id"; a press elsewhere on the label raises
// nothing. The label must be a raycast target for the presses to reach it.
class TextLinkHandler : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Event<const std::string&> OnClick;

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    engine::Text* text = nullptr; // the label on the same object; borrowed
};

} // namespace klondike
