#include "ui/PopupPanelBase.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <exception>

namespace klondike {

void PopupPanelBase::RunAnswer(std::string_view popup, const std::function<void()>& action)
{
    if (!action)
        return;
    try {
        action();
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("{}: the action of the answer failed: {}", popup, error.what()));
    } catch (...) {
        engine::Log::Error(fmt::format("{}: the action of the answer failed", popup));
    }
}

} // namespace klondike
