#include "engine/render/ScreenOrientation.h"

#include <SDL2/SDL.h>

#include <string>
#include <utility>

namespace engine {
namespace {

PermittedOrientations& Current()
{
    static PermittedOrientations permitted;
    return permitted;
}

ScreenOrientation::Applier& TheApplier()
{
    static ScreenOrientation::Applier applier;
    return applier;
}

std::string HintText(const PermittedOrientations& permitted)
{
    std::string text;
    auto add = [&text](bool on, const char* name) {
        if (!on)
            return;
        if (!text.empty())
            text += ' ';
        text += name;
    };
    add(permitted.LandscapeLeft, "LandscapeLeft");
    add(permitted.LandscapeRight, "LandscapeRight");
    add(permitted.Portrait, "Portrait");
    add(permitted.PortraitUpsideDown, "PortraitUpsideDown");
    return text;
}

// An empty hint would mean "any orientation" to SDL; with nothing permitted the hint stays as it was,
// which keeps the display where it is.
void SetHint(const PermittedOrientations& permitted)
{
    const std::string hint = HintText(permitted);
    if (!hint.empty())
        SDL_SetHint(SDL_HINT_ORIENTATIONS, hint.c_str());
}

} // namespace

void ScreenOrientation::SetPermitted(PermittedOrientations permitted)
{
    Current() = permitted;
    SetHint(permitted);
    if (TheApplier())
        TheApplier()(permitted);
}

void ScreenOrientation::DeclareHint()
{
    SetHint(Current());
}

void ScreenOrientation::SetApplier(Applier applier)
{
    TheApplier() = std::move(applier);
}

PermittedOrientations ScreenOrientation::Permitted()
{
    return Current();
}

bool ScreenOrientation::Permits(bool portrait)
{
    return portrait ? Current().AllowsPortrait() : Current().AllowsLandscape();
}

void ScreenOrientation::Reset()
{
    Current() = {};
    TheApplier() = nullptr;
}

} // namespace engine
