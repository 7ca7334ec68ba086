#include "ui/TextLinkHandler.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Text.h"

#include <optional>

namespace klondike {

void TextLinkHandler::Awake()
{
    text = Owner().GetComponent<engine::Text>();
    if (!text)
        engine::Log::Error("TextLinkHandler on '" + Owner().Name() + "': the object has no text label");
}

void TextLinkHandler::OnPointerDown(engine::PointerEventData& eventData)
{
    if (!text)
        return;
    if (const std::optional<std::string> link = text->LinkAt(eventData.Position))
        OnClick.Raise(*link);
}

} // namespace klondike
