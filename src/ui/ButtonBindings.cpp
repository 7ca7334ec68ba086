#include "ui/ButtonBindings.h"

#include "engine/ui/Button.h"

namespace klondike {

void ButtonBindings::Bind(engine::Button* button, std::function<void()> onClick)
{
    if (!button)
        return;
    bindings.push_back({button, button->OnClick.Subscribe(std::move(onClick))});
}

void ButtonBindings::Clear()
{
    for (const Binding& binding : bindings)
        if (engine::Button* button = binding.button.Get())
            button->OnClick.Unsubscribe(binding.token);
    bindings.clear();
}

} // namespace klondike
