// What the page's scripts may ask the running game, for the browser tests: the same dump as the script
// command `dump -`, and where a card, a pile or a button is, in the page's CSS pixels (origin top-left),
// so a test can touch it through the browser's own input. Each answer is a JSON text, valid until the next
// call; a question the game cannot answer gives {"error": "<why>"}.
//
//     const dump = JSON.parse(Module.UTF8ToString(Module._klondike_dump()));
#if defined(__EMSCRIPTEN__)
#include "engine/base/Json.h"
#include "engine/render/Screen.h"
#include "engine/script/ScriptGameBridge.h"
#include "engine/script/ScriptTargets.h"

#include <emscripten.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

ScriptGameBridge& Bridge()
{
    ScriptGameBridge* bridge = ScriptGameBridge::Registered();
    if (!bridge)
        throw std::runtime_error("the game has registered no view of its table");
    return *bridge;
}

const char* Answer(const std::function<Json()>& question)
{
    static std::string answer;
    try {
        answer = DumpCompact(question());
    } catch (const std::exception& error) {
        answer = DumpCompact(Json{{"error", error.what()}});
    }
    return answer.c_str();
}

Json PagePoint(const ScriptGameBridge::Target& target, const std::string& what)
{
    ScriptTargets::CheckedPress(target, what);
    const Vec2 point = Screen::PixelsToWindowPoint(target.screen);
    return Json{{"x", point.x}, {"y", point.y}};
}

} // namespace
} // namespace engine

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* klondike_dump()
{
    return engine::Answer([] { return engine::Bridge().Dump(); });
}

EMSCRIPTEN_KEEPALIVE const char* klondike_card_point(const char* card)
{
    return engine::Answer([card] {
        return engine::PagePoint(engine::Bridge().CardTarget(card), std::string("the card ") + card);
    });
}

EMSCRIPTEN_KEEPALIVE const char* klondike_pile_point(const char* pile)
{
    return engine::Answer([pile] {
        return engine::PagePoint(engine::Bridge().PileTarget(pile), std::string("the pile ") + pile);
    });
}

EMSCRIPTEN_KEEPALIVE const char* klondike_button_point(const char* name)
{
    return engine::Answer([name] {
        const engine::Vec2 window = engine::ScriptTargets::ButtonPress(name); // pixels, origin top-left
        const float pixelsPerPoint = engine::Screen::PixelsPerPoint();
        return engine::Json{{"x", window.x / pixelsPerPoint}, {"y", window.y / pixelsPerPoint}};
    });
}

EMSCRIPTEN_KEEPALIVE int klondike_is_idle()
{
    engine::ScriptGameBridge* bridge = engine::ScriptGameBridge::Registered();
    return bridge && bridge->IsIdle() ? 1 : 0;
}

} // extern "C"
#endif
