#pragma once

#include "engine/core/Component.h"

namespace klondike {

// The motion that shows and hides one panel over its dimming backdrop. A panel counts as shown from the
// start of Show until its hide motion has ended, so its backdrop keeps swallowing taps while it fades.
class PanelShowBase : public engine::Component {
public:
    virtual bool IsShown() const = 0;
    // Between Hide and the end of its motion: still shown, but on its way out. A motion that ends at once
    // is never hiding.
    virtual bool IsHiding() const { return false; }
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace klondike
