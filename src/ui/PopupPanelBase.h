#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string_view>

namespace klondike {

// A popup the PopupSystem queues: it counts as visible from its Show until its hide motion has ended, and
// the queue shows the next popup only after that.
class PopupPanelBase : public engine::Component {
public:
    virtual bool IsVisible() const = 0;

protected:
    // Runs an answer's action. One that throws is logged, so the popup is still hidden and the queue goes
    // on with the next popup; the error does not reach the button that was pressed.
    static void RunAnswer(std::string_view popup, const std::function<void()>& action);
};

} // namespace klondike
