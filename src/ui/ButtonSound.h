#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace klondike {

// Put beside a Button: every click of it plays the sounds manager's button click. A click while no sounds
// manager exists plays nothing. A ButtonSound on an object without a Button logs an error and does
// nothing.
class ButtonSound : public engine::Component {
protected:
    void Awake() override;

private:
    engine::Subscription click;
};

} // namespace klondike
