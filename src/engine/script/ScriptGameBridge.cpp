#include "engine/script/ScriptGameBridge.h"

namespace engine {
namespace {

ScriptGameBridge*& Current()
{
    static ScriptGameBridge* bridge = nullptr;
    return bridge;
}

} // namespace

void ScriptGameBridge::Register(ScriptGameBridge* bridge)
{
    Current() = bridge;
}

void ScriptGameBridge::Unregister(ScriptGameBridge* bridge)
{
    if (Current() == bridge)
        Current() = nullptr;
}

ScriptGameBridge* ScriptGameBridge::Registered()
{
    return Current();
}

} // namespace engine
