#include "ui/BackButtonManager.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace klondike {

void BackButtonManager::Push(IBackButtonHandler* handler)
{
    if (handler)
        handlers.push_back(handler);
}

void BackButtonManager::Pop(IBackButtonHandler* handler)
{
    if (!handlers.empty() && handlers.back() == handler)
        handlers.pop_back();
}

void BackButtonManager::RemoveAll(IBackButtonHandler* handler)
{
    std::erase(handlers, handler);
}

void BackButtonManager::OnBackKey()
{
    if (IBackButtonHandler* top = Top())
        top->OnBackButton();
}

void BackButtonManager::Update()
{
    if (engine::Input::BackKeyDown())
        OnBackKey();
}

} // namespace klondike
