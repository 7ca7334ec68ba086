#pragma once

#include "data/ComponentSingleton.h"
#include "ui/IBackButtonHandler.h"

#include <vector>

namespace klondike {

// Routes the back key (Escape on a desktop, the Android back button) to the panel on top: a stack of
// handlers, last in first out. Every frame in which the back key went down, the top handler's
// OnBackButton runs; it stays on the stack until it pops itself. The same handler may be on the stack
// more than once (the quit popup keeps a permanent entry at the bottom and pushes another while shown).
class BackButtonManager : public ComponentSingleton<BackButtonManager> {
public:
    void Push(IBackButtonHandler* handler);
    // Pops the top entry only when it is this handler; otherwise nothing changes.
    void Pop(IBackButtonHandler* handler);
    // Takes every entry of the handler off the stack, wherever it lies: for a handler that is destroyed,
    // so that the key never reaches a handler that is gone.
    void RemoveAll(IBackButtonHandler* handler);

    // The handler the back key reaches now, or nullptr.
    IBackButtonHandler* Top() const { return handlers.empty() ? nullptr : handlers.back(); }
    size_t Count() const { return handlers.size(); }

    // What a back key does: the top handler's OnBackButton, when there is one.
    void OnBackKey();

protected:
    void Update() override;

private:
    std::vector<IBackButtonHandler*> handlers; // borrowed; the handlers take themselves off when destroyed
};

} // namespace klondike
