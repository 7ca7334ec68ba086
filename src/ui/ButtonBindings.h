#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
} // namespace engine

namespace klondike {

// The click handlers a panel binds to its buttons, undone together: a panel keeps one, binds in Start and
// calls Clear in OnDestroy. A button that is already gone is skipped; an unset button is not bound.
class ButtonBindings {
public:
    ButtonBindings() = default;
    ButtonBindings(const ButtonBindings&) = delete;
    ButtonBindings& operator=(const ButtonBindings&) = delete;
    ~ButtonBindings() { Clear(); }

    void Bind(engine::Button* button, std::function<void()> onClick);
    void Clear();

private:
    struct Binding {
        engine::Ref<engine::Button> button;
        engine::EventToken token;
    };
    std::vector<Binding> bindings;
};

} // namespace klondike
