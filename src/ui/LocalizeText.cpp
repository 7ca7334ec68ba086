#include "ui/LocalizeText.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/Localization.h"

#include <fmt/format.h>

namespace klondike {

void LocalizeText::Awake()
{
    text = Owner().GetComponent<engine::Text>();
    if (!text)
        engine::Log::Error(fmt::format("LocalizeText on '{}' finds no label on its object", Owner().Name()));
}

void LocalizeText::Start()
{
    if (text)
        text->SetText(Localization::Get(Tag));
}

} // namespace klondike
