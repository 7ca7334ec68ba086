#include "ui/ButtonBindings.h"

#include "engine/ui/Button.h"

namespace klondike {

void ButtonBindings::Bind(const engine::Ref<engine::Button>& button, std::function<void()> onClick)
{
    if (button)
        bindings.push_back(button->OnClick.SubscribeScoped(std::move(onClick)));
}

} // namespace klondike
