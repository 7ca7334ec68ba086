#pragma once

namespace klondike {

// Something the back key can reach: a panel or popup that pushes itself on the BackButtonManager while it
// is shown and takes itself off when it hides.
class IBackButtonHandler {
public:
    // The back key went down while this handler was on top of the stack.
    virtual void OnBackButton() = 0;

protected:
    IBackButtonHandler() = default;
    ~IBackButtonHandler() = default;
};

} // namespace klondike
