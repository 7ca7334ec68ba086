#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
} // namespace engine

namespace klondike {

// The click handlers a panel binds to its buttons, which go together when the panel does: a panel keeps
// one and binds in Start. A button that is unset or already gone is not bound.
class ButtonBindings {
public:
    void Bind(const engine::Ref<engine::Button>& button, std::function<void()> onClick);

private:
    std::vector<engine::Subscription> bindings;
};

} // namespace klondike
